#pragma once

#include <QPointer>
#include <memory>

#include "core/engine/Stemplingsvinduer.h"

class TForm5;
class TInfo;
class TMeldingViseEndreSlettUnitDlg;

// The windows of a stamping as the programs show them: the fixed refusals, the info window, the
// clock-time and absence-code dialogs, the forgotten-stamp warning and the message to the
// switchboard. A program installs one at start-up:
//     static Vindusstempling vinduer;
//     Stemplingsvinduer::settAktive(&vinduer);
class Vindusstempling final : public Stemplingsvinduer {
public:
    Vindusstempling();
    ~Vindusstempling() override;

    int visAvvisning(Avvisning avvisning, bool visAvslutt) override;
    void meldTimelisteIBruk(const QString& tekst) override;
    void meldFeilDatoTid(const QByteArray& innloggetNavn) override;
    void meldFinnerIkkeMaanedsfil(int mnd, int aar) override;
    void meldUgyldigSluttBetaltFravaer() override;
    void infoAapne(const QString& tekst, bool vis) override;
    void infoFremdrift(const QString& tekst) override;
    void infoFerdig() override;
    void behandleHendelser() override;
    std::optional<double> spoerSluttBetaltFravaer(const QString& tekst, double standardtid) override;
    int velgFravaerskode(const Ansatt& ansatt, int dag, int mnd, int aar) override;
    GlemtSvar visGlemtStempling(const QString& tekst, bool kanViseTimeliste, bool skjulVis, int lukketidMs) override;
    void visTimeliste(const Ansatt& kopi, int mnd, int aar) override;
    bool harTimeliste() const override { return true; }
    int visMeldingTilSentralbord(const Meldingsdialog& dialog) override;
    bool harEgenPostkasse() const override { return true; }
    void visEgenPostkasse() override;

    // The info window of the stamping under way (none once it has closed).
    TInfo* info() const { return m_info; }

private:
    QPointer<TInfo> m_info;
    // Made on first use with the window in front as owner, which may be a dialog that goes before
    // this does (the month closing of the administration program): made again when it has gone.
    QPointer<TForm5> m_fravaerskode;
    QPointer<TMeldingViseEndreSlettUnitDlg> m_melding;
};
