#pragma once

#include <QObject>

// Start-up measurement for the benchmarks: with the environment variable
// KORVANTA_OPPSTARTSMAALING set, the program writes the monotonic clock (nanoseconds) at which its
// identification window has first been shown to standard output, and ends there at once. Without
// the variable nothing is installed. No file operation is under way while the identification
// window waits, so ending there leaves every file as a normal end would.
class Oppstartsmaaling : public QObject {
public:
    // Installs the measurement on the application when the variable is set.
    static void installerVedBehov();

protected:
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    bool m_vist = false;
};
