#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

// The bytes of group files as a load reads them, kept for the loads after it: whoever keeps one
// reads each file once, however many rota variants and names of the group it loads. The group
// cache keeps one for as long as it keeps its groups. A load without one reads the data directory.
class Gruppefilminne {
public:
    using Leser = std::function<std::optional<QByteArray>()>;
    // The file's bytes as les gave them the first time it was asked for; nothing when it is missing.
    std::optional<QByteArray> hent(const QString& filnavn, const Leser& les);
    void tom() { m_filer.clear(); }

private:
    QHash<QString, std::optional<QByteArray>> m_filer;
};
