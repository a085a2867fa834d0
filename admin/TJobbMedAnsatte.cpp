/*
 * Shows the employees in a sortable list beside tabs with the selected one's details, periods and
 * calendar. m_rader holds the rows, fyll copies them into the tree with a bare employee pointer in
 * each item, and valgEndret makes visValgtAnsatt load the first selected employee into the fields.
 * User edits set AnsattEndret, and LagreEndretAnsatt checks the fields, copies them into the
 * employee and stores him. Since rows hold bare pointers, they must be removed or rebuilt before
 * what they point at goes away.
 */
#include "admin/TJobbMedAnsatte.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/Ansattfeltkontroll.h"
#include "admin/Periodetekster.h"
#include "admin/Soekeregler.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Klokke.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"
#include "core/engine/Dagtotaler.h"
#include "windows/Lydsignal.h"
#include "windows/Vindusgrensesnitt.h"

namespace {

// Data role on column 0 that carries the row's AnsattPtr as an integer. The period lists use the
// same role for a period pointer, so the two kinds of list must not be mixed up when reading it
// back.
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
    // Free text is allowed but is not added to the drop-down when Enter is pressed; the choices
    // come from visAnsatt alone.
    felt->setInsertPolicy(QComboBox::NoInsert);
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

// Rebuilds one period list from the employee's own list. gruppenavn may be an unset function, in
// which case the group name is passed on as empty.
void fyllPeriodeliste(QTreeWidget* liste, Gruppeliste& perioder, const std::function<QString(int)>& gruppenavn)
{
    liste->clear();
    for (Gruppe& p : perioder) {
        auto* element = new QTreeWidgetItem(PeriodeTekster(p, gruppenavn ? gruppenavn(p.GruppeNr) : QString()));
        // The list's nodes stay put while the employee lives, so the row may point at its period.
        element->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&p)));
        // The tree takes ownership of the item here; the period it points at stays with the
        // employee.
        liste->addTopLevelItem(element);
    }
}

void leggTil(QFormLayout* skjema, const QString& ledetekst, QWidget* felt)
{
    auto* etikett = new QLabel(ledetekst, skjema->parentWidget());
    // The buddy makes the label's & letter move the focus to the field.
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
    // Lets the tree skip measuring each row, which matters with many employees; all rows must then
    // have the same height.
    m_listView1->setUniformRowHeights(true);
    m_listView1->setAllColumnsShowFocus(true);
    m_listView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView1->header()->setSectionsClickable(true);
    m_listView1->header()->setSortIndicatorShown(true);
    // Keys reach the list widget itself, so the filter sits there and not on its viewport, where
    // drag and drop events arrive.
    m_listView1->installEventFilter(this);
    const QScreen* skjerm = QApplication::primaryScreen();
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
    // The empty choice must stay first: BlankSkjerm selects index 0 to mean nothing chosen.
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

    m_kalender = new QCalendarWidget(m_sider);
    m_kalender->setObjectName(QStringLiteral("Kalender"));
    m_kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_kalender->setFirstDayOfWeek(Qt::Monday);
    m_sider->addTab(m_kalender, QStringLiteral("Kalender"));
    // oppdaterKalender does nothing while another tab is in front, so switching to the calendar
    // has to trigger it.
    connect(m_sider, &QTabWidget::currentChanged, this, [this] { oppdaterKalender(); });
    // Paging inside the same year needs no new marking, because oppdaterKalender marks whole years
    // at a time.
    connect(m_kalender, &QCalendarWidget::currentPageChanged, this, [this](int aar, int) {
        if (aar != m_kalenderAar)
            oppdaterKalender();
    });
    rad->addWidget(m_sider, 1);
    settKodeSkjult(true);

    auto* kodevisning = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_K), this);
    // The key combination works only while the focus is in this widget or one of its children.
    kodevisning->setContext(Qt::WidgetWithChildrenShortcut);
    connect(kodevisning, &QShortcut::activated, this, &TJobbMedAnsatte::VekslKodevisning);
    connect(m_listView1->header(), &QHeaderView::sectionClicked, this, &TJobbMedAnsatte::KolonneKlikk);
    connect(m_listView1, &QTreeWidget::itemSelectionChanged, this, &TJobbMedAnsatte::valgEndret);
    // The window listens to its own signal, so the fields follow both clicks in the list and the
    // places that block the list's signals and emit valgEndret themselves.
    connect(this, &TJobbMedAnsatte::valgEndret, this, &TJobbMedAnsatte::visValgtAnsatt);
    // textEdited fires for typing but not for setText, so visAnsatt can fill the fields without
    // marking the employee as changed. activated on the next box has the same property.
    for (QLineEdit* felt : {m_fornavn, m_etternavn, m_kode, m_eksternId, m_lonnsnr, m_kostnadssted, m_prosjekt,
                            m_avdeling->lineEdit(), m_seksjon->lineEdit()})
        connect(felt, &QLineEdit::textEdited, this, &TJobbMedAnsatte::feltEndret);
    connect(m_kjoenn, &QComboBox::activated, this, &TJobbMedAnsatte::feltEndret);
}

void TJobbMedAnsatte::feltEndret()
{
    // With the focus in the employee list the user is choosing and not editing, so the signal does
    // not count as a change.
    if (m_listView1->hasFocus())
        return;
    AnsattEndret = true;
    emit endringEndret(true);
}

// Collects the field values and two look-up results for AnsattFeltfeil, which picks the error
// number; 0 means the fields may be saved. The selected employee is left out of both look-ups, so
// he does not collide with himself.
int TJobbMedAnsatte::FelterOK()
{
    const AnsattDetaljer f = detaljer();
    const AnsattPtr valgt = valgtAnsatt();
    AnsattFelter kontroll;
    kontroll.etternavn = f.etternavn;
    kontroll.kode = f.kode;
    kontroll.avdeling = f.avdeling;
    kontroll.seksjon = f.seksjon;
    AnsattPtr funnet = nullptr;
    // A blank code raises the same flag as a code that belongs to someone else. With nobody
    // selected, any employee found with the code counts as a collision.
    kontroll.kodeFinnes =
        f.kode.trimmed().isEmpty() || (FinnAnsattMedKode(f.kode.trimmed(), funnet, QString(), true) && funnet != valgt);
    const QString navn = f.fornavn.trimmed() + QLatin1Char(' ') + f.etternavn.trimmed();
    // A name found on another employee is let through when it is also the selected employee's
    // stored name. Two people who already share a name can thus still have other fields saved,
    // while changing a name into an existing one is stopped.
    kontroll.navnFinnes = FinnAnsattMedNavn(navn, funnet, QString()) && funnet != valgt &&
                          (!valgt || StoreBokstaver(HentFulltNavn(*funnet)) != StoreBokstaver(HentFulltNavn(*valgt)));
    return AnsattFeltfeil(kontroll);
}

void TJobbMedAnsatte::VisAnsattRegistreringsfeil(int feilNr)
{
    Pip();
    Brukergrensesnitt::aktivt().melding(AnsattRegistreringsfeilTekst(feilNr));
}

// Returns true only when something was stored; false covers both nothing to save and refused
// fields, and in the second case AnsattEndret stays set so the user can correct them.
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
    // Works on a copy, so the registered employee changes in one assignment after the code rule
    // below has been applied.
    Ansatt endret = *valgt;
    FelterInniAnsatt(f, endret);
    if (!KanEndreBeskyttedeFelter(*valgt, InnloggetAnsatt))
        endret.Kode = valgt->Kode; // the field is read-only, but the rule holds whatever the screen did
    *valgt = std::move(endret);
    // The new values were assigned into the existing object, so the pointers held by rows and
    // selection still refer to this employee.
    LagreAnsattRecord(*valgt, 0);
    // Updates the texts in place without sorting, so a renamed employee keeps his position until
    // the next sort or reload.
    AnsattInniItem(valgt);
    AnsattEndret = false;
    emit endringEndret(false);
    return true;
}

// Marks an employee inactive, or active again, and stores him. Returns false without changes when
// he already has that state, when administrators try it on themselves, or when the rights do not
// reach.
bool TJobbMedAnsatte::SettInaktiv(AnsattPtr ansatt, bool inaktiv)
{
    // Besides null, this stops a repeated call from adding a second pair of brackets and counting
    // the employee twice in AntallInaktive.
    if (!ansatt || (ansatt->Inaktiv != 0) == inaktiv)
        return false;
    if (inaktiv && ansatt == InnloggetAnsatt) {
        Pip();
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil: Du kan ikke sette deg selv inaktiv!"));
        return false;
    }
    if (!KanEndreBeskyttedeFelter(*ansatt, InnloggetAnsatt)) {
        Pip();
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Feil! Bare Korvanta systemansvarlig kan slette, sette inaktiv, endre koden til eller "
                           "fjerne arbeidstid for ") +
            HentFulltNavn(*ansatt) + QLatin1Char('.'));
        return false;
    }
    if (inaktiv) {
        ansatt->Inaktiv = 1;
        // Inactive employees carry brackets round both names, which shows in the list as well. The
        // brackets count towards the field size, so the result is cut to MaksNavn bytes.
        ansatt->Fornavn = ('[' + ansatt->Fornavn + ']').left(MaksNavn);
        ansatt->Etternavn = ('[' + ansatt->Etternavn + ']').left(MaksNavn);
        ++AntallInaktive;
    } else {
        ansatt->Inaktiv = 0;
        // Brackets are removed wherever they stand, so a name whose closing bracket was cut off by
        // the length limit is handled too.
        for (QByteArray* navn : {&ansatt->Fornavn, &ansatt->Etternavn}) {
            navn->replace('[', QByteArray());
            navn->replace(']', QByteArray());
        }
        --AntallInaktive;
    }
    LagreAnsattRecord(*ansatt, 0);
    AnsattEndret = false;
    emit endringEndret(false);
    // The changed name can belong elsewhere in the order, so the list is rebuilt; that drops the
    // selection, which is then set again on the same employee.
    lesinndataAnsatte();
    velgAnsatte({ansatt});
    return true;
}

// Deletes the selected rows of one of the three period lists after a question. The periods belong
// to the first selected employee, whose periods are the ones on display.
bool TJobbMedAnsatte::SlettPerioder(QTreeWidget* liste)
{
    const AnsattPtr ansatt = valgtAnsatt();
    // A null list gives an empty selection and ends in the return below.
    const QList<QTreeWidgetItem*> valgte = liste ? liste->selectedItems() : QList<QTreeWidgetItem*>{};
    if (!ansatt || valgte.isEmpty())
        return false;
    if (!KanEndreBeskyttedeFelter(*ansatt, InnloggetAnsatt)) {
        Pip();
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Feil! Bare Korvanta systemansvarlig kan slette, sette inaktiv, endre koden til eller "
                           "fjerne arbeidstid for ") +
            HentFulltNavn(*ansatt) + QLatin1Char('.'));
        return false;
    }
    // Chooses between the singular and plural question; an empty selection has already returned.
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
    // The period pointers are copied out first, because clearing the lists destroys the items in
    // valgte and those must not be read afterwards.
    std::vector<GruppePtr> perioder;
    for (const QTreeWidgetItem* element : valgte)
        perioder.push_back(reinterpret_cast<GruppePtr>(element->data(0, Qt::UserRole).value<quintptr>()));
    // The rows point into the lists being shortened: empty them before the first period goes.
    for (QTreeWidget* l : {m_hovedarbeidstid, m_tidsavgrenset, m_sykemeldinger})
        l->clear();
    // The employee is stored after each removal, so an interruption halfway leaves the earlier
    // removals on record.
    for (const GruppePtr p : perioder) {
        TaUtGruppe(*ansatt, p);
        LagreAnsattRecord(*ansatt, 0);
    }
    // Fills the emptied lists again from what the employee has left.
    lesinndataGrupper();
    AnsattEndret = false;
    emit endringEndret(false);
    return true;
}

// Refreshes one employee's texts without rebuilding the list, which keeps selection and scroll
// position.
void TJobbMedAnsatte::AnsattInniItem(AnsattPtr ansatt)
{
    const QStringList tekster = AnsattRadTekster(*ansatt);
    // The stored rows need the new texts too: the next column click refills the tree from m_rader
    // and would otherwise bring the old ones back.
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

// Resets the fields to the state for no selected employee, undoing what visAnsatt may have set:
// read-only code, disabled tabs, inactive label and calendar marks.
void TJobbMedAnsatte::BlankSkjerm()
{
    for (QLineEdit* felt : {m_fornavn, m_etternavn, m_kode, m_eksternId, m_lonnsnr, m_kostnadssted, m_prosjekt}) {
        felt->clear();
        felt->setReadOnly(false);
    }
    m_avdeling->setEditText(QString());
    m_seksjon->setEditText(QString());
    m_kjoenn->setCurrentIndex(0);
    m_inaktiv->setVisible(false);
    m_sider->setEnabled(true);
    m_hovedarbeidstid->clear();
    m_tidsavgrenset->clear();
    m_sykemeldinger->clear();
    // In Qt a null date clears the formats of all dates at once.
    m_kalender->setDateTextFormat(QDate(), QTextCharFormat());
    // 0 is no year the calendar can show, so it stands for nothing marked yet.
    m_kalenderAar = 0;
    settKodeSkjult(true);
    const Ansatt* admin = InnloggetAnsatt;
    // Only an administrator with the department right and without the system right gets fixed
    // values; a system administrator starts with empty fields.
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
    // Unrestricted when nobody is logged in or for a system administrator. When it is false, admin
    // is known to be non-null, which the section line below relies on.
    const bool fri = !admin || HarTilgang(*admin, SystemansvarligTilgang);
    m_avdeling->setEnabled(fri);
    // A department administrator without a section of his own covers the whole department and may
    // choose the section.
    m_seksjon->setEnabled(fri || admin->Seksjon.trimmed().isEmpty());
}

// Runs on each valgEndret and loads the first selected employee, or blanks the fields. It does not
// save: edits still pending here are dropped, so LagreEndretAnsatt has to be called while the old
// employee is still selected.
void TJobbMedAnsatte::visValgtAnsatt()
{
    // Listeners are told only when there was a pending change to cancel.
    if (AnsattEndret)
        emit endringEndret(false);
    AnsattEndret = false;
    const AnsattPtr a = valgtAnsatt();
    if (!a) {
        BlankSkjerm();
        return;
    }
    visAnsatt(*a);
}

void TJobbMedAnsatte::visAnsatt(const Ansatt& ansatt)
{
    const AnsattDetaljer f = HentAnsattDetaljer(ansatt);
    QStringList avdelinger;
    HentAvdelinger(avdelinger);
    QStringList seksjoner;
    // The choices depend on the department, so only sections of this employee's department are
    // offered.
    HentSeksjoner(f.avdeling, seksjoner);
    // Clearing and refilling the boxes would otherwise send change signals for values the user
    // never touched.
    const QSignalBlocker b1(m_avdeling);
    const QSignalBlocker b2(m_seksjon);
    m_avdeling->clear();
    m_avdeling->addItems(avdelinger);
    m_seksjon->clear();
    m_seksjon->addItems(seksjoner);
    m_fornavn->setText(f.fornavn);
    m_etternavn->setText(f.etternavn);
    // Must follow addItems, which makes the first entry current in an empty box; the employee's
    // own value then replaces it, even if it is not among the choices.
    m_avdeling->setEditText(f.avdeling);
    m_seksjon->setEditText(f.seksjon);
    m_kode->setText(f.kode);
    m_kjoenn->setCurrentText(f.kjoenn);
    m_eksternId->setText(f.eksternId);
    m_lonnsnr->setText(f.lonnsnr);
    m_kostnadssted->setText(f.kostnadssted);
    m_prosjekt->setText(f.prosjekt);
    // Each newly shown employee starts with the code hidden, so revealing one code does not reveal
    // the next.
    settKodeSkjult(true);
    m_kode->setReadOnly(!KanEndreBeskyttedeFelter(ansatt, InnloggetAnsatt));
    const bool inaktiv = ansatt.Inaktiv != 0;
    m_inaktiv->setVisible(inaktiv);
    // Moves to the first page before the tabs are locked, because the inactive label sits there
    // and the user could not switch to it afterwards.
    if (inaktiv)
        m_sider->setCurrentIndex(0);
    m_sider->setEnabled(!inaktiv);
    lesinndataGrupper();
    // Forgets the marked year, since the marks belong to the previous employee.
    m_kalenderAar = 0;
    if (!inaktiv)
        m_kalender->setSelectedDate(Klokke::aktiv().naa().date());
    // Called directly because setting today's date sends no page change when that month is already
    // showing.
    oppdaterKalender();
}

// Sets days with normal working time in bold for the selected employee. The work is put off until
// the calendar is the front tab, since it takes a look-up for every day of three years.
void TJobbMedAnsatte::oppdaterKalender()
{
    if (m_sider->currentWidget() != m_kalender)
        return;
    // Old marks are cleared before the check for an employee, so none are left when nobody is
    // selected.
    m_kalender->setDateTextFormat(QDate(), QTextCharFormat());
    m_kalenderAar = m_kalender->yearShown();
    const AnsattPtr a = valgtAnsatt();
    if (!a)
        return;
    QTextCharFormat fet;
    fet.setFontWeight(QFont::Bold);
    // Marks the shown year and its neighbours, so days spilling over from December or January are
    // right too. For 2024 the loop runs from 1 January 2023 to 31 December 2025, which is 1096
    // look-ups.
    const QDate slutt(m_kalenderAar + 1, 12, 31);
    for (QDate d(m_kalenderAar - 1, 1, 1); d <= slutt; d = d.addDays(1)) {
        if (HentNormaltidDato(*a, d) > 0)
            m_kalender->setDateTextFormat(d, fet);
    }
}

// Rebuilds the three period lists for the selected employee. Needed after each change to his
// periods, since the rows point straight at them.
void TJobbMedAnsatte::lesinndataGrupper()
{
    const AnsattPtr a = valgtAnsatt();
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

// Returns the fields exactly as they stand, without trimming; FelterOK trims where its comparisons
// need it.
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

// Shows or hides the code on the key combination. Without the system right the result is hidden,
// whatever the state was.
void TJobbMedAnsatte::VekslKodevisning()
{
    if (!InnloggetAnsatt || !HarTilgang(*InnloggetAnsatt, SystemansvarligTilgang)) {
        settKodeSkjult(true);
        return;
    }
    // The current visibility is passed as the wish to hide, which flips it: a visible code gives
    // true and is hidden, a hidden one gives false and is shown.
    settKodeSkjult(kodeVises());
}

// Builds the rows afresh for the logged-in administrator and sorts them by name. Only the column
// is reset; the direction of the last sort is kept. The selection is lost, so callers that need it
// must set it again, as SettInaktiv does.
void TJobbMedAnsatte::lesinndataAnsatte()
{
    m_rader = LagAnsattRader(InnloggetAnsatt);
    m_sorteringSisteKolonneNr = 0;
    SorterAnsattRader(m_rader, 0, m_sorteringSisteKolonneStigende);
    fyll();
}

void TJobbMedAnsatte::toemListe()
{
    m_rader.clear();
    // Filling from no rows empties the tree and also sends the signals, so the detail fields are
    // blanked along with it.
    fyll();
}

void TJobbMedAnsatte::KolonneKlikk(int kolonne)
{
    // A second click on the same column turns the direction; another column starts ascending.
    if (kolonne == m_sorteringSisteKolonneNr) {
        m_sorteringSisteKolonneStigende = !m_sorteringSisteKolonneStigende;
    } else {
        m_sorteringSisteKolonneNr = kolonne;
        m_sorteringSisteKolonneStigende = true;
    }
    // Taken before fyll, which deletes the items and their selection. Employees are remembered and
    // not row numbers, because the rows move.
    const std::vector<AnsattPtr> valgte = valgteAnsatte();
    SorterAnsattRader(m_rader, m_sorteringSisteKolonneNr, m_sorteringSisteKolonneStigende);
    fyll();
    if (!valgte.empty())
        velgAnsatte(valgte);
}

// Takes one employee out of both m_rader and the tree. Left in either, his pointer would be read
// again by the next sort or selection, so this belongs before the employee object is freed.
void TJobbMedAnsatte::fjernAnsatt(AnsattPtr ansatt)
{
    std::erase_if(m_rader, [ansatt](const Ansattrad& r) { return r.ansatt == ansatt; });
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        if (ansattIRad(i) == ansatt) {
            // takeTopLevelItem gives ownership back to the caller, hence the delete. The loop
            // stops at once because the row numbers have shifted.
            delete m_listView1->takeTopLevelItem(i);
            break;
        }
    }
}

// Replaces the tree's content with m_rader in its present order, so sorting has to come first. The
// old selection disappears with the old items.
void TJobbMedAnsatte::fyll()
{
    // Holds back the list's own selection signals during the rebuild; one valgEndret at the end
    // stands in for them.
    const QSignalBlocker blokk(m_listView1);
    m_listView1->clear();
    QList<QTreeWidgetItem*> elementer;
    elementer.reserve(static_cast<qsizetype>(m_rader.size()));
    for (const Ansattrad& r : m_rader) {
        auto* element = new QTreeWidgetItem(r.tekster);
        element->setData(0, AnsattRolle, QVariant::fromValue(reinterpret_cast<quintptr>(r.ansatt)));
        elementer << element;
    }
    // Added in one batch, which saves the view from updating for each row.
    m_listView1->addTopLevelItems(elementer);
    // Only draws the arrow in the header. The tree's own sorting is not switched on here, as the
    // rows are already ordered.
    m_listView1->header()->setSortIndicator(m_sorteringSisteKolonneNr,
                                            m_sorteringSisteKolonneStigende ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit listeEndret();
    emit valgEndret();
}

// Null when the row does not exist, so callers may pass a row number without checking it.
AnsattPtr TJobbMedAnsatte::ansattIRad(int rad) const
{
    const QTreeWidgetItem* element = m_listView1->topLevelItem(rad);
    return element ? reinterpret_cast<AnsattPtr>(element->data(0, AnsattRolle).value<quintptr>()) : nullptr;
}

int TJobbMedAnsatte::antallRader() const
{
    return m_listView1->topLevelItemCount();
}

// Lists the selected employees from the top down, not in the order they were clicked.
std::vector<AnsattPtr> TJobbMedAnsatte::valgteAnsatte() const
{
    std::vector<AnsattPtr> valgte;
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i) {
        if (m_listView1->topLevelItem(i)->isSelected())
            valgte.push_back(ansattIRad(i));
    }
    return valgte;
}

// With several selected, the topmost is the one whose details are shown, checked and saved.
AnsattPtr TJobbMedAnsatte::valgtAnsatt() const
{
    const std::vector<AnsattPtr> valgte = valgteAnsatte();
    return valgte.empty() ? nullptr : valgte.front();
}

int TJobbMedAnsatte::antallValgte() const
{
    return static_cast<int>(m_listView1->selectedItems().size());
}

// Names in display order. A duplicate search that compares neighbours therefore depends on how the
// list is sorted.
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

// Makes one row the only selection and scrolls to it; a row that does not exist leaves the
// selection alone.
void TJobbMedAnsatte::velgRad(int rad)
{
    QTreeWidgetItem* element = m_listView1->topLevelItem(rad);
    if (!element)
        return;
    m_listView1->clearSelection();
    // Also makes the row current, which VisNesteDublett uses as the starting point of its next
    // search.
    m_listView1->setCurrentItem(element);
    element->setSelected(true);
    m_listView1->scrollToItem(element);
}

// Selects all rows of the given employees and drops the earlier selection. Employees who are not
// in the list are passed over, so the result may be empty.
void TJobbMedAnsatte::velgAnsatte(const std::vector<AnsattPtr>& ansatte)
{
    QTreeWidgetItem* foerste = nullptr;
    {
        // Without the block each selected row would send its own signal and load an employee into
        // the fields; instead valgEndret is sent once below.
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
    if (foerste)
        m_listView1->scrollToItem(foerste);
    m_listView1->viewport()->update();
    emit valgEndret();
}

// Selects each listed employee whose stored code equals the given bytes exactly. With no match the
// current selection is kept and false returned.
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

// Handles the employee list's shortcut keys. Returning true consumes the key, so the tree does not
// act on it as well; other keys go on to the base class.
bool TJobbMedAnsatte::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_listView1 && hendelse->type() == QEvent::KeyPress) {
        const auto* tast = static_cast<QKeyEvent*>(hendelse);
        // The modifiers are compared for equality, so Shift+Delete and the like are not taken for
        // a plain delete.
        if (tast->key() == Qt::Key_Delete && tast->modifiers() == Qt::NoModifier) {
            emit slettOensket();
            return true;
        }
        // Consumed here so that the tree's built-in select-all does not also run.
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

// Steps to the next duplicate name, starting from the current row if it is selected and otherwise
// from the top. When none is found the selection stays empty, so pressing the keys again starts
// over from row 0.
void TJobbMedAnsatte::VisNesteDublett()
{
    QTreeWidgetItem* valgt = m_listView1->currentItem();
    // Must be read before velgIngen, which removes the selection that this test depends on.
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
    // Read before the text is built, because AnsattInfoTekst takes the last clocking date from
    // Status.
    LesStatus(*ansatt);
    Brukergrensesnitt::aktivt().melding(AnsattInfoTekst(*ansatt));
}

QString AnsattInfoTekst(const Ansatt& ansatt)
{
    // Pads day and month to two digits and the year to four: 5, 3, 2024 gives "05/03/2024". A date
    // that was never set, with all parts 0, appears as "00/00/0000".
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
