/*
 * Lets an administrator adjust the month or year totals of one employee, or make the same
 * adjustment for several at once. Init takes the lock and builds the month list; lesOgVis() reads
 * the stored totals into m_vist, and vis() fills the fields from there and forgets earlier edits.
 * Editing only sets marks; felter() uses them to pick the texts that lesJustering() turns into an
 * adjustment, and anvend() hands that to the engine. Pending edits must be applied before M, Aa or
 * MndTotVises changes, because the adjustment is read with their current values.
 */
#include "admin/months/TJusterTotaler.h"
#include "admin/TMainForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tekstverktoy.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/PaalagtOvertid.h"
#include "core/engine/Stempling.h"
#include "core/engine/StemplingsLaas.h"
#include "windows/common/Lesefelt.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"
#include "windows/timesheet/TInnveksleForm.h"

namespace {

// Indexed by Timerad, as are m_total, m_endring, m_utfoer and m_rad. The array in visteTimer()
// lists the stored values in this same order, so a row moved here must be moved there and in the
// enum too.
const std::array<const char16_t*, AntallTimerader> Radnavn = {
    u"Fleksitid", u"Timer", u"Betalt fravær", u"Syk", u"Avspasering", u"Overtid I", u"Overtid II", u"Overtid III",
};

// One row of the day table. The kind (art) decides which figure is shown and under which index an
// edit is marked and passed on, so the same kind may stand on different rows in the two views.
struct Dagrad {
    const char16_t* kategori;
    const char16_t* tekst;
    Dagsart art;
};
// The blank last row brings the month view up to the six rows of the year view. Its kind
// AntallDagsarter means "no kind": the cell is not editable, is never filled, and felter() skips
// it.
constexpr std::array<Dagrad, 6> MaanedsRader = {{
    {u"Ferie", u"Feriedager m/lønn", BetFerieArt},
    {u"Ferie", u"Feriedager u/lønn", UBetFerieArt},
    {u"Sykdom", u"Egenmelding+sykemelding", SykedagerArt},
    {u"Permisjon", u"Permisjon m/lønn", BetPermisjonArt},
    {u"Permisjon", u"Permisjon u/lønn", UBetPermisjonArt},
    {u"", u"", AntallDagsarter},
}};
// The opening balance exists only in the year view. RekalkulerClick() fetches its text by the
// fixed row 2, so the order of these rows cannot change without changing that as well.
constexpr std::array<Dagrad, 6> AarsRader = {{
    {u"Ferie", u"Feriedager m/lønn", BetFerieArt},
    {u"Ferie", u"Feriedager u/lønn", UBetFerieArt},
    {u"Ferie", u"Inngående saldo", InngaaendeSaldoArt},
    {u"Sykdom", u"Egenmelding+sykemelding", SykedagerArt},
    {u"Permisjon", u"Permisjon m/lønn", BetPermisjonArt},
    {u"Permisjon", u"Permisjon u/lønn", UBetPermisjonArt},
}};

// The index of the editable column headed ANTALL, not a number of columns.
constexpr int AntallKolonne = 2;

QString u16(const char16_t* t)
{
    return QString::fromUtf16(t);
}

// Picks the day count from the month or the year totals. The opening balance is taken from the
// year whatever maaned says, and the kind of a blank row gives 0. RekalkulerClick() passes the sum
// of a whole year as p with maaned true, because that sum has the type of a month's totals.
int dagtall(const PeriodeTotaler& p, const AarsTotal& a, Dagsart art, bool maaned)
{
    switch (art) {
    case BetFerieArt:
        return maaned ? p.BetFerieDager : a.BetFerieDager;
    case UBetFerieArt:
        return maaned ? p.UBetFerieDager : a.UBetFerieDager;
    case InngaaendeSaldoArt:
        return a.InngaaendeFeriesaldo;
    case SykedagerArt:
        return maaned ? p.Sykedager : a.Sykedager;
    case BetPermisjonArt:
        return maaned ? p.BetPermisjonDager : a.BetPermisjonDager;
    case UBetPermisjonArt:
        return maaned ? p.UBetPermisjonDager : a.UBetPermisjonDager;
    case AntallDagsarter:
        break;
    }
    return 0;
}

} // namespace

// Builds the window and connects it; no totals are read until Init. The slots that read or change
// totals run inside UtfoerOperasjon, while those that merely mark an edit or enable a button run
// directly.
TJusterTotaler::TJusterTotaler(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("JusterTotaler"));
    setWindowTitle(QStringLiteral("Juster totaler"));
    auto* kolonne = new QVBoxLayout(this);

    auto* topp = new QHBoxLayout;
    auto* vis = new QGroupBox(QStringLiteral("V&is"), this);
    auto* visLayout = new QHBoxLayout(vis);
    m_visMaaned = new QRadioButton(QStringLiteral("Mnd totaler"), vis);
    m_visMaaned->setObjectName(QStringLiteral("MndTotaler"));
    m_visAar = new QRadioButton(QStringLiteral("Årstotaler"), vis);
    m_visAar->setObjectName(QStringLiteral("AarsTotaler"));
    // Checked before toggled is connected further down, so this first choice does not start an
    // operation.
    m_visMaaned->setChecked(true);
    visLayout->addWidget(m_visMaaned);
    visLayout->addWidget(m_visAar);
    topp->addWidget(vis);
    m_maanedEtikett = new QLabel(QStringLiteral("&Velg måned"), this);
    m_maaneder = new QComboBox(this);
    m_maaneder->setObjectName(QStringLiteral("VelgMaaned"));
    // The month number stands far to the right of the entry, out of sight.
    m_maaneder->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width now comes from these 16 characters and not from the entries, which are padded with
    // 72 spaces by Maanedstekst().
    m_maaneder->setMinimumContentsLength(16);
    m_maanedEtikett->setBuddy(m_maaneder);
    topp->addWidget(m_maanedEtikett);
    topp->addWidget(m_maaneder);
    topp->addStretch();
    kolonne->addLayout(topp);

    auto* overskriftRad = new QHBoxLayout;
    m_overskrift = new QLabel(this);
    m_overskrift->setObjectName(QStringLiteral("Overskrift"));
    QFont fet = m_overskrift->font();
    fet.setBold(true);
    fet.setPointSizeF(fet.pointSizeF() * 1.2);
    m_overskrift->setFont(fet);
    m_aarstall = new QLabel(this);
    m_aarstall->setObjectName(QStringLiteral("Aarstall"));
    QFont stor = m_aarstall->font();
    stor.setBold(true);
    stor.setPointSizeF(stor.pointSizeF() * 2.2);
    m_aarstall->setFont(stor);
    overskriftRad->addWidget(m_overskrift, 1);
    overskriftRad->addWidget(m_aarstall);
    kolonne->addLayout(overskriftRad);
    m_merknad = new QLabel(QStringLiteral("Det anbefales at man ikke endrer årstotalene med unntak av\ninngående "
                                          "feriesaldo. Legg evt endringer inn under mndtotaler."),
                           this);
    m_merknad->setObjectName(QStringLiteral("Merknad"));
    kolonne->addWidget(m_merknad);

    auto* midt = new QHBoxLayout;
    auto* timer = new QGroupBox(QStringLiteral("&Timetotaler"), this);
    auto* tg = new QVBoxLayout(timer);
    // One widget per row, so that a row hidden in the year view leaves no gap.
    const int etikettBredde = fontMetrics().horizontalAdvance(QStringLiteral("Betalt fravær")) + 12;
    const int feltBredde = fontMetrics().horizontalAdvance(QStringLiteral("Totalt denne mnd.")) + 12;
    // Lays out one row of four widgets and returns its container, which vis() hides or shows as a
    // whole. A null widget leaves a gap as wide as a label, so that the headings stand above their
    // columns.
    const auto leggTilRad = [&](QWidget* a, QWidget* b, QWidget* c, QWidget* d) {
        auto* w = new QWidget(timer);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget* del : {a, b, c, d}) {
            if (del)
                l->addWidget(del);
            else
                l->addSpacing(etikettBredde);
        }
        l->addStretch();
        tg->addWidget(w);
        return w;
    };
    m_kolonne = new QLabel(QStringLiteral("Totalt denne mnd."), timer);
    m_kolonne->setObjectName(QStringLiteral("Kolonne"));
    m_kolonne->setFixedWidth(feltBredde);
    auto* endringKolonne = new QLabel(QStringLiteral("Endring (+/-)"), timer);
    endringKolonne->setFixedWidth(feltBredde);
    leggTilRad(nullptr, m_kolonne, endringKolonne, new QWidget(timer));
    for (int rad = 0; rad < AntallTimerader; ++rad) {
        const auto i = std::size_t(rad);
        m_etikett[i] = new QLabel(u16(Radnavn[i]), timer);
        m_etikett[i]->setFixedWidth(etikettBredde);
        m_total[i] = new QLineEdit(timer);
        m_total[i]->setObjectName(QStringLiteral("Total%1").arg(rad));
        m_total[i]->setMaxLength(10);
        m_total[i]->setAlignment(Qt::AlignRight);
        m_total[i]->setFixedWidth(feltBredde);
        m_etikett[i]->setBuddy(m_total[i]);
        m_endring[i] = new QLineEdit(timer);
        m_endring[i]->setObjectName(QStringLiteral("Endring%1").arg(rad));
        m_endring[i]->setAlignment(Qt::AlignRight);
        m_endring[i]->setFixedWidth(feltBredde);
        m_utfoer[i] = new QPushButton(QStringLiteral("&Utfør endring"), timer);
        m_utfoer[i]->setObjectName(QStringLiteral("Utfoer%1").arg(rad));
        // Push buttons in a QDialog are auto-default unless told otherwise. Without this, Return
        // could press the button of a row instead of OK.
        m_utfoer[i]->setAutoDefault(false);
        m_utfoer[i]->setEnabled(false);
        m_rad[i] = leggTilRad(m_etikett[i], m_total[i], m_endring[i], m_utfoer[i]);
        // textEdited comes only from typing, not from setText(), so filling the fields does not
        // mark them. Code that changes a total on the user's behalf must therefore set
        // m_totalRedigert itself, as UtfoerEndring() and OvertidFleksClick() do.
        connect(m_total[i], &QLineEdit::textEdited, this, [this, i] {
            m_totalRedigert[i] = true;
            merkEndret();
        });
        connect(m_total[i], &QLineEdit::editingFinished, this,
                [this, rad] { UtfoerOperasjon([this, rad] { totalForlatt(rad); }); });
        // A change typed here counts as an edit even before its button is pressed, since felter()
        // passes on the change texts as well.
        connect(m_endring[i], &QLineEdit::textEdited, this, [this] { merkEndret(); });
        // textChanged also reports changes made by the program, so clearing the field disables the
        // button too. With several employees the button stays disabled: there is no single total
        // to add to, and the change is applied to each on OK.
        connect(m_endring[i], &QLineEdit::textChanged, this, [this, i](const QString& tekst) {
            m_utfoer[i]->setEnabled(!FlereAnsatte && !KunLes && m_endring[i]->isEnabled() &&
                                    !tekst.trimmed().isEmpty());
        });
        connect(m_utfoer[i], &QPushButton::clicked, this,
                [this, rad] { UtfoerOperasjon([this, rad] { UtfoerEndring(rad); }); });
    }
    tg->addStretch();
    midt->addWidget(timer);

    auto* dager = new QGroupBox(QStringLiteral("Saldo/fravær hele dager"), this);
    auto* dl = new QVBoxLayout(dager);
    m_dager = new QTableWidget(6, 3, dager);
    m_dager->setObjectName(QStringLiteral("Dager"));
    m_dager->setHorizontalHeaderLabels({QStringLiteral("KATEGORI"), QStringLiteral("TEKST"), QStringLiteral("ANTALL")});
    m_dager->verticalHeader()->hide();
    m_dager->setSelectionMode(QAbstractItemView::SingleSelection);
    m_dager->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_dager->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_dager->horizontalHeader()->setStretchLastSection(true);
    m_dager->setMinimumWidth(400);
    dl->addWidget(m_dager);
    connect(m_dager, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* celle) {
        // Unlike textEdited, itemChanged is also emitted when the program fills the table.
        // m_fyller tells the two apart; without it every filling would mark the cells as edited.
        if (m_fyller || celle->column() != AntallKolonne)
            return;
        const Dagsart a = art(celle->row());
        if (a == AntallDagsarter)
            return;
        m_celleRedigert[std::size_t(a)] = true;
        merkEndret();
    });
    m_sperret = new QLabel(QStringLiteral("Timeliste sperret"), dager);
    m_sperret->setObjectName(QStringLiteral("TimelisteSperret"));
    m_sperret->setFrameShape(QFrame::Panel);
    m_sperret->setFrameShadow(QFrame::Sunken);
    m_sperret->setAlignment(Qt::AlignCenter);
    m_sperret->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    m_sperret->hide();
    dl->addWidget(m_sperret);
    midt->addWidget(dager, 1);
    kolonne->addLayout(midt);

    auto* knapper = new QHBoxLayout;
    m_overtid = new QPushButton(QStringLiteral("Overtid->fleks."), this);
    m_overtid->setObjectName(QStringLiteral("OvertidFleks"));
    m_overtid->setToolTip(QStringLiteral("Overfør fra overtid til fleksitid"));
    m_overtid->setAutoDefault(false);
    m_overtid->setEnabled(false);
    m_rekalkuler = new QPushButton(QStringLiteral("&Rekalkulèr!"), this);
    m_rekalkuler->setObjectName(QStringLiteral("Rekalkuler"));
    m_rekalkuler->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    auto* avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    avbryt->setObjectName(QStringLiteral("Avbryt"));
    avbryt->setAutoDefault(false);
    auto* hjelp = new QPushButton(QStringLiteral("&Hjelp"), this);
    hjelp->setObjectName(QStringLiteral("Hjelp"));
    hjelp->setAutoDefault(false);
    knapper->addWidget(m_overtid);
    knapper->addWidget(m_rekalkuler);
    knapper->addStretch();
    knapper->addWidget(m_ok);
    knapper->addWidget(avbryt);
    knapper->addWidget(hjelp);
    kolonne->addLayout(knapper);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->setSizeGripEnabled(false);
    kolonne->addWidget(m_status);

    connect(m_ok, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { OkClick(); }); });
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(hjelp, &QPushButton::clicked, this, [] { TMainForm::HjelpInnhold(); });
    connect(m_rekalkuler, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { RekalkulerClick(); }); });
    connect(m_overtid, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { OvertidFleksClick(); }); });
    connect(m_maaneder, &QComboBox::activated, this,
            [this](int indeks) { UtfoerOperasjon([this, indeks] { VelgMaaned(indeks); }); });
    connect(m_visMaaned, &QRadioButton::toggled, this, [this](bool paa) {
        // A switch toggles both buttons, one off and one on. Only the one turned on acts, so each
        // switch runs once.
        if (paa)
            UtfoerOperasjon([this] { VisMaanedstotaler(true); });
    });
    connect(m_visAar, &QRadioButton::toggled, this, [this](bool paa) {
        if (paa)
            UtfoerOperasjon([this] { VisMaanedstotaler(false); });
    });
}

TJusterTotaler::~TJusterTotaler()
{
    // A field that loses the focus as the window goes would otherwise report to a half-destroyed window.
    for (QLineEdit* felt : m_total)
        if (felt)
            disconnect(felt, nullptr, this, nullptr);
}

// Gives the text of a list entry, which VelgMaaned() later takes apart again. For month 3 of 2024
// it is the month name, a space, "2024", 72 spaces and "(3)". The year is found as the second
// word, so the month name must not contain a space.
QString TJusterTotaler::Maanedstekst(int mnd, int aar)
{
    return MaanedNavn(mnd) + u' ' + QString::number(aar) + QString(72, u' ') + u'(' + QString::number(mnd) + u')';
}

// Prepares the window for one or several employees and must run before visModalt(). An empty
// selection falls back on ansatt. The lock comes before the totals are read, so that what is shown
// cannot be out of date from the start. With several selected no lock is taken here and no totals
// are read.
void TJusterTotaler::Init(AnsattPtr ansatt, const std::vector<AnsattPtr>& valgte, const Ansatt* administrator, int mnd,
                          int aar)
{
    m_ok->setEnabled(true);
    MndTotVises = true;
    KunLes = false;
    m_ansatt = ansatt;
    m_valgte = valgte;
    if (m_valgte.empty() && ansatt)
        m_valgte.push_back(ansatt);
    m_administrator = administrator;
    FlereAnsatte = m_valgte.size() > 1;
    if (!FlereAnsatte && m_ansatt) {
        // Held until the window closes: what is shown is what the apply starts from.
        m_laas = std::make_unique<StemplingsLaas>(m_ansatt->AnsattNr,
                                                  StemplingsNavn(m_administrator ? *m_administrator : *m_ansatt));
        if (!m_laas->holdt()) {
            Brukergrensesnitt::aktivt().melding(
                Laasavvisning(*m_laas) +
                QStringLiteral(". Det vil ikke være mulig å endre totalene. For å prøve på nytt velg Avbryt og "
                               "deretter Juster totaler."));
            // The window still opens and shows the totals, but settLesetilstand() locks the fields
            // and anvend() refuses.
            KunLes = true;
        }
    }
    m_rekalkuler->setEnabled(!FlereAnsatte);
    // Done before the list is built, because the list ends at the first earlier month without a
    // file.
    if (!FilFinnes(HentMaanedsfilnavn(mnd, aar)))
        OpprettManglendeMaanedsfiler(mnd, aar);
    M = mnd;
    Aa = aar;
    byggMaanedsliste(mnd, aar);
    {
        // The window may have been left in the year view. Blocking keeps the reset from starting
        // an operation in the middle of Init; the other button needs no blocker, as being turned
        // off is ignored.
        const QSignalBlocker blokk(m_visMaaned);
        m_visMaaned->setChecked(true);
    }
    if (FlereAnsatte)
        vis();
    else
        lesOgVis();
    m_dager->clearSelection();
}

// Returns the result of the dialog and releases the lock taken by Init, however the window was
// closed. A new showing therefore needs a new Init to hold the lock again.
int TJusterTotaler::visModalt()
{
    const int svar = visModaltEllerSkript(*this, [this] { reject(); });
    m_laas.reset();
    return svar;
}

// Puts the focus in the first useful field. The flexitime row is hidden in the year view, so the
// hours row gets it there; with several employees it goes to the change field, as there is no
// shared total to start from.
void TJusterTotaler::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    if (!MndTotVises) {
        m_total[TimerRad]->setFocus();
    } else if (FlereAnsatte) {
        m_total[FleksitidRad]->clear();
        m_endring[FleksitidRad]->setFocus();
    } else {
        m_total[FleksitidRad]->setFocus();
    }
}

// Lists the months newest first: the month after the given one, the given one, then backwards. For
// March 2024 that is April, March, February and so on. Going back stops at a missing file or
// before the month the employee started, and the starting month itself is included. The given
// month is listed without a check of its file.
void TJusterTotaler::byggMaanedsliste(int mnd, int aar)
{
    m_maaneder->clear();
    int m = mnd, a = aar;
    NesteMnd(m, a);
    m_maaneder->addItem(Maanedstekst(m, a));
    const int start = m_ansatt ? MndNr(m_ansatt->StartMnd, m_ansatt->StartAar) : 0;
    m = mnd;
    a = aar;
    // At most fifty years back; the files end the list long before.
    for (int n = 0; n < 600; ++n) {
        m_maaneder->addItem(Maanedstekst(m, a));
        ForrigeMnd(m, a);
        if (!FilFinnes(HentMaanedsfilnavn(m, a)) || MndNr(m, a) < start)
            break;
    }
    // Index 0 is the month after, so 1 is the given month. The list is connected through
    // activated, which is emitted only for choices by the user, so VelgMaaned() does not run here.
    m_maaneder->setCurrentIndex(1);
}

// Reads month and year totals for M and Aa together, then shows them. Without an employee or a
// timesheet m_harTimeliste is false, which leaves the fields empty and read-only.
void TJusterTotaler::lesOgVis()
{
    m_harTimeliste = m_ansatt && LesVisteTotaler(*m_ansatt, M, Aa, m_vist);
    vis();
}

// The kind on a table row in the current view. A row outside 0 to 5 gives AntallDagsarter, so
// callers need only the one check for "no kind". The answer follows MndTotVises, which must be set
// before the table is built.
Dagsart TJusterTotaler::art(int rad) const
{
    if (rad < 0 || rad >= 6)
        return AntallDagsarter;
    return (MndTotVises ? MaanedsRader : AarsRader)[std::size_t(rad)].art;
}

// Empties the fields, builds the table for the current view and forgets all marks of editing, so
// marks that are to survive must be saved by the caller first. TotalerEndret and the recalculation
// state are not touched; vis() resets those.
void TJusterTotaler::tomFelter()
{
    m_fyller = true;
    for (int rad = 0; rad < AntallTimerader; ++rad) {
        m_total[std::size_t(rad)]->clear();
        m_endring[std::size_t(rad)]->clear();
        m_utfoer[std::size_t(rad)]->setEnabled(false);
    }
    const auto& rader = MndTotVises ? MaanedsRader : AarsRader;
    for (int rad = 0; rad < 6; ++rad) {
        const Dagrad& r = rader[std::size_t(rad)];
        const std::array<QString, 3> tekster = {u16(r.kategori), u16(r.tekst), QString()};
        for (int k = 0; k < 3; ++k) {
            // Fresh cells are made each time since the two views differ in texts and in which
            // cells can be edited. The table owns its items and deletes the ones replaced.
            auto* celle = new QTableWidgetItem(tekster[std::size_t(k)]);
            if (k != AntallKolonne || r.art == AntallDagsarter)
                celle->setFlags(celle->flags() & ~Qt::ItemIsEditable);
            else
                celle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_dager->setItem(rad, k, celle);
        }
    }
    m_totalRedigert = {};
    m_verdi = {};
    m_utfoert = {};
    m_celleRedigert = {};
    m_fyller = false;
}

// Shows a total and remembers the exact number behind its text. It also drops the record of
// changes carried out, so a caller that wants to keep one must set m_utfoert after this call.
void TJusterTotaler::settTotal(int rad, double timer)
{
    m_total[std::size_t(rad)]->setText(TimerTekst(timer).trimmed());
    m_verdi[std::size_t(rad)] = timer;
    m_utfoert[std::size_t(rad)].reset();
}

// Gives the exact number behind a total as long as the field still shows its text. The text holds
// whole minutes only: 7.508 hours is 7 hours 30.48 minutes, and reading the text back would give
// 7.5. Once something else is typed there is no exact value and the text counts.
std::optional<double> TJusterTotaler::eksaktVerdi(int rad) const
{
    const auto i = std::size_t(rad);
    if (m_verdi[i] && m_total[i]->text().trimmed() == TimerTekst(*m_verdi[i]).trimmed())
        return m_verdi[i];
    return std::nullopt;
}

void TJusterTotaler::settCelle(int rad, const QString& tekst)
{
    m_fyller = true;
    if (QTableWidgetItem* celle = m_dager->item(rad, AntallKolonne))
        celle->setText(tekst);
    m_fyller = false;
}

// Shows m_vist in the current view without reading any file, so callers can put new values there
// or switch view first. Everything typed is lost. The flags are reset at the end, so a caller that
// wants the shown values treated as edited must set its marks afterwards.
void TJusterTotaler::vis()
{
    tomFelter();
    const QString navn = m_ansatt ? HentFulltNavn(*m_ansatt) : QString();
    const bool maaned = MndTotVises;
    if (maaned)
        m_overskrift->setText(FlereAnsatte ? QStringLiteral("Månedstotaler - flere ansatte er valgt")
                                           : QStringLiteral("Månedstotaler for ") + navn);
    else
        m_overskrift->setText(FlereAnsatte ? QStringLiteral("Årstotaler - flere ansatte er valgt")
                                           : QStringLiteral("Årstotaler for ") + navn);
    HentDagensDato();
    m_kolonne->setText(maaned            ? QStringLiteral("Totalt denne mnd.")
                       : Aa == DagensAar ? QStringLiteral("Hittil i år")
                                         : QStringLiteral("Årstotaler"));
    m_aarstall->setText(QString::number(Aa));
    m_aarstall->setVisible(!maaned);
    m_merknad->setVisible(!maaned);
    m_maaneder->setVisible(maaned);
    m_maanedEtikett->setVisible(maaned);
    m_overtid->setVisible(maaned);
    for (Timerad rad : {FleksitidRad, AvspaseringRad})
        m_rad[rad]->setVisible(maaned);

    const bool visVerdier = !FlereAnsatte && m_harTimeliste;
    if (visVerdier) {
        const PeriodeTotaler& p = m_vist.maaned;
        const AarsTotal& a = m_vist.aar;
        if (maaned) {
            settTotal(FleksitidRad, p.Fleksitid);
            settTotal(TimerRad, p.Timer);
            settTotal(BetfravaerRad, p.Betfravaer);
            settTotal(SykRad, p.Syketimer);
            settTotal(AvspaseringRad, p.Avspasering);
            settTotal(OvertidIRad, p.OvertidI);
            settTotal(OvertidIIRad, p.OvertidII);
            settTotal(OvertidIIIRad, p.OvertidIII);
        } else {
            settTotal(TimerRad, a.Timer);
            settTotal(BetfravaerRad, a.Betfravaer);
            settTotal(SykRad, a.Syketimer);
            settTotal(OvertidIRad, a.OvertidI);
            settTotal(OvertidIIRad, a.OvertidII);
            settTotal(OvertidIIIRad, a.OvertidIII);
        }
        for (int rad = 0; rad < 6; ++rad) {
            const Dagsart d = art(rad);
            if (d != AntallDagsarter)
                settCelle(rad, QString::number(dagtall(p, a, d, maaned)));
        }
    }
    const bool sperret = maaned && visVerdier && m_vist.sperret();
    // Must be set before settLesetilstand(), which reads from this label whether the month is
    // blocked.
    m_sperret->setVisible(sperret);
    if (maaned && visVerdier) {
        const int n = m_vist.korreksjoner;
        m_status->showMessage(n > 0 ? QString::number(n) +
                                          QStringLiteral(" tidligere manuell(e) korrigering(er) finnes. Se timeliste "
                                                         "for detaljer.")
                                    : QStringLiteral("Ingen tidligere manuelle korrigeringer finnes."));
    } else {
        m_status->clearMessage();
    }
    settLesetilstand();
    TotalerEndret = false;
    RekalkulertAkkuratKjoertFlagg = false;
    m_rekalkulerteFelter.reset();
}

void TJusterTotaler::settLesetilstand()
{
    // Read-only if the lock was refused, the shown month is blocked, or the single employee has no
    // timesheet. isHidden() is used because it reflects the label's own setting even before the
    // window is on the screen, when isVisible() would be false. The year view is not affected by a
    // blocked month.
    const bool kunLes = KunLes || (MndTotVises && !m_sperret->isHidden()) || (!FlereAnsatte && !m_harTimeliste);
    m_ok->setEnabled(!kunLes);
    m_rekalkuler->setEnabled(!kunLes && !FlereAnsatte);
    m_dager->setEnabled(!kunLes);
    // Only a group that gives its overtime rates as percents says what an hour of overtime is worth.
    m_overtid->setEnabled(!kunLes && !FlereAnsatte && m_ansatt && HarOvertidsprosent(*m_ansatt, 15, M, Aa));
    for (int rad = 0; rad < AntallTimerader; ++rad) {
        m_endring[std::size_t(rad)]->setEnabled(!kunLes);
        SettLesefelt(m_total[std::size_t(rad)], kunLes);
        if (kunLes)
            m_utfoer[std::size_t(rad)]->setEnabled(false);
    }
}

// Records an edit made after the last filling or recalculation. Clearing the flag while
// m_rekalkulerteFelter remains is what tells anvendEn() that edits came on top of a recalculation.
void TJusterTotaler::merkEndret()
{
    if (m_fyller)
        return;
    TotalerEndret = true;
    RekalkulertAkkuratKjoertFlagg = false;
}

// Rewrites a typed total in the standard form when the field is left. An empty or read-only field
// is left alone, and a text that cannot be read is reported and stays for correction.
void TJusterTotaler::totalForlatt(int rad)
{
    QLineEdit* felt = m_total[std::size_t(rad)];
    if (m_forlater || felt->isReadOnly() || felt->text().trimmed().isEmpty())
        return;
    const TallResultat lest = LesKlokkeslett(felt->text());
    if (!lest.ok()) {
        // The message box takes the focus: that second leaving is not reported again.
        m_forlater = true;
        Brukergrensesnitt::aktivt().melding(lest.feil);
        m_forlater = false;
        return;
    }
    felt->setText(TimerTekst(lest.verdi).trimmed());
}

// Adds the typed change to the total in the window; nothing is stored until OK. With 7.5 as filled
// and a change of 1.25 the total becomes 8.75 and m_utfoert 1.25; a further change of -0.5 gives
// 8.25 and 0.75. A total that was typed over is read from its text and gets no recorded change,
// and an empty one counts as 0.
void TJusterTotaler::UtfoerEndring(int rad)
{
    const auto i = std::size_t(rad);
    if (FlereAnsatte || KunLes || m_endring[i]->text().trimmed().isEmpty())
        return;
    double endring = 0;
    QString feil;
    if (!LesTimeMinEndring(m_endring[i]->text(), endring, feil)) {
        Brukergrensesnitt::aktivt().melding(feil);
        return;
    }
    double total = 0;
    std::optional<double> utfoert;
    if (const auto vist = eksaktVerdi(rad)) {
        // Still the total as filled: the change goes onto the stored value.
        total = *vist;
        utfoert = m_utfoert[i].value_or(0) + endring;
    } else if (!m_total[i]->text().trimmed().isEmpty()) {
        const TallResultat lest = LesKlokkeslett(m_total[i]->text());
        if (!lest.ok()) {
            Brukergrensesnitt::aktivt().melding(lest.feil);
            return;
        }
        total = lest.verdi;
    }
    settTotal(rad, total + endring);
    // After settTotal(), which clears it.
    m_utfoert[i] = utfoert;
    m_totalRedigert[i] = true;
    merkEndret();
    m_endring[i]->clear();
    m_utfoer[i]->setEnabled(false);
    m_total[i]->setFocus();
}

// Reads the edited fields into an adjustment for the shown month or year, with one message for
// each text reported as unreadable. Whether it is a recalculation is not decided here; anvendEn()
// sets that.
Totaljustering TJusterTotaler::lesJustering() const
{
    Totaljustering j;
    QStringList feil;
    LesJusteringsfelter(felter(), j, feil);
    for (const QString& f : feil)
        Brukergrensesnitt::aktivt().melding(f);
    j.maanedsvisning = MndTotVises;
    j.mnd = M;
    j.aar = Aa;
    return j;
}

// Collects the texts that are to be applied. Rows hidden in the year view are left out. With one
// employee only edited totals and day counts are included; with several all are, since no stored
// values were filled in.
Justeringsfelter TJusterTotaler::felter() const
{
    Justeringsfelter f;
    for (int rad = 0; rad < AntallTimerader; ++rad) {
        const auto i = std::size_t(rad);
        if (m_rad[i]->isHidden())
            continue;
        f.endring[i] = m_endring[i]->text();
        // A total nobody touched keeps its stored value, not the value it is shown as.
        if (m_totalRedigert[i] || FlereAnsatte) {
            f.total[i] = m_total[i]->text();
            // While the text still matches the exact total, the change carried out goes along, so
            // that the engine need not work it out from rounded text.
            if (eksaktVerdi(rad))
                f.totalEndring[i] = m_utfoert[i];
        }
    }
    for (int rad = 0; rad < 6; ++rad) {
        const Dagsart d = art(rad);
        if (d == AntallDagsarter || !(m_celleRedigert[std::size_t(d)] || FlereAnsatte))
            continue;
        // Stored by kind and not by row, so the two views fill the same places.
        if (const QTableWidgetItem* celle = m_dager->item(rad, AntallKolonne))
            f.dager[std::size_t(d)] = celle->text();
    }
    return f;
}

// True for earlier and coming months alike. Today's date is fetched anew each time, as the window
// may stay open past midnight.
bool TJusterTotaler::erIkkeDenneMaaneden() const
{
    HentDagensDato();
    return MndNr(M, Aa) != MndNr(DagensMaaned, DagensAar);
}

bool TJusterTotaler::anvend()
{
    if (KunLes)
        return false;
    return FlereAnsatte ? anvendFlere() : anvendEn();
}

// Applies the edits for the one employee and returns true only if they were stored. A
// recalculation edited afterwards takes two steps, first the recalculated totals and then the
// edits. On success the totals are read again, so the window shows what is stored and no edits are
// pending.
bool TJusterTotaler::anvendEn()
{
    if (!m_ansatt || !m_administrator)
        return false;
    if (m_rekalkulerteFelter && !RekalkulertAkkuratKjoertFlagg) {
        // Edited after a recalculation: the recalculation is stored first as what it is, so that only
        // the edits made afterwards become corrections. Stored together as corrections, the
        // recalculated totals would be counted twice by the next recalculation.
        Totaljustering rekalkulert;
        QStringList ingen;
        // The messages are dropped, because these texts were written by the window itself and not
        // typed.
        LesJusteringsfelter(*m_rekalkulerteFelter, rekalkulert, ingen);
        rekalkulert.mnd = M;
        rekalkulert.aar = Aa;
        rekalkulert.rekalkulert = true;
        const Justeringsresultat r = JusterTotaler(*m_ansatt, rekalkulert, *m_administrator);
        if (r.utfall != Justeringsutfall::Oppdatert) {
            Brukergrensesnitt::aktivt().melding(r.melding.isEmpty() ? QStringLiteral("Timeliste sperret") : r.melding);
            return false;
        }
    }
    // At this point the recalculation has either been stored on its own or goes out with the
    // adjustment below. Dropping it here keeps it from being stored a second time if the edits are
    // refused and OK is pressed again.
    m_rekalkulerteFelter.reset();
    Totaljustering j = lesJustering();
    j.rekalkulert = RekalkulertAkkuratKjoertFlagg;
    const Justeringsresultat r = JusterTotaler(*m_ansatt, j, *m_administrator);
    RekalkulertAkkuratKjoertFlagg = false;
    // Each refusal returns before TotalerEndret is cleared, so the edits stay in the window and
    // still count as unsaved.
    switch (r.utfall) {
    case Justeringsutfall::Oppdatert:
        break;
    case Justeringsutfall::IkkeJobbet:
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Den ansatte har ingen timeliste denne måneden."));
        return false;
    case Justeringsutfall::Sperret:
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Timeliste sperret"));
        return false;
    case Justeringsutfall::IBruk:
    case Justeringsutfall::Avvist:
        Brukergrensesnitt::aktivt().melding(r.melding);
        return false;
    }
    TotalerEndret = false;
    if (MndTotVises && r.fleksitidEndret && erIkkeDenneMaaneden() &&
        Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du rekalkulere senere måneder automatisk?"),
                                          QStringLiteral("Det er foretatt endring i fleksitidssaldo"), true)) {
        QString melding;
        // A failure here is only reported: the adjustment is already stored, and the method still
        // returns true.
        if (!RekalkulerSenereMaaneder(*m_ansatt, M, Aa, *m_administrator, melding))
            Brukergrensesnitt::aktivt().melding(melding);
    }
    lesOgVis();
    return true;
}

// Applies one and the same adjustment to all the selected employees after a confirmation. It
// returns false only without an administrator or when the question is declined; how it went for
// the employees is told by the counts in the closing message.
bool TJusterTotaler::anvendFlere()
{
    if (!m_administrator)
        return false;
    const int n = int(m_valgte.size());
    if (!Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Dette vil føre til endringer av totalene for ") +
                                               QString::number(n) +
                                               QStringLiteral(" ansatte. Er du sikker på at du vil fortsette?"),
                                           QStringLiteral("Legge til/endre totaler"), false))
        return false;
    const Totaljustering j = lesJustering();
    std::vector<AnsattPtr> fleksitidEndret;
    const Flerantall antall = JusterFlereAnsatte(m_valgte, j, *m_administrator, fleksitidEndret);
    TotalerEndret = false;
    // One question for all of them: the answer is the same for each.
    if (MndTotVises && !fleksitidEndret.empty() && erIkkeDenneMaaneden() &&
        Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du rekalkulere senere måneder automatisk?"),
                                          QStringLiteral("Det er foretatt endring i fleksitidssaldo"), true)) {
        for (AnsattPtr a : fleksitidEndret) {
            QString melding;
            if (!RekalkulerSenereMaaneder(*a, M, Aa, *m_administrator, melding))
                Brukergrensesnitt::aktivt().melding(HentFulltNavn(*a) + QStringLiteral(": ") + melding);
        }
    }
    Lydsignal::aktivt().pip();
    Brukergrensesnitt::aktivt().melding(FlerAnsatteMelding(antall));
    return true;
}

void TJusterTotaler::OkClick()
{
    if (!m_ok->isEnabled())
        return;
    // Closed only when applied: a refusal leaves what was typed in the window.
    if (anvend())
        accept();
}

// Switches to a chosen month. Saving is offered first, while M and Aa still name the month the
// edits belong to.
void TJusterTotaler::VelgMaaned(int indeks)
{
    if (indeks < 0 || indeks >= m_maaneder->count())
        return;
    if (TotalerEndret && !KunLes &&
        Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du lagre endringer?"),
                                          QStringLiteral("Totaler er endret"), false))
        anvend();
    const QString tekst = m_maaneder->itemText(indeks);
    // Takes the second word as the year and the number in the parentheses as the month, the
    // reverse of Maanedstekst().
    Aa = tekst.section(u' ', 1, 1).left(4).toInt();
    M = HentTekstIParentes(tekst).toInt();
    if (FlereAnsatte)
        vis();
    else
        lesOgVis();
}

// Switches between month and year view. Saving must come before MndTotVises changes, since that
// decides which rows felter() reads and which totals are adjusted. No new read is needed
// afterwards, as m_vist holds both the month and the year.
void TJusterTotaler::VisMaanedstotaler(bool maaned)
{
    if (maaned == MndTotVises)
        return;
    if (TotalerEndret && !KunLes &&
        Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du lagre endringer?"),
                                          QStringLiteral("Endringer foretatt"), false))
        anvend();
    MndTotVises = maaned;
    {
        // Keeps the buttons in step when the method is called directly, without their signals
        // calling it again.
        const QSignalBlocker a(m_visMaaned);
        const QSignalBlocker b(m_visAar);
        m_visMaaned->setChecked(maaned);
        m_visAar->setChecked(!maaned);
    }
    vis();
}

// Works out the shown totals anew and puts them in the window; they are stored only on OK. In the
// month view the figures come from RekalkulerVistMaaned, in the year view from adding up the
// months. Saving is offered first because the fields are overwritten.
void TJusterTotaler::RekalkulerClick()
{
    if (FlereAnsatte || !m_ansatt || !m_rekalkuler->isEnabled())
        return;
    if (TotalerEndret && Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du lagre endringer?"),
                                                           QStringLiteral("Endringer foretatt"), true))
        anvend();
    if (MndTotVises) {
        if (!Vindusgrensesnitt::spoerMedTittel(
                QStringLiteral("Vil du rekalkulere denne måneden? Dette fører til at totalene for denne måneden blir "
                               "regnet ut på nytt. "),
                QStringLiteral("Ny utregning"), true))
            return;
        PeriodeTotaler beregnet;
        if (!RekalkulerVistMaaned(*m_ansatt, M, Aa, beregnet))
            return;
        m_vist.maaned = beregnet;
        vis();
        // Every shown total is now what "&OK" stores.
        m_totalRedigert.fill(true);
        m_celleRedigert.fill(true);
        TotalerEndret = true;
        RekalkulertAkkuratKjoertFlagg = true;
        // Taken after the marks are set, since felter() leaves out unmarked totals. This copy lets
        // anvendEn() store the recalculation separately if the user edits further.
        m_rekalkulerteFelter = felter();
        return;
    }
    if (!Vindusgrensesnitt::spoerMedTittel(
            QStringLiteral("Vil du rekalkulere dette året? Korvanta vil da legge sammen alle månedstotalene på nytt."),
            QStringLiteral("Ny utregning for år: ") + QString::number(Aa), true))
        return;
    const PeriodeTotaler sum = SummerMaanederIAaret(*m_ansatt, Aa);
    // The opening balance is not part of the sum of the months. Its text and its mark are saved
    // before tomFelter() wipes them and put back below, so an untouched balance keeps its stored
    // value.
    const QString saldo = m_dager->item(2, AntallKolonne) ? m_dager->item(2, AntallKolonne)->text() : QString();
    const bool saldoRedigert = m_celleRedigert[InngaaendeSaldoArt];
    tomFelter();
    settTotal(TimerRad, sum.Timer);
    settTotal(BetfravaerRad, sum.Betfravaer);
    settTotal(SykRad, sum.Syketimer);
    settTotal(OvertidIRad, sum.OvertidI);
    settTotal(OvertidIIRad, sum.OvertidII);
    settTotal(OvertidIIIRad, sum.OvertidIII);
    AarsTotal ingen;
    for (int rad = 0; rad < 6; ++rad) {
        const Dagsart d = art(rad);
        if (d == InngaaendeSaldoArt)
            settCelle(rad, saldo);
        else if (d != AntallDagsarter)
            settCelle(rad, QString::number(dagtall(sum, ingen, d, true)));
    }
    m_totalRedigert.fill(true);
    m_celleRedigert.fill(true);
    m_celleRedigert[InngaaendeSaldoArt] = saldoRedigert;
    // The recalculation flag is not set here: a year that was added up is applied as an ordinary
    // adjustment in the year view.
    TotalerEndret = true;
}

// Gives the hours of a row in the month view, reading the text only if the total was edited. An
// unreadable text is reported and gives false, with timer left unchanged.
bool TJusterTotaler::visteTimer(int rad, double& timer) const
{
    const auto i = std::size_t(rad);
    // An untouched total is the stored value itself, not its text rounded to whole minutes.
    if (!m_totalRedigert[i]) {
        const PeriodeTotaler& p = m_vist.maaned;
        const std::array<double, AntallTimerader> lagret = {p.Fleksitid,   p.Timer,    p.Betfravaer, p.Syketimer,
                                                            p.Avspasering, p.OvertidI, p.OvertidII,  p.OvertidIII};
        timer = lagret[i];
        return true;
    }
    const TallResultat lest = LesKlokkeslett(m_total[i]->text());
    if (!lest.ok()) {
        Brukergrensesnitt::aktivt().melding(lest.feil);
        return false;
    }
    timer = lest.verdi;
    return true;
}

// Lets the user move overtime to flexitime in the exchange window, starting from the totals as
// they now stand, edits included. The first unreadable total stops it with one message. If the
// window is cancelled or nothing was changed, the fields stay as they were; otherwise the new
// totals wait for OK.
void TJusterTotaler::OvertidFleksClick()
{
    if (FlereAnsatte || !m_ansatt || !MndTotVises || !m_overtid->isEnabled())
        return;
    Innvekslingsverdier v;
    if (!visteTimer(FleksitidRad, v.Fleksitid) || !visteTimer(OvertidIRad, v.OvertidI) ||
        !visteTimer(OvertidIIRad, v.OvertidII) || !visteTimer(OvertidIIIRad, v.OvertidIII))
        return;
    v.ProsentI = HentOvertidProsent1(*m_ansatt, 28, M, Aa);
    v.ProsentII = HentOvertidProsent2(*m_ansatt, 28, M, Aa);
    v.ProsentIII = HentOvertidProsent3(*m_ansatt, 28, M, Aa);
    TInnveksleForm& form = TInnveksleForm::instans();
    form.Init(v);
    if (!form.visModalt() || !form.Endret)
        return;
    const Innveksling& r = form.innveksling();
    // Only what moved counts as edited: a class left at 0 keeps its stored value exactly.
    const std::array<Timerad, Innveksling::AntallKlasser> rader = {OvertidIRad, OvertidIIRad, OvertidIIIRad};
    for (int k = 0; k < Innveksling::AntallKlasser; ++k) {
        if (!r.Flyttet(k))
            continue;
        const Timerad rad = rader[std::size_t(k)];
        settTotal(rad, r.NyOvertid(k));
        // Set by hand, because settTotal() does not emit textEdited; without the mark felter()
        // would leave the new total out.
        m_totalRedigert[std::size_t(rad)] = true;
    }
    settTotal(FleksitidRad, r.NyFleksitid());
    m_totalRedigert[FleksitidRad] = true;
    TotalerEndret = true;
    // If the month was just recalculated, the exchange counts as an edit on top of it, and
    // anvendEn() stores the recalculation first.
    RekalkulertAkkuratKjoertFlagg = false;
}
