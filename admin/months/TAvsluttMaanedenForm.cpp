/*
 * Goes through the selected employees, checks each one's month and closes it when nothing is
 * missing. Vis is the centre: it takes the lock, checks, closes if allowed to, and fills the
 * window from the result kept in m_data. The save buttons write one missing item and then call Vis
 * again. A walk through the list is a chain of single timer shots to steg, with its direction in
 * m_retning; while that is not 0 the navigation, start and save buttons are disabled. Init must be
 * called before the window is shown to give it its employees.
 */
#include "admin/months/TAvsluttMaanedenForm.h"
#include "admin/TMainForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Tekstverktoy.h"
#include "core/engine/Stempling.h"
#include "windows/common/Lesefelt.h"
#include "windows/common/Lydsignal.h"
#include "windows/timesheet/TVisetid.h"

namespace {

const QString Hake = QStringLiteral("✔");
const QString Kryss = QStringLiteral("✘");

// Indexed by Gruppe, as KryssHint is, so the texts must stand in the order of its values.
const std::array<QString, 3> HakeHint = {QStringLiteral("Timerlisten er ok"),
                                         QStringLiteral("Ingen stemplinger er uteglemt"),
                                         QStringLiteral("Timerlisten mangler ingen fraværskoder")};
const std::array<QString, 3> KryssHint = {QStringLiteral("Denne timelisten inneholder ufullstendige opplysninger"),
                                          QStringLiteral("Denne timelisten mangler en utstempling"),
                                          QStringLiteral("Denne timelisten mangler en eller flere fraværskoder")};

char KodeFraTekst(const QString& tekst)
{
    // A menu line carries its code in parentheses. The empty first line has none and gives 0,
    // which stands for no code chosen.
    const QString kort = HentTekstIParentes(tekst);
    if (kort.isEmpty())
        return 0;
    // The short text is converted to the stored character set before the lookup in the code list.
    return AlleFravaerskoder.HentKode(TekstTilLagret(kort));
}

} // namespace

TAvsluttMaanedenForm::TAvsluttMaanedenForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AvsluttMaanedenForm"));
    setWindowTitle(QStringLiteral("Avslutt måned"));
    auto* kolonne = new QVBoxLayout(this);

    auto* info = new QLabel(
        QStringLiteral("Korvanta avslutter en måned når den ansatte stempler inn første gang i neste måned. For "
                       "ansatte som ikke har stemplet siden en tidligere måned, gjør du det samme her: timelisten "
                       "kontrolleres, manglende utstempling og fraværskode kan fylles inn, og for en fullstendig "
                       "timeliste føres fleksitidssaldoen over og dagene fram til i dag fylles ut, uten at det "
                       "lagres noen stempling i dag."),
        this);
    info->setObjectName(QStringLiteral("Informasjon"));
    info->setWordWrap(true);
    info->setFrameShape(QFrame::StyledPanel);
    kolonne->addWidget(info);

    // Makes the tick and the cross for one group side by side in the given layout. settHake later
    // shows one of them and hides the other.
    const auto merke = [this](Gruppe g, QLayout* l) {
        m_hake[g] = new QLabel(Hake, this);
        m_hake[g]->setObjectName(QStringLiteral("Hake%1").arg(int(g)));
        m_hake[g]->setToolTip(HakeHint[g]);
        m_kryss[g] = new QLabel(Kryss, this);
        m_kryss[g]->setObjectName(QStringLiteral("Kryss%1").arg(int(g)));
        m_kryss[g]->setToolTip(KryssHint[g]);
        l->addWidget(m_hake[g]);
        l->addWidget(m_kryss[g]);
    };

    auto* ansatt = new QGroupBox(QStringLiteral("Ansatt"), this);
    auto* ansattKolonne = new QVBoxLayout(ansatt);
    auto* navnRad = new QHBoxLayout;
    auto* ansattLayout = new QHBoxLayout;
    ansattKolonne->addLayout(navnRad);
    ansattKolonne->addLayout(ansattLayout);
    m_navn = new QLineEdit(ansatt);
    m_navn->setObjectName(QStringLiteral("Navn"));
    SettLesefelt(m_navn, true);
    navnRad->addWidget(m_navn, 1);
    // The order must follow the values of Knapp: the position is cast to Knapp on a click, and
    // oppdaterKnapper uses Knapp to index m_nav.
    const std::array<std::pair<const char*, const char*>, 6> nav = {{{"<<", "Gå til starten"},
                                                                     {"+<", "Vis forrige ufullstendige"},
                                                                     {"<", "Vis forrige"},
                                                                     {">", "Vis neste"},
                                                                     {">+", "Vis neste ufullstendige"},
                                                                     {">>", "Gå til slutten"}}};
    for (std::size_t i = 0; i < nav.size(); ++i) {
        auto* k = new QPushButton(QString::fromUtf8(nav[i].first), ansatt);
        k->setObjectName(QStringLiteral("Nav%1").arg(i));
        k->setToolTip(QString::fromUtf8(nav[i].second));
        // Push buttons in a dialog are otherwise auto-default and could take the Enter key from
        // Start, which is the default button.
        k->setAutoDefault(false);
        k->setFixedWidth(40);
        ansattLayout->addWidget(k);
        m_nav[i] = k;
        // The index is captured by value, since the loop variable is gone when the click comes.
        connect(k, &QPushButton::clicked, this, [this, i] { UtfoerOperasjon([this, i] { naviger(Knapp(i)); }); });
    }
    m_fremdrift = new QProgressBar(ansatt);
    m_fremdrift->setObjectName(QStringLiteral("Fremdrift"));
    m_fremdrift->setTextVisible(false);
    ansattLayout->addWidget(m_fremdrift, 1);
    merke(AnsattGruppe, navnRad);
    kolonne->addWidget(ansatt);

    m_stemplingGruppe = new QGroupBox(QStringLiteral("Glemt stempling?"), this);
    m_stemplingGruppe->setObjectName(QStringLiteral("StemplingGruppe"));
    auto* sg = new QGridLayout(m_stemplingGruppe);
    auto* st = new QLabel(QStringLiteral("Fyll inn manglende stempling, eller benytt Vise/endre timeliste knappen  for "
                                         "å rette opp timelisten"),
                          m_stemplingGruppe);
    sg->addWidget(st, 0, 0, 1, 4);
    m_tidEtikett = new QLabel(QStringLiteral("&Klokkeslett:"), m_stemplingGruppe);
    m_tid = new QLineEdit(m_stemplingGruppe);
    m_tid->setObjectName(QStringLiteral("Tid"));
    m_tidEtikett->setBuddy(m_tid);
    m_visStempling = new QPushButton(QStringLiteral("Vise/endre timeliste"), m_stemplingGruppe);
    m_visStempling->setObjectName(QStringLiteral("VisTimelisteStempling"));
    m_visStempling->setAutoDefault(false);
    m_lagreStempling = new QPushButton(QStringLiteral("Lagre"), m_stemplingGruppe);
    m_lagreStempling->setObjectName(QStringLiteral("LagreStempling"));
    m_lagreStempling->setAutoDefault(false);
    sg->addWidget(m_tidEtikett, 1, 0);
    sg->addWidget(m_tid, 1, 1);
    sg->addWidget(m_visStempling, 1, 2);
    sg->addWidget(m_lagreStempling, 1, 3);
    auto* sm = new QHBoxLayout;
    merke(StemplingGruppe, sm);
    sg->addLayout(sm, 1, 4);
    kolonne->addWidget(m_stemplingGruppe);

    m_kodeGruppe = new QGroupBox(QStringLiteral("Manglende fraværskode?"), this);
    m_kodeGruppe->setObjectName(QStringLiteral("KodeGruppe"));
    auto* kg = new QGridLayout(m_kodeGruppe);
    auto* kt =
        new QLabel(QStringLiteral("Fyll inn manglende fraværskode, eller benytt Vise/endre timeliste knappen for "
                                  "å rette opp timelisten"),
                   m_kodeGruppe);
    kg->addWidget(kt, 0, 0, 1, 4);
    m_kodeEtikett = new QLabel(QStringLiteral("&Fraværskode:"), m_kodeGruppe);
    m_koder = new QComboBox(m_kodeGruppe);
    m_koder->setObjectName(QStringLiteral("Koder"));
    m_kodeEtikett->setBuddy(m_koder);
    m_visKode = new QPushButton(QStringLiteral("Vise/endre timeliste"), m_kodeGruppe);
    m_visKode->setObjectName(QStringLiteral("VisTimelisteKode"));
    m_visKode->setAutoDefault(false);
    m_lagreKode = new QPushButton(QStringLiteral("Lagre"), m_kodeGruppe);
    m_lagreKode->setObjectName(QStringLiteral("LagreKode"));
    m_lagreKode->setAutoDefault(false);
    kg->addWidget(m_kodeEtikett, 1, 0);
    kg->addWidget(m_koder, 1, 1);
    kg->addWidget(m_visKode, 1, 2);
    kg->addWidget(m_lagreKode, 1, 3);
    auto* km = new QHBoxLayout;
    merke(KodeGruppe, km);
    kg->addLayout(km, 1, 4);
    kolonne->addWidget(m_kodeGruppe);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    m_start = new QPushButton(QStringLiteral("&Start"), this);
    m_start->setObjectName(QStringLiteral("Start"));
    m_start->setDefault(true);
    auto* lukk = new QPushButton(QStringLiteral("&Lukk"), this);
    lukk->setObjectName(QStringLiteral("Lukk"));
    lukk->setAutoDefault(false);
    auto* hjelp = new QPushButton(QStringLiteral("&Hjelp"), this);
    hjelp->setObjectName(QStringLiteral("Hjelp"));
    connect(hjelp, &QPushButton::clicked, this, [] { TMainForm::HjelpInnhold(); });
    knapper->addWidget(m_start);
    knapper->addWidget(lukk);
    knapper->addWidget(hjelp);
    kolonne->addLayout(knapper);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->setSizeGripEnabled(false);
    kolonne->addWidget(m_status);

    m_timer = new QTimer(this);
    // Single shot, so the next step is timed only after steg has finished with the present
    // employee, however long a question keeps it waiting.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // A step that failed ends the walk. Without the reset m_retning would keep its direction
        // and the buttons would stay disabled.
        if (!UtfoerOperasjon([this] { steg(); })) {
            m_retning = 0;
            oppdaterKnapper();
        }
    });
    connect(m_start, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { StartClick(); }); });
    connect(lukk, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_lagreStempling, &QPushButton::clicked, this,
            [this] { UtfoerOperasjon([this] { LagreStemplingClick(); }); });
    connect(m_lagreKode, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { LagreKodeClick(); }); });
    connect(m_visStempling, &QPushButton::clicked, this,
            [this] { UtfoerOperasjon([this] { VisTimelisteClick(StemplingGruppe); }); });
    connect(m_visKode, &QPushButton::clicked, this,
            [this] { UtfoerOperasjon([this] { VisTimelisteClick(KodeGruppe); }); });
}

TAvsluttMaanedenForm::~TAvsluttMaanedenForm() = default;

void TAvsluttMaanedenForm::Init(const std::vector<AnsattPtr>& valgte, const Ansatt* administrator)
{
    m_valgte = valgte;
    m_administrator = administrator;
    const int n = int(m_valgte.size());
    m_fremdrift->setRange(0, n);
    // With a single employee there is no progress to show.
    m_fremdrift->setVisible(n > 1);
    QStringList koder;
    AlleFravaerskoder.LagMenyliste(koder, true, 0);
    m_koder->clear();
    // The blank first line means that no code is chosen. The list must be filled before Vis, which
    // selects lines in it.
    m_koder->addItem(QString());
    m_koder->addItems(koder);
    // The first employee is only checked and shown; opening the window closes no month.
    if (n > 0)
        Vis(0, false);
}

int TAvsluttMaanedenForm::visModalt()
{
    const int svar = visModaltEllerSkript(*this, [this] { reject(); });
    // Stops a step that is still waiting, so that no further month is closed once the window has
    // been left.
    m_timer->stop();
    m_retning = 0;
    return svar;
}

const UfullStendigeDataRec& TAvsluttMaanedenForm::UFDATA_rec() const
{
    return m_data;
}

QByteArray TAvsluttMaanedenForm::holder(const Ansatt& ansatt) const
{
    // The name given to Maanedsavslutning is the administrator's when one is known, otherwise the
    // employee's own.
    return StemplingsNavn(m_administrator ? *m_administrator : ansatt);
}

bool TAvsluttMaanedenForm::hakeVises(Gruppe gruppe) const
{
    // isHidden is used because isVisible is false for every child as long as the window itself is
    // not shown.
    return !m_hake[gruppe]->isHidden();
}

bool TAvsluttMaanedenForm::kryssVises(Gruppe gruppe) const
{
    return !m_kryss[gruppe]->isHidden();
}

void TAvsluttMaanedenForm::settHake(Gruppe gruppe, bool ok)
{
    // Just one of the two marks shows at a time.
    m_hake[gruppe]->setVisible(ok);
    m_kryss[gruppe]->setVisible(!ok);
}

char TAvsluttMaanedenForm::valgtKode() const
{
    return KodeFraTekst(m_koder->currentText());
}

void TAvsluttMaanedenForm::visKode(char kode)
{
    // Starts after the blank line. A code that is not in the list leaves the selection as it is.
    for (int i = 1; i < m_koder->count(); ++i) {
        if (KodeFraTekst(m_koder->itemText(i)) == kode) {
            m_koder->setCurrentIndex(i);
            return;
        }
    }
}

// Shows the employee at indeks. With lagringOk false the month is checked and displayed but not
// closed; with true it is closed when the check finds nothing missing. An index outside the list
// does nothing, so callers may step past either end.
void TAvsluttMaanedenForm::Vis(int indeks, bool lagringOk)
{
    if (indeks < 0 || indeks >= int(m_valgte.size()))
        return;
    m_status->clearMessage();
    // A code chosen for one employee is never used to close another.
    if (indeks != LVindex)
        m_koder->setCurrentIndex(0);
    // LVindex is updated after the comparison above, which needs the previous index to tell
    // whether the employee has changed.
    Ansatt& ansatt = *m_valgte[std::size_t(indeks)];
    LVindex = indeks;
    m_fremdrift->setValue(indeks + 1);
    m_navn->setText(HentNavnEtternavnFoerst(ansatt));

    // His timesheet lock is held from the check's first read to the close's last write.
    Maanedsavslutning avslutning(ansatt, holder(ansatt));
    const bool laast = avslutning.laast();
    // Starts as true so that an employee whose lock was refused is not taken for complete.
    bool ufullstendig = true;
    m_ikkeAvsluttet = false;
    if (laast) {
        ufullstendig = avslutning.Sjekk();
        // Avslutt is reached only when the check passed, the caller allowed a close and
        // kanAvsluttes agrees. Its false answer sets m_ikkeAvsluttet, which stops a walk at this
        // employee.
        QString merknad = avslutning.data().Merknad;
        // A close that a question or a message stopped wrote nothing; the administrator is told so.
        if (!ufullstendig && lagringOk && avslutning.kanAvsluttes() && !avslutning.Avslutt(valgtKode())) {
            m_ikkeAvsluttet = true;
            merknad = QStringLiteral("Måneden ble ikke avsluttet: ") + avslutning.ikkeAvsluttetGrunn();
        }
        m_status->showMessage(merknad);
    } else {
        // Somebody has his timesheet open: shown, never changed.
        m_status->showMessage(avslutning.avvisningstekst());
    }
    // Copied because avslutning ends with this method, while the buttons, the walk and
    // VisTimelisteClick use the result later.
    m_data = avslutning.data();
    m_laast = laast;
    // A FunnetKode other than 0 or blank is selected in the list as a proposal. This comes after
    // the close, so the proposal takes effect first at a later save.
    const UfullStendigeDataRec& d = UFDATA_rec();
    if (d.FunnetKode != 0 && d.FunnetKode != ' ')
        visKode(d.FunnetKode);

    // All three marks also require the lock: without it nothing was checked, and crosses are
    // shown.
    settHake(AnsattGruppe, laast && !ufullstendig);
    settHake(StemplingGruppe, laast && !d.ManglerStempling);
    settHake(KodeGruppe, laast && !d.ManglerFrKode);

    const bool manglerStempling = laast && d.ManglerStempling;
    // The time entry opens for typing only when a stamping is missing and the lock was obtained.
    SettLesefelt(m_tid, !manglerStempling);
    m_tid->setEnabled(manglerStempling);
    m_tidEtikett->setEnabled(manglerStempling);
    // Replaces whatever was typed, so a refused time must not lead back here if the user is to
    // correct it.
    m_tid->setText(d.VisStemplingEtterpaa);
    const bool manglerKode = laast && d.ManglerFrKode;
    m_koder->setEnabled(manglerKode);
    m_kodeEtikett->setEnabled(manglerKode);

    const AnsattStatus& s = ansatt.Status;
    // A missing stamping is dated by the employee's last stamping, a missing code by the day that
    // the check found.
    m_stemplingGruppe->setTitle(d.ManglerStempling
                                    ? QStringLiteral("Mangler stempling: ") +
                                          DatoTekst(s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar)
                                    : QStringLiteral("Timeliste OK!"));
    m_kodeGruppe->setTitle(d.ManglerFrKode ? QStringLiteral("Mangler fraværskode: ") +
                                                 DatoTekst(d.ManglerFrkodeDag, d.ManglerFrkodeMnd, d.ManglerFrkodeAar)
                                           : QStringLiteral("Fraværskode OK!"));
    oppdaterKnapper();
}

void TAvsluttMaanedenForm::oppdaterKnapper()
{
    const int n = int(m_valgte.size());
    const bool fri = m_retning == 0;
    // Start needs a complete timesheet. An incomplete one is handled with the save buttons or left
    // by navigation.
    const bool komplett = m_laast && !m_data.ufullstendig();
    m_start->setEnabled(fri && komplett);
    // With three employees and the first one shown, the backward buttons are off and the forward
    // ones on; at the last it is the other way round.
    const bool bakover = fri && n > 1 && LVindex > 0;
    const bool forover = fri && n > 1 && LVindex < n - 1;
    for (Knapp k : {TilStart, ForrigeUfullstendige, Forrige})
        m_nav[k]->setEnabled(bakover);
    for (Knapp k : {Neste, NesteUfullstendige, TilSlutt})
        m_nav[k]->setEnabled(forover);
    // Vis sets the bar to LVindex + 1, so it is full at the last employee, and at once when there
    // is only one. StartClick relies on this text, so the two places must change together.
    if (m_fremdrift->value() >= m_fremdrift->maximum())
        m_start->setText(QStringLiteral("L&agre"));
    else if (LVindex == 0)
        m_start->setText(QStringLiteral("&Start"));
    else
        m_start->setText(QStringLiteral("&Fortsett"));
    m_lagreStempling->setEnabled(fri && m_laast && m_data.ManglerStempling);
    m_lagreKode->setEnabled(fri && m_laast && m_data.ManglerFrKode);
    m_visStempling->setEnabled(fri && m_laast && m_data.ManglerStempling);
    m_visKode->setEnabled(fri && m_laast && m_data.ManglerFrKode);
}

void TAvsluttMaanedenForm::naviger(Knapp knapp)
{
    // A click is ignored during a walk, which moves LVindex itself.
    if (m_retning != 0)
        return;
    // Vis clears the code only when the index changes, and startGjennomgang may first close the
    // employee already shown. The code is therefore cleared here as well.
    m_koder->setCurrentIndex(0);
    const int n = int(m_valgte.size());
    switch (knapp) {
    case TilStart:
        Vis(0, false);
        break;
    case TilSlutt:
        Vis(n - 1, false);
        break;
    case Forrige:
        Vis(LVindex - 1, false);
        break;
    case Neste:
        Vis(LVindex + 1, false);
        break;
    case ForrigeUfullstendige:
        // The plus buttons also close the complete employees they pass; the plain ones only show.
        startGjennomgang(-1);
        break;
    case NesteUfullstendige:
        startGjennomgang(+1);
        break;
    }
}

void TAvsluttMaanedenForm::startGjennomgang(int retning)
{
    // The walk passes the shown employee first: pressed right after opening, the first selected
    // one is closed too when nothing is missing.
    if (m_laast && !m_data.ufullstendig()) {
        Vis(LVindex, true);
        // Vis has just renewed these values. The walk does not begin if the lock was lost,
        // something turned out to be missing, or the close was stopped.
        if (!m_laast || m_data.ufullstendig() || m_ikkeAvsluttet) {
            oppdaterKnapper();
            return;
        }
    }
    // An incomplete employee comes straight here without a close, so that the walk can leave him
    // and look for the next one.
    m_retning = retning;
    oppdaterKnapper();
    // Zero delay lets the click finish first; the step then runs from the event loop.
    m_timer->start(0);
}

void TAvsluttMaanedenForm::steg()
{
    const int neste = LVindex + m_retning;
    // Past either end the walk stops with the last employee still shown. With three employees,
    // going forward from index 2 gives 3 and ends here.
    if (neste < 0 || neste >= int(m_valgte.size())) {
        m_retning = 0;
        oppdaterKnapper();
        return;
    }
    Vis(neste, true);
    // The walk halts at an employee who needs attention and leaves him on display, with the
    // buttons enabled again.
    const bool stopp = !m_laast || m_data.ufullstendig() || m_ikkeAvsluttet;
    if (stopp) {
        m_retning = 0;
        oppdaterKnapper();
        return;
    }
    // The pause lets each name be seen before the next; the length depends on the direction.
    m_timer->start(m_retning < 0 ? PauseBakoverMs : PauseForoverMs);
}

void TAvsluttMaanedenForm::StartClick()
{
    if (m_retning != 0)
        return;
    // Read before Vis, which sets the button text anew through oppdaterKnapper. The comparison
    // includes the ampersand of the shortcut.
    const bool sist = m_start->text() == u"L&agre";
    Vis(LVindex, true);
    // The reason is already in the status bar, and going on would overwrite it.
    if (m_ikkeAvsluttet)
        return;
    if (sist)
        m_status->showMessage(QStringLiteral("Record lagret."), 1000);
    else if (m_valgte.size() > 1)
        startGjennomgang(+1);
}

void TAvsluttMaanedenForm::LagreStemplingClick()
{
    if (LVindex < 0 || LVindex >= int(m_valgte.size()))
        return;
    Ansatt& ansatt = *m_valgte[std::size_t(LVindex)];
    {
        // The inner block ends this object, and with it the lock, before Vis below makes its own
        // for the same employee.
        Maanedsavslutning avslutning(ansatt, holder(ansatt));
        if (!avslutning.laast()) {
            m_status->showMessage(avslutning.avvisningstekst());
            return;
        }
        // Checked again under the lock: somebody may have mended the day since it was shown.
        avslutning.Sjekk();
        // If the stamping is no longer missing, the typed time is dropped and the window is simply
        // refreshed.
        if (avslutning.data().ManglerStempling) {
            const Stemplingsfeil feil = avslutning.LagreStempling(m_tid->text());
            // For these two faults the method returns without Vis, so the typed text stays in the
            // entry to be corrected. Other results go on to the new check.
            if (feil == Stemplingsfeil::UlovligKlokkeslett || feil == Stemplingsfeil::ForTidlig) {
                Lydsignal::aktivt().pip();
                Brukergrensesnitt::aktivt().melding(Stemplingsfeiltekst(feil));
                return;
            }
        }
    }
    // Checks anew and closes the month at once if this was the last thing missing.
    Vis(LVindex, true);
}

void TAvsluttMaanedenForm::LagreKodeClick()
{
    if (LVindex < 0 || LVindex >= int(m_valgte.size()))
        return;
    Ansatt& ansatt = *m_valgte[std::size_t(LVindex)];
    // Read before Vis can change the selection. With the blank line chosen the code is 0, nothing
    // is stored, and the employee is just checked again.
    const char kode = valgtKode();
    {
        Maanedsavslutning avslutning(ansatt, holder(ansatt));
        if (!avslutning.laast()) {
            m_status->showMessage(avslutning.avvisningstekst());
            return;
        }
        // As for a stamping, the check is run on the same object before anything is stored through
        // it.
        avslutning.Sjekk();
        if (kode != 0)
            avslutning.LagreFravaerskode(kode);
    }
    Vis(LVindex, true);
}

void TAvsluttMaanedenForm::VisTimelisteClick(Gruppe gruppe)
{
    if (m_retning != 0 || LVindex < 0 || LVindex >= int(m_valgte.size()))
        return;
    Ansatt& ansatt = *m_valgte[std::size_t(LVindex)];
    // The timesheet window takes his lock itself; this window holds none while it is open.
    if (gruppe == KodeGruppe) {
        // Opens at the day lacking a code; the other button opens at the last stamping, the day
        // named in its group title.
        VisTimeliste(&ansatt, nullptr, m_data.ManglerFrkodeDag, m_data.ManglerFrkodeMnd, m_data.ManglerFrkodeAar);
    } else {
        const AnsattStatus& s = ansatt.Status;
        VisTimeliste(&ansatt, nullptr, s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar);
    }
    // Whatever was changed in the timesheet window is read again, and the month is closed if it is
    // now complete.
    Vis(LVindex, true);
}
