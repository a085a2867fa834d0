/*
 * Builds the complete card list in memory, then writes the finished bytes in a separate step that
 * replaces the target only on success.
 */
#include "core/engine/MerkelappData.h"

#include <QSaveFile>
#include <QStringList>

#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"

QByteArray MerkelappData::Lag(const std::vector<const Ansatt*>& ansatte, const QString& skilletegn)
{
    QStringList linjer;
    linjer << QStringList{QStringLiteral("INNUT"), QStringLiteral("INNUTKode"), QStringLiteral("Navn"),
                          QStringLiteral("Lonnsnr"), QStringLiteral("Avd")}
                  .join(skilletegn);
    for (const Ansatt* a : ansatte) {
        const QString kode = TekstFraLagret(a->Kode);
        const QStringList felles{HentFulltNavn(*a), AnsiTilTekst(a->Lonnsnr), TekstFraLagret(a->Avdeling)};
        // With code 1234 and separator ";", the two lines begin INN;1234I and UT;1234U, followed
        // by the same three fields.
        linjer << (QStringList{QStringLiteral("INN"), kode + QLatin1Char('I')} + felles).join(skilletegn);
        linjer << (QStringList{QStringLiteral("UT"), kode + QLatin1Char('U')} + felles).join(skilletegn);
    }
    QByteArray ut;
    for (const QString& l : linjer)
        ut += l.toUtf8() + "\r\n";
    return ut;
}

bool MerkelappData::Skriv(const QString& sti, const QByteArray& innhold)
{
    QSaveFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly))
        return false;
    // Set on the temporary file before any code is in it; the rename keeps the mode.
    if (!fil.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fil.cancelWriting();
        return false;
    }
    // A short write counts as failure too, since committing it would replace the old list with a
    // truncated one.
    if (fil.write(innhold) != innhold.size()) {
        fil.cancelWriting();
        return false;
    }
    // The target changes only here, so a failure found at this point must also reach the caller.
    return fil.commit();
}
