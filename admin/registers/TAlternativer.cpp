/*
 * Fills a two-page options dialog from the system record and the settings file, and writes both
 * back on OK. The constructor only builds the controls; Init loads the values with m_fyller
 * raised, so that the signals this sets off do not count as edits. After that, edits on the
 * settings page pass through roert, and its marks tell lagre whether the settings file is to be
 * touched. lagre checks the settings first, then writes the record, then the settings, and the
 * window closes only when it returns true.
 */
#include "admin/registers/TAlternativer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/TMainForm.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Systemposter.h"
#include "windows/common/Kontrollverktoy.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Systemverktoy.h"

namespace {

// Holds the replaceable file opener, one for the whole program. It is handed out by reference so
// that settFilaapner can assign through it, and it is empty until then, which
// PlasseringDobbeltklikk takes as the sign to use StartFil.
std::function<bool(const QString&)>& filaapner()
{
    static std::function<bool(const QString&)> aapner;
    return aapner;
}

// A new spin box stands at 0, and setRange raises that to min where min is greater, so a box from
// 5 starts at 5. Callers connect their signals afterwards, so this first jump is not taken for an
// edit.
QSpinBox* spinboks(QWidget* eier, const char* navn, int min, int maks, int steg = 1)
{
    auto* s = new QSpinBox(eier);
    s->setObjectName(QLatin1String(navn));
    s->setRange(min, maks);
    s->setSingleStep(steg);
    return s;
}

// The position ties each text to its code: entry i labels the box in m_koder[i], which gets its
// choices from Kodeboksvalg(i) and its value from koder[i] in the form. Reordering the texts alone
// would put wrong labels on the boxes.
const char* const Kodetekster[] = {"Kode som viser endret klokkeslett i timelisten",
                                   "Kode som viser start av betalt fravær",
                                   "Kode som viser starten på et sykefravær",
                                   "Kode som viser start av pålagt overtid",
                                   "Kode som viser når lunsjen starter",
                                   "Kode som viser når reisen starter og reisetid registreres"};

} // namespace

TAlternativer::TAlternativer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Alternativer"));
    setWindowTitle(QStringLiteral("Alternativer"));
    auto* kolonne = new QVBoxLayout(this);
    m_sider = new QTabWidget(this);
    m_sider->setObjectName(QStringLiteral("Sider"));
    // The pages are addressed by number elsewhere: showEvent goes to 0, while Init and lagre use 1
    // for the settings page. A page put in between would break them.
    m_sider->addTab(lagGenerelt(), QStringLiteral("Generelt"));
    m_innstillingsside = lagInnstillinger();
    m_sider->addTab(m_innstillingsside, QStringLiteral("KORVANTA.INI"));
    kolonne->addWidget(m_sider);

    auto* knapper = new QDialogButtonBox(this);
    m_ok = knapper->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_avbryt = knapper->addButton(QStringLiteral("&Avbryt"), QDialogButtonBox::RejectRole);
    m_avbryt->setObjectName(QStringLiteral("Avbryt"));
    QPushButton* hjelp = knapper->addButton(QStringLiteral("Hjelp"), QDialogButtonBox::HelpRole);
    hjelp->setObjectName(QStringLiteral("Hjelp"));
    kolonne->addWidget(knapper);
    // OK goes to OKClick and not straight to accept, so a refused or failed save leaves the window
    // open with what was typed.
    connect(m_ok, &QPushButton::clicked, this, &TAlternativer::OKClick);
    connect(m_avbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(hjelp, &QPushButton::clicked, this, [] { TMainForm::HjelpInnhold(); });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [] { TMainForm::HjelpInnhold(); });

    // The list and the size box start at the window's own font, which "Auto" stands for.
    m_fontliste->setCurrentFont(font());
    // m_fyller is false here and the signals are already connected, so these two settings may mark
    // the font as touched. Init clears the marks when it fills the window.
    m_fontstorrelse->setValue(font().pointSize());
}

QWidget* TAlternativer::lagGenerelt()
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("Generelt"));
    auto* kolonne = new QVBoxLayout(side);
    auto* skjema = new QFormLayout;
    skjema->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_firmanavn = new QLineEdit(side);
    m_firmanavn->setObjectName(QStringLiteral("Edit1"));
    m_firmanavn->setMaxLength(32);
    GiPlassForTegn(m_firmanavn, m_firmanavn->maxLength());
    skjema->addRow(QStringLiteral("Firmanavn"), m_firmanavn);
    // Both numbers are stored in one byte each.
    m_maksFeilKode = spinboks(side, "SpinEdit1", 0, 255);
    skjema->addRow(QStringLiteral("Antall ganger feil personlig kode før KORVANTA avbrytes"), m_maksFeilKode);
    m_sperreDato = new QDateEdit(side);
    m_sperreDato->setObjectName(QStringLiteral("DateTimePicker1"));
    // The field cannot be blank, so Init shows the lower limit, 01.01.1900, when the record holds
    // no valid date.
    m_sperreDato->setDateRange(QDate(1900, 1, 1), QDate(2078, 12, 31));
    m_sperreDato->setCalendarPopup(true);
    m_sperreDato->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    skjema->addRow(QStringLiteral("Ansatte har ikke adgang til å endre stemplinger før"), m_sperreDato);
    m_utvidetLogging = new QCheckBox(QStringLiteral("&Utvidet logging ønskes"), side);
    m_utvidetLogging->setObjectName(QStringLiteral("CheckBox1"));
    skjema->addRow(m_utvidetLogging);
    m_feriesaldo = spinboks(side, "StdInngaaendeFerieSaldoSpinEdit", 0, 255);
    auto* feriesaldoTekst = new QLabel(QStringLiteral("&Standardverdi for inngående feriesaldo ved nytt år"), side);
    feriesaldoTekst->setBuddy(m_feriesaldo);
    skjema->addRow(feriesaldoTekst, m_feriesaldo);
    kolonne->addLayout(skjema);

    auto* koder = new QGroupBox(QStringLiteral("&Inn- og utkoder"), side);
    auto* kodeskjema = new QFormLayout(koder);
    // The loop index is the code's number throughout the class; only the object names count from
    // 1, so code 0 sits in "ComboBox1".
    for (int i = 0; i < 6; ++i) {
        auto* boks = new QComboBox(koder);
        boks->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        boks->addItems(Kodeboksvalg(i));
        boks->setToolTip(QStringLiteral("Koden består av et tegn mellom A-Z"));
        m_koder[static_cast<std::size_t>(i)] = boks;
        kodeskjema->addRow(QString::fromUtf8(Kodetekster[i]), boks);
    }
    kolonne->addWidget(koder);
    kolonne->addStretch();
    return side;
}

QWidget* TAlternativer::lagInnstillinger()
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("KorvantaIni"));
    auto* kolonne = new QVBoxLayout(side);
    auto* merknad = new QLabel(QStringLiteral("KORVANTA.INI inneholder teknisk relaterte innstillinger. Før du endrer "
                                              "på feltene bør konferere med en datakyndig person for å verifisere "
                                              "korrekte verdier."),
                               side);
    merknad->setWordWrap(true);
    kolonne->addWidget(merknad);
    auto* skjema = new QFormLayout;
    skjema->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_plassering = new QLineEdit(side);
    m_plassering->setObjectName(QStringLiteral("KVCfgPlasseringEdit"));
    m_plassering->setReadOnly(true);
    // The location is painted like a disabled field but stays enabled, because a disabled widget
    // would get no mouse events and the double click would be lost.
    QPalette grå = m_plassering->palette();
    grå.setColor(QPalette::Text, palette().color(QPalette::Disabled, QPalette::Text));
    m_plassering->setPalette(grå);
    // QLineEdit has no signal for a double click, so eventFilter picks it out of the field's
    // events.
    m_plassering->installEventFilter(this);
    skjema->addRow(QStringLiteral("Gjeldende plassering for Korvanta.ini"), m_plassering);
    m_datakatalog = new QLineEdit(side);
    m_datakatalog->setObjectName(QStringLiteral("DatakatalogEdit"));
    auto* datakatalogTekst = new QLabel(QStringLiteral("Korvanta &datakatalog"), side);
    datakatalogTekst->setBuddy(m_datakatalog);
    skjema->addRow(datakatalogTekst, m_datakatalog);
    // textEdited comes only from the user's own editing, not from setText, so filling the field in
    // Init leaves no mark here.
    connect(m_datakatalog, &QLineEdit::textEdited, this, [this] { roert(InnstillingsSkjema::Datakatalog); });

    // Adds a labelled choice box to the form and has it report to roert. activated is sent only
    // when the user picks an entry, even the one already showing, so setCurrentIndex in Init is
    // not counted. The inner lambda copies kontroll because it lives on after this function has
    // returned, while the outer one may capture by reference.
    const auto boks = [&](const char* navn, const QString& tekst, const QStringList& valg,
                          InnstillingsSkjema::Kontroll kontroll) {
        auto* b = new QComboBox(side);
        b->setObjectName(QLatin1String(navn));
        b->addItems(valg);
        auto* l = new QLabel(tekst, side);
        l->setBuddy(b);
        skjema->addRow(l, b);
        connect(b, &QComboBox::activated, this, [this, kontroll] { roert(kontroll); });
        return b;
    };
    m_singleSignOn = boks("SingleSignOnComboBox", QStringLiteral("&SingleSignOn"),
                          {QStringLiteral("(Standard Korvanta)"), QStringLiteral("Windows NT/Win 2000 Mixed mode"),
                           QStringLiteral("Microsoft Active Directory")},
                          InnstillingsSkjema::SingleSignOn);
    m_avtalebok = boks("AvtalebokComboBox", QStringLiteral("&Avtalebok"),
                       {QStringLiteral("(Standard Korvanta)"), QStringLiteral("Outlook 97 eller senere")},
                       InnstillingsSkjema::Avtalebok);

    // Adds a labelled box for a number of seconds. Unlike the signals used above, valueChanged is
    // also sent when the program sets the value, so here it is m_fyller that keeps Init from
    // marking the control. A stored value under min is shown raised: 3 with a minimum of 5 appears
    // as 5, and no mark is set for that.
    const auto intervall = [&](const char* navn, const QString& tekst, int min, int steg,
                               InnstillingsSkjema::Kontroll kontroll) {
        QSpinBox* s = spinboks(side, navn, min, 9999999, steg);
        auto* l = new QLabel(tekst, side);
        l->setBuddy(s);
        skjema->addRow(l, s);
        connect(s, &QSpinBox::valueChanged, this, [this, kontroll] { roert(kontroll); });
        return s;
    };
    m_filOppdatering = intervall("FilOppdatering_SekSpinEdit", QStringLiteral("&FilOppdatering_sek"), 5, 60,
                                 InnstillingsSkjema::FilOppdatering);
    m_postkasse = intervall("PostKasseSjekk_SekSpinEdit", QStringLiteral("&PostkasseSjekk_Sek"), 5, 10,
                            InnstillingsSkjema::Postkasse);
    m_hvemErHvor =
        intervall("HvemErHvor_SekSpinEdit", QStringLiteral("&HvemErHvor_Sek"), 2, 10, InnstillingsSkjema::HvemErHvor);
    kolonne->addLayout(skjema);

    auto* font = new QGroupBox(QStringLiteral("Standard font"), side);
    auto* rad = new QHBoxLayout(font);
    m_autoFont = new QCheckBox(QStringLiteral("Auto"), font);
    m_autoFont->setObjectName(QStringLiteral("AutoFontCB"));
    m_fontliste = new QFontComboBox(font);
    m_fontliste->setObjectName(QStringLiteral("JvFontComboBox1"));
    m_fontstorrelse = spinboks(font, "JvSpinEdit1", 1, 999);
    rad->addWidget(m_autoFont);
    rad->addWidget(m_fontliste, 1);
    rad->addWidget(m_fontstorrelse);
    rad->addWidget(new QLabel(QStringLiteral("Pts."), font));
    // clicked is not sent by setChecked, so Init has to call visAutoFont itself after setting the
    // box.
    connect(m_autoFont, &QCheckBox::clicked, this, &TAlternativer::AutoFontClick);
    connect(m_fontliste, &QFontComboBox::currentFontChanged, this, [this] { roert(InnstillingsSkjema::Font); });
    connect(m_fontstorrelse, &QSpinBox::valueChanged, this, [this] { roert(InnstillingsSkjema::Font); });
    kolonne->addWidget(font);
    kolonne->addStretch();
    return side;
}

// The opener applies to all instances from the next double click on. Passing an empty function
// brings StartFil back.
void TAlternativer::settFilaapner(std::function<bool(const QString&)> aapner)
{
    filaapner() = std::move(aapner);
}

// Notes a user's edit twice: per control, for the plan of what to write, and as one flag for the
// whole page. Typing the old value back does not take the mark away; that happens in Init.
// kontroll is used as an index, so it must be below InnstillingsSkjema::Antall.
void TAlternativer::roert(InnstillingsSkjema::Kontroll kontroll)
{
    if (m_fyller)
        return;
    m_roert[kontroll] = true;
    m_kvcfgEndret = true;
}

void TAlternativer::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // The same window is shown again and again, so it must be brought back from the page it was
    // left on. The page is changed before the focus is set, so that the focus lands on a visible
    // field.
    m_sider->setCurrentIndex(0);
    m_firmanavn->setFocus();
}

bool TAlternativer::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_plassering && hendelse->type() == QEvent::MouseButtonDblClick) {
        PlasseringDobbeltklikk();
        // Returning true ends the event here, so the field does not go on to select the word under
        // the pointer.
        return true;
    }
    return QDialog::eventFilter(objekt, hendelse);
}

// Loads both pages from fresh data and forgets earlier edits. m_fyller is raised for the whole run
// and must be lowered on every way out; left up, it would make roert ignore all the user's later
// edits.
void TAlternativer::Init()
{
    m_fyller = true;
    LesFastData();
    const GenereltSkjema g = SkjemaFraFastData(FastData, Koder);
    m_firmanavn->setText(g.firmanavn);
    m_maksFeilKode->setValue(g.maksFeilKode);
    m_sperreDato->setDate(g.sperreDato.isValid() ? g.sperreDato : m_sperreDato->minimumDate());
    m_utvidetLogging->setChecked(g.utvidetLogging);
    m_feriesaldo->setValue(g.feriesaldo);
    for (int i = 0; i < 6; ++i) {
        QComboBox* boks = kodeboks(i);
        // Index -1 leaves the box blank. That happens when the code is not set, and also when
        // findText does not find the stored letter among the choices. generelt then leaves that
        // code unset.
        boks->setCurrentIndex(g.koder[i] ? boks->findText(QString(QLatin1Char(*g.koder[i]))) : -1);
    }
    // The marks are cleared ahead of the early return below, so a window without a settings page
    // also starts with none.
    m_kvcfgEndret = false;
    m_roert.fill(false);

    // The settings lookup notes which file it found.
    LesInnstilling(QStringLiteral("DATAKATALOG"));
    // Without a settings file there is nothing to show on page 1, so it is hidden. lagre looks at
    // that same visibility and then leaves the settings alone.
    if (Konfigfil.isEmpty()) {
        m_sider->setTabVisible(1, false);
        m_fyller = false;
        return;
    }
    m_sider->setTabVisible(1, true);
    m_plassering->setText(QDir::toNativeSeparators(Konfigfil));
    m_datakatalog->setText(Datakatalog);
    m_singleSignOn->setCurrentIndex(SingleSignOnValg(LesInnstilling(QStringLiteral("singlesignon"))));
    m_avtalebok->setCurrentIndex(AvtalebokValg(LesInnstilling(QStringLiteral("avtalebok"))));
    m_filOppdatering->setValue(LesInnstillingTall(QStringLiteral("FILOPPDATERING_SEK"), 60));
    m_postkasse->setValue(LesInnstillingTall(QStringLiteral("POSTKASSESJEKK_SEK"), 300));
    m_hvemErHvor->setValue(LesInnstillingTall(QStringLiteral("HVEMERHVOR_SEK"), 60));
    const QString fontNavn = LesInnstilling(QStringLiteral("StdFontName"));
    // An empty font name is what "Auto" means in the settings; the list and the size box then show
    // the window's own font.
    m_autoFont->setChecked(fontNavn.isEmpty());
    if (fontNavn.isEmpty()) {
        m_fontliste->setCurrentFont(font());
        m_fontstorrelse->setValue(font().pointSize());
    } else {
        m_fontliste->setCurrentFont(QFont(fontNavn));
        m_fontstorrelse->setValue(LesInnstillingTall(QStringLiteral("StdFontSize"), font().pointSize()));
    }
    // Ticking the box from code sends no click, so the lock on the two font controls is brought up
    // to date here.
    visAutoFont();
    m_fyller = false;
}

int TAlternativer::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

bool TAlternativer::innstillingssidenVises() const
{
    return m_sider->isTabVisible(1);
}

// Locks the font controls while "Auto" is ticked. They keep their values, which innstillinger
// still hands out next to autoFont.
void TAlternativer::visAutoFont()
{
    const bool fri = !m_autoFont->isChecked();
    m_fontliste->setEnabled(fri);
    m_fontstorrelse->setEnabled(fri);
    QPalette p = m_fontliste->palette();
    p.setColor(QPalette::Text, fri ? palette().color(QPalette::WindowText) : QColor(Qt::gray));
    m_fontliste->setPalette(p);
}

void TAlternativer::AutoFontClick()
{
    visAutoFont();
    roert(InnstillingsSkjema::Font);
}

void TAlternativer::PlasseringDobbeltklikk()
{
    Brukergrensesnitt::aktivt().melding(TekstVisInnstillingsfil());
    // The file goes to the desktop's editor as one argument; its path is never put into a command line.
    if (filaapner())
        filaapner()(Konfigfil);
    else
        StartFil(Konfigfil);
}

// Collects the first page into a form without changing the record. lagre lays the result over a
// freshly read record.
GenereltSkjema TAlternativer::generelt() const
{
    GenereltSkjema g;
    g.firmanavn = m_firmanavn->text();
    g.maksFeilKode = m_maksFeilKode->value();
    g.sperreDato = m_sperreDato->date();
    g.utvidetLogging = m_utvidetLogging->isChecked();
    g.feriesaldo = m_feriesaldo->value();
    for (int i = 0; i < 6; ++i) {
        const QString valgt = kodeboks(i)->currentText();
        // A code is taken only from a selected entry of exactly one character; otherwise koder[i]
        // keeps its unset state.
        if (kodeboks(i)->currentIndex() >= 0 && valgt.size() == 1)
            g.koder[i] = valgt.at(0).toLatin1();
    }
    return g;
}

// Collects the settings page together with the marks, so that the plan can tell edited controls
// from those merely filled in.
InnstillingsSkjema TAlternativer::innstillinger() const
{
    InnstillingsSkjema s;
    s.datakatalog = m_datakatalog->text();
    // A box with no selection has index -1, which counts as the first choice, 0: "(Standard
    // Korvanta)".
    s.singleSignOn = std::max(0, m_singleSignOn->currentIndex());
    s.avtalebok = std::max(0, m_avtalebok->currentIndex());
    s.filOppdateringSek = m_filOppdatering->value();
    s.postkassesjekkSek = m_postkasse->value();
    s.hvemErHvorSek = m_hvemErHvor->value();
    s.autoFont = m_autoFont->isChecked();
    s.fontNavn = m_fontliste->currentFont().family();
    s.fontStorrelse = QString::number(m_fontstorrelse->value());
    s.roert = m_roert;
    return s;
}

bool TAlternativer::lagre()
{
    // Everything that can be refused is checked before anything is written.
    const InnstillingsSkjema innst = innstillinger();
    std::vector<Innstilling> plan;
    // Both are needed: an edit on the settings page and a page that is shown. Edits on "Generelt"
    // alone do not raise the flag, so the settings file is then neither read nor written.
    const bool medInnstillinger = m_kvcfgEndret && innstillingssidenVises();
    const QString innstillingsfil = Innstillingsfil();
    if (medInnstillinger) {
        IniFil fil(innstillingsfil);
        IniFil::Lesesvar lest;
        // A missing file is accepted, and the plan is then made without earlier contents. A file
        // that is there but cannot be read stops the save, since a plan cannot be measured against
        // unknown contents.
        if (!fil.les(&lest) && lest.lesing != IniFil::Lesing::Mangler) {
            Pip();
            Brukergrensesnitt::aktivt().meld(
                {TekstInnstillingsfilIkkeSkrevet(TekstInnstillingsfilIkkeLest(innstillingsfil, lest)), windowTitle(),
                 Brukergrensesnitt::Ikon::Feil});
            m_sider->setCurrentIndex(1);
            return false;
        }
        plan = Innstillingsplan(innst, true, fil);
        const bool skrivKatalog = std::any_of(
            plan.begin(), plan.end(), [](const Innstilling& i) { return i.nokkel == QLatin1String("DATAKATALOG"); });
        // The folder is tested only when the plan will write it, so an unreachable folder already
        // in the settings does not block a save that leaves it out. isDir is false both for a
        // missing path and for an ordinary file.
        if (skrivKatalog && !QFileInfo(innst.datakatalog).isDir()) {
            Pip();
            Brukergrensesnitt::aktivt().melding(TekstFinnerIkkeDatakatalog(innst.datakatalog));
            // The page is turned first, so that the field given the focus is in view.
            m_sider->setCurrentIndex(1);
            m_datakatalog->setFocus();
            return false;
        }
    }

    // The record is read again so that a change another program made meanwhile to a field this
    // window does not show is kept.
    LesFastData();
    // The form is laid over the record just read, so this must stay between the reading and the
    // writing.
    LagreSkjema(generelt(), FastData, Koder);
    // If the record cannot be written, the settings are not attempted either.
    if (!SkrivFastData()) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Får ikke tilgang til register FASTDATA.DTA."));
        return false;
    }

    if (!medInnstillinger)
        return true;
    QString grunn;
    // The record is already saved by now. Returning false keeps the window open with its marks
    // intact, so another OK writes the record once more and tries the settings again.
    if (!SkrivInnstillingsplan(innstillingsfil, plan, &grunn)) {
        Brukergrensesnitt::aktivt().melding(TekstKanIkkeSkriveInnstillinger() +
                                            (grunn.isEmpty() ? QString() : u'\n' + grunn));
        return false;
    }
    // This is only a notice after a completed save; it does not change the result.
    if (VisWinNTAdvarsel(innst, true)) {
        Pip();
        Brukergrensesnitt::aktivt().melding(TekstWinNTAdvarsel(SupportEpost));
    }
    return true;
}

void TAlternativer::OKClick()
{
    if (lagre())
        accept();
}
