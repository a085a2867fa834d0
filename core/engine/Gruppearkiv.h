#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/ZipArkiv.h"

// Working-time groups carried between installations as a zip archive of their files under flat
// names. An archive comes from outside: only entries named exactly like group files are read,
// their sizes are checked before anything is stored, and no entry name is ever used as a path.
class Gruppearkiv {
public:
    static constexpr qint64 MaksPerFil = qint64(1) << 20;
    static constexpr qint64 MaksTotalt = qint64(64) << 20;

    // "ARBTID" + 1-3 digits + ".HDR", ".DTA", ".INI", ".FOF" or ".U01".."U99", or "FRIDAG" + 1-3 digits
    // + ".DTA", in any case; nothing before or after.
    static bool ErGruppefilNavn(const QString& navn);

    // The existing files of the groups, each under its own file name. Missing files are left out.
    static std::vector<ZipArkiv::Oppfoering> EksportFiler(const std::vector<int>& grupper);
    // Writes the archive; false when it cannot be written or the groups have no files.
    static bool Eksporter(const QString& arkivSti, const std::vector<int>& grupper);

    struct Importresultat {
        bool ulesbar = false;          // not an archive, or more than MaksTotalt in group files
        bool grenseNaadd = false;      // every group number was taken before all groups were in
        QList<QPair<int, int>> nummer; // (number in the archive, number here) of every imported group
        QStringList navn;              // their names here, in import order
        QStringList ugyldige;          // header entries of groups refused as damaged
    };
    // Stores every group of the archive under the lowest free numbers, claiming each number the way
    // the group wizard does so that two administrators never share one. etterGruppe is called after
    // each group with its new number. Raises the group change counter when any group came in.
    static Importresultat Importer(const QString& arkivSti, const std::function<void(int)>& etterGruppe = {});
};
