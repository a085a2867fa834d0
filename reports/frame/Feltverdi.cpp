/*
 * Writes a report row from a list of columns and a matching list of values, and finds the value of
 * an employee field from its caption. In the workbook each column object is loaded with its value
 * and writes its own cell; in CSV the fields are gathered and written as one line at the end.
 */
#include "reports/frame/Feltverdi.h"

#include <QStringList>

#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/Rapportrutiner.h"
#include "reports/frame/TExcelKolonne.h"
#include "reports/frame/TRapportramme.h"

void SkrivFeltrad(const Ansatt& ansatt, const QList<TExcelKolonne*>& kolonner, const QList<Feltverdi>& verdier, int d,
                  int m, int aar, Rapportutdata& utdata)
{
    QStringList felt;
    // Column and value belong together by index; the row stops at the shorter list.
    for (qsizetype i = 0; i < kolonner.size() && i < verdier.size(); ++i) {
        TExcelKolonne* k = kolonner.at(i);
        const Feltverdi& v = verdier.at(i);
        if (utdata.excel) {
            // The column objects keep their values between rows, so all three are cleared before
            // the one that matches v.art is set. Otherwise a text from the row above could remain
            // beside a number.
            k->CelleWord = 0;
            k->CelleString.clear();
            k->CelleReal = 0;
            k->NesteLinje();
            switch (v.art) {
            case Feltverdi::Art::Tekst:
                k->CelleString = v.tekst;
                break;
            case Feltverdi::Art::Timer:
                k->CelleReal = v.timer;
                break;
            case Feltverdi::Art::Dager:
                k->CelleWord = v.dager;
                break;
            }
            // Must run before SkrivCelle; a satsKlasse of 0 or less skips it.
            if (v.satsKlasse > 0)
                k->UnikeTitlerTekstInn(ansatt, v.satsKlasse, d, m, aar);
            k->SkrivCelle(utdata.ark, false);
            continue;
        }
        switch (v.art) {
        case Feltverdi::Art::Tekst:
            felt << CsvTekst(v.tekst);
            break;
        case Feltverdi::Art::Timer:
            felt << LagCsvTall(1, v.timer);
            break;
        case Feltverdi::Art::Dager:
            // 0 days gives an empty field, which still keeps its place between the commas.
            felt << (v.dager == 0 ? QString() : QString::number(v.dager));
            break;
        }
    }
    if (!utdata.excel)
        utdata.csv.skrivLinje(felt.join(u','));
}

// Captions must match exactly, case and spelling included. An unknown one returns false and leaves
// verdi untouched, so the caller can look elsewhere. The group name is the one that holds on the
// first of the month.
bool AnsattFeltverdi(const Ansatt& ansatt, const QString& tittel, int mnd, int aar, Feltverdi& verdi)
{
    if (tittel == u"Lønnsnr")
        verdi = Feltverdi::Tekst(TekstFraLagret(ansatt.Lonnsnr));
    else if (tittel == u"Fornavn")
        verdi = Feltverdi::Tekst(TekstFraLagret(ansatt.Fornavn));
    else if (tittel == u"Etternavn")
        verdi = Feltverdi::Tekst(TekstFraLagret(ansatt.Etternavn));
    else if (tittel == u"Kjønn")
        verdi = Feltverdi::Tekst(KjonnTegn(ansatt.Kjonn));
    else if (tittel == u"Avdeling")
        verdi = Feltverdi::Tekst(TekstFraLagret(ansatt.Avdeling + ' ' + ansatt.Seksjon).trimmed());
    else if (tittel == u"Arbeidstidgruppe")
        verdi = Feltverdi::Tekst(HentGruppenavnPaaDato(ansatt, 1, mnd, aar));
    else
        return false;
    return true;
}
