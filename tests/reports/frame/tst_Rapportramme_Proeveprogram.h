/*
 * Drives the report frame in tests with a fixed set of five columns. The overridden hooks supply
 * names and choose employees; behandleAnsatt then reads the timesheet, fills the frame's columns
 * and sends the values to either a workbook row or a CSV line. Public members let a test steer the
 * run beforehand and see afterwards who was processed.
 */
#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "core/data/DatoKlokke.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansatt.h"
#include "reports/frame/TRapportramme.h"

// The smallest program on the frame: one row per employee with the chosen fields and his
// flexitime of the current month.
class Proeveprogram final : public TRapportramme {
public:
    // Runs before each employee is written; a test looks at the window or closes it here.
    std::function<void(const Ansatt&)> vedAnsatt;
    QList<int> behandlet;
    bool inaktivValg = false;
    QString filkrav;

protected:
    QString programnavn() const override { return QStringLiteral("rammeprove"); }
    QString overskrift() const override { return QStringLiteral("Rammeprøve"); }
    QString csvFilnavn() const override { return QStringLiteral("RAMMEPROVE.CSV"); }
    bool foelgerIngenExcel() const override { return true; }
    QString programfilkrav() const override { return filkrav; }
    QStringList FeltListe() const override
    {
        return {QStringLiteral("Lønnsnr"), QStringLiteral("Navn"), QStringLiteral("Kjønn"), QStringLiteral("Fleksitid"),
                QStringLiteral("Timer/uke")};
    }
    bool taMedAnsatt(const Ansatt& ansatt) const override { return inaktivValg || !ansatt.Inaktiv; }

    void behandleAnsatt(Ansatt& ansatt, Rapportutdata& utdata) override
    {
        // Called before the timesheet is read, so it also fires for employees who then get no row.
        if (vedAnsatt)
            vedAnsatt(ansatt);
        // The early return leaves behandlet, the output and utdata.rad untouched, so a skipped
        // employee leaves no gap between rows.
        if (lesTimeliste(ansatt, DagensMaaned, DagensAar) != Rapportlesing::Lest)
            return;
        behandlet << ansatt.AnsattNr;
        QStringList felt;
        for (const auto& k : kolonner()) {
            // Clears what the previous employee left in the column; an old CelleString would
            // otherwise win over a number in SkrivCelle.
            k->CelleString.clear();
            k->CelleWord = 0;
            k->CelleReal = 0;
            k->TotalKolonne = false;
            if (k->Tittel == QStringLiteral("Lønnsnr")) {
                k->CelleString = TekstFraLagret(ansatt.Lonnsnr);
                felt << CsvTekst(k->CelleString);
            } else if (k->Tittel == QStringLiteral("Navn")) {
                k->CelleString = HentFulltNavn(ansatt);
                felt << CsvTekst(k->CelleString);
            } else if (k->Tittel == QStringLiteral("Kjønn")) {
                k->CelleString = KjonnTegn(ansatt.Kjonn);
                felt << CsvTekst(k->CelleString);
            } else if (k->Tittel == QStringLiteral("Fleksitid")) {
                k->CelleReal = TimelisteBuffer.FlexitidHitilMnd;
                k->TotalKolonne = true;
                felt << LagCsvTall(1, k->CelleReal);
            } else {
                // A title not matched above, here Timer/uke, gets the constant 37.
                k->CelleWord = 37;
                felt << QStringLiteral("37");
            }
            k->Rad = utdata.rad;
            if (utdata.excel)
                k->SkrivCelle(utdata.ark, false);
        }
        // felt is gathered in both modes but used just here; workbook cells were already written
        // inside the loop.
        if (!utdata.excel)
            utdata.csv.skrivLinje(felt.join(u','));
        ++utdata.rad;
    }
};
