/*
 * Builds a page where an existing employee is picked in a list and the new one's fields are typed
 * beside it. Each showing refills the list and the department drop-down, then either starts with
 * blank text fields or puts back what was typed. A change of row runs Valgt, which keeps
 * KopierFraP, the department and the shape of the code field in line with the row. FullfoerClick
 * gathers the fields, has them checked, and either stays on the page with the refused field in
 * focus or moves on.
 */
#include "admin/employees/TWizB2.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "admin/employees/Ansattdetaljer.h"
#include "admin/employees/Ansattveiviser.h"
#include "admin/employees/TJobbMedAnsatte.h"
#include "admin/employees/TWizB.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Lydsignal.h"

TWizB2::TWizB2(Ansattveiviser& veiviser, QWidget* parent)
    : Ansattveiviserside(veiviser, SideKopier, QStringLiteral("Kopier ansatt"), parent)
{
    setObjectName(QStringLiteral("WizB2"));
    auto* l = new QHBoxLayout;
    auto* venstre = new QVBoxLayout;
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("KopierFra"));
    auto* listetekst = new QLabel(QStringLiteral("&Kopier fra ansatt:"), this);
    listetekst->setBuddy(m_liste);
    venstre->addWidget(listetekst);
    venstre->addWidget(m_liste);
    l->addLayout(venstre);
    auto* skjema = new QFormLayout;
    m_fornavn = new QLineEdit(this);
    m_etternavn = new QLineEdit(this);
    m_fornavn->setMaxLength(MaksNavn);
    m_etternavn->setMaxLength(MaksNavn);
    GiPlassForTegn(m_fornavn, MaksNavn);
    GiPlassForTegn(m_etternavn, MaksNavn);
    m_lonnsnr = new QLineEdit(this);
    m_lonnsnr->setMaxLength(MaksLoennsfelt);
    m_avdeling = Ansattfelt::Avdelingsfelt(this);
    m_kode = new QLineEdit(this);
    m_kjoenn = Ansattfelt::Kjoennsfelt(this);
    m_fornavn->setObjectName(QStringLiteral("Fornavn"));
    m_etternavn->setObjectName(QStringLiteral("Etternavn"));
    m_lonnsnr->setObjectName(QStringLiteral("Lonnsnr"));
    m_avdeling->setObjectName(QStringLiteral("Avdeling"));
    m_kode->setObjectName(QStringLiteral("Kode"));
    m_kjoenn->setObjectName(QStringLiteral("Kjoenn"));
    // The filter lets eventFilter below see when the focus leaves the gender field.
    m_kjoenn->installEventFilter(this);
    skjema->addRow(QStringLiteral("F&ornavn:"), m_fornavn);
    skjema->addRow(QStringLiteral("&Etternavn:"), m_etternavn);
    skjema->addRow(QStringLiteral("&Lønnsnr:"), m_lonnsnr);
    skjema->addRow(QStringLiteral("Av&deling:"), m_avdeling);
    // Every letter of "Kode" is taken on this page ("&Kopier fra ansatt:" has K): the field is
    // reached with Tab, as it is once its caption follows the employee chosen.
    m_kodeEtikett = new QLabel(QStringLiteral("Kode:"), this);
    m_kodeEtikett->setObjectName(QStringLiteral("KodeEtikett"));
    // The width is reserved for the longer of the two captions, so the form does not shift when
    // Valgt switches between them.
    m_kodeEtikett->setMinimumWidth(m_kodeEtikett->fontMetrics().horizontalAdvance(QStringLiteral("ID-Kort/AD:")));
    skjema->addRow(m_kodeEtikett, m_kode);
    skjema->addRow(QStringLiteral("Kj&ønn:"), m_kjoenn);
    l->addLayout(skjema);
    m_innhold->addLayout(l);
    // Row changes made by code run Valgt too, so showEvent blocks the list's signals while it
    // rebuilds the rows and relies on them when it selects one.
    connect(m_liste, &QListWidget::currentRowChanged, this, [this](int rad) { Valgt(rad); });
}

int TWizB2::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TWizB2::showEvent(QShowEvent* hendelse)
{
    TJobbMedAnsatte& ansatte = m_veiviser.ansatte();
    // What is typed is read before anything below touches the fields: a lower maximum length cuts
    // the text, and Valgt overwrites the department.
    const std::array<QLineEdit*, 5> felter = {m_fornavn, m_etternavn, m_lonnsnr, m_kjoenn, m_kode};
    std::array<QString, 5> typet;
    for (std::size_t i = 0; i < felter.size(); ++i)
        typet[i] = felter[i]->text();
    const QString typetAvdeling = m_avdeling->currentText();
    {
        // Clearing the list can change its current row. Valgt must not run on that while m_ansatte
        // is only partly filled.
        const QSignalBlocker blokk(m_liste);
        m_liste->clear();
        m_ansatte.clear();
        const QStringList navn = ansatte.navnIVisning();
        // Row i of the list and m_ansatte[i] are the same employee, which Valgt depends on. A name
        // missing from navn gives an empty row rather than a shifted one.
        for (int i = 0; i < ansatte.antallRader(); ++i) {
            m_ansatte.push_back(ansatte.ansattIRad(i));
            m_liste->addItem(navn.value(i));
        }
    }
    // Set by hand, since the blocked signals kept Valgt from dropping the employee of the previous
    // showing.
    KopierFraP = nullptr;
    Ansattfelt::FyllAvdelinger(m_avdeling);
    const Ansatt* admin = InnloggetAnsatt;
    // With nobody logged in the department is free as well. This has to be settled before a row is
    // selected, because Valgt looks at isEnabled to decide whether it may change the department.
    const bool fri = !admin || HarTilgang(*admin, SystemansvarligTilgang);
    m_avdeling->setEnabled(fri);
    if (!fri)
        m_avdeling->setEditText(TekstFraLagret(admin->Avdeling));
    // The code field goes back to its hidden form here, because Valgt leaves it as it was when no
    // employee is chosen, and may not run at all.
    m_kodeErId = false;
    m_kodeEtikett->setText(QStringLiteral("Kode:"));
    m_kode->setEchoMode(QLineEdit::Password);
    m_kode->setMaxLength(MaksKode);
    // The request is used up by this showing, so the one after it starts blank again. Only a
    // negative value means no request; number 0 is searched for like others.
    const int gjenoppta = std::exchange(m_gjenopptaFraNr, -1);
    if (gjenoppta >= 0) {
        // The search goes by number and not by pointer, since the same employee may be another
        // object once the register has been read again.
        const auto funnet = std::find_if(m_ansatte.begin(), m_ansatte.end(),
                                         [gjenoppta](AnsattPtr a) { return a && a->AnsattNr == gjenoppta; });
        // Selecting the row runs Valgt, which sets the length limit of the code field and the
        // department. The typed texts therefore go back afterwards, or they could be cut or
        // overwritten. If the employee is gone, the texts return all the same and KopierFraP stays
        // null.
        if (funnet != m_ansatte.end())
            m_liste->setCurrentRow(int(funnet - m_ansatte.begin()));
        for (std::size_t i = 0; i < felter.size(); ++i)
            felter[i]->setText(typet[i]);
        if (m_avdeling->isEnabled())
            m_avdeling->setEditText(typetAvdeling);
        Ansattveiviserside::showEvent(hendelse);
        return;
    }
    // The employee selected in the employee window is the one to copy.
    const AnsattPtr valgt = ansatte.valgtAnsatt();
    // The list was built from the same register just above, so comparing pointers is enough. The
    // test of valgt keeps a null selection from matching a null entry.
    const auto funnet = std::find(m_ansatte.begin(), m_ansatte.end(), valgt);
    if (valgt && funnet != m_ansatte.end())
        m_liste->setCurrentRow(int(funnet - m_ansatte.begin()));
    // The department is not among these fields, so it keeps what Valgt copied or the locked value.
    for (QLineEdit* felt : felter)
        felt->clear();
    Ansattveiviserside::showEvent(hendelse);
}

void TWizB2::gjenopptaVedNesteVisning(int kopierFraNr)
{
    m_gjenopptaFraNr = kopierFraNr;
}

// Row -1, no current row, gives a null KopierFraP and leaves the fields alone; the buttons are
// brought up to date either way.
void TWizB2::Valgt(int rad)
{
    KopierFraP = rad >= 0 && rad < int(m_ansatte.size()) ? m_ansatte[std::size_t(rad)] : nullptr;
    if (KopierFraP) {
        // A department administrator's copy stays in his own department.
        if (m_avdeling->isEnabled())
            m_avdeling->setEditText(TekstFraLagret(KopierFraP->Avdeling));
        // An external identity of blanks only counts as none. With a real one the field shows its
        // text and takes MaksEksternId characters; otherwise it is masked and takes MaksKode. A
        // text already longer than the new limit is cut.
        m_kodeErId = !KopierFraP->EksternId.trimmed().isEmpty();
        m_kodeEtikett->setText(m_kodeErId ? QStringLiteral("ID-Kort/AD:") : QStringLiteral("Kode:"));
        m_kode->setEchoMode(m_kodeErId ? QLineEdit::Normal : QLineEdit::Password);
        m_kode->setMaxLength(m_kodeErId ? MaksEksternId : MaksKode);
    }
    OppdaterKnapper();
}

// The section has no field on this page and comes from the employee copied, empty if none is
// chosen. SjekkRegisteret has to run on the filled k before FullfoerAvvisning judges it. A refusal
// is reported first, then the focus goes to the field it names and the page stays.
void TWizB2::FullfoerClick()
{
    Nyansattkontroll k;
    k.fornavn = m_fornavn->text();
    k.etternavn = m_etternavn->text();
    k.kode = m_kode->text();
    k.avdeling = m_avdeling->currentText();
    k.seksjon = KopierFraP ? TekstFraLagret(KopierFraP->Seksjon) : QString();
    SjekkRegisteret(k);
    if (const std::optional<Avvisning> a = FullfoerAvvisning(SideKopier, k)) {
        PipOgMeld(a->tekst);
        switch (a->felt) {
        case Avvistfelt::Etternavn:
            m_etternavn->setFocus();
            break;
        case Avvistfelt::Kode:
            m_kode->setFocus();
            break;
        case Avvistfelt::Fornavn:
            m_fornavn->setFocus();
            break;
        case Avvistfelt::Avdeling:
            m_avdeling->setFocus();
            break;
        }
        return;
    }
    gaaTil(0);
}

// The event is only observed here: the base class still decides whether it is consumed. The
// callback is optional and is tested before the call.
bool TWizB2::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_kjoenn && Ansattfelt::ForlaterFelt(hendelse) && m_veiviser.kjonnExit)
        m_veiviser.kjonnExit(m_kjoenn);
    return Ansattveiviserside::eventFilter(objekt, hendelse);
}
