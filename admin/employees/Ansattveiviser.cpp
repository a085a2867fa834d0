/*
 * Runs the new-employee wizard from its first page to the saved employee. The seven pages are made
 * once, and svar gathers their input into one value when a round of the page loop has ended.
 * AnsatteWizzard builds an employee from that value and hands it to m_ansatte for saving, with a
 * check that can send the user back to the page at fault. The group lists come from the grupper
 * hook and stay empty without it.
 */
#include "admin/employees/Ansattveiviser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/employees/TWizA.h"
#include "admin/employees/TWizB.h"
#include "admin/employees/TWizB2.h"
#include "admin/employees/TWizC.h"
#include "admin/employees/TWizD.h"
#include "admin/employees/TWizE.h"
#include "admin/employees/TWizF.h"
#include "core/data/Klokke.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"

// Each page gets this wizard while the pages made after it are still null, so a page's constructor
// must not reach for those through it.
Ansattveiviser::Ansattveiviser(TJobbMedAnsatte& ansatte, QWidget* eier) : m_ansatte(ansatte)
{
    m_wizA = std::make_unique<TWizA>(*this, eier);
    m_wizB = std::make_unique<TWizB>(*this, eier);
    m_wizC = std::make_unique<TWizC>(*this, eier);
    m_wizD = std::make_unique<TWizD>(*this, eier);
    m_wizE = std::make_unique<TWizE>(*this, eier);
    m_wizF = std::make_unique<TWizF>(*this, eier);
    m_wizB2 = std::make_unique<TWizB2>(*this, eier);
}

// Defined here because the header only declares the page types, and unique_ptr needs the complete
// type to delete a page.
Ansattveiviser::~Ansattveiviser() = default;

Veiviserside* Ansattveiviser::side(int n) const
{
    switch (n) {
    case SideNyAnsatt:
        return m_wizA.get();
    case SideOpplysninger:
        return m_wizB.get();
    case SideBrukertilgang:
        return m_wizC.get();
    case SideArbeidstidsavtale:
        return m_wizD.get();
    case SideSommertid:
        return m_wizE.get();
    case SideArbeidstid:
        return m_wizF.get();
    case SideKopier:
        return m_wizB2.get();
    default:
        return nullptr;
    }
}

// Collects the answers that AnsattveiviserSteg chooses the route by, read afresh so that a changed
// answer changes the route.
Ansattnavigasjon Ansattveiviser::navigasjon() const
{
    Ansattnavigasjon n;
    n.valg = m_wizA->ItemIndex();
    n.sommertid = m_wizD->sommertid();
    n.kopiValgt = m_wizB2->KopierFraP != nullptr;
    return n;
}

// The 0 for no choice is also what Legg drops, so a page without a group adds no period.
int ValgtGruppe(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? 0 : liste->currentData().toInt();
}

Ansattsvar Ansattveiviser::svar() const
{
    Ansattsvar s;
    s.valg = m_wizA->ItemIndex();
    // The copy page asks for everything itself. Rights and working times keep their defaults here,
    // as ByggNyAnsatt takes them from the source employee.
    if (s.valg == Ansattvalg::Kopier) {
        s.fornavn = m_wizB2->fornavn()->text();
        s.etternavn = m_wizB2->etternavn()->text();
        s.lonnsnr = m_wizB2->lonnsnr()->text();
        s.avdeling = m_wizB2->avdeling()->currentText();
        s.kjoenn = m_wizB2->kjoenn()->text();
        s.kode = m_wizB2->kode()->text();
        s.kopierFra = m_wizB2->KopierFraP;
        s.kodeErId = m_wizB2->kodeErId();
        return s;
    }
    s.fornavn = m_wizB->fornavn()->text();
    s.etternavn = m_wizB->etternavn()->text();
    s.lonnsnr = m_wizB->lonnsnr()->text();
    s.avdeling = m_wizB->avdeling()->currentText();
    s.kjoenn = m_wizB->kjoenn()->text();
    s.kode = m_wizC->kode()->text();
    s.timelisteKanEndres = m_wizC->timelisteKanEndres()->isChecked();
    s.sentralbord = m_wizC->sentralbord()->isChecked();
    s.systemansvarlig = m_wizC->systemansvarlig()->isChecked();
    s.sommertid = m_wizD->sommertid();
    s.sommer = m_wizE->periode();
    s.sommerGruppe = ValgtGruppe(m_wizE->gruppe());
    s.gruppe = ValgtGruppe(m_wizF->gruppe());
    return s;
}

void Ansattveiviser::FyllGrupper(QComboBox* liste, std::optional<int> nr)
{
    // Read before clear() removes the choice. If the number is gone from the new list, findData
    // gives -1 and nothing is chosen.
    const int valgt = nr ? *nr : ValgtGruppe(liste);
    liste->clear();
    if (grupper) {
        for (const Gruppevalg& g : grupper())
            liste->addItem(g.navn, g.nr);
    }
    liste->setCurrentIndex(valgt == 0 ? -1 : liste->findData(valgt));
}

void Ansattveiviser::LagNyArbeidstid(QComboBox* spoerrer, std::optional<QPoint> plass)
{
    if (!lagGruppe)
        return;
    const QString navn = lagGruppe(plass);
    if (navn.isEmpty())
        return;
    // The other page's list is refilled too but keeps its own choice, so a new summer group does
    // not become the winter group. The hook returns only a name, hence the search by text.
    for (QComboBox* liste : {m_wizE->gruppe(), m_wizF->gruppe()}) {
        FyllGrupper(liste);
        if (liste == spoerrer)
            liste->setCurrentIndex(liste->findText(navn));
    }
}

Ansattveiviser::Utfall Ansattveiviser::AnsatteWizzard()
{
    // Done before the loop, so a round repeated after a clash keeps what was typed on these pages.
    m_wizB->DefaultVerdier();
    m_wizC->DefaultVerdier();
    m_wizE->DefaultVerdier();
    m_wizF->DefaultVerdier();
    int startside = SideNyAnsatt;
    for (;;) {
        const bool fullfoert = KjoerSider(startside);
        // s holds its own copy of the source employee pointer. All that is needed from that
        // employee must be read before LagreAnsatt is called.
        const Ansattsvar s = svar();
        // Saving reads the register afresh, so the copy page must not keep a pointer into it.
        m_wizB2->KopierFraP = nullptr;
        if (!fullfoert)
            return Utfall::Avbrutt;
        if (s.valg == Ansattvalg::Tom)
            return Utfall::Tomt;
        std::unique_ptr<Ansatt> ny = ByggNyAnsatt(s, InnloggetAnsatt, Klokke::aktiv().naa().date().year(),
                                                  [] { return LedigTilfeldigKode(KodeIBruk); });
        // Taken from the built employee and not from s, because the code may have been drawn at
        // random.
        const QByteArray kode = ny->Kode;
        const int side = s.valg == Ansattvalg::Kopier ? SideKopier : SideArbeidstid;
        const int kopierFraNr = s.kopierFra ? s.kopierFra->AnsattNr : -1;
        Nyansattkontroll k;
        k.fornavn = s.fornavn;
        k.etternavn = s.etternavn;
        k.kode = s.kode;
        // Department and section are filled in for a copy only, the one case where
        // FullfoerAvvisning measures them.
        k.avdeling = s.valg == Ansattvalg::Kopier ? s.avdeling : QString();
        k.seksjon = s.kopierFra && s.valg == Ansattvalg::Kopier ? TekstFraLagret(s.kopierFra->Seksjon) : QString();
        // The checks of "&Fullfør" ran on this program's copy of the register; another administrator
        // may have added someone with the same code or name since. They are made again on the
        // register as read under the adding lock, and a clash goes back to its page.
        std::optional<Avvisning> avvist;
        // Leaves the refusal in avvist as well as returning its text, so that the page to go back
        // to is known after the save has failed.
        const auto kontroll = [&] {
            SjekkRegisteret(k);
            avvist = FullfoerAvvisning(side, k);
            return avvist ? avvist->tekst : QString();
        };
        if (m_ansatte.LagreAnsatt(*ny, true, kontroll)) {
            if (s.valg == Ansattvalg::Kopier && medlemmerEndret)
                medlemmerEndret();
            m_ansatte.MarkerAnsattMedDenneKoden(kode);
            return Utfall::Laget;
        }
        // A save that failed without a refusal has another cause, which no page can mend, so the
        // run ends.
        if (!avvist)
            return Utfall::Avbrutt;
        // Passes the number instead of the pointer, which may not survive the new reading of the
        // register.
        if (s.valg == Ansattvalg::Kopier)
            m_wizB2->gjenopptaVedNesteVisning(kopierFraNr);
        // A copy returns to its own page; otherwise a taken code leads to SideBrukertilgang and a
        // taken name to SideOpplysninger.
        startside = avvist->side;
    }
}
