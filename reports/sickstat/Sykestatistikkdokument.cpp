/*
 * Lays out a quarter's statistics as a text document with one table and saves it in ODF format.
 * Skriv takes the name from Filnavn, builds the document with Lag and writes it by way of memory.
 * Lag only reads stat, so Sykestatistikk::Summer must have filled the quarter and total figures
 * first. Poster sets the column order for headings and figures alike.
 */
#include "reports/sickstat/Sykestatistikkdokument.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <cmath>

#include "core/data/DatoKlokke.h"

namespace {

// The names of the statistics types; the certificate's periods split type 3 by length.
QString Postnavn(int post)
{
    // The numbers are the entries BokfoerPeriode books: class 3 lands in 2, 8, 9 or 10, and the
    // other absence classes one below their own number, so class 4 is entry 3.
    switch (post) {
    case 1:
        return QStringLiteral("Sykefravær-Egenmelding");
    case 2:
        return QStringLiteral("Sykefravær-Sykemelding 1-3 dager");
    case 8:
        return QStringLiteral("Sykefravær-Sykemelding 4-16 dager");
    case 9:
        return QStringLiteral("Sykefravær-Sykemelding over 16 dager");
    case 10:
        return QStringLiteral("Sykefravær-Sykemelding over 56 dager");
    case 3:
        return QStringLiteral("Omsorgs-/fødselspermisjon-Barn sykdom");
    case 4:
        return QStringLiteral("Omsorgs-/fødselspermisjon-Med lønn");
    case 5:
        return QStringLiteral("Omsorgs-/fødselspermisjon-Uten lønn");
    case 6:
        return QStringLiteral("Andre permisjoner-Med lønn");
    case 7:
        return QStringLiteral("Andre permisjoner-Uten lønn");
    default:
        return {};
    }
}

} // namespace

QString Sykestatistikkdokument::Celle(double verdi)
{
    // nearbyint follows the default rounding mode, half to even.
    const double r = std::nearbyint(verdi);
    // 0.5 becomes 0 and gives an empty cell; 1.5 and 2.5 both give 2.
    return r == 0 ? QString() : QString::number(static_cast<long long>(r));
}

QString Sykestatistikkdokument::Filnavn(int aar, int kvartal)
{
    // The department is not part of the name, so a run for another department in the same folder
    // replaces the quarter's document.
    return QStringLiteral("Sykefraværsstatistikk %1. kvartal %2.odt").arg(kvartal).arg(aar);
}

std::unique_ptr<QTextDocument> Sykestatistikkdokument::Lag(const FStatRec& stat, int aar, int kvartal,
                                                           const QString& avdeling)
{
    auto dok = std::make_unique<QTextDocument>();
    QTextCursor c(dok.get());
    const QString valgt = avdeling.trimmed();
    // Same test as in AnsattMedIStatistikk, so the heading agrees with who was counted.
    const bool alle = valgt.isEmpty() || valgt.toUpper() == QStringLiteral("(ALLE AVDELINGER)");
    c.insertText(QStringLiteral("Sykefraværsstatistikk\n"));
    c.insertText(QStringLiteral("År: ") + QString::number(aar) + u'\n');
    c.insertText(QStringLiteral("Kvartal: ") + QString::number(kvartal) + u'\n');
    c.insertText(QStringLiteral("Avdeling: ") + (alle ? QStringLiteral("ALLE") : valgt) + u'\n');

    constexpr int Hode = 2;
    constexpr int Kolonner = 2 + 2 * 10;
    // The 17 rows are two position types times two sexes times four periods, plus the total; the
    // 22 columns are the name, the man-days and two for each of ten entries. A row added below
    // needs a larger table.
    QTextTable* t = c.insertTable(Hode + 17, Kolonner);
    const auto sett = [t](int rad, int kol, const QString& tekst) {
        t->cellAt(rad, kol).firstCursorPosition().insertText(tekst);
    };
    sett(0, 1, QStringLiteral("Dagsverk"));
    for (int i = 0; i < 10; ++i) {
        // The heading spans its entry's cases and days; for i = 1 these are columns 4 and 5.
        t->mergeCells(0, 2 + 2 * i, 1, 2);
        sett(0, 2 + 2 * i, Postnavn(Poster[i]));
        sett(1, 2 + 2 * i, QStringLiteral("Tilfeller"));
        sett(1, 3 + 2 * i, QStringLiteral("Dager"));
    }
    const int m1 = 3 * kvartal - 2;
    int rad = Hode;
    // Each call fills the row at rad and moves on, so the order of the calls is the order of the
    // rows.
    const auto skrivRad = [&](const QString& navn, const Fstatmnd& m) {
        sett(rad, 0, navn);
        sett(rad, 1, Celle(m.MDagsverk));
        for (int i = 0; i < 10; ++i) {
            const auto& p = m.FType[static_cast<std::size_t>(Poster[i])];
            sett(rad, 2 + 2 * i, Celle(p.Antall));
            sett(rad, 3 + 2 * i, Celle(p.Dager));
        }
        ++rad;
    };
    for (int s = 1; s <= 2; ++s)
        for (int kjonn : {2, 1}) {
            const QString foran = (s == 1 ? QStringLiteral("Heltid, ") : QStringLiteral("Deltid, ")) +
                                  (kjonn == 2 ? QStringLiteral("kvinner, ") : QStringLiteral("menn, "));
            const auto& mnd =
                stat.Stillingstype[static_cast<std::size_t>(s)].Kjonn[static_cast<std::size_t>(kjonn)].Mnd;
            for (int k = 0; k < 3; ++k)
                skrivRad(foran + MaanedNavn(m1 + k).toLower(), mnd[static_cast<std::size_t>(k)]);
            skrivRad(foran + QStringLiteral("kvartalet"), mnd[3]);
        }
    skrivRad(QStringLiteral("Totalt"), stat.SumTotalt);
    return dok;
}

QString Sykestatistikkdokument::Skriv(const FStatRec& stat, int aar, int kvartal, const QString& avdeling,
                                      const QString& mappe)
{
    const QString navn = QDir(mappe).filePath(Filnavn(aar, kvartal));
    const auto dok = Lag(stat, aar, kvartal, avdeling);
    // Made in memory and saved beside its name first, so a document left from the last run is
    // replaced whole or not at all. The writer closes its device, which a save file must not be.
    QBuffer innhold;
    innhold.open(QIODevice::WriteOnly);
    QTextDocumentWriter skriver(&innhold, QByteArrayLiteral("odf"));
    if (!skriver.write(dok.get()))
        return {};
    QSaveFile fil(navn);
    // The write must take every byte before commit puts the file in place; if a step fails, the
    // save file is dropped and an earlier document stays.
    if (!fil.open(QIODevice::WriteOnly) || fil.write(innhold.data()) != innhold.data().size() || !fil.commit())
        return {};
    return navn;
}
