#include "reports/check/Sjekkrapport.h"

#include <QSaveFile>

#include "core/data/Tegnsett.h"

void Sjekkrapport::leggTil(const QString& linje)
{
    m_linjer << FraDosTegn(linje);
}

QByteArray Sjekkrapport::loggbytes() const
{
    QByteArray ut;
    for (const QString& l : m_linjer)
        ut += TekstTilAnsi(l) + "\r\n";
    return ut;
}

bool Sjekkrapport::skriv(const QString& filnavn, QString& feil) const
{
    // A reader of the log never sees half of it: the new file replaces the old only when whole.
    QSaveFile fil(filnavn);
    if (!fil.open(QIODevice::WriteOnly) || fil.write(loggbytes()) < 0 || !fil.commit()) {
        feil = QStringLiteral("Klarer ikke skrive ") + filnavn + QStringLiteral(": ") + fil.errorString();
        return false;
    }
    return true;
}
