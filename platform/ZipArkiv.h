#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A zip archive of flat entries held in memory: the few group files that travel between
// installations. Entries are never unpacked to disk here; callers decide where their bytes go.
class ZipArkiv {
public:
    struct Oppfoering {
        QString navn;
        QByteArray innhold;
        bool forStor = false; // larger than the entry limit; innhold is then empty
    };

    // Reads the entries whose names velg accepts, in archive order. An entry above maksPerOppfoering
    // (by its stated or its actual size) is returned marked forStor without its bytes. None when the
    // archive cannot be read or the accepted entries together exceed maksTotalt.
    static std::optional<std::vector<Oppfoering>> Les(const QString& sti,
                                                      const std::function<bool(const QString&)>& velg,
                                                      qint64 maksPerOppfoering, qint64 maksTotalt);
    // Writes the entries, compressed, to a temporary file beside sti that then replaces sti.
    // False, leaving any old file as it was, when it cannot be written.
    static bool Skriv(const QString& sti, const std::vector<Oppfoering>& oppfoeringer);
};
