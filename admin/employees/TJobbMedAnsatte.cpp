/*
 * Shows the employees in a sortable list beside pages with the chosen one's details, periods and
 * calendar, and saves what is edited there. m_rader holds the rows, and fyll rebuilds the list
 * from it. A change of selection ends in visValgtAnsatt, which fills the pages and clears
 * AnsattEndret. Typing sets that flag, and Lagre then changes the selected employee or, with
 * nobody selected, makes a new one. The rows carry raw pointers to employees and periods. Opening
 * and adding periods goes through the callback given to settTilknytning, and deletions are asked
 * for by signal.
 */
#include "admin/employees/TJobbMedAnsatte.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/employees/Ansattfeltkontroll.h"
#include "admin/employees/Periodetekster.h"
#include "admin/employees/Soekeregler.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Klokke.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/NyAnsattRegistrering.h"
#include "windows/common/Lesefelt.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"

namespace {

// The employee's address lies under this role in column 0 of his row. fyll writes it and
// ansattIRad reads it back, so both must agree on the role, the column and the integer type.
constexpr int AnsattRolle = Qt::UserRole;

QLineEdit* lagFelt(QWidget* eier, const char* navn, int maks, const QString& hint = {})
{
    auto* felt = new QLineEdit(eier);
    felt->setObjectName(QLatin1String(navn));
    felt->setMaxLength(maks);
    felt->setToolTip(hint);
    return felt;
}

QComboBox* lagListefelt(QWidget* eier, const char* navn, int maks)
{
    auto* felt = new QComboBox(eier);
    felt->setObjectName(QLatin1String(navn));
    felt->setEditable(true);
    // Enter in an editable box would otherwise add the typed text to the choices, which are to
    // hold just what the lookups of departments and sections give.
    felt->setInsertPolicy(QComboBox::NoInsert);
    // The line edit exists only once the box has been made editable, so the length limit has to
    // come after setEditable.
    felt->lineEdit()->setMaxLength(maks);
    return felt;
}

QTreeWidget* lagPeriodeliste(QWidget* eier, const char* navn, const QStringList& kolonner)
{
    auto* liste = new QTreeWidget(eier);
    liste->setObjectName(QLatin1String(navn));
    liste->setHeaderLabels(kolonner);
    liste->setRootIsDecorated(false);
    liste->setAllColumnsShowFocus(true);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return liste;
}

// The periods come by non-const reference because each row keeps the address of the caller's own
// list node; a copy of the list would leave the rows pointing at nothing. Without a name lookup
// the group name is empty, and PeriodeTekster then shows its text for a missing group.
void fyllPeriodeliste(QTreeWidget* liste, Gruppeliste& perioder, const std::function<QString(int)>& gruppenavn)
{
    liste->clear();
    for (Gruppe& p : perioder) {
        auto* element = new QTreeWidgetItem(PeriodeTekster(p, gruppenavn ? gruppenavn(p.GruppeNr) : QString()));
        // The list's nodes stay put while the employee lives, so the row may point at its period.
        element->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&p)));
        liste->addTopLevelItem(element);
    }
}

void leggTil(QFormLayout* skjema, const QString& ledetekst, QWidget* felt)
{
    // The layout must already sit on a widget, as that widget becomes the label's parent. The
    // buddy lets the label's shortcut letter move the focus to the field.
    auto* etikett = new QLabel(ledetekst, skjema->parentWidget());
    etikett->setBuddy(felt);
    skjema->addRow(etikett, felt);
}

} // namespace

TJobbMedAnsatte::TJobbMedAnsatte(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("JobbMedAnsatte"));
    setWindowTitle(QStringLiteral("Ansatte"));
    auto* rad = new QHBoxLayout(this);
    rad->setContentsMargins(2, 2, 2, 2);
    m_listView1 = new QTreeWidget(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setColumnCount(AntallAnsattKolonner);
    m_listView1->setHeaderLabels(
        {QStringLiteral("Navn"), QStringLiteral("Avdeling"), QStringLiteral("Lønnsnr"), QStringLiteral("Tilgang")});
    m_listView1->setRootIsDecorated(false);
    m_listView1->setUniformRowHeights(true);
    m_listView1->setAllColumnsShowFocus(true);
    m_listView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView1->header()->setSectionsClickable(true);
    m_listView1->header()->setSortIndicatorShown(true);
    // Key presses reach the tree itself, while mouse and drag events go to its viewport; the
    // viewport gets the same filter further down.
    m_listView1->installEventFilter(this);
    const QScreen* skjerm = QApplication::primaryScreen();
    // A screen 1024 pixels wide or more gives the list a minimum width and a wider department
    // column; at 1023 both are left alone so that the pages get the room. There may be no screen
    // at all, hence the null check.
    if (skjerm && skjerm->geometry().width() > 1023) {
        m_listView1->setMinimumWidth(400);
        m_listView1->setColumnWidth(1, 135);
    }
    m_listView1->setColumnWidth(0, 170);
    rad->addWidget(m_listView1, 1);

    m_sider = new QTabWidget(this);
    m_sider->setObjectName(QStringLiteral("Sider"));
    auto* info = new QWidget(m_sider);
    auto* infoSkjema = new QFormLayout(info);
    m_fornavn = lagFelt(info, "Fornavn", MaksNavn);
    m_etternavn = lagFelt(info, "Etternavn", MaksNavn);
    m_avdeling = lagListefelt(info, "Avdeling", MaksAvdelingOgSeksjon);
    m_seksjon = lagListefelt(info, "Seksjon", MaksAvdelingOgSeksjon);
    m_kode = lagFelt(info, "Kode", MaksKode, QStringLiteral("Pin kode tastatur eller strekkode"));
    m_kode->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*" whatever the style
    m_kjoenn = new QComboBox(info);
    m_kjoenn->setObjectName(QStringLiteral("Kjoenn"));
    // The blank entry at index 0 stands for no answer, and BlankSkjerm goes back to it by index,
    // so it has to stay first.
    m_kjoenn->addItems({QString(), QStringLiteral("K"), QStringLiteral("M")});
    m_kjoenn->setToolTip(QStringLiteral("K=Kvinne M=Mann"));
    m_eksternId = lagFelt(info, "IdKort", MaksEksternId,
                          QStringLiteral("Identitet på RFID, magnetkort eller AD brukerident (domene\\uid)"));
    leggTil(infoSkjema, QStringLiteral("F&ornavn:"), m_fornavn);
    leggTil(infoSkjema, QStringLiteral("&Etternavn:"), m_etternavn);
    leggTil(infoSkjema, QStringLiteral("Av&deling:"), m_avdeling);
    leggTil(infoSkjema, QStringLiteral("&Seksjon:"), m_seksjon);
    leggTil(infoSkjema, QStringLiteral("&Kode:"), m_kode);
    leggTil(infoSkjema, QStringLiteral("Kj&ønn:"), m_kjoenn);
    leggTil(infoSkjema, QStringLiteral("&ID-kort/AD:"), m_eksternId);
    m_inaktiv = new QLabel(QStringLiteral(" Ansatt inaktiv "), info);
    m_inaktiv->setObjectName(QStringLiteral("AnsattInaktiv"));
    // It stands out on the greyed pages of an inactive employee.
    m_inaktiv->setStyleSheet(QStringLiteral("QLabel { color: white; background: #b00000; font-weight: bold; }"));
    m_inaktiv->setVisible(false);
    infoSkjema->addRow(m_inaktiv);
    m_sider->addTab(info, QStringLiteral("Ansattinformasjon"));

    auto* loenn = new QWidget(m_sider);
    auto* loennSkjema = new QFormLayout(loenn);
    m_lonnsnr = lagFelt(loenn, "Lonnsnr", MaksLoennsfelt);
    m_kostnadssted = lagFelt(loenn, "Kostnadssted", MaksLoennsfelt);
    m_prosjekt = lagFelt(loenn, "Prosjekt", MaksLoennsfelt);
    leggTil(loennSkjema, QStringLiteral("&Lønnsnr:"), m_lonnsnr);
    leggTil(loennSkjema, QStringLiteral("&Kostnadssted:"), m_kostnadssted);
    leggTil(loennSkjema, QStringLiteral("&Prosjekt:"), m_prosjekt);
    m_sider->addTab(loenn, QStringLiteral("Lønnsinformasjon"));

    const QStringList arbeidstidKolonner{QStringLiteral("Fra dato"), QStringLiteral("Til dato"),
                                         QStringLiteral("Arbeidstidgruppe"), QStringLiteral("Turnus start")};
    auto* arbeidstid = new QWidget(m_sider);
    auto* arbeidstidKolonne = new QVBoxLayout(arbeidstid);
    m_hovedarbeidstid = lagPeriodeliste(arbeidstid, "ListViewHovedarbeidstid", arbeidstidKolonner);
    m_tidsavgrenset = lagPeriodeliste(arbeidstid, "ListViewTidsavgrenset", arbeidstidKolonner);
    auto* hovedEtikett = new QLabel(QStringLiteral("&Hovedarbeidstid"), arbeidstid);
    hovedEtikett->setBuddy(m_hovedarbeidstid);
    auto* tidsavgrensetEtikett = new QLabel(QStringLiteral("&Tidsavgrenset arbeidstid"), arbeidstid);
    tidsavgrensetEtikett->setBuddy(m_tidsavgrenset);
    arbeidstidKolonne->addWidget(hovedEtikett);
    arbeidstidKolonne->addWidget(m_hovedarbeidstid);
    arbeidstidKolonne->addWidget(tidsavgrensetEtikett);
    arbeidstidKolonne->addWidget(m_tidsavgrenset);
    m_sider->addTab(arbeidstid, QStringLiteral("Arbeidstid"));

    auto* syk = new QWidget(m_sider);
    auto* sykKolonne = new QVBoxLayout(syk);
    m_sykemeldinger = lagPeriodeliste(syk, "ListViewSykemeldinger",
                                      {QStringLiteral("Fra dato"), QStringLiteral("Til dato"),
                                       QStringLiteral("Sykemeldt prosent"), QStringLiteral("Arbeidstidgruppe")});
    sykKolonne->addWidget(m_sykemeldinger);
    m_sider->addTab(syk, QStringLiteral("Sykemeldinger"));

    m_kalenderside = new QWidget(m_sider);
    m_kalenderside->setObjectName(QStringLiteral("Kalenderside"));
    auto* kalenderRad = new QHBoxLayout(m_kalenderside);
    auto* kalenderKolonne = new QVBoxLayout;
    m_kalender = new QCalendarWidget(m_kalenderside);
    m_kalender->setObjectName(QStringLiteral("Kalender"));
    m_kalender->setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    m_kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_kalender->setFirstDayOfWeek(Qt::Monday);
    kalenderKolonne->addWidget(m_kalender);
    m_oppfrisk = new QPushButton(QStringLiteral("Oppfrisk kalender mht arb/fridager"), m_kalenderside);
    m_oppfrisk->setObjectName(QStringLiteral("OppfriskKalender"));
    kalenderKolonne->addWidget(m_oppfrisk);
    kalenderKolonne->addStretch();
    kalenderRad->addLayout(kalenderKolonne);
    auto* dag = new QVBoxLayout;
    // The label is added to the column as it is made, so the order of the calls is the order on
    // screen. That is why heading 2, the rotation week, stands above heading 1, the date.
    const auto etikett = [this, dag](const char* navn) {
        auto* l = new QLabel(m_kalenderside);
        l->setObjectName(QLatin1String(navn));
        dag->addWidget(l);
        return l;
    };
    m_dagTittel = etikett("DagTittel");
    QFont stor = m_dagTittel->font();
    stor.setPointSize(16);
    m_dagTittel->setFont(stor);
    m_dagOverskrift2 = etikett("DagOverskrift2");
    m_dagOverskrift1 = etikett("DagOverskrift1");
    m_dagOrdinaer = new QListWidget(m_kalenderside);
    m_dagOrdinaer->setObjectName(QStringLiteral("DagOrdinaer"));
    dag->addWidget(m_dagOrdinaer);
    m_paalagtOverskrift = etikett("PaalagtOverskrift");
    m_paalagtOverskrift->setText(QStringLiteral("Pålagt overtid"));
    m_dagPaalagt = new QListWidget(m_kalenderside);
    m_dagPaalagt->setObjectName(QStringLiteral("DagPaalagt"));
    dag->addWidget(m_dagPaalagt);
    m_dagOverskrift3 = etikett("DagOverskrift3");
    m_overtid = new QGroupBox(QStringLiteral("Overtid"), m_kalenderside);
    auto* satser = new QVBoxLayout(m_overtid);
    QFont fast(QStringLiteral("monospace"));
    fast.setStyleHint(QFont::TypeWriter);
    for (std::size_t k = 0; k < m_satser.size(); ++k) {
        m_satser[k] = new QLabel(m_overtid);
        m_satser[k]->setObjectName(QStringLiteral("Sats%1").arg(k + 1));
        m_satser[k]->setFont(fast); // the rate lines line up on their colons
        satser->addWidget(m_satser[k]);
    }
    dag->addWidget(m_overtid);
    m_dagMerknad = new QPlainTextEdit(m_kalenderside);
    m_dagMerknad->setObjectName(QStringLiteral("DagMerknad"));
    SettLesefelt(m_dagMerknad, true);
    m_dagMerknad->setMaximumHeight(60);
    m_dagMerknad->setVisible(false);
    dag->addWidget(m_dagMerknad);
    dag->addStretch();
    kalenderRad->addLayout(dag, 1);
    m_sider->addTab(m_kalenderside, QStringLiteral("Kalender"));
    // Connected after the last addTab: adding the first page already changes the current tab, and
    // oppdaterKalender needs the calendar to be there. Later on, turning to the calendar page is
    // what works out its bold days.
    connect(m_sider, &QTabWidget::currentChanged, this, [this] { oppdaterKalender(); });
    connect(m_kalender, &QCalendarWidget::selectionChanged, this, [this] {
        UtfoerOperasjon([this] { Vis_DagenEtterkalenderklikk(valgtAnsatt(), m_kalender->selectedDate()); });
    });
    connect(m_oppfrisk, &QPushButton::clicked, this, [this] { UtfoerOperasjon([this] { OppfriskKalender(); }); });
    // Paging from month to month sends this signal too. The bold days cover whole years, so they
    // are worked out again only when the year shown is another than the one they were made for.
    connect(m_kalender, &QCalendarWidget::currentPageChanged, this, [this](int aar, int) {
        if (aar != m_kalenderAar)
            oppdaterKalender();
    });
    // Every page's tab stays in sight: the list beside gives way before a tab is cut.
    m_sider->tabBar()->setUsesScrollButtons(false);
    m_sider->setElideMode(Qt::ElideNone);
    rad->addWidget(m_sider, 1);
    settKodeSkjult(true);

    auto* kodevisning = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_K), this);
    // The shortcut works only while the focus is in this widget or one of its children.
    kodevisning->setContext(Qt::WidgetWithChildrenShortcut);
    connect(kodevisning, &QShortcut::activated, this, &TJobbMedAnsatte::VekslKodevisning);
    connect(m_listView1->header(), &QHeaderView::sectionClicked, this, &TJobbMedAnsatte::KolonneKlikk);
    // The list's own selection signal is passed on as valgEndret, the signal that fyll and
    // velgAnsatte send themselves while they hold the list's signals back. The pages therefore
    // follow by one path, however the selection came about.
    connect(m_listView1, &QTreeWidget::itemSelectionChanged, this, &TJobbMedAnsatte::valgEndret);
    connect(this, &TJobbMedAnsatte::valgEndret, this, &TJobbMedAnsatte::visValgtAnsatt);
    // textEdited, like activated below, is sent for what the user does and not for setText or
    // setCurrentText. Filling the fields from the register therefore does not mark the employee as
    // changed.
    for (QLineEdit* felt : {m_fornavn, m_etternavn, m_kode, m_eksternId, m_lonnsnr, m_kostnadssted, m_prosjekt,
                            m_avdeling->lineEdit(), m_seksjon->lineEdit()})
        connect(felt, &QLineEdit::textEdited, this, &TJobbMedAnsatte::feltEndret);
    connect(m_kjoenn, &QComboBox::activated, this, &TJobbMedAnsatte::feltEndret);
    // Departments are stored in capitals and sections in small letters, as the clock shows them.
    connect(m_avdeling->lineEdit(), &QLineEdit::textEdited, this,
            [this] { tvingStoerrelse(m_avdeling->lineEdit(), true); });
    connect(m_seksjon->lineEdit(), &QLineEdit::textEdited, this,
            [this] { tvingStoerrelse(m_seksjon->lineEdit(), false); });
    // The focus may arrive at the box or at the line edit inside it, so both are watched; the
    // filter treats the two alike.
    for (QWidget* w : {static_cast<QWidget*>(m_avdeling), static_cast<QWidget*>(m_avdeling->lineEdit()),
                       static_cast<QWidget*>(m_seksjon), static_cast<QWidget*>(m_seksjon->lineEdit())})
        w->installEventFilter(this);

    byggPeriodemeny(m_hovedarbeidstid, QStringLiteral("&Ny..."), true);
    byggPeriodemeny(m_tidsavgrenset, QStringLiteral("Ny..."), true);
    byggPeriodemeny(m_sykemeldinger, QStringLiteral("&Ny"), false);
    for (QTreeWidget* liste : {m_hovedarbeidstid, m_tidsavgrenset, m_sykemeldinger}) {
        liste->installEventFilter(this);
        liste->viewport()->installEventFilter(this);
        connect(liste, &QTreeWidget::itemDoubleClicked, this,
                [this, liste] { UtfoerOperasjon([this, liste] { AapnePeriode(liste); }); });
    }
    // Employees are dragged onto groups and members in the group window.
    m_listView1->setDragEnabled(true);
    // The view takes no drops of its own. Groups dropped on the viewport are dealt with in slipp,
    // after settTilknytning has opened the viewport for them.
    m_listView1->setDragDropMode(QAbstractItemView::DragOnly);
    m_listView1->viewport()->installEventFilter(this);
    // This signal covers the whole application; fokusEndret sorts out the moves that leave the
    // pages for something else in this window.
    connect(qApp, &QApplication::focusChanged, this, &TJobbMedAnsatte::fokusEndret);
}

TJobbMedAnsatte::~TJobbMedAnsatte()
{
    // The base class deletes the child widgets, which can move the focus when the members of this
    // class are already gone. QObject would break the connection by itself only after that.
    disconnect(qApp, &QApplication::focusChanged, this, &TJobbMedAnsatte::fokusEndret);
}

// Builds the context menu of one period list. The menu is a child of the list and goes with it;
// the pair kept in m_periodemenyer is what periodemeny looks up. Without gaaTil the menu has no
// "&Gå til", and gaa stays null for the check made when the menu opens.
void TJobbMedAnsatte::byggPeriodemeny(QTreeWidget* liste, const QString& nyTekst, bool gaaTil)
{
    auto* meny = new QMenu(liste);
    meny->setObjectName(liste->objectName() + QStringLiteral("Meny"));
    QAction* aapne = meny->addAction(QStringLiteral("Å&pne"));
    aapne->setObjectName(QStringLiteral("PeriodeAapne"));
    connect(aapne, &QAction::triggered, this,
            [this, liste] { UtfoerOperasjon([this, liste] { AapnePeriode(liste); }); });
    QAction* ny = meny->addAction(nyTekst);
    ny->setObjectName(QStringLiteral("PeriodeNy"));
    connect(ny, &QAction::triggered, this, [this, liste] { UtfoerOperasjon([this, liste] { NyPeriode(liste); }); });
    QAction* slett = meny->addAction(QStringLiteral("&Slett"));
    slett->setObjectName(QStringLiteral("PeriodeSlett"));
    // The menu only asks for the deletion, by the same signal as the Delete key.
    connect(slett, &QAction::triggered, this, [this] { emit slettOensket(); });
    QAction* gaa = nullptr;
    if (gaaTil) {
        gaa = meny->addAction(QStringLiteral("&Gå til"));
        gaa->setObjectName(QStringLiteral("PeriodeGaaTil"));
        connect(gaa, &QAction::triggered, this,
                [this, liste] { UtfoerOperasjon([this, liste] { Gaatil(valgtPeriode(liste)); }); });
    }
    // The choices are set each time the menu opens, as selection and callback may have changed
    // since. A new period needs just an employee, opening needs a selected row too, and the jump
    // to the group needs the current row to be selected, because that is the row valgtPeriode
    // reads.
    connect(meny, &QMenu::aboutToShow, this, [this, liste, aapne, ny, slett, gaa] {
        const bool valgt = !liste->selectedItems().isEmpty();
        const bool ansatt = valgtAnsatt() != nullptr;
        aapne->setEnabled(valgt && harTilknytning());
        ny->setEnabled(ansatt && harTilknytning());
        slett->setEnabled(valgt);
        if (gaa)
            gaa->setEnabled(liste->currentItem() && liste->currentItem()->isSelected());
    });
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position is counted from the viewport's corner, not the list's, so the viewport has to
    // translate it; with the list the menu would be off by the height of the header.
    connect(liste, &QWidget::customContextMenuRequested, this,
            [liste, meny](const QPoint& pos) { meny->exec(liste->viewport()->mapToGlobal(pos)); });
    m_periodemenyer.emplace_back(liste, meny);
}

QMenu* TJobbMedAnsatte::periodemeny(QTreeWidget* liste) const
{
    for (const auto& [l, meny] : m_periodemenyer) {
        if (l == liste)
            return meny;
    }
    return nullptr;
}

void TJobbMedAnsatte::settTilknytning(Tilknytning tilknytning)
{
    // The callback is stored first, since harTilknytning below depends on it. Without one, nothing
    // can be dropped. The sick-leave list is left out on purpose of the three targets: slipp has
    // no case for it.
    m_tilknytning = std::move(tilknytning);
    for (QWidget* maal : {m_listView1->viewport(), m_hovedarbeidstid->viewport(), m_tidsavgrenset->viewport()})
        maal->setAcceptDrops(harTilknytning());
}

void TJobbMedAnsatte::AapnePeriode(QTreeWidget* liste)
{
    if (!m_tilknytning || !valgtAnsatt() || !liste || liste->selectedItems().isEmpty())
        return;
    // The first number tells which list is meant: 11 sick leave, 12 time-limited working time, 1
    // main working time. The second is 2 for opening and 3, in NyPeriode, for a new period.
    m_tilknytning(liste == m_sykemeldinger ? 11 : liste == m_tidsavgrenset ? 12 : 1, 2);
}

void TJobbMedAnsatte::NyPeriode(QTreeWidget* liste)
{
    if (!m_tilknytning || !valgtAnsatt())
        return;
    m_tilknytning(liste == m_sykemeldinger ? 11 : liste == m_tidsavgrenset ? 12 : 1, 3);
}

GruppePtr TJobbMedAnsatte::valgtPeriode(QTreeWidget* liste) const
{
    const QTreeWidgetItem* rad = liste ? liste->currentItem() : nullptr;
    // The current row stays current when its selection is taken away, for example by Ctrl and a
    // click, so it counts only while it is also selected. The pointer returned belongs to the
    // employee's list and is good no longer than the period itself.
    if (!rad || !rad->isSelected())
        return nullptr;
    return reinterpret_cast<GruppePtr>(rad->data(0, Qt::UserRole).value<quintptr>());
}

void TJobbMedAnsatte::Gaatil(const Gruppe* periode)
{
    // Number 0 means that the period has no group, and then there is nowhere to go.
    if (periode && periode->GruppeNr != 0)
        emit gaaTilGruppe(periode->GruppeNr);
}

QTreeWidget* TJobbMedAnsatte::periodelisteMedFokus() const
{
    for (QTreeWidget* liste : {m_hovedarbeidstid, m_tidsavgrenset, m_sykemeldinger}) {
        if (liste->hasFocus())
            return liste;
    }
    return nullptr;
}

void TJobbMedAnsatte::tvingStoerrelse(QLineEdit* felt, bool store)
{
    const QString tekst = store ? felt->text().toUpper() : felt->text().toLower();
    // Text that already has the right case is left alone. Otherwise setText would put the cursor
    // at the end, so its place is kept: a letter typed in the middle of "SALG" leaves the cursor
    // behind that letter. setText does not send textEdited, so the handler does not call itself.
    if (tekst == felt->text())
        return;
    const int markoer = felt->cursorPosition();
    felt->setText(tekst);
    felt->setCursorPosition(markoer);
}

void TJobbMedAnsatte::Vis_DagenEtterkalenderklikk(AnsattPtr ansatt, const QDate& dato)
{
    // With no employee, an inactive one or an invalid date, a default Dagpanel is shown: enabled,
    // but with empty texts and lists. The rest of the method then wipes what the former day left,
    // without a branch of its own.
    m_dagpanel = ansatt && ansatt->Inaktiv == 0 && dato.isValid() ? LagDagpanel(HentDagpanelgrunnlag(*ansatt, dato))
                                                                  : Dagpanel{};
    const Dagpanel& p = m_dagpanel;
    // The title, the date heading and the note are not in this list, so they stay readable at full
    // sick leave, when the plan itself is greyed.
    for (QWidget* w : {static_cast<QWidget*>(m_dagOrdinaer), static_cast<QWidget*>(m_dagPaalagt),
                       static_cast<QWidget*>(m_paalagtOverskrift), static_cast<QWidget*>(m_dagOverskrift2),
                       static_cast<QWidget*>(m_dagOverskrift3), static_cast<QWidget*>(m_overtid)})
        w->setEnabled(p.aktivert);
    m_dagTittel->setText(p.tittel);
    m_dagOverskrift1->setText(p.overskrift1);
    m_dagOverskrift2->setText(p.overskrift2);
    m_dagOverskrift3->setText(p.overskrift3);
    m_dagOrdinaer->clear();
    m_dagOrdinaer->addItems(p.ordinaer);
    m_dagPaalagt->clear();
    m_dagPaalagt->addItems(p.paalagt);
    // A day without a plan has no rate lines; value() then gives an empty text where an index
    // would run past the end.
    for (std::size_t k = 0; k < m_satser.size(); ++k)
        m_satser[k]->setText(p.satslinjer.value(static_cast<qsizetype>(k)));
    m_dagMerknad->setPlainText(p.merknad);
    m_dagMerknad->setVisible(!p.merknad.isEmpty());
}

void TJobbMedAnsatte::OppfriskKalender()
{
    // The check comes before the group cache is touched and the signal is sent, so a refusal
    // leaves both the edits and the calendar as they were.
    if (AnsattEndret) {
        PipOgMeld(QStringLiteral("Feil. Ansatt er endret. Du må lagre endringenen før du kan oppfriske kalender."));
        return;
    }
    // Another workstation may have changed the groups' special days since they were loaded.
    TomGruppeHurtigbufferVedEndring();
    emit oppfriskOensket();
}

void TJobbMedAnsatte::feltEndret()
{
    // A change that arrives while the employee list has the focus is not typing in a field and
    // does not count as an edit.
    if (m_listView1->hasFocus())
        return;
    AnsattEndret = true;
    emit endringEndret(true);
}

int TJobbMedAnsatte::FelterOK()
{
    return FelterOK(detaljer());
}

// Gives 0 when the fields can be saved, else the number that AnsattRegistreringsfeilTekst words.
// It judges the texts handed in rather than the screen, so LagreNyAnsatt can repeat the check
// after the form has been emptied. For a new employee valgt is null, and then a hit on anyone is a
// clash.
int TJobbMedAnsatte::FelterOK(const AnsattDetaljer& f)
{
    const AnsattPtr valgt = valgtAnsatt();
    AnsattFelter kontroll;
    kontroll.etternavn = f.etternavn;
    kontroll.kode = f.kode;
    kontroll.avdeling = f.avdeling;
    kontroll.seksjon = f.seksjon;
    AnsattPtr funnet = nullptr;
    // An empty code is reported as taken, so it is refused by the same flag. A hit on the selected
    // employee himself is no clash; he may keep his code.
    kontroll.kodeFinnes =
        f.kode.trimmed().isEmpty() || (FinnAnsattMedKode(f.kode.trimmed(), funnet, QString(), true) && funnet != valgt);
    const QString navn = f.fornavn.trimmed() + QLatin1Char(' ') + f.etternavn.trimmed();
    // Two employees who already share a name can still be edited. With two called "Ola Nordmann",
    // changing the department of one passes, because the one found has the same stored name as the
    // one selected; renaming "Kari Nordmann" to "Ola Nordmann" is refused. The stored names are
    // compared in capitals.
    kontroll.navnFinnes = FinnAnsattMedNavn(navn, funnet, QString()) && funnet != valgt &&
                          (!valgt || StoreBokstaver(HentFulltNavn(*funnet)) != StoreBokstaver(HentFulltNavn(*valgt)));
    return AnsattFeltfeil(kontroll);
}

void TJobbMedAnsatte::VisAnsattRegistreringsfeil(int feilNr)
{
    PipOgMeld(AnsattRegistreringsfeilTekst(feilNr));
}

// False covers both a refusal and having nothing to save, so a false result does not by itself
// mean that a message was shown.
bool TJobbMedAnsatte::LagreEndretAnsatt()
{
    const AnsattPtr valgt = valgtAnsatt();
    if (!valgt || !AnsattEndret)
        return false;
    const AnsattDetaljer f = detaljer();
    const int feil = FelterOK();
    if (feil != 0) {
        VisAnsattRegistreringsfeil(feil);
        return false;
    }
    // The edits go into a copy, so a protected code can be put back before the register's own
    // employee is overwritten. Until then a return would leave him as he was.
    Ansatt endret = *valgt;
    FelterInniAnsatt(f, endret);
    if (!KanEndreBeskyttedeFelter(*valgt, InnloggetAnsatt))
        endret.Kode = valgt->Kode; // the field is read-only, but the rule holds whatever the screen did
    *valgt = std::move(endret);
    // The texts of his row are replaced where it stands. The list is neither filled nor sorted
    // again, so the selection holds, though a new name may stand out of order until the next sort.
    AnsattInniItem(valgt);
    return LagreAnsatt(*valgt, false);
}

bool TJobbMedAnsatte::LagreNyAnsatt()
{
    // A new employee can be saved only with nobody selected, something typed and someone logged
    // on, as the name of the one logged on follows the registration.
    if (valgtAnsatt() || !AnsattEndret || !InnloggetAnsatt)
        return false;
    const int feil = FelterOK();
    if (feil != 0) {
        VisAnsattRegistreringsfeil(feil);
        return false;
    }
    // Taken from the screen before anything is saved. The check below and the refill after a
    // refusal both work on this copy.
    const AnsattDetaljer typet = detaljer();
    // Copied out of what NyAnsatt gives, so the typed values go into a separate employee.
    Ansatt ny = *NyAnsatt();
    FelterInniAnsatt(typet, ny);
    // The code and the name are checked again on the register as another administrator may have
    // left it; reading it afresh empties the form, so what was typed is checked and put back.
    if (LagreAnsatt(ny, true, [this, typet] {
            // The answer has to be a text: empty lets the registration go on, anything else is the
            // reason for refusing.
            const int feil = FelterOK(typet);
            return feil == 0 ? QString() : AnsattRegistreringsfeilTekst(feil);
        }))
        return true;
    // A refusal may have reloaded the list, which blanks the fields and clears the flag. The texts
    // go back first and the flag is raised after them, so that the administrator can correct them
    // and try again.
    visDetaljer(typet);
    AnsattEndret = true;
    emit endringEndret(true);
    return false;
}

// An existing employee has just his record written. A new one is handed over as a separate copy,
// and from then on utfall.ansatt is the employee to use, not EndretAP. When saving succeeds the
// edit flag is cleared; on a refusal the return comes before that.
bool TJobbMedAnsatte::LagreAnsatt(Ansatt& EndretAP, bool Ny, const NyAnsattKontroll& kontroll)
{
    if (!Ny) {
        LagreAnsattRecord(EndretAP, 0);
    } else {
        const NyAnsattUtfall utfall = LeggTilNyAnsatt(std::make_unique<Ansatt>(EndretAP), m_registerleser,
                                                      TekstTilLagret(HentNavn(InnloggetAnsatt)), kontroll);
        if (!utfall.ansatt) {
            // Refused after the register was read afresh: the list shows the register as it now is.
            if (utfall.avvist)
                lesinndataAnsatte();
            PipOgMeld(utfall.feil);
            return false;
        }
        // The list is built again first, because velgAnsatte can only select employees who have a
        // row. Selecting him also shows him on the pages.
        lesinndataAnsatte();
        velgAnsatte({utfall.ansatt});
    }
    AnsattEndret = false;
    emit endringEndret(false);
    return true;
}

bool TJobbMedAnsatte::Lagre()
{
    return valgtAnsatt() ? LagreEndretAnsatt() : LagreNyAnsatt();
}

// True means that the edits are settled, either dropped or saved; false means that saving failed
// and they are still on screen. fokusEndret uses this to decide whether the focus may leave.
bool TJobbMedAnsatte::SpoerOmLagring()
{
    const AnsattPtr valgt = valgtAnsatt();
    const QString tittel = valgt ? HentFulltNavn(*valgt) : QStringLiteral("Ny ansatt registrert");
    if (!Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du lagre endringer?"), tittel, true)) {
        // The next press in the employee list must not start a drag. eventFilter reads this flag
        // at that press and clears it, so it holds for one press.
        NoDrag = true;
        // No means the edits are dropped: the fields show what is stored again.
        if (valgt)
            visAnsatt(*valgt);
        else
            BlankSkjerm();
        AnsattEndret = false;
        emit endringEndret(false);
        return true;
    }
    return Lagre();
}

void TJobbMedAnsatte::fokusEndret(QWidget* gammel, QWidget* ny)
{
    // The question comes only when the focus goes from a field on the pages to something outside
    // them in the same window. A move between fields, to another window or at program end asks
    // nothing. m_spoer stops the focus changes caused by the question itself from asking once
    // more.
    if (m_spoer || !AnsattEndret || ProgramAvsluttes || !gammel || !ny || !m_sider->isAncestorOf(gammel) ||
        m_sider->isAncestorOf(ny) || ny->window() != window())
        return;
    m_spoer = true;
    // Starts as true, so the focus is held back only by a definite failure to save.
    bool lagret = true;
    UtfoerOperasjon([this, &lagret] { lagret = SpoerOmLagring(); });
    m_spoer = false;
    if (lagret)
        return;
    // The edits could not be saved: they stay on screen, and the press that took the focus away
    // (a click on another employee would show him instead) goes no further.
    m_forkastTrykk = true;
    // With no delay the timer fires when control is back in the event loop, and until then
    // eventFilter swallows mouse presses. The field is held by a QPointer, as it may have been
    // deleted in the meantime.
    QTimer::singleShot(0, this, [this, gammel = QPointer<QWidget>(gammel)] {
        m_forkastTrykk = false;
        if (gammel)
            gammel->setFocus();
    });
}

// Returns true only when the state was changed and written. Asking for the state he already has
// gives false without a message, so the brackets are not added twice and the count of inactive
// employees stays right.
bool TJobbMedAnsatte::SettInaktiv(AnsattPtr ansatt, bool inaktiv)
{
    if (!ansatt || (ansatt->Inaktiv != 0) == inaktiv)
        return false;
    if (inaktiv && ansatt == InnloggetAnsatt) {
        PipOgMeld(QStringLiteral("Feil: Du kan ikke sette deg selv inaktiv!"));
        return false;
    }
    if (!KanEndreBeskyttedeFelter(*ansatt, InnloggetAnsatt)) {
        PipOgMeld(BeskyttetAnsattTekst(*ansatt));
        return false;
    }
    if (inaktiv) {
        ansatt->Inaktiv = 1;
        // The names carry the state visibly: "Ola" becomes "[Ola]". The result is cut to MaksNavn,
        // so it never grows past the limit of the name fields.
        ansatt->Fornavn = ('[' + ansatt->Fornavn + ']').left(MaksNavn);
        ansatt->Etternavn = ('[' + ansatt->Etternavn + ']').left(MaksNavn);
        ++AntallInaktive;
    } else {
        ansatt->Inaktiv = 0;
        // Brackets are removed wherever they stand, not just as a pair at the ends, since a name
        // cut at MaksNavn may lack the closing one.
        for (QByteArray* navn : {&ansatt->Fornavn, &ansatt->Etternavn}) {
            navn->replace('[', QByteArray());
            navn->replace(']', QByteArray());
        }
        --AntallInaktive;
    }
    // The record is written before the list is built again. The rebuild makes new rows and leaves
    // nobody selected, so he is selected once more, which also redraws the pages with the new
    // state.
    LagreAnsattRecord(*ansatt, 0);
    AnsattEndret = false;
    emit endringEndret(false);
    lesinndataAnsatte();
    velgAnsatte({ansatt});
    return true;
}

// Deletes the selected periods of one of the three lists. False means that nothing was deleted: no
// employee, no row, a protected employee, an unknown list or a no to the question.
bool TJobbMedAnsatte::SlettPerioder(QTreeWidget* liste)
{
    const AnsattPtr ansatt = valgtAnsatt();
    const QList<QTreeWidgetItem*> valgte = liste ? liste->selectedItems() : QList<QTreeWidgetItem*>{};
    if (!ansatt || valgte.isEmpty())
        return false;
    if (!KanEndreBeskyttedeFelter(*ansatt, InnloggetAnsatt)) {
        PipOgMeld(BeskyttetAnsattTekst(*ansatt));
        return false;
    }
    // Chooses between the singular and the plural question; the empty selection has been turned
    // away above.
    const bool en = valgte.size() < 2;
    QString spoersmaal;
    if (liste == m_hovedarbeidstid)
        spoersmaal = en ? QStringLiteral("Vil du slette hovedarbeidstid?")
                        : QStringLiteral("Vil du slette merkede hovedarbeidstidsforhold?");
    else if (liste == m_tidsavgrenset)
        spoersmaal = en ? QStringLiteral("Vil du slette tidsavgrenset arbeidstid?")
                        : QStringLiteral("Vil du slette merkede \"tidsavgrenset arbeidstid\"?");
    else if (liste == m_sykemeldinger)
        spoersmaal = en ? QStringLiteral("Vil du slette denne sykemeldingen?")
                        : QStringLiteral("Vil du slette disse merkede sykemeldingene?");
    else
        return false;
    if (!Vindusgrensesnitt::spoerMedTittel(spoersmaal, QStringLiteral("AVSLUTTE MEDLEMSKAP"), true))
        return false;
    // The addresses are taken out of the rows now, as clear() deletes the rows and what they hold.
    std::vector<GruppePtr> perioder;
    for (const QTreeWidgetItem* element : valgte)
        perioder.push_back(reinterpret_cast<GruppePtr>(element->data(0, Qt::UserRole).value<quintptr>()));
    // The rows point into the lists being shortened: empty them before the first period goes.
    for (QTreeWidget* l : {m_hovedarbeidstid, m_tidsavgrenset, m_sykemeldinger})
        l->clear();
    // The record is written after each removal, so a stop halfway leaves the periods already
    // removed saved as such.
    for (const GruppePtr p : perioder) {
        TaUtGruppe(*ansatt, p);
        LagreAnsattRecord(*ansatt, 0);
    }
    // The lists were emptied above and have to be filled again from what is left.
    lesinndataGrupper();
    AnsattEndret = false;
    emit endringEndret(false);
    return true;
}

// The texts are changed in m_rader as well as in the visible row. With the visible row alone, the
// next sort would fill the list from m_rader and bring the old texts back.
void TJobbMedAnsatte::AnsattInniItem(AnsattPtr ansatt)
{
    const QStringList tekster = AnsattRadTekster(*ansatt);
    for (Ansattrad& r : m_rader) {
        if (r.ansatt == ansatt)
            r.tekster = tekster;
    }
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        if (ansattIRad(i) != ansatt)
            continue;
        for (int k = 0; k < AntallAnsattKolonner; ++k)
            m_listView1->topLevelItem(i)->setText(k, tekster.value(k));
    }
}

// Makes the pages ready for a new employee and undoes what the former one may have left: a
// read-only code field, disabled pages, a visible code, bold days.
void TJobbMedAnsatte::BlankSkjerm()
{
    for (QLineEdit* felt : {m_fornavn, m_etternavn, m_kode, m_eksternId, m_lonnsnr, m_kostnadssted, m_prosjekt}) {
        felt->clear();
        SettLesefelt(felt, false);
    }
    m_avdeling->setEditText(QString());
    m_seksjon->setEditText(QString());
    m_kjoenn->setCurrentIndex(0);
    m_inaktiv->setVisible(false);
    m_sider->setEnabled(true);
    m_hovedarbeidstid->clear();
    m_tidsavgrenset->clear();
    m_sykemeldinger->clear();
    // An invalid date makes Qt drop the formats of all dates. Year 0 below matches no year shown,
    // so the next paging works the bold days out again.
    m_kalender->setDateTextFormat(QDate(), QTextCharFormat());
    m_kalenderAar = 0;
    settKodeSkjult(true);
    const Ansatt* admin = InnloggetAnsatt;
    // Someone with system access gets both fields empty and free; the prefill is for the one who
    // has department access without it.
    if (admin && !HarTilgang(*admin, SystemansvarligTilgang) && HarTilgang(*admin, AvdelingsansvarligTilgang)) {
        // A department administrator only adds people to his own department.
        m_avdeling->setEditText(TekstFraLagret(admin->Avdeling));
        m_seksjon->setEditText(TekstFraLagret(admin->Seksjon));
    }
    SettAvdelingsfelter();
}

void TJobbMedAnsatte::SettAvdelingsfelter()
{
    const Ansatt* admin = InnloggetAnsatt;
    const bool fri = !admin || HarTilgang(*admin, SystemansvarligTilgang);
    m_avdeling->setEnabled(fri);
    // A department administrator without a section of his own may choose one; with one, he is held
    // to it. admin is not null when it is used here, as a null admin has already made fri true.
    m_seksjon->setEnabled(fri || admin->Seksjon.trimmed().isEmpty());
}

void TJobbMedAnsatte::visValgtAnsatt()
{
    // The signal is sent only when there were edits, so listeners hear of a real change. From here
    // on the pages belong to another selection, and the flag must not carry over to it.
    if (AnsattEndret)
        emit endringEndret(false);
    AnsattEndret = false;
    const AnsattPtr a = valgtAnsatt();
    if (!a) {
        BlankSkjerm();
        Vis_DagenEtterkalenderklikk(nullptr, QDate());
        emit statustekst(QString());
        return;
    }
    visAnsatt(*a);
    // The inactive state goes before the count: with three selected and the topmost inactive, the
    // status text tells of him and not of the number.
    if (a->Inaktiv != 0)
        emit statustekst(QStringLiteral("Ansatt inaktiv"));
    else if (antallValgte() > 1)
        emit statustekst(QStringLiteral("Antall ansatte valgt: ") + QString::number(antallValgte()));
    else
        emit statustekst(QString());
}

void TJobbMedAnsatte::visAnsatt(const Ansatt& ansatt)
{
    const AnsattDetaljer f = HentAnsattDetaljer(ansatt);
    QStringList avdelinger;
    HentAvdelinger(avdelinger);
    QStringList seksjoner;
    HentSeksjoner(f.avdeling, seksjoner);
    // Emptying and filling the boxes changes their current text and would send signals for changes
    // that nobody made.
    const QSignalBlocker b1(m_avdeling);
    const QSignalBlocker b2(m_seksjon);
    m_avdeling->clear();
    m_avdeling->addItems(avdelinger);
    m_seksjon->clear();
    m_seksjon->addItems(seksjoner);
    // Comes after the choices are filled in: adding to an empty box makes its first entry current,
    // which would otherwise stand there in place of the employee's own department and section.
    visDetaljer(f);
    settKodeSkjult(true);
    // The code can be typed only by one who may change this employee's protected fields;
    // LagreEndretAnsatt holds to the same rule when saving.
    SettLesefelt(m_kode, !KanEndreBeskyttedeFelter(ansatt, InnloggetAnsatt));
    const bool inaktiv = ansatt.Inaktiv != 0;
    m_inaktiv->setVisible(inaktiv);
    // The label that tells of the inactive state is on the first page, so that page is brought up
    // before the pages are disabled.
    if (inaktiv)
        m_sider->setCurrentIndex(0);
    m_sider->setEnabled(!inaktiv);
    lesinndataGrupper();
    m_kalenderAar = 0;
    if (!inaktiv) {
        // The calendar is set to today without its signals. The day panel is filled once, by the
        // direct call at the end, and not a second time through the selection.
        const QSignalBlocker blokk(m_kalender);
        m_kalender->setSelectedDate(Klokke::aktiv().naa().date());
    }
    oppdaterKalender();
    Vis_DagenEtterkalenderklikk(valgtAnsatt(), inaktiv ? QDate() : Klokke::aktiv().naa().date());
}

void TJobbMedAnsatte::visDetaljer(const AnsattDetaljer& f)
{
    const QSignalBlocker b1(m_avdeling);
    const QSignalBlocker b2(m_seksjon);
    m_fornavn->setText(f.fornavn);
    m_etternavn->setText(f.etternavn);
    m_avdeling->setEditText(f.avdeling);
    m_seksjon->setEditText(f.seksjon);
    m_kode->setText(f.kode);
    m_kjoenn->setCurrentText(f.kjoenn);
    m_eksternId->setText(f.eksternId);
    m_lonnsnr->setText(f.lonnsnr);
    m_kostnadssted->setText(f.kostnadssted);
    m_prosjekt->setText(f.prosjekt);
}

void TJobbMedAnsatte::oppdaterKalender()
{
    // Going through three years of days is left for when the page is seen; the change of tab calls
    // this method again.
    if (m_sider->currentWidget() != m_kalenderside)
        return;
    // The old formats go first, also when nobody is selected, so that one employee's working days
    // never stay behind for the next.
    m_kalender->setDateTextFormat(QDate(), QTextCharFormat());
    m_kalenderAar = m_kalender->yearShown();
    const AnsattPtr a = valgtAnsatt();
    if (!a)
        return;
    QTextCharFormat fet;
    fet.setFontWeight(QFont::Bold);
    const QDate slutt(m_kalenderAar + 1, 12, 31);
    // The year before and the year after are included, because a month page also shows days of its
    // neighbours. For 2024 the loop runs from 1 January 2023 to 31 December 2025, 1096 days, and
    // those with normal time above 0 turn bold.
    for (QDate d(m_kalenderAar - 1, 1, 1); d <= slutt; d = d.addDays(1)) {
        if (HentNormaltidDato(*a, d) > 0)
            m_kalender->setDateTextFormat(d, fet);
    }
}

void TJobbMedAnsatte::lesinndataGrupper()
{
    const AnsattPtr a = valgtAnsatt();
    // With nobody selected the lists are emptied, so no row is left pointing at a former
    // employee's periods.
    if (!a) {
        m_hovedarbeidstid->clear();
        m_tidsavgrenset->clear();
        m_sykemeldinger->clear();
        return;
    }
    fyllPeriodeliste(m_hovedarbeidstid, a->Hovedarbeidstider, m_gruppenavn);
    fyllPeriodeliste(m_tidsavgrenset, a->Tidsavgrensede, m_gruppenavn);
    fyllPeriodeliste(m_sykemeldinger, a->Sykemeldinger, m_gruppenavn);
}

// The texts are given as they stand, blanks at the ends included. FelterOK trims names and code
// for its own lookups.
AnsattDetaljer TJobbMedAnsatte::detaljer() const
{
    AnsattDetaljer f;
    f.fornavn = m_fornavn->text();
    f.etternavn = m_etternavn->text();
    f.avdeling = m_avdeling->currentText();
    f.seksjon = m_seksjon->currentText();
    f.kode = m_kode->text();
    f.kjoenn = m_kjoenn->currentText();
    f.eksternId = m_eksternId->text();
    f.lonnsnr = m_lonnsnr->text();
    f.kostnadssted = m_kostnadssted->text();
    f.prosjekt = m_prosjekt->text();
    return f;
}

bool TJobbMedAnsatte::kodeVises() const
{
    return m_kode->echoMode() == QLineEdit::Normal;
}

void TJobbMedAnsatte::settKodeSkjult(bool skjult)
{
    m_kode->setEchoMode(skjult ? QLineEdit::Password : QLineEdit::Normal);
}

void TJobbMedAnsatte::VekslKodevisning()
{
    // Without system access the code is hidden, whatever it was before, rather than merely left
    // alone.
    if (!InnloggetAnsatt || !HarTilgang(*InnloggetAnsatt, SystemansvarligTilgang)) {
        settKodeSkjult(true);
        return;
    }
    // This toggles: a code now shown gives true, which hides it, and a hidden one gives false,
    // which shows it.
    settKodeSkjult(kodeVises());
}

// Builds the rows afresh for the one logged on and sorts them by name, in the direction last used.
// The selection is lost on the way; callers that want to keep an employee select him again
// afterwards.
void TJobbMedAnsatte::lesinndataAnsatte()
{
    m_rader = LagAnsattRader(InnloggetAnsatt);
    m_sorteringSisteKolonneNr = 0;
    SorterAnsattRader(m_rader, 0, m_sorteringSisteKolonneStigende);
    fyll();
}

void TJobbMedAnsatte::toemListe()
{
    // The employee pointers go with the rows. fyll then announces an empty selection, which blanks
    // the pages too.
    m_rader.clear();
    fyll();
}

void TJobbMedAnsatte::KolonneKlikk(int kolonne)
{
    // A second click on the same column turns the order around; another column starts ascending.
    if (kolonne == m_sorteringSisteKolonneNr) {
        m_sorteringSisteKolonneStigende = !m_sorteringSisteKolonneStigende;
    } else {
        m_sorteringSisteKolonneNr = kolonne;
        m_sorteringSisteKolonneStigende = true;
    }
    // Remembered as employees and not as row numbers, since the sort moves the rows and fyll
    // replaces them.
    const std::vector<AnsattPtr> valgte = valgteAnsatte();
    SorterAnsattRader(m_rader, m_sorteringSisteKolonneNr, m_sorteringSisteKolonneStigende);
    fyll();
    if (!valgte.empty())
        velgAnsatte(valgte);
}

void TJobbMedAnsatte::fjernAnsatt(AnsattPtr ansatt)
{
    // Taken out of m_rader too, or the next fyll would bring the row back with its pointer.
    std::erase_if(m_rader, [ansatt](const Ansattrad& r) { return r.ansatt == ansatt; });
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        if (ansattIRad(i) == ansatt) {
            // takeTopLevelItem hands the row over to the caller, who has to delete it.
            delete m_listView1->takeTopLevelItem(i);
            break;
        }
    }
}

// Replaces the rows by those of m_rader, in that order. The list's signals are held back
// meanwhile, and the two signals at the end are sent when all rows are in place, so listeners find
// a complete list. Nobody is selected then, and the pages go blank until a caller selects someone.
void TJobbMedAnsatte::fyll()
{
    const QSignalBlocker blokk(m_listView1);
    m_listView1->clear();
    QList<QTreeWidgetItem*> elementer;
    elementer.reserve(static_cast<qsizetype>(m_rader.size()));
    for (const Ansattrad& r : m_rader) {
        auto* element = new QTreeWidgetItem(r.tekster);
        element->setData(0, AnsattRolle, QVariant::fromValue(reinterpret_cast<quintptr>(r.ansatt)));
        elementer << element;
    }
    m_listView1->addTopLevelItems(elementer);
    m_listView1->header()->setSortIndicator(m_sorteringSisteKolonneNr,
                                            m_sorteringSisteKolonneStigende ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit listeEndret();
    emit valgEndret();
}

AnsattPtr TJobbMedAnsatte::ansattIRad(int rad) const
{
    const QTreeWidgetItem* element = m_listView1->topLevelItem(rad);
    // A row number outside the list gives no item, and so a null employee.
    return element ? reinterpret_cast<AnsattPtr>(element->data(0, AnsattRolle).value<quintptr>()) : nullptr;
}

int TJobbMedAnsatte::antallRader() const
{
    return m_listView1->topLevelItemCount();
}

// Walks the rows from the top, so the result comes in the order of the screen, which
// selectedItems() does not promise.
std::vector<AnsattPtr> TJobbMedAnsatte::valgteAnsatte() const
{
    std::vector<AnsattPtr> valgte;
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        if (m_listView1->topLevelItem(i)->isSelected())
            valgte.push_back(ansattIRad(i));
    }
    return valgte;
}

AnsattPtr TJobbMedAnsatte::valgtAnsatt() const
{
    const std::vector<AnsattPtr> valgte = valgteAnsatte();
    // With several selected, the topmost row decides whom the pages show and whom the save
    // changes.
    return valgte.empty() ? nullptr : valgte.front();
}

int TJobbMedAnsatte::antallValgte() const
{
    return static_cast<int>(m_listView1->selectedItems().size());
}

// Index and row number are the same here; VisNesteDublett relies on that when it selects the row
// it was given.
QStringList TJobbMedAnsatte::navnIVisning() const
{
    QStringList navn;
    navn.reserve(m_listView1->topLevelItemCount());
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i)
        navn << m_listView1->topLevelItem(i)->text(0);
    return navn;
}

void TJobbMedAnsatte::velgIngen()
{
    m_listView1->clearSelection();
}

void TJobbMedAnsatte::velgAlle()
{
    m_listView1->selectAll();
}

void TJobbMedAnsatte::velgRad(int rad)
{
    QTreeWidgetItem* element = m_listView1->topLevelItem(rad);
    // A row outside the list leaves the selection as it was.
    if (!element)
        return;
    m_listView1->clearSelection();
    m_listView1->setCurrentItem(element);
    element->setSelected(true);
    m_listView1->scrollToItem(element);
}

void TJobbMedAnsatte::velgAnsatte(const std::vector<AnsattPtr>& ansatte)
{
    QTreeWidgetItem* foerste = nullptr;
    {
        // The signals are held back while the rows change, so that the pages are filled once and
        // not for every row. The block ends before valgEndret is sent below, which happens even
        // when none of the employees has a row and the selection ends up empty.
        const QSignalBlocker blokk(m_listView1);
        m_listView1->clearSelection();
        for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
            if (std::find(ansatte.begin(), ansatte.end(), ansattIRad(i)) == ansatte.end())
                continue;
            QTreeWidgetItem* element = m_listView1->topLevelItem(i);
            element->setSelected(true);
            if (!foerste)
                foerste = element;
        }
    }
    // Several may be selected, far apart; the topmost is brought into view.
    if (foerste)
        m_listView1->scrollToItem(foerste);
    m_listView1->viewport()->update();
    emit valgEndret();
}

// Compares the code exactly as stored, byte for byte. Everyone in the list with that code is
// selected; when there is none, the present selection is left alone.
bool TJobbMedAnsatte::MarkerAnsattMedDenneKoden(const QByteArray& kode)
{
    std::vector<AnsattPtr> funnet;
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        const AnsattPtr a = ansattIRad(i);
        if (a && a->Kode == kode)
            funnet.push_back(a);
    }
    if (funnet.empty())
        return false;
    velgAnsatte(funnet);
    return true;
}

bool TJobbMedAnsatte::eventFilter(QObject* objekt, QEvent* hendelse)
{
    const QEvent::Type type = hendelse->type();
    // Set by fokusEndret after a failed save. Returning true stops the event here, so the click
    // that moved the focus cannot select another employee while the edits wait.
    if (m_forkastTrykk && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                           type == QEvent::MouseButtonDblClick)) {
        return true;
    }
    if (objekt == m_listView1->viewport() && type == QEvent::MouseButtonPress) {
        // A press on an unselected row selects (and a drag from it extends the selection); a press
        // on a selected row starts dragging the selection, unless it was the first since the row
        // was chosen.
        const auto* trykk = static_cast<QMouseEvent*>(hendelse);
        const QTreeWidgetItem* rad = m_listView1->itemAt(trykk->position().toPoint());
        m_listView1->setDragEnabled(rad && rad->isSelected() && !NoDrag);
        NoDrag = false;
        return false;
    }
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        if (objekt == m_listView1->viewport() || objekt == m_hovedarbeidstid->viewport() ||
            objekt == m_tidsavgrenset->viewport())
            return slipp(objekt, hendelse);
    }
    for (QTreeWidget* liste : {m_hovedarbeidstid, m_tidsavgrenset, m_sykemeldinger}) {
        if (objekt == liste)
            return periodelisteHendelse(liste, hendelse) || QWidget::eventFilter(objekt, hendelse);
    }
    if ((objekt == m_seksjon || objekt == m_seksjon->lineEdit()) && type == QEvent::FocusIn) {
        // The focus coming back when a message box closes is no new entry into the field.
        const Qt::FocusReason grunn = static_cast<QFocusEvent*>(hendelse)->reason();
        const bool tilbake = grunn == Qt::ActiveWindowFocusReason || grunn == Qt::PopupFocusReason;
        if (m_avdeling->currentText().trimmed().isEmpty()) {
            if (!tilbake && !m_seksjonshint) {
                m_seksjonshint = true;
                // Put off until the focus change in progress has finished, since moving the focus
                // from within it would nest the two. m_seksjonshint is up from now until then, so
                // the box and its line edit together give one message.
                QTimer::singleShot(0, this, [this] {
                    if (m_avdeling->isEnabled())
                        m_avdeling->setFocus();
                    m_seksjonshint = false;
                    UtfoerOperasjon([] {
                        Brukergrensesnitt::aktivt().melding(QStringLiteral("Avdelingsfeltet må fylles ut først!"));
                    });
                });
            }
        } else {
            // The choices are looked up at each entry, because the department may have been
            // changed since the last one. clear() empties the typed text as well, so that is kept
            // and put back.
            QStringList seksjoner;
            HentSeksjoner(m_avdeling->currentText(), seksjoner);
            const QSignalBlocker blokk(m_seksjon);
            const QString tekst = m_seksjon->currentText();
            m_seksjon->clear();
            m_seksjon->addItems(seksjoner);
            m_seksjon->setEditText(tekst);
        }
    }
    if ((objekt == m_avdeling || objekt == m_avdeling->lineEdit()) && type == QEvent::FocusIn) {
        // The departments are read again for the same reason as the sections, and here too the
        // text survives the refill.
        QStringList avdelinger;
        HentAvdelinger(avdelinger);
        const QSignalBlocker blokk(m_avdeling);
        const QString tekst = m_avdeling->currentText();
        m_avdeling->clear();
        m_avdeling->addItems(avdelinger);
        m_avdeling->setEditText(tekst);
    }
    // The keys handled here return true, which keeps the tree from acting on them as well; others
    // go on to it as usual.
    if (objekt == m_listView1 && type == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        if (tast->key() == Qt::Key_Delete && tast->modifiers() == Qt::NoModifier) {
            emit slettOensket();
            return true;
        }
        if (tast->key() == Qt::Key_A && tast->modifiers() == Qt::ControlModifier) {
            emit merkAlleOensket();
            return true;
        }
        if ((tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) && tast->modifiers() == Qt::NoModifier) {
            emit timelisteOensket();
            return true;
        }
        if (tast->key() == Qt::Key_F3 && tast->modifiers() == Qt::ControlModifier) {
            UtfoerOperasjon([this] { VisNesteDublett(); });
            return true;
        }
        if (tast->key() == Qt::Key_F10 && tast->modifiers() == Qt::ControlModifier) {
            UtfoerOperasjon([this] { VisAnsattInfo(); });
            return true;
        }
    }
    return QWidget::eventFilter(objekt, hendelse);
}

bool TJobbMedAnsatte::periodelisteHendelse(QTreeWidget* liste, QEvent* hendelse)
{
    if (hendelse->type() == QEvent::ShortcutOverride) {
        // Ctrl+A belongs to the list, not to the main window's "&Merk ansatte".
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        if (tast->key() == Qt::Key_A && tast->modifiers() == Qt::ControlModifier) {
            // An accepted override makes Qt deliver the keys as an ordinary KeyPress instead of
            // firing the shortcut, and that press then selects the rows further down.
            hendelse->accept();
            return true;
        }
        return false;
    }
    if (hendelse->type() != QEvent::KeyPress)
        return false;
    const auto* tast = static_cast<QKeyEvent*>(hendelse);
    if (tast->key() == Qt::Key_A && tast->modifiers() == Qt::ControlModifier) {
        liste->selectAll();
        return true;
    }
    if (tast->key() == Qt::Key_Delete && tast->modifiers() == Qt::NoModifier) {
        emit slettOensket();
        return true;
    }
    return false;
}

// Serves drag enter, drag move and drop alike: the first two only answer whether a drop is
// possible, and the action waits for the drop. It returns true in every case, so the view's own
// drag handling does not run.
bool TJobbMedAnsatte::slipp(QObject* objekt, QEvent* hendelse)
{
    auto* s = static_cast<QDropEvent*>(hendelse);
    const QObject* kilde = s->source();
    // The source is null when the drag comes from another program; that is refused along with
    // drags from this window's own lists.
    const bool egen =
        kilde == m_listView1 || kilde == m_hovedarbeidstid || kilde == m_tidsavgrenset || kilde == m_sykemeldinger;
    // Only groups from the group window are dropped here.
    if (!m_tilknytning || !kilde || egen) {
        s->ignore();
        return true;
    }
    if (objekt == m_listView1->viewport()) {
        QTreeWidgetItem* rad = m_listView1->itemAt(s->position().toPoint());
        if (!rad) {
            s->ignore();
            return true;
        }
        s->acceptProposedAction();
        if (hendelse->type() == QEvent::Drop) {
            // The employee under the pointer is selected first, so that the callback finds him as
            // the selected one. This holds even if another was selected when the drag began.
            velgRad(m_listView1->indexOfTopLevelItem(rad));
            UtfoerOperasjon([this] { m_tilknytning(2, 1); });
        }
        return true;
    }
    // A group dropped on a period list joins the employee on the pages, so there must be one.
    if (!valgtAnsatt()) {
        s->ignore();
        return true;
    }
    s->acceptProposedAction();
    if (hendelse->type() == QEvent::Drop) {
        // The target list sets both numbers: 12 and 21 for time-limited working time, 1 and 1 for
        // the main one.
        const bool tidsavgrenset = objekt == m_tidsavgrenset->viewport();
        UtfoerOperasjon([this, tidsavgrenset] { m_tilknytning(tidsavgrenset ? 12 : 1, tidsavgrenset ? 21 : 1); });
    }
    return true;
}

void TJobbMedAnsatte::VisNesteDublett()
{
    QTreeWidgetItem* valgt = m_listView1->currentItem();
    // Worked out before velgIngen takes the selection away. The search starts at the row found
    // last, so repeated presses move on: with three equal names at the top, the hits are row 1,
    // then row 2, then none. Without a selected row it starts at the top.
    const int fra = valgt && valgt->isSelected() ? m_listView1->indexOfTopLevelItem(valgt) : 0;
    velgIngen();
    const int rad = FinnNesteDublett(navnIVisning(), fra);
    if (rad < 0) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Ingen flere dubletter!"));
        return;
    }
    velgRad(rad);
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Dublett funnet!"));
}

void TJobbMedAnsatte::VisAnsattInfo()
{
    const AnsattPtr ansatt = valgtAnsatt();
    if (!ansatt)
        return;
    // Comes first, as the text takes the last stamping from ansatt.Status.
    LesStatus(*ansatt);
    Brukergrensesnitt::aktivt().melding(AnsattInfoTekst(*ansatt));
}

QString AnsattInfoTekst(const Ansatt& ansatt)
{
    // Numbers are padded with zeros and not checked as a date, so an employee who has 0 in all
    // three parts is shown with "00/00/0000".
    const auto dato = [](int dag, int mnd, int aar) {
        return QStringLiteral("%1/%2/%3")
            .arg(dag, 2, 10, QLatin1Char('0'))
            .arg(mnd, 2, 10, QLatin1Char('0'))
            .arg(aar, 4, 10, QLatin1Char('0'));
    };
    const AnsattStatus& s = ansatt.Status;
    return QStringLiteral("Ansatt \"") + TekstFraLagret(ansatt.Etternavn) + QStringLiteral("\" har recordnummer: ") +
           QString::number(ansatt.AnsattNr) + QStringLiteral(". Siste inn-/utstempling foretatt: ") +
           dato(s.SisteStemplingDag, s.SisteStemplingMnd, s.SisteStemplingAar) + QStringLiteral(". Opprettet: ") +
           dato(ansatt.StartDag, ansatt.StartMnd, ansatt.StartAar);
}
