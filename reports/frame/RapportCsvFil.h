#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <memory>

// The CSV output of a run: UTF-8 without a byte-order mark, lines ended by CR LF. The file is
// built beside the old one and takes its place only when the run closes it, so a file that cannot
// be replaced keeps its old content and a half-written report is never seen.
class RapportCsvFil {
public:
    // Where a test makes the file fail: at creation or when it is to replace the old one.
    enum class Feilinjeksjon { Ingen, VedOppretting, VedLagring };
    static void settFeilinjeksjon(Feilinjeksjon sted);

    bool opprett(const QString& filnavn);
    void skrivLinje(const QString& linje);
    // A line already in UTF-8, without its line end.
    void skrivUtf8Linje(QByteArrayView linje);
    // Puts the new file in place; false when it could not (the old file is then as it was).
    bool lukk();
    // Throws the new content away.
    void forkast();
    bool erAapen() const { return m_fil != nullptr; }
    QString filnavn() const { return m_filnavn; }

private:
    // Writes the gathered lines to the file and starts putting them on the disk.
    void skrivBlokk();

    std::unique_ptr<QSaveFile> m_fil;
    QString m_filnavn;
    // Lines are gathered and written a large block at a time: a report writes millions of them.
    QByteArray m_blokk;
    qint64 m_skrevet = 0; // bytes written to the file so far
};
