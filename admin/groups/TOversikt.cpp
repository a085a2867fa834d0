/*
 * Shows a group's week plan as coloured half-hour rows and passes a clicked weekday on to the day
 * editor. The pages share one plan, GrP->Ukeplan, which holds the week that GrP->Variant names, so
 * with several rota weeks lesUke has to load a page's week before the page is drawn or edited. The
 * constructor builds the frame, and FormCreate then adds the pages and leaves one week loaded. A
 * confirmed edit is saved, announced, logged and redrawn in that order. Closing puts the group
 * back on its first week.
 */
#include "admin/groups/TOversikt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/groups/Gruppeplaner.h"
#include "admin/groups/TArbeidsdagDlg.h"
#include "admin/groups/Ukeplankart.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Logg.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "core/engine/List.h"

namespace {

// The status tip is what event() shows in the dialog's status bar, so a widget that gets its text
// here is explained in both places.
void Hint(QWidget* w, const QString& hint)
{
    w->setToolTip(hint);
    w->setStatusTip(hint);
}

// One legend entry: a label, the category that gives its colour, and a hint. A null hint is filled
// in later by settOvertidshint, since the rates belong to a group and the legend is built before
// the group is known.
struct Fargeforklaring {
    const char16_t* tekst;
    Tidskategori kategori;
    const char16_t* hint; // none: the group's rate text
};

// The order matters: settOvertidshint finds the three overtime labels by position, so an entry
// added, removed or moved ahead of them would put the rate texts on the wrong labels.
const Fargeforklaring Forklaringer[] = {
    {u"Normaltid", Tidskategori::Normaltid, u"Normaltid viser arbeidsdagens lengde"},
    {u"Fleksitid", Tidskategori::Fleksitid, u"Arbeid i dette intervallet øker din fleksitidssaldo"},
    {u"Timer", Tidskategori::Timer, u"Man får godtgjørelse time for time i dette tidsrommet"},
    {u"Overtid I", Tidskategori::OvertidI, nullptr},
    {u"Overtid II", Tidskategori::OvertidII, nullptr},
    {u"Overtid III", Tidskategori::OvertidIII, nullptr},
    {u"Lunsj", Tidskategori::LunsjIkkeBetalt, u"Viser tidsrom for både betalt og utbetalt lunsj"},
    {u"Ikke definert", Tidskategori::Ingen, u"Ingen godtgjørelse blir gitt for arbeid i dette tidsrommet"},
};

// Chart rows run Monday to Saturday, then Sunday.
int UkedagForRad(int rad)
{
    // Turns a chart row into the weekday index used by Ukeplan: row 0 gives 1 (Monday), row 5
    // gives 6 (Saturday), and row 6 gives 7 % 7 = 0 (Sunday).
    return (rad + 1) % 7;
}

} // namespace

// Builds what does not depend on the group: legend, empty page area, buttons and status bar. The
// day editor is kept by reference, so it must outlive this dialog.
TOversikt::TOversikt(TArbeidsdagDlg& dagDlg, QWidget* parent) : QDialog(parent), m_dagDlg(dagDlg)
{
    setObjectName(QStringLiteral("Oversikt"));
    setWindowTitle(QStringLiteral("Oversikt ukeplan"));
    auto* hoved = new QVBoxLayout(this);

    auto* forklaring = new QHBoxLayout;
    for (const Fargeforklaring& f : Forklaringer) {
        auto* farge = new QLabel(this);
        farge->setFixedSize(Ukeplankart::Bredde, Ukeplankart::Bredde);
        farge->setAutoFillBackground(true);
        farge->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid gray;").arg(Ukeplankart::Farge(f.kategori).name()));
        auto* tekst = new QLabel(QString::fromUtf16(f.tekst), this);
        if (f.hint) {
            Hint(farge, QString::fromUtf16(f.hint));
            Hint(tekst, QString::fromUtf16(f.hint));
        }
        // Kept in the order of Forklaringer, so that a label can be found again by its entry's
        // index. The colour squares are not kept, which is why the overtime hints later reach the
        // text labels alone.
        m_forklaringer << tekst;
        forklaring->addWidget(farge);
        forklaring->addWidget(tekst);
        forklaring->addSpacing(8);
    }
    forklaring->addStretch(1);
    hoved->addLayout(forklaring);

    m_innhold = new QWidget(this);
    m_innhold->setObjectName(QStringLiteral("Innhold"));
    auto* innhold = new QVBoxLayout(m_innhold);
    innhold->setContentsMargins(0, 0, 0, 0);
    hoved->addWidget(m_innhold, 1);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    const auto knapp = [this, knapper](const char* navn, const QString& tekst, const QString& hint,
                                       void (TOversikt::*handler)()) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QLatin1String(navn));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them unasked.
        b->setAutoDefault(false);
        Hint(b, hint);
        knapper->addWidget(b);
        connect(b, &QPushButton::clicked, this,
                [this, handler] { UtfoerOperasjon([this, handler] { (this->*handler)(); }); });
        return b;
    };
    m_button3 = knapp("Button3", QStringLiteral("&Avtale..."),
                      QStringLiteral("Avtalte bestemmelser i arbeidsforholdet"), &TOversikt::Button3Click);
    m_button2 = knapp("Button2", QStringLiteral("&Fridager..."),
                      QStringLiteral("Oversikt over arbeidstidgruppens fridager"), &TOversikt::Button2Click);
    knapp("Button1", QStringLiteral("&Lukk"), QStringLiteral("Lukk oversikten"), &TOversikt::Button1Click);
    m_button2->setEnabled(false);
    m_button3->setEnabled(false);
    hoved->addLayout(knapper);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    hoved->addWidget(m_statusBar);
}

// Status tip events climb from the widget under the pointer to its parents. Returning true ends
// the climb here, so the text appears in this dialog's own bar and not in that of a parent window.
// An empty tip clears the bar.
bool TOversikt::event(QEvent* hendelse)
{
    if (hendelse->type() == QEvent::StatusTip) {
        m_statusBar->showMessage(static_cast<QStatusTipEvent*>(hendelse)->tip());
        return true;
    }
    return QDialog::event(hendelse);
}

// An empty function switches the button off again.
void TOversikt::settFridager(std::function<void()> fridager)
{
    m_fridager = std::move(fridager);
    m_button2->setEnabled(static_cast<bool>(m_fridager));
}

void TOversikt::settAvtale(std::function<void()> avtale)
{
    m_avtale = std::move(avtale);
    m_button3->setEnabled(static_cast<bool>(m_avtale));
}

// Makes the given week the loaded one. Weeks count from 1 and Variant from 0, so week 3 sets
// Variant 2. Variant has to be set before the reload, which reads the week it names. GrP must not
// be null.
void TOversikt::lesUke(int uke)
{
    GrP->Variant = static_cast<std::uint8_t>(uke - 1);
    LesUkeplanPaaNytt(*GrP);
}

// Meant to run once per dialog, before it is shown: pages are appended to m_sider and nothing
// clears the list.
void TOversikt::FormCreate(List* gruppe)
{
    GrP = gruppe;
    if (!GrP)
        return;
    setWindowTitle(QStringLiteral("Oversikt ukeplan [") + TekstFraLagret(GrP->Navn) + u']');
    // At least one week, even if the count comes back as 0, so that there is a page for aktivSide
    // to return.
    AntTUker = qMax(1, AntallTurnusUker(GrP->GruppeNr));
    // Remembered here because lesUke overwrites Variant for each page built below.
    const int gjeldende = GrP->Variant;
    if (AntTUker == 1) {
        LesUkeplanPaaNytt(*GrP);
        m_sider << byggUkeside(1, m_innhold);
        m_innhold->layout()->addWidget(m_sider.back().side);
    } else {
        m_pageControl = new QTabWidget(m_innhold);
        m_pageControl->setObjectName(QStringLiteral("PageControl"));
        m_innhold->layout()->addWidget(m_pageControl);
        for (int uke = 1; uke <= AntTUker; ++uke) {
            // byggUkeside draws from the loaded plan, so the week must be in place before its page
            // is built.
            lesUke(uke);
            m_sider << byggUkeside(uke, m_pageControl);
            m_pageControl->addTab(m_sider.back().side, QStringLiteral("Turnusuke ") + QString::number(uke));
        }
        // Keeps the tab inside the existing weeks: with 3 weeks, a remembered Variant of 4 opens
        // index 2. The loop has left the last week loaded, so Variant and the plan are then set to
        // match the tab shown.
        const int vis = qBound(0, gjeldende, AntTUker - 1);
        m_pageControl->setCurrentIndex(vis);
        GrP->Variant = static_cast<std::uint8_t>(vis);
        LesUkeplanPaaNytt(*GrP);
        resize(width(), height() + 30);
    }
    settOvertidshint();
}

// Builds and draws the page for the week that is loaded now. The widgets belong to their Qt
// parents, so the returned struct is a set of pointers that can be copied freely.
TOversikt::Ukeside TOversikt::byggUkeside(int uke, QWidget* forelder)
{
    Ukeside s;
    s.uke = uke;
    s.side = new QWidget(forelder);
    s.side->setObjectName(QStringLiteral("Uke%1").arg(uke));
    auto* l = new QHBoxLayout(s.side);

    auto* venstre = new QVBoxLayout;
    auto* arbeidstid = new QGroupBox(QStringLiteral("Arbeidstid"), s.side);
    auto* a = new QHBoxLayout(arbeidstid);
    s.ordinaer = new QRadioButton(QStringLiteral("Ordi&nær"), arbeidstid);
    s.ordinaer->setObjectName(QStringLiteral("SpeedButton1"));
    Hint(s.ordinaer, QStringLiteral("Viser definisjonen av den ordinære arbeidstiden"));
    s.paalagt = new QRadioButton(QStringLiteral("&Pålagt o.t."), arbeidstid);
    s.paalagt->setObjectName(QStringLiteral("SpeedButton2"));
    Hint(s.paalagt, QStringLiteral("Vis oversikt for pålagt overtid."));
    auto* modus = new QButtonGroup(s.side);
    modus->addButton(s.ordinaer);
    modus->addButton(s.paalagt);
    // One button of the exclusive pair is down from the start, so FinnTypeArbtid can read the mode
    // from this button alone.
    s.ordinaer->setChecked(true);
    a->addWidget(s.ordinaer);
    a->addWidget(s.paalagt);
    venstre->addWidget(arbeidstid);
    venstre->addStretch(1);

    auto* dager = new QVBoxLayout;
    dager->setSpacing(0);
    // The offset at the top, the fixed button height and the zero spacing together place each
    // weekday button beside its chart row.
    dager->addSpacing(Ukeplankart::Topp);
    for (int rad = 0; rad < Ukeplankart::Rader; ++rad) {
        const int ukedag = UkedagForRad(rad);
        auto* b = new QPushButton(UkedagNavn(ukedag), s.side);
        b->setObjectName(QStringLiteral("Ukedag%1").arg(ukedag));
        b->setFixedHeight(Ukeplankart::Radhoeyde);
        b->setAutoDefault(false);
        Hint(b, QStringLiteral("Vise/endre arbeidtiden for ") + UkedagNavn(ukedag).toLower());
        // The weekday is captured but not the page: EndreUkedagClick looks up the active page when
        // the click comes.
        connect(b, &QPushButton::clicked, this,
                [this, ukedag] { UtfoerOperasjon([this, ukedag] { EndreUkedagClick(ukedag); }); });
        s.ukedager << b;
        dager->addWidget(b);
    }
    dager->addStretch(1);
    s.kart = new Ukeplankart(s.side);
    l->addLayout(venstre);
    l->addLayout(dager);
    auto* kartKolonne = new QVBoxLayout;
    kartKolonne->addWidget(s.kart);
    kartKolonne->addStretch(1);
    l->addLayout(kartKolonne);

    // The place this page will get when the caller appends it, so the append must follow before
    // another page is built. The handlers capture the index and not the address of s, which is a
    // local, and list elements may move as the list grows. Week 2 gets index 1.
    const int index = static_cast<int>(m_sider.size());
    connect(s.ordinaer, &QRadioButton::clicked, this,
            [this, index] { UtfoerOperasjon([this, index] { SpeedButton1Click(m_sider[index]); }); });
    connect(s.paalagt, &QRadioButton::clicked, this,
            [this, index] { UtfoerOperasjon([this, index] { SpeedButton2Click(m_sider[index]); }); });
    tegn(s, 1);
    return s;
}

// Redraws the rows from the plan loaded in GrP, without checking that it is the page's own week;
// the caller sees to that. Modus is 1 for ordinary time and 2 for imposed overtime.
void TOversikt::tegn(Ukeside& side, int modus)
{
    for (int rad = 0; rad < Ukeplankart::Rader; ++rad) {
        HalvtimeTabell celler{};
        LagHalvtimeTabell(GrP->Ukeplan[static_cast<std::size_t>(UkedagForRad(rad))], modus, celler);
        side.kart->settRad(rad, celler);
    }
}

void TOversikt::settOvertidshint()
{
    if (!GrP)
        return;
    // Class 1 lands on index 3 (Overtid I) and class 3 on index 5 (Overtid III) of the legend.
    for (int klasse = 1; klasse <= 3; ++klasse)
        Hint(m_forklaringer[2 + klasse], OvertidSatsTekst(*GrP, klasse));
}

// The result is the same number that tegn takes as modus.
int TOversikt::FinnTypeArbtid(const Ukeside& side) const
{
    return side.ordinaer->isChecked() ? 1 : 2;
}

// Tabs and m_sider are filled in the same order, so the tab index is also the list index. Without
// tabs the single page is at 0. The list must not be empty.
TOversikt::Ukeside& TOversikt::aktivSide()
{
    return m_sider[m_pageControl ? m_pageControl->currentIndex() : 0];
}

void TOversikt::SpeedButton1Click(Ukeside& side)
{
    // A click has already checked the button; this keeps the mode right when the method is called
    // directly.
    side.ordinaer->setChecked(true);
    // Another page's week may have been loaded last, and tegn would draw that one here.
    lesUke(side.uke);
    tegn(side, 1);
}

void TOversikt::SpeedButton2Click(Ukeside& side)
{
    side.paalagt->setChecked(true);
    lesUke(side.uke);
    tegn(side, 2);
}

// Edits one weekday of the active page. If the day editor returns false, nothing is saved, logged
// or redrawn.
void TOversikt::EndreUkedagClick(int ukedag)
{
    if (!GrP || m_sider.isEmpty())
        return;
    Ukeside& side = aktivSide();
    const int modus = FinnTypeArbtid(side);
    // Changing tabs does not load a week, so the plan in GrP may still be another page's. Without
    // this, the edit would be made in, and saved to, the wrong week.
    if (m_pageControl)
        lesUke(side.uke);
    QString tidsrom = QStringLiteral("Hver ");
    // With 3 rota weeks the Tuesday text begins "Hver 3. ", followed by the weekday in lower case;
    // with a single week the number is left out.
    if (AntTUker > 1)
        tidsrom += QString::number(AntTUker) + QStringLiteral(". ");
    tidsrom += UkedagNavn(ukedag).toLower();
    if (!m_dagDlg.VisUkedag(GrP->Ukeplan[static_cast<std::size_t>(ukedag)], ukedag, tidsrom, modus == 2))
        return;
    LagreUkeplan(*GrP);
    GrupperEndret();
    // The log entry gets an empty name when nobody is logged in.
    SkrivLogg(InnloggetAnsatt ? TekstTilLagret(HentFulltNavn(*InnloggetAnsatt)) : QByteArray(), UkeplanLoggTekst(*GrP));
    tegn(side, modus);
}

void TOversikt::Button1Click()
{
    accept();
}

// Both accept() and reject() end here, which is why the reset is not in Button1Click.
void TOversikt::done(int resultat)
{
    // The group goes back to week 1 however the overview is closed, with week 1's plan: a later save
    // of the group must not write another week's plan as week 1.
    if (GrP && GrP->Variant != 0) {
        // Set before the reload, which picks the week from Variant.
        GrP->Variant = 0;
        LesUkeplanPaaNytt(*GrP);
    }
    QDialog::done(resultat);
}

void TOversikt::Button2Click()
{
    // The method is public and can be called while its button is off, so the function may be
    // empty.
    if (m_fridager)
        m_fridager();
}

void TOversikt::Button3Click()
{
    if (m_avtale)
        m_avtale();
    // The rates may have been changed in the agreement window, so the overtime hints are made
    // anew.
    settOvertidshint();
}

int TOversikt::visModalt()
{
    return visModaltEllerSkript(*this, [this] { Button1Click(); });
}
