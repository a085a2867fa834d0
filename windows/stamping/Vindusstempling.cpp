/*
 * Puts a stamping's questions and messages to the user and hands the answers back as plain values.
 * The info window is a sequence on m_info: opened locked, given progress texts, then unlocked with
 * its close timer running. The absence-code and switchboard windows are kept between calls, while
 * the clock-time dialog and the forgotten-stamp warning live for one call only.
 */
#include "windows/stamping/Vindusstempling.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/data/DatoKlokke.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Meldingsvinduer.h"
#include "windows/common/Vindusplassering.h"
#include "windows/mailbox/TForm8.h"
#include "windows/mailbox/TMeldingViseEndreSlettUnitDlg.h"
#include "windows/stamping/TForm15.h"
#include "windows/stamping/TForm5.h"
#include "windows/stamping/TForm7.h"
#include "windows/stamping/TInfo.h"
#include "windows/timesheet/TVisetid.h"

Vindusstempling::Vindusstempling() = default;

Vindusstempling::~Vindusstempling()
{
    // The pointer is null if the owner has already deleted the window, and deleting null does
    // nothing, so no window is deleted twice. m_info is left out because that window deletes
    // itself on closing.
    delete m_fravaerskode.data();
    delete m_melding.data();
}

int Vindusstempling::visAvvisning(Avvisning avvisning, bool visAvslutt)
{
    switch (avvisning) {
    case Avvisning::FullSykemelding:
        return MeldFullSykemelding(visAvslutt);
    case Avvisning::SenereStemplingFinnes:
        return MeldSenereStemplingFinnes(visAvslutt);
    case Avvisning::ForMangeStemplinger:
        return MeldForMangeStemplinger(visAvslutt);
    case Avvisning::AlleredeInne:
        return MeldAlleredeInne(visAvslutt);
    }
    // Reached only by a value that has no case above.
    return ResultatOk;
}

void Vindusstempling::meldTimelisteIBruk(const QString& tekst)
{
    PipOgMeld(tekst);
}

void Vindusstempling::meldFeilDatoTid(const QByteArray& innloggetNavn)
{
    MeldFeilDatoTid(innloggetNavn);
}

void Vindusstempling::meldFinnerIkkeMaanedsfil(int mnd, int aar)
{
    MeldFinnerIkkeMaanedsfil(mnd, aar);
}

void Vindusstempling::meldUgyldigSluttBetaltFravaer()
{
    MeldUgyldigSluttBetaltFravaer();
}

void Vindusstempling::infoAapne(const QString& tekst, bool vis)
{
    m_info = new TInfo(EierVindu());
    m_info->infoLabel1()->setText(tekst);
    // Locked while the stamping is being written, since the buttons could otherwise close the
    // window or log the employee out before infoFerdig.
    m_info->setEnabled(false);
    m_info->forbliInnloggetButton()->setEnabled(false);
    m_info->loggUtButton()->setEnabled(false);
    if (vis)
        m_info->show();
}

void Vindusstempling::infoFremdrift(const QString& tekst)
{
    // m_info turns null when the window is deleted, and progress is then dropped silently.
    if (m_info)
        m_info->infoLabel2()->setText(tekst);
}

void Vindusstempling::infoFerdig()
{
    if (!m_info)
        return;
    // A child disabled on its own stays disabled when its parent is enabled, so both buttons must
    // be enabled separately.
    m_info->setEnabled(true);
    m_info->forbliInnloggetButton()->setEnabled(true);
    m_info->loggUtButton()->setEnabled(true);
    m_info->infoLabel2()->clear();
    m_info->okHakeImage()->show();
    // Hidden or not, the window closes itself, which gives the main window back.
    m_info->lukkInfoVinduTimer()->start(3000);
}

void Vindusstempling::behandleHendelser()
{
    // Paints only: a click or a key must not start a second stamping in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::optional<double> Vindusstempling::spoerSluttBetaltFravaer(const QString& tekst, double standardtid)
{
    TForm7 dialog(EierVindu());
    dialog.Standardverdi(tekst, standardtid);
    dialog.visModalt();
    // A cancelled dialog gives no value rather than a time, so the caller can tell it from a real
    // answer; 15:30 comes back as 15.5.
    if (dialog.Avbryt())
        return std::nullopt;
    return dialog.Hentklokkeslett();
}

int Vindusstempling::velgFravaerskode(const Ansatt& ansatt, int dag, int mnd, int aar)
{
    if (!m_fravaerskode)
        m_fravaerskode = new TForm5(EierVindu());
    // The choice is read from the dialog after it has been shown; the order of these two calls
    // matters.
    m_fravaerskode->DlgVis(ansatt, dag, mnd, aar);
    return m_fravaerskode->DlgHentInternFk();
}

Stemplingsvinduer::GlemtSvar Vindusstempling::visGlemtStempling(const QString& tekst, bool kanViseTimeliste,
                                                                bool skjulVis, int lukketidMs)
{
    Pip();
    TForm15 vindu(EierVindu());
    vindu.settTekst(tekst);
    vindu.settLukketid(lukketidMs);
    // Two separate effects: without kanViseTimeliste the button is still seen but greyed, while
    // skjulVis removes it altogether. Both must be set before the modal call below.
    vindu.visKnapp()->setEnabled(kanViseTimeliste);
    vindu.visKnapp()->setVisible(!skjulVis);
    GlemtSvar svar;
    svar.resultat = vindu.visModalt();
    svar.visTimeliste = vindu.VisKnappTrykket();
    return svar;
}

void Vindusstempling::visTimeliste(const Ansatt& kopi, int mnd, int aar)
{
    // The forgotten day itself is not handed over: today's day number, within that month.
    Ansatt ansatt = kopi;
    // Must come before DagensDag is read. The day is capped to the month shown: on the 31st, a
    // timesheet for April opens on day 30.
    HentDagensDato();
    VisTimeliste(&ansatt, nullptr, std::min(DagensDag, DagerIMnd(mnd, aar)), mnd, aar);
}

int Vindusstempling::visMeldingTilSentralbord(const Meldingsdialog& dialog)
{
    if (!m_melding)
        m_melding = new TMeldingViseEndreSlettUnitDlg(EierVindu());
    return m_melding->vis(dialog);
}

void Vindusstempling::visEgenPostkasse()
{
    // Inside the stamping's own writing: the stamping stores what the window changes.
    bool loggUt = false;
    VisPostkasse(InnloggetAnsatt, 3, &loggUt);
}
