/*
 * Loads the project list and answers questions about it. A project is one line of text such as "12
 * | Bru#1#": number, bar, name and activity flag. Database rows are put into this form, while
 * lines of the project file are taken as they are, and every lookup works by cutting the text.
 * Lesinn must run before the lookups in the list find anything; the functions that are given a
 * line do not need it.
 */
#include "core/data/TProsjekt.h"

#include <QFile>
#include <QStringDecoder>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Prosjektdatabase.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tider.h"

TProsjekt Prosjekter;

namespace {

const QString Aktivflagg = QStringLiteral("#1#");
const QString Inaktivflagg = QStringLiteral("#0#");

// The project file is written by the site's own tools: UTF-8 where it is valid UTF-8, else the
// Windows character set the file has always been kept in.
QString dekodProsjektfil(const QByteArray& innhold)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The conversion to QString is what runs the decoder, so hasError has an answer only after
    // this line. In the Windows set "å" is the single byte 0xE5, which before an ordinary letter
    // is not valid UTF-8 and leads to the fallback.
    QString tekst = utf8(innhold);
    if (utf8.hasError())
        return AnsiTilTekst(innhold);
    return tekst;
}

} // namespace

bool TProsjekt::Lesinn()
{
    // Emptied here because LesinnfraDB only appends, which lets two databases fill the same list.
    PStringList.clear();
    const QString kobling = LesInnstilling(QStringLiteral("PROSJEKT_DBCONNECTION"));
    if (!kobling.isEmpty()) {
        // The second connection is read first, so its projects stand first in the list. If it
        // fails the main one is not tried. With a main connection set, the project file is not
        // used at all.
        const QString kobling2 = LesInnstilling(QStringLiteral("PROSJEKT_DBCONNECTION2"));
        if (!kobling2.isEmpty() && !LesinnfraDB(kobling2, LesInnstilling(QStringLiteral("PROSJEKT_DBSQL2"))))
            return false;
        return LesinnfraDB(kobling, LesInnstilling(QStringLiteral("PROSJEKT_DBSQL")));
    }

    KV_Prosjekt_Fil = LesInnstilling(QStringLiteral("PROSJEKT_FIL"));
    if (KV_Prosjekt_Fil.isEmpty()) {
        const QString katalog = HentDatakatalog();
        KV_Prosjekt_Fil =
            katalog.isEmpty() ? QStringLiteral("Prosjekt.dta") : katalog + QStringLiteral("/Prosjekt.dta");
    }
    Sokestreng.clear();
    QFile fil(KV_Prosjekt_Fil);
    // A file that cannot be opened gives an empty list and still counts as success; only the
    // database branch returns false.
    if (!fil.open(QIODevice::ReadOnly))
        return true;
    QStringList linjer = dekodProsjektfil(fil.readAll()).split(QLatin1Char('\n'));
    // Text ending in a line break splits into one empty piece too many: "a\nb\n" gives "a", "b"
    // and "". Blank lines elsewhere are kept.
    if (!linjer.isEmpty() && linjer.last().isEmpty())
        linjer.removeLast();
    for (QString& linje : linjer) {
        if (linje.endsWith(QLatin1Char('\r')))
            linje.chop(1);
    }
    PStringList = linjer;
    return true;
}

bool TProsjekt::LesinnfraDB(const QString& koblingsfil, const QString& sql)
{
    const auto svar = Prosjektdatabase::aktiv().lesProsjekter(koblingsfil, sql);
    switch (svar.feil) {
    case Prosjektdatabase::Feil::Ingen:
        break;
    case Prosjektdatabase::Feil::Oppkobling:
        Brukergrensesnitt::aktivt().melding(TekstOppkoblingsfeil(koblingsfil));
        return false;
    case Prosjektdatabase::Feil::Sporring:
        Brukergrensesnitt::aktivt().melding(TekstSporringsfeil(sql));
        return false;
    case Prosjektdatabase::Feil::Feltnavn:
        Brukergrensesnitt::aktivt().melding(TekstFeltnavnfeil(sql));
        return false;
    }
    for (const auto& rad : svar.rader) {
        // Sites have always configured their statements around this reading of the field.
        const bool aktiv =
            rad.Aktiv == QLatin1String("0") || rad.Aktiv.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
        // "0" and "true" give "#1#"; "1", "FALSE" and an empty field give "#0#".
        PStringList << rad.ProsjektNr + QStringLiteral(" | ") + rad.ProsjektNavn + (aktiv ? Aktivflagg : Inaktivflagg);
    }
    return true;
}

QString TProsjekt::StripAktivFlag(const QString& linje)
{
    qsizetype p = linje.indexOf(Inaktivflagg);
    if (p < 0)
        p = linje.indexOf(Aktivflagg);
    // Everything from the flag onwards is cut off, not just the flag; a line without one is
    // returned whole.
    return p < 0 ? linje : linje.left(p);
}

QString TProsjekt::HentProsjektnummer(const QString& linje)
{
    // "12 | Bru" gives "12" without the blank. The bare bar below handles "12|Bru", and a line
    // with no bar is returned whole.
    const qsizetype p = linje.indexOf(QLatin1String(" |"));
    if (p >= 0)
        return linje.left(p);
    const qsizetype strek = linje.indexOf(QLatin1Char('|'));
    return strek < 0 ? linje : linje.left(strek);
}

QString TProsjekt::StripProsjektnummer(const QString& linje)
{
    const qsizetype p = linje.indexOf(QLatin1String("| "));
    if (p >= 0)
        return linje.mid(p + 2);
    const qsizetype strek = linje.indexOf(QLatin1Char('|'));
    return strek < 0 ? linje : linje.mid(strek + 1);
}

bool TProsjekt::ErAktiv(const QString& linje)
{
    // A line without a flag is inactive, and so is one that carries both.
    return linje.contains(Aktivflagg) && !linje.contains(Inaktivflagg);
}

int TProsjekt::GetProsjektIndex(qint64 nummer) const
{
    const QString tekst = QString::number(nummer);
    for (qsizetype i = 0; i < PStringList.size(); ++i) {
        const QString& linje = PStringList[i];
        // A line needs at least one digit and the blank before "| " to carry a number.
        const qsizetype p = linje.indexOf(QLatin1String("| "));
        if (p < 2)
            continue;
        // The number is compared as text, so 7 finds "7 | Bru" but not "007 | Bru". With
        // duplicates the first line wins.
        if (QStringView(linje).left(p - 1) == tekst)
            return static_cast<int>(i);
    }
    return -1;
}

// Finds inactive projects as well, and gives an empty string for an unknown number.
QString TProsjekt::HentProsjektNavn(qint64 nummer) const
{
    const int i = GetProsjektIndex(nummer);
    if (i < 0)
        return {};
    return StripAktivFlag(StripProsjektnummer(PStringList[i]));
}

std::vector<std::pair<QString, QString>> TProsjekt::AktiveProsjekter(const QString& sokestreng) const
{
    std::vector<std::pair<QString, QString>> ut;
    for (const QString& linje : PStringList) {
        if (!ErAktiv(linje))
            continue;
        // The flag is no part of what the user searches: "1" would otherwise find every project.
        const QString uten = StripAktivFlag(linje);
        // The search covers number and name together; an empty search string lets every active
        // project through.
        if (!sokestreng.isEmpty() && !uten.contains(sokestreng, Qt::CaseInsensitive))
            continue;
        ut.emplace_back(HentProsjektnummer(uten), StripProsjektnummer(uten));
    }
    return ut;
}

double TProsjekt::StartPaaProsjektetIdag(const DagTider& dag, qint64 nummer)
{
    // Only even slots are looked at, and the first match in slot order is returned, not the
    // smallest time. A slot with time 0 is skipped, so 0 can mean that none was found.
    for (int i = 0; i < DagTider::AntallSlots; i += 2) {
        if (dag.Prosjektnr[i] == nummer && dag.Stemplingstider[i] > 0)
            return dag.Stemplingstider[i];
    }
    return 0;
}

QString TProsjekt::TekstOppkoblingsfeil(const QString& koblingsfil)
{
    return QStringLiteral("Feil ved oppkobling mot prosjektserver definert i filen: ") + koblingsfil;
}

QString TProsjekt::TekstSporringsfeil(const QString& sql)
{
    return QStringLiteral("Feil ved aktivering av dataset på prosjektserveren. Følgende SQL setning ble benyttet: ") +
           sql;
}

QString TProsjekt::TekstFeltnavnfeil(const QString& sql)
{
    return QStringLiteral("Feil ved lesing av et feltnavn på prosjektserveren. Resultatet fra spørring mot gi data i "
                          "feltnavnene ProsjekNr, prosjektNavn og Aktiv. Følgende SQL setning ble benyttet: ") +
           sql;
}
