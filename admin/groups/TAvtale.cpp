/*
 * Edits the rules of a working time group in a tabbed dialog: overtime, transfer of flexitime,
 * sickness statistics, shift supplements and on-call schemes. init reads the stored group into the
 * working copy m_kopi and fills the pages from it, so it must run before the dialog is shown or
 * its handlers are used. The flexitime limits and the minimum before imposed overtime go into
 * m_kopi as the user changes them; the other entries stay in the widgets until OK. Button1Click
 * then reads the group afresh, adds both kinds of change, saves, and reloads the caller's group
 * from the files.
 */
#include "admin/groups/TAvtale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "admin/groups/TArbeidsdagensLengdeForm.h"
#include "admin/groups/TAvtaleFrame1.h"
#include "admin/groups/TAvtaleFrame2.h"
#include "admin/groups/Vakttabell.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Globalt.h"
#include "core/data/Logg.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Gruppefiler.h"
#include "windows/common/Lydsignal.h"

namespace {

QLabel* Forklaring(const QString& tekst, QWidget* eier)
{
    auto* l = new QLabel(tekst, eier);
    l->setWordWrap(true);
    return l;
}

QLineEdit* Felt(const QString& navn, QWidget* eier, int bredde = 70)
{
    auto* e = new QLineEdit(eier);
    e->setObjectName(navn);
    e->setMaximumWidth(bredde);
    return e;
}

// Rounds to the nearest whole number, halves away from zero: 7.5 becomes 8 and -7.5 becomes -8.
// Needed because the flexitime limits are decimal in the group but whole hours in the number
// fields.
int Heltall(double v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

// Builds the empty pages; group data first arrives with init. The order of the calls is the order
// of the tabs, and init relies on the general page being index 0.
TAvtale::TAvtale(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Avtale"));
    setWindowTitle(QStringLiteral("Avtale"));
    auto* hoved = new QVBoxLayout(this);
    sider = new QTabWidget(this);
    sider->setObjectName(QStringLiteral("PageControl1"));
    hoved->addWidget(sider);
    byggGenerelt();
    byggOverfoering();
    byggSykefravaer();
    byggOpptrapping();
    byggUB();
    Vaktordning1 = new TAvtaleFrame1(sider);
    sider->addTab(Vaktordning1, QStringLiteral("Vaktordning I"));
    Vaktordning2 = new TAvtaleFrame2(sider);
    sider->addTab(Vaktordning2, QStringLiteral("Vaktordning II"));
    auto* knapper = new QDialogButtonBox(this);
    // ActionRole keeps the button box from sending accepted, so a click does not close the dialog
    // by itself. Button1Click calls accept once everything is saved; when a check fails it has
    // shown its message and the dialog stays open.
    Button1 = knapper->addButton(QStringLiteral("&OK"), QDialogButtonBox::ActionRole);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = knapper->addButton(QStringLiteral("&Avbryt"), QDialogButtonBox::RejectRole);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hoved->addWidget(knapper);
    sider->setCurrentIndex(0);
    resize(900, 540);
}

TAvtale::~TAvtale() = default;

void TAvtale::byggGenerelt()
{
    auto* side = new QWidget(sider);
    auto* v = new QVBoxLayout(side);

    RadioGroup1 = new QGroupBox(QStringLiteral("&Stillingstype"), side);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* r1 = new QHBoxLayout(RadioGroup1);
    Heltid = new QRadioButton(QStringLiteral("&Heltid"), RadioGroup1);
    Deltid = new QRadioButton(QStringLiteral("&Deltid"), RadioGroup1);
    r1->addWidget(Heltid);
    r1->addWidget(Deltid);
    r1->addStretch(1);
    v->addWidget(RadioGroup1);

    Satser = new QGroupBox(side);
    Satser->setObjectName(QStringLiteral("Satser"));
    auto* s = new QHBoxLayout(Satser);
    // Two panels for the same three overtime classes, one with percentages and one with free text.
    // VisSomRadioGroupClick shows one of them at a time.
    VisSomProsentPanel = new QWidget(Satser);
    auto* pRad = new QGridLayout(VisSomProsentPanel);
    VisSomTekstPanel = new QWidget(Satser);
    auto* tRad = new QGridLayout(VisSomTekstPanel);
    const QString klasser[3] = {QStringLiteral("Overtid I"), QStringLiteral("Overtid II"),
                                QStringLiteral("Overtid III")};
    for (int i = 0; i < 3; ++i) {
        SpinEdit[static_cast<std::size_t>(i)] = new QSpinBox(VisSomProsentPanel);
        SpinEdit[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("SpinEdit%1").arg(i + 1));
        // The upper limit must stay within 255, because lesInn stores the percentage in an 8-bit
        // field.
        SpinEdit[static_cast<std::size_t>(i)]->setRange(0, 250);
        pRad->addWidget(new QLabel(klasser[i], VisSomProsentPanel), i, 0);
        pRad->addWidget(SpinEdit[static_cast<std::size_t>(i)], i, 1);
        pRad->addWidget(new QLabel(QStringLiteral("%"), VisSomProsentPanel), i, 2);
        OTEdit[static_cast<std::size_t>(i)] = new QLineEdit(VisSomTekstPanel);
        OTEdit[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OT%1Edit").arg(i + 1));
        OTEdit[static_cast<std::size_t>(i)]->setMaxLength(255);
        tRad->addWidget(new QLabel(klasser[i], VisSomTekstPanel), i, 0);
        tRad->addWidget(OTEdit[static_cast<std::size_t>(i)], i, 1);
    }
    s->addWidget(VisSomProsentPanel);
    s->addWidget(VisSomTekstPanel);
    auto* visSom = new QGroupBox(QStringLiteral("vis som"), Satser);
    visSom->setObjectName(QStringLiteral("VisSomRadioGroup"));
    auto* vs = new QVBoxLayout(visSom);
    VisSomProsent = new QRadioButton(QStringLiteral("prosent"), visSom);
    VisSomTekst = new QRadioButton(QStringLiteral("tekst"), visSom);
    vs->addWidget(VisSomProsent);
    vs->addWidget(VisSomTekst);
    s->addWidget(visSom);
    // One connection is enough: the two buttons exclude each other, so a switch either way toggles
    // this one.
    connect(VisSomProsent, &QRadioButton::toggled, this, &TAvtale::VisSomRadioGroupClick);
    v->addWidget(Satser);

    auto* avrunding = new QGroupBox(QStringLiteral("Overtidsavrunding"), side);
    auto* a = new QHBoxLayout(avrunding);
    OvertidsavrundingComboBox = new QComboBox(avrunding);
    OvertidsavrundingComboBox->setObjectName(QStringLiteral("OvertidsavrundingComboBox"));
    // The position in the list is the value stored in OvertidAvrunding: 0 none, 1 half hour, 2
    // whole hour. Reordering the items would change the meaning of groups already saved.
    OvertidsavrundingComboBox->addItems({QStringLiteral("Standard (ingen avrunding)"),
                                         QStringLiteral("Opprunding til nærmeste halve time"),
                                         QStringLiteral("Opprunding til nærmeste hele time")});
    a->addWidget(OvertidsavrundingComboBox);
    a->addStretch(1);
    v->addWidget(avrunding);

    RadioGroup2 = new QGroupBox(QStringLiteral("Start av &pålagt overtid"), side);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    auto* r2 = new QGridLayout(RadioGroup2);
    EtterEndtArbeidsdag = new QRadioButton(QStringLiteral("Pålagt overtid kan startes først etter &endt"), RadioGroup2);
    // A flat, underlined button that reads as a link in the middle of the sentence; it opens the
    // dialog for the length of the working day.
    ArbdagLengdeEdit = new QPushButton(QStringLiteral("arbeidsdag"), RadioGroup2);
    ArbdagLengdeEdit->setObjectName(QStringLiteral("ArbdagLengdeEdit"));
    ArbdagLengdeEdit->setFlat(true);
    ArbdagLengdeEdit->setCursor(Qt::PointingHandCursor);
    QFont understreket = ArbdagLengdeEdit->font();
    understreket.setUnderline(true);
    ArbdagLengdeEdit->setFont(understreket);
    // The first choice shares its row with the link and a label. The row is a layout and not a
    // widget of its own, so both radio buttons keep RadioGroup2 as parent, and that common parent
    // is what makes them exclude each other.
    auto* foerste = new QHBoxLayout;
    foerste->addWidget(EtterEndtArbeidsdag);
    foerste->addWidget(ArbdagLengdeEdit);
    foerste->addWidget(new QLabel(QStringLiteral("arbeidstid"), RadioGroup2));
    foerste->addStretch(1);
    r2->addLayout(foerste, 0, 0);
    NaarSomHelst = new QRadioButton(
        QStringLiteral("Pålagt overtid kan startes &når som helst såfremt intervall for pålagt overtid er definert"),
        RadioGroup2);
    r2->addWidget(NaarSomHelst, 1, 0);
    // clicked answers the user only. init sets these buttons by code and then fills and enables
    // the two check boxes itself.
    connect(EtterEndtArbeidsdag, &QRadioButton::clicked, this, &TAvtale::RadioGroup2Click);
    connect(NaarSomHelst, &QRadioButton::clicked, this, &TAvtale::RadioGroup2Click);
    connect(ArbdagLengdeEdit, &QPushButton::clicked, this,
            [this] { UtfoerOperasjon([this] { ArbdagLengdeEditClick(); }); });
    v->addWidget(RadioGroup2);
    PaalagtovertidSomDefaultCheckBox = new QCheckBox(
        QStringLiteral("Ved utstempling: Benytt alltid stemple ut med pålagt overtid hvis dette er mulig"), side);
    PaalagtovertidSomDefaultCheckBox->setObjectName(QStringLiteral("PaalagtovertidSomDefaultCheckBox"));
    PaalagtOvertidAdminKanEndreCheckBox = new QCheckBox(
        QStringLiteral("Ved endringer: Leder/administrator kan overstyre denne regelen i timelisten"), side);
    PaalagtOvertidAdminKanEndreCheckBox->setObjectName(QStringLiteral("PaalagtOvertidAdminKanEndreCheckBox"));
    v->addWidget(PaalagtovertidSomDefaultCheckBox);
    v->addWidget(PaalagtOvertidAdminKanEndreCheckBox);
    v->addStretch(1);
    sider->addTab(side, QStringLiteral("Generelt"));
}

// Three buttons choose the mode of transfer, and below them lie two boxes with limits. Both boxes
// are always built; visOverfoering decides which of them, if any, is visible.
void TAvtale::byggOverfoering()
{
    Overfoering = new QWidget(sider);
    auto* v = new QVBoxLayout(Overfoering);
    auto* knapper = new QHBoxLayout;
    auto* gruppe = new QButtonGroup(Overfoering);
    // Makes one mode button. The button group lets one be pressed at a time, and the mode is
    // captured by value because the click comes long after this function has returned.
    const auto knapp = [this, knapper, gruppe](const QString& tekst, const QString& hint, Overfoeringsmodus modus) {
        auto* b = new QToolButton(Overfoering);
        b->setText(tekst);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setCheckable(true);
        gruppe->addButton(b);
        knapper->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, modus] { SpeedButtonClick(modus); });
        return b;
    };
    SpeedButtonAv = knapp(QStringLiteral("Av"), QStringLiteral("Skru av begrensninger på overføring av fleksitid"),
                          Overfoeringsmodus::Av);
    SpeedButtonPaa = knapp(QStringLiteral("På"), QStringLiteral("Skru på begrensninger på overføring av fleksitid"),
                           Overfoeringsmodus::Paa);
    SpeedButtonSpesifisert = knapp(QStringLiteral("Spesifisert"),
                                   QStringLiteral("Skru på spesifisert overføring av fleksitid slik at f.eks. "
                                                  "avregningsperioden kan gå over flere måneder."),
                                   Overfoeringsmodus::Spesifisert);
    knapper->addStretch(1);
    v->addLayout(knapper);

    Grenser = new QGroupBox(QStringLiteral("&Overføring av fleksitid ved månedsskifte"), Overfoering);
    Grenser->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(Grenser);
    auto* maksEtikett = new QLabel(QStringLiteral("&Maximum overføring av fleksitid"), Grenser);
    g->addWidget(maksEtikett, 0, 0, 1, 3);
    SpinEdit4 = new QSpinBox(Grenser);
    maksEtikett->setBuddy(SpinEdit4);
    SpinEdit4->setObjectName(QStringLiteral("SpinEdit4"));
    SpinEdit4->setRange(0, 9999);
    g->addWidget(new QLabel(QStringLiteral("Inntil"), Grenser), 1, 0);
    g->addWidget(SpinEdit4, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("timer kan overføres"), Grenser), 1, 2);
    auto* minEtikett = new QLabel(QStringLiteral("M&inimum overføring av fleksitid"), Grenser);
    g->addWidget(minEtikett, 2, 0, 1, 3);
    SpinEdit5 = new QSpinBox(Grenser);
    minEtikett->setBuddy(SpinEdit5);
    SpinEdit5->setObjectName(QStringLiteral("SpinEdit5"));
    // Unlike the maximum, the minimum may be negative: -10 lets a balance go down to ten hours
    // short.
    SpinEdit5->setRange(-99999, 99999);
    g->addWidget(SpinEdit5, 3, 1);
    g->addWidget(Forklaring(QStringLiteral("timer fleksitid er minste tillatte verdi. Brudd på denne regelen vises i "
                                           "systemloggen"),
                            Grenser),
                 3, 2);
    // editingFinished comes when Enter is pressed or the field loses focus, not at each keystroke.
    // Both fields share one handler, which stores the two limits together.
    connect(SpinEdit4, &QSpinBox::editingFinished, this, &TAvtale::SpinEdit4Exit);
    connect(SpinEdit5, &QSpinBox::editingFinished, this, &TAvtale::SpinEdit4Exit);
    v->addWidget(Grenser);

    Spesifisert = new QGroupBox(QStringLiteral("Spesifisert"), Overfoering);
    Spesifisert->setObjectName(QStringLiteral("Spesifisert"));
    auto* m = new QGridLayout(Spesifisert);
    const char* maaneder[12] = {"jan->feb", "feb->mar", "mar->apr", "apr->mai", "mai->jun", "jun->jul",
                                "jul->aug", "aug->sep", "sep->okt", "okt->nov", "nov->des", "des->jan"};
    // The twelve months stand in two blocks side by side, three columns each, so the headings land
    // in columns 1, 2, 4 and 5.
    for (int k = 0; k < 2; ++k) {
        m->addWidget(new QLabel(QStringLiteral("Min"), Spesifisert), 0, k * 3 + 1);
        m->addWidget(new QLabel(QStringLiteral("Max"), Spesifisert), 0, k * 3 + 2);
    }
    for (std::size_t i = 0; i < 12; ++i) {
        // Rows start at 1, below the headings. Index 7, aug->sep, gives row 7 % 6 + 1 = 2 and
        // first column 7 / 6 * 3 = 3.
        const int rad = static_cast<int>(i % 6) + 1;
        const int kol = static_cast<int>(i / 6) * 3;
        CheckBox[i] = new QCheckBox(QLatin1String(maaneder[i]), Spesifisert);
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        Min[i] = Felt(QStringLiteral("Min%1").arg(i + 1), Spesifisert, 60);
        Max[i] = Felt(QStringLiteral("Max%1").arg(i + 1), Spesifisert, 60);
        Min[i]->setEnabled(false);
        Max[i]->setEnabled(false);
        m->addWidget(CheckBox[i], rad, kol);
        m->addWidget(Min[i], rad, kol + 1);
        m->addWidget(Max[i], rad, kol + 2);
        // toggled also comes when init changes the tick by code, so the two fields follow the
        // check box in both cases.
        connect(CheckBox[i], &QCheckBox::toggled, this, [this, i](bool paa) {
            Min[i]->setEnabled(paa);
            Max[i]->setEnabled(paa);
        });
    }
    v->addWidget(Spesifisert);
    v->addStretch(1);
    sider->addTab(Overfoering, QStringLiteral("Overføring av fleksitid"));
}

// This tick has no field of its own in the group: it is stored in Stillingstype together with full
// or part time, which lesInn puts together and init takes apart.
void TAvtale::byggSykefravaer()
{
    auto* side = new QWidget(sider);
    auto* v = new QVBoxLayout(side);
    v->addWidget(Forklaring(QStringLiteral("Kryss av nedenfor dersom du ønsker at medlemmene (ansatte)  i denne "
                                           "arbeidstidsgruppen skal være med i sykefraværsstatistikken. Hvis dette "
                                           "ikke er ønskelig, f.eks. arbeidstidgruppen gjelder kun vikarer, fjern "
                                           "avkryssningen."),
                            side));
    SickStatAktivCheckBox = new QCheckBox(QStringLiteral("A&ktiv"), side);
    SickStatAktivCheckBox->setObjectName(QStringLiteral("SickStatAktivCheckBox"));
    v->addWidget(SickStatAktivCheckBox);
    v->addStretch(1);
    sider->addTab(side, QStringLiteral("Sykefraværsstatistikk"));
}

void TAvtale::byggOpptrapping()
{
    auto* side = new QWidget(sider);
    auto* v = new QVBoxLayout(side);
    OTrappAktivCheckBox = new QCheckBox(QStringLiteral("A&ktiv"), side);
    OTrappAktivCheckBox->setObjectName(QStringLiteral("OTrappAktivCheckBox"));
    connect(OTrappAktivCheckBox, &QCheckBox::toggled, this, &TAvtale::OTrappAktivCheckBoxClick);
    v->addWidget(OTrappAktivCheckBox);
    // The threshold fields sit in a panel of their own, so that they can be switched off as one
    // while the check box above stays usable.
    OTrappPanel = new QWidget(side);
    OTrappPanel->setObjectName(QStringLiteral("OTrappPanel"));
    auto* g = new QGridLayout(OTrappPanel);
    OTrappII_Edit = Felt(QStringLiteral("OTrappII_Edit"), OTrappPanel);
    OTrappIII_Edit = Felt(QStringLiteral("OTrappIII_Edit"), OTrappPanel);
    auto* ii = new QLabel(QStringLiteral("O&vertid II etter"), OTrappPanel);
    ii->setBuddy(OTrappII_Edit);
    auto* iii = new QLabel(QStringLiteral("Overtid III &etter"), OTrappPanel);
    iii->setBuddy(OTrappIII_Edit);
    g->addWidget(ii, 0, 0);
    g->addWidget(OTrappII_Edit, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("timer"), OTrappPanel), 0, 2);
    g->addWidget(iii, 1, 0);
    g->addWidget(OTrappIII_Edit, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("timer"), OTrappPanel), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("( 0.00 = inaktiv )"), OTrappPanel), 2, 1, 1, 2);
    g->setColumnStretch(3, 1);
    v->addWidget(OTrappPanel);
    v->addStretch(1);
    sider->addTab(side, QStringLiteral("Overtidsopptrapping"));
}

// Builds 18 time fields, a start and an end for three supplements on three kinds of day, and below
// them the supplement texts and the weekly minimum.
void TAvtale::byggUB()
{
    auto* side = new QWidget(sider);
    auto* v = new QVBoxLayout(side);
    UBSkiftAktivCheckBox = new QCheckBox(QStringLiteral("UB/Skifttilegg aktiv"), side);
    UBSkiftAktivCheckBox->setObjectName(QStringLiteral("UBSkiftAktivCheckBox"));
    // clicked and not toggled, so the warning in the handler does not appear when init ticks the
    // box for a group that already uses the supplement.
    connect(UBSkiftAktivCheckBox, &QCheckBox::clicked, this, &TAvtale::UBSkiftAktivCheckBoxClick);
    v->addWidget(UBSkiftAktivCheckBox);
    auto* dager = new QHBoxLayout;
    const QString titler[3] = {QStringLiteral("&UB/Skifttillegg hverdager"),
                               QStringLiteral("&UB/Skifttillegg lørdager"),
                               QStringLiteral("&UB/Skifttillegg søndager")};
    const QString navn[3] = {QString(), QStringLiteral("Lordag"), QStringLiteral("Sondag")};
    for (int d = 0; d < 3; ++d) {
        auto* boks = new QGroupBox(titler[d], side);
        auto* g = new QGridLayout(boks);
        g->addWidget(new QLabel(QStringLiteral("Fra klokken"), boks), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Til klokken"), boks), 0, 2);
        for (int ub = 0; ub < 3; ++ub) {
            g->addWidget(new QLabel(QStringLiteral("UB%1").arg(ub + 1), boks), ub + 1, 0);
            for (int k = 0; k < 2; ++k) {
                // The object name is put together from supplement, day and end; the end time of
                // the second supplement on Saturdays becomes UB2LordagSluttEdit.
                const QString feltnavn = QStringLiteral("UB%1%2%3Edit")
                                             .arg(ub + 1)
                                             .arg(navn[d])
                                             .arg(k == 0 ? QStringLiteral("Start") : QStringLiteral("Slutt"));
                QLineEdit* e = Felt(feltnavn, boks, 60);
                // Flat index: six fields a day, two a supplement. Saturday (d = 1), UB2 (ub = 1)
                // and end (k = 1) give 6 + 2 + 1 = 9. init and lesInn depend on this layout.
                UBEdit[static_cast<std::size_t>(d * 6 + ub * 2 + k)] = e;
                g->addWidget(e, ub + 1, k + 1);
            }
        }
        dager->addWidget(boks);
    }
    v->addLayout(dager);
    auto* tekster = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        Tekst[static_cast<std::size_t>(i)] = new QLineEdit(side);
        Tekst[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Tekst%1").arg(i + 1));
        auto* l = new QLabel(QStringLiteral("UB%1/Skifttillegg%1 tekst").arg(i + 1), side);
        l->setBuddy(Tekst[static_cast<std::size_t>(i)]);
        tekster->addWidget(l, i, 0);
        tekster->addWidget(Tekst[static_cast<std::size_t>(i)], i, 1);
    }
    MinTimerPrUke = Felt(QStringLiteral("MinTimerPrUke"), side);
    auto* l = new QLabel(QStringLiteral("Minimum timer pr uke (før mulig lønnsoverføring)"), side);
    l->setBuddy(MinTimerPrUke);
    tekster->addWidget(l, 3, 0);
    tekster->addWidget(MinTimerPrUke, 3, 1);
    v->addLayout(tekster);
    v->addStretch(1);
    sider->addTab(side, QStringLiteral("UB/Skifttillegg"));
}

// Fills the pages from the stored group. The group passed in is kept by pointer and reloaded after
// a successful save, so it must live as long as the dialog may be accepted.
void TAvtale::init(List& gruppe)
{
    m_gruppe = &gruppe;
    // The window shows and edits the stored group, never what the group object holds unsaved.
    m_kopi = InitGruppe(gruppe.GruppeNr, gruppe.Variant);
    LesGruppe(*m_kopi);
    const List& g = *m_kopi;
    setWindowTitle(QStringLiteral("Avtale [") + TekstFraLagret(g.Navn) + u']');

    // Having nobody logged in counts as having no right to change. OK is switched off along with
    // the boxes, and Button1Click tests the same flag.
    m_viser = !(InnloggetAnsatt && KanEndreArbeidstidgrupper(*InnloggetAnsatt));
    for (QWidget* w : std::initializer_list<QWidget*>{Satser, Overfoering, RadioGroup1, RadioGroup2, Button1})
        w->setEnabled(!m_viser);

    const std::uint8_t prosent[3] = {g.OT1Prosent, g.OT2Prosent, g.OT3Prosent};
    const QString tekster[3] = {g.OT1Tekst, g.OT2Tekst, g.OT3Tekst};
    // Both forms of the rates are filled, whichever is in use, so that switching between percent
    // and text brings up the stored values.
    for (std::size_t i = 0; i < 3; ++i) {
        SpinEdit[i]->setValue(prosent[i]);
        OTEdit[i]->setText(tekster[i]);
    }
    (g.SatserSomTekst ? VisSomTekst : VisSomProsent)->setChecked(true);
    // Called directly because toggled is not sent when VisSomProsent keeps its state, as for a
    // first group that shows its rates as text; without the call both panels would remain visible.
    VisSomRadioGroupClick();

    OvertidsavrundingComboBox->setCurrentIndex(g.OvertidAvrunding);
    const Stillingsvalg stilling = DekodStillingstype(g.Stillingstype);
    (stilling.stilling == 0 ? Heltid : Deltid)->setChecked(true);
    SickStatAktivCheckBox->setChecked(stilling.sykestatistikk);
    (g.PaalagtOvertidStart == 1 ? NaarSomHelst : EtterEndtArbeidsdag)->setChecked(true);
    PaalagtovertidSomDefaultCheckBox->setChecked(g.PaalagtOvertidSomStandard);
    PaalagtOvertidAdminKanEndreCheckBox->setChecked(g.AdminKanOverstyre);
    // The value 1 means that imposed overtime may start at any time, and then neither check box
    // applies. RadioGroup2Click keeps the same rule after a click.
    PaalagtovertidSomDefaultCheckBox->setEnabled(g.PaalagtOvertidStart != 1);
    PaalagtOvertidAdminKanEndreCheckBox->setEnabled(g.PaalagtOvertidStart != 1);

    for (std::size_t i = 0; i < 12; ++i) {
        const FleksMaaned& mnd = g.FleksMnd[i];
        // The month limits count only in the specified mode. In the other modes the ticks and
        // fields are shown empty, even if the group holds month data.
        const bool aktiv = OverfoeringsmodusFor(g.MaxFleksOverfoering) == Overfoeringsmodus::Spesifisert && mnd.Aktiv;
        CheckBox[i]->setChecked(aktiv);
        if (aktiv) {
            FyllFelt(Min[i], QString::number(mnd.Min), mnd.Min);
            FyllFelt(Max[i], QString::number(mnd.Max), mnd.Max);
        } else {
            FyllFelt(Min[i], QString(), 0);
            FyllFelt(Max[i], QString(), 0);
        }
        Min[i]->setEnabled(aktiv);
        Max[i]->setEnabled(aktiv);
    }
    // Needs m_kopi loaded, since the mode is worked out from its maximum.
    visOverfoering();

    UBSkiftAktivCheckBox->setChecked(g.UBAktiv);
    const TUBSkiftTilleggDag* dager[3] = {&g.Skifttillegg.Hverdager, &g.Skifttillegg.Lordager,
                                          &g.Skifttillegg.Sondager};
    for (std::size_t d = 0; d < 3; ++d) {
        // The order start, end for UB1, UB2 and UB3 must match the field index made in byggUB and
        // the pointer list in lesInn. For Saturday, k = 3 is the end of UB2, at index 9.
        const double tider[6] = {dager[d]->UB1Start, dager[d]->UB1Slutt, dager[d]->UB2Start,
                                 dager[d]->UB2Slutt, dager[d]->UB3Start, dager[d]->UB3Slutt};
        for (std::size_t k = 0; k < 6; ++k)
            FyllTimefelt(UBEdit[d * 6 + k], tider[k]);
    }
    FyllTimefelt(MinTimerPrUke, g.Skifttillegg.MinTimerPrUke);
    Tekst[0]->setText(g.Skifttillegg.Tekst1);
    Tekst[1]->setText(g.Skifttillegg.Tekst2);
    Tekst[2]->setText(g.Skifttillegg.Tekst3);

    Vaktordning1->vis(g);
    Vaktordning2->vis(g);

    OTrappAktivCheckBox->setChecked(g.OpptrappingAktiv);
    FyllTimefelt(OTrappII_Edit, g.OpptrappingII);
    FyllTimefelt(OTrappIII_Edit, g.OpptrappingIII);
    // Called directly as well, since setChecked sends no toggled when the tick is unchanged. A
    // newly built panel is enabled, and would stay so for a group without escalation.
    OTrappAktivCheckBoxClick();
    sider->setCurrentIndex(0);
}

int TAvtale::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// The hidden panel keeps its contents, but lesInn reads just the form that is chosen.
void TAvtale::VisSomRadioGroupClick()
{
    const bool tekst = VisSomTekst->isChecked();
    VisSomProsentPanel->setVisible(!tekst);
    VisSomTekstPanel->setVisible(tekst);
}

void TAvtale::RadioGroup2Click()
{
    const bool etterEndt = EtterEndtArbeidsdag->isChecked();
    if (!etterEndt) {
        // Choosing any start time removes both ticks, not only the access to them, so lesInn
        // stores them as off. Switching back enables the boxes but does not bring the ticks back.
        PaalagtovertidSomDefaultCheckBox->setChecked(false);
        PaalagtOvertidAdminKanEndreCheckBox->setChecked(false);
    }
    PaalagtovertidSomDefaultCheckBox->setEnabled(etterEndt);
    PaalagtOvertidAdminKanEndreCheckBox->setEnabled(etterEndt);
}

void TAvtale::OTrappAktivCheckBoxClick()
{
    OTrappPanel->setEnabled(OTrappAktivCheckBox->isChecked());
}

// Shows the state of m_kopi. The mode is not kept separately but derived from the maximum, so this
// must run whenever the maximum may have changed mode. With the transfer limits off, both boxes
// are hidden.
void TAvtale::visOverfoering()
{
    const Overfoeringsmodus modus = OverfoeringsmodusFor(m_kopi->MaxFleksOverfoering);
    // setChecked sends no clicked, so marking the buttons here does not lead back into
    // SpeedButtonClick.
    SpeedButtonAv->setChecked(modus == Overfoeringsmodus::Av);
    SpeedButtonPaa->setChecked(modus == Overfoeringsmodus::Paa);
    SpeedButtonSpesifisert->setChecked(modus == Overfoeringsmodus::Spesifisert);
    Grenser->setVisible(modus == Overfoeringsmodus::Paa);
    Spesifisert->setVisible(modus == Overfoeringsmodus::Spesifisert);
    if (modus == Overfoeringsmodus::Paa) {
        // Holds back the signals of both fields until the two values from the copy are in place.
        const QSignalBlocker b4(SpinEdit4);
        const QSignalBlocker b5(SpinEdit5);
        SpinEdit4->setValue(Heltall(m_kopi->MaxFleksOverfoering));
        SpinEdit5->setValue(Heltall(m_kopi->MinFleksOverfoering));
    }
}

void TAvtale::SpeedButtonClick(Overfoeringsmodus modus)
{
    // The new mode is expressed as a new maximum in the working copy, and visOverfoering then
    // redraws buttons and boxes from it. The files are untouched until OK, so Avbryt drops the
    // change.
    m_kopi->MaxFleksOverfoering = MaxEtterModus(m_kopi->MaxFleksOverfoering, modus);
    visOverfoering();
}

void TAvtale::SpinEdit4Exit()
{
    // In the other modes the maximum itself tells the mode. Writing the hidden field's number over
    // it could turn the group to another mode.
    if (OverfoeringsmodusFor(m_kopi->MaxFleksOverfoering) != Overfoeringsmodus::Paa)
        return;
    m_kopi->MaxFleksOverfoering = SpinEdit4->value();
    m_kopi->MinFleksOverfoering = SpinEdit5->value();
}

void TAvtale::ArbdagLengdeEditClick()
{
    RadioGroup1->setFocus();
    TArbeidsdagensLengdeForm dialog(this);
    // The default is what an automatic group shows: a stored 0 means automatic. Any other value is
    // then loaded as a minimum.
    dialog.DefaultVerdier();
    if (m_kopi->MinTimerFoerPaalagtOvertid != 0)
        dialog.VisMinimum(m_kopi->MinTimerFoerPaalagtOvertid);
    // On Avbryt the copy keeps its minimum. An accepted value waits in m_kopi until the agreement
    // itself is saved with OK.
    if (dialog.visModalt() == QDialog::Accepted)
        m_kopi->MinTimerFoerPaalagtOvertid = dialog.valgtMinimum();
}

void TAvtale::UBSkiftAktivCheckBoxClick()
{
    // Warns just when the user switches the supplement on while a special shift scheme is
    // configured. It is advice: the tick stays.
    if (!UBSkiftAktivCheckBox->isChecked() || Oppsett.SKIFT_TILLEGG_TYPE.isEmpty())
        return;
    Lydsignal::aktivt().pip();
    Brukergrensesnitt::aktivt().melding(
        QStringLiteral("Advarsel. Du har i Korvanta.ini eller som parameter til programmet valgt skifttilleg "
                       "spesialordning SKIFT_TILLEGG_TYPE= ") +
        Oppsett.SKIFT_TILLEGG_TYPE +
        QStringLiteral(". Det anbefales at du ikke benytter standard UB/Skifttillegg (denne arkfanen) samtidig med "
                       "skifttillegg spesialordning. Dette fordi man lett kan miste oversikten over når de ulike "
                       "tilleggene trer i kraft."));
}

// Reads the pages into g. The caller must have set the flexitime maximum in g first, since it
// decides whether the months are read. An unreadable entry throws Ugyldigfelt and leaves g partly
// filled, so g should be a copy that can be thrown away.
void TAvtale::lesInn(List& g) const
{
    // Only the chosen form is taken over; the other keeps the values g got from the files.
    if (VisSomTekst->isChecked()) {
        g.SatserSomTekst = true;
        g.OT1Tekst = OTEdit[0]->text();
        g.OT2Tekst = OTEdit[1]->text();
        g.OT3Tekst = OTEdit[2]->text();
    } else {
        g.SatserSomTekst = false;
        g.OT1Prosent = static_cast<std::uint8_t>(SpinEdit[0]->value());
        g.OT2Prosent = static_cast<std::uint8_t>(SpinEdit[1]->value());
        g.OT3Prosent = static_cast<std::uint8_t>(SpinEdit[2]->value());
    }
    // A combo box without a selection gives -1; the stored rounding is then kept.
    if (OvertidsavrundingComboBox->currentIndex() >= 0)
        g.OvertidAvrunding = OvertidsavrundingComboBox->currentIndex();
    g.PaalagtOvertidSomStandard = PaalagtovertidSomDefaultCheckBox->isChecked();
    g.AdminKanOverstyre = PaalagtOvertidAdminKanEndreCheckBox->isChecked();
    // Joins full or part time (0 or 1) and the statistics tick into one stored number, the reverse
    // of DekodStillingstype in init.
    g.Stillingstype =
        static_cast<std::uint8_t>(KodStillingstype({Deltid->isChecked() ? 1 : 0, SickStatAktivCheckBox->isChecked()}));
    g.PaalagtOvertidStart = NaarSomHelst->isChecked() ? 1 : 0;

    // Outside the specified mode the month data in g are left as read from the files.
    if (OverfoeringsmodusFor(g.MaxFleksOverfoering) == Overfoeringsmodus::Spesifisert) {
        for (std::size_t i = 0; i < 12; ++i) {
            FleksMaaned& mnd = g.FleksMnd[i];
            if (CheckBox[i]->isChecked()) {
                mnd.Aktiv = 1;
                // The bounds are those of the 16-bit field that holds the number, so the cast does
                // not change an accepted value.
                mnd.Max = static_cast<std::int16_t>(LesHeltallsfelt(Max[i], -32768, 32767));
                mnd.Min = static_cast<std::int16_t>(LesHeltallsfelt(Min[i], -32768, 32767));
            } else {
                // An unticked month loses its limits too, not only its active mark.
                mnd = FleksMaaned{};
            }
        }
    }

    g.UBAktiv = UBSkiftAktivCheckBox->isChecked();
    // With the supplement off, its fields are not read at all: the stored times and texts survive,
    // and an unreadable time on this page does not stop the save.
    if (g.UBAktiv) {
        TUBSkiftTilleggDag* dager[3] = {&g.Skifttillegg.Hverdager, &g.Skifttillegg.Lordager, &g.Skifttillegg.Sondager};
        for (std::size_t d = 0; d < 3; ++d) {
            double* tider[6] = {&dager[d]->UB1Start, &dager[d]->UB1Slutt, &dager[d]->UB2Start,
                                &dager[d]->UB2Slutt, &dager[d]->UB3Start, &dager[d]->UB3Slutt};
            for (std::size_t k = 0; k < 6; ++k)
                *tider[k] = LesLempeligKlokkeslett(UBEdit[d * 6 + k]);
        }
        g.Skifttillegg.MinTimerPrUke = LesLempeligKlokkeslett(MinTimerPrUke);
        g.Skifttillegg.Tekst1 = Tekst[0]->text();
        g.Skifttillegg.Tekst2 = Tekst[1]->text();
        g.Skifttillegg.Tekst3 = Tekst[2]->text();
    }

    Vaktordning1->les(g);
    Vaktordning2->les(g);

    g.OpptrappingAktiv = OTrappAktivCheckBox->isChecked();
    // Likewise, the stored thresholds are kept when the escalation is off.
    if (g.OpptrappingAktiv) {
        g.OpptrappingII = LesStrengKlokkeslett(OTrappII_Edit);
        g.OpptrappingIII = LesStrengKlokkeslett(OTrappIII_Edit);
    }
}

// Checks, reads, saves and closes, in that order. True means that the group is saved and the
// dialog accepted; at false the dialog stays open with the user's entries in place.
bool TAvtale::Button1Click()
{
    // OK is disabled for a viewer, but this method can also be called without the button.
    if (m_viser)
        return false;
    // Tested before anything is read, so a refusal here changes neither the copy nor the files.
    if (Vaktordning1->aktiv() && Vaktordning2->aktiv()) {
        Lydsignal::aktivt().pip();
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil. Kun en vaktordning kan være aktiv om gangen!"));
        return false;
    }
    // Takes up limits that are still being typed: editingFinished has not come if OK is triggered
    // without the field losing focus.
    SpinEdit4Exit();
    // Every entry is read into a fresh copy of the stored group first: an entry that cannot be
    // read leaves the group and its files as they were.
    std::unique_ptr<List> ny = InitGruppe(m_kopi->GruppeNr, m_kopi->Variant);
    LesGruppe(*ny);
    // These three were changed directly in m_kopi and are not read by lesInn, so without the
    // copying they would fall back to the stored values. It must come before lesInn, which finds
    // the flexitime mode from the maximum.
    ny->MaxFleksOverfoering = m_kopi->MaxFleksOverfoering;
    ny->MinFleksOverfoering = m_kopi->MinFleksOverfoering;
    ny->MinTimerFoerPaalagtOvertid = m_kopi->MinTimerFoerPaalagtOvertid;
    try {
        lesInn(*ny);
    } catch (const Ugyldigfelt& feil) {
        // Climbs from the field through its parents until one of them is a page of the tab widget;
        // indexOf gives -1 for the others. A supplement time goes from field to group box to page,
        // index 4, which is then brought forward. An error without a field skips the loop.
        for (QWidget* w = feil.felt; w; w = w->parentWidget()) {
            const int side = sider->indexOf(w);
            if (side >= 0) {
                sider->setCurrentIndex(side);
                break;
            }
        }
        // The message comes before setFocus, so that the cursor ends up in the faulty field when
        // the message is closed.
        Brukergrensesnitt::aktivt().melding(feil.melding);
        if (feil.felt)
            feil.felt->setFocus();
        return false;
    }
    try {
        LagreGruppe(*ny);
        // The group's flexitime file is removed for all modes but PerMaaned. It happens after the
        // save, so a save that throws leaves that file alone.
        if (HentFleksGrensemodus(*ny) != FleksGrensemodus::PerMaaned)
            SlettFleksitidFil(*ny);
    } catch (const TimelisteFeil& feil) {
        Brukergrensesnitt::aktivt().melding(feil.tekst());
        return false;
    }
    // From here on the save has succeeded, so a refused or failed attempt is never logged as a
    // change.
    GrupperEndret();
    const QByteArray bruker = InnloggetAnsatt ? TekstTilLagret(HentFulltNavn(*InnloggetAnsatt)) : QByteArray();
    SkrivLogg(bruker, AvtaleLoggTekst(ny->Navn));
    // The caller's object is read back from the files, so it matches what was stored; changes it
    // held unsaved are replaced.
    LesGruppe(*m_gruppe);
    accept();
    return true;
}
