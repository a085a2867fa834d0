/*
 * Edits one absence code in a dialog: an existing entry given to init, or a new one after initNy.
 * Values travel between entry and controls as a Fravaerskodeskjema, put in by fyll and collected
 * by skjema, so the entry is untouched until Button1Click has passed its check. A new code takes
 * its place in the list only at that point. FKodeP is a borrowed pointer and, with m_ny, carries
 * the choice of mode to Button1Click, so an entry given to init must stay in place while the
 * dialog is in use.
 */
#include "admin/registers/TFKodeDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/TMainForm.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Vindusgrensesnitt.h"

namespace {

// The position is the value: fyll and skjema convert between index and type by one, so "Ferie-Med
// lønn" at index 8 is type 9. A text put in between would shift the meaning of those after it.
const QStringList Typer = {
    QStringLiteral("Skal ikke tas med i statistikk"),
    QStringLiteral("Sykefravær-Egenmelding"),
    QStringLiteral("Sykefravær-Sykemelding"),
    QStringLiteral("Omsorgs-/fødselspermisjon-Barn sykdom"),
    QStringLiteral("Omsorgs-/fødselspermisjon-Med lønn"),
    QStringLiteral("Omsorgs-/fødselspermisjon-Uten lønn"),
    QStringLiteral("Andre permisjoner-Med lønn"),
    QStringLiteral("Andre permisjoner-Uten lønn"),
    QStringLiteral("Ferie-Med lønn"),
    QStringLiteral("Ferie-Uten lønn"),
    QStringLiteral("Tjenestereise/kurs"),
};

// Numbered like the types, index plus one. The row of dashes is an ordinary entry and uses up
// number 12, so "Legges til totalen "timer"" after it is 13; removing the row would shift the last
// four.
const QStringList Utregninger = {
    QStringLiteral("Ingen utregning"),
    QStringLiteral("Legges til  totalen \"sykdom timer\""),
    QStringLiteral("Legges til  totalen \"sykdom dager\""),
    QStringLiteral("Legges til  totalen \"betalt fravær\""),
    QStringLiteral("Legges til  totalen \"ferie med lønn\""),
    QStringLiteral("Legges til  totalen \"ferie uten lønn\""),
    QStringLiteral("Legges til  totalen \"permisjon med lønn\""),
    QStringLiteral("Legges til  totalen \"permisjon uten lønn\""),
    QStringLiteral("Trekkes fra totalen \"fleksitid\""),
    QStringLiteral("Trekkes fra totalen \"timer\""),
    QStringLiteral("Trekkes fra totalen \"avspasering\""),
    QString(48, u'-'),
    QStringLiteral("Legges til totalen \"timer\""),
    QStringLiteral("Legges til \"sykdom dager\" og \"syk timer\""),
    QStringLiteral("Legges til  \"ferie med lønn\" og \"timer\""),
    QStringLiteral("Legges til  \"perm med lønn\" og \"timer\""),
};

// The length limit applies to setText as well as to typing, so a longer text filled in by the
// program is cut.
QLineEdit* felt(QWidget* eier, const char* navn, int lengde)
{
    auto* e = new QLineEdit(eier);
    e->setObjectName(QLatin1String(navn));
    e->setMaxLength(lengde);
    return e;
}

} // namespace

TFKodeDlg::TFKodeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FKodeDlg"));
    setWindowTitle(QStringLiteral("Fraværskode definering"));
    auto* hoved = new QVBoxLayout(this);
    m_sider = new QTabWidget(this);
    m_sider->setObjectName(QStringLiteral("PageControl1"));
    hoved->addWidget(m_sider, 1);

    auto* side1 = new QWidget;
    auto* g = new QGridLayout(side1);
    auto* visning = new QLabel(QStringLiteral("Ordinær visning"), side1);
    m_edit1 = felt(side1, "Edit1", 3);
    m_edit2 = felt(side1, "Edit2", 3);
    m_edit3 = felt(side1, "Edit3", 23);
    // Turns the code into capitals while it is typed. setText does not send textEdited, so the
    // handler does not call itself. It does move the cursor to the end, which would disturb typing
    // in the middle of the code, so the position is put back.
    connect(m_edit1, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        const QString store = tekst.toUpper();
        if (store == tekst)
            return;
        const int markoer = m_edit1->cursorPosition();
        m_edit1->setText(store);
        m_edit1->setCursorPosition(markoer);
    });
    m_label1 = new QLabel(QStringLiteral("&Fraværskode"), side1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setBuddy(m_edit1);
    // A label has no signal for a double click; eventFilter catches it.
    m_label1->installEventFilter(this);
    auto* label2 = new QLabel(QStringLiteral("&Etter at den er endret"), side1);
    label2->setBuddy(m_edit2);
    auto* label3 = new QLabel(QStringLiteral("&Beskrivende tekst"), side1);
    label3->setBuddy(m_edit3);
    g->addWidget(visning, 0, 0);
    g->addWidget(m_label1, 1, 0);
    g->addWidget(m_edit1, 1, 1);
    g->addWidget(label2, 1, 2);
    g->addWidget(m_edit2, 1, 3);
    g->addWidget(label3, 2, 0);
    g->addWidget(m_edit3, 2, 1, 1, 3);
    const QString boksTekster[7] = {
        QStringLiteral("Ansatte kan benytte denne &koden ved egen fraværsmarkering"),
        QStringLiteral("Ansatte kan endre eller &slette denne koden fra egen timeliste"),
        QStringLiteral("Koden vil kunne vises i \"&Hvem er Hvor\" oversikten"),
        QStringLiteral("Koden kan benyttes på fridager"),
        QStringLiteral("Koden kan benyttes selv om inn- utregistreringer (stemplinger) finnes i normaltiden"),
        QStringLiteral("Ikke tatt lunsj. Koden fører til at man ikke blir trukket for lunsj når man har måttet "
                       "arbeide i lunsjpausen"),
        QStringLiteral("Utbetal UB/Skifttillegg"),
    };
    // The index of a box is its bit in egenskaper, whichever page it stands on. The boxes are made
    // without a parent because they are shared between the two pages: the grid takes 0 to 2, the
    // second page 3 to 6.
    for (int i = 0; i < 7; ++i) {
        m_bokser[i] = new QCheckBox(boksTekster[i]);
        m_bokser[i]->setObjectName(i == 6 ? QStringLiteral("Checkbox7") : QStringLiteral("CheckBox%1").arg(i + 1));
    }
    for (int i = 0; i < 3; ++i)
        g->addWidget(m_bokser[i], 3 + i, 0, 1, 4);
    m_comboBox1 = new QComboBox(side1);
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->addItems(Typer);
    m_comboBox2 = new QComboBox(side1);
    m_comboBox2->setObjectName(QStringLiteral("ComboBox2"));
    m_comboBox2->addItems(Utregninger);
    auto* label4 = new QLabel(QStringLiteral("&Type fravær (benyttes ved kjøring av statistikk)"), side1);
    label4->setBuddy(m_comboBox1);
    auto* label5 = new QLabel(QStringLiteral("&Utregning (forteller hvordan totalene skal regnes ut)"), side1);
    label5->setBuddy(m_comboBox2);
    g->addWidget(label4, 6, 0, 1, 4);
    g->addWidget(m_comboBox1, 7, 0, 1, 4);
    g->addWidget(label5, 8, 0, 1, 4);
    g->addWidget(m_comboBox2, 9, 0, 1, 4);
    g->setRowStretch(10, 1);
    m_sider->addTab(side1, QStringLiteral("Ordinære fraværskoder"));

    auto* side2 = new QWidget;
    auto* v = new QVBoxLayout(side2);
    for (int i = 3; i < 7; ++i) {
        m_bokser[i]->setParent(side2);
        v->addWidget(m_bokser[i]);
    }
    v->addStretch(1);
    m_sider->addTab(side2, QStringLiteral("Avanserte valg"));
    // clicked is not sent by setChecked, so filling the form does not raise the question. Removing
    // the tick does not raise it either.
    connect(m_bokser[5], &QCheckBox::clicked, this, [this](bool krysset) {
        if (krysset)
            UtfoerOperasjon([this] { CheckBox6Click(); });
    });

    auto* knapper = new QDialogButtonBox(this);
    m_button1 = knapper->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_button1->setObjectName(QStringLiteral("Button1"));
    QPushButton* avbryt = knapper->addButton(QStringLiteral("&Avbryt"), QDialogButtonBox::RejectRole);
    avbryt->setObjectName(QStringLiteral("Button2"));
    QPushButton* hjelp = knapper->addButton(QStringLiteral("H&jelp"), QDialogButtonBox::HelpRole);
    hjelp->setObjectName(QStringLiteral("Button3"));
    connect(knapper, &QDialogButtonBox::accepted, this, [this] { UtfoerOperasjon([this] { Button1Click(); }); });
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(hjelp, &QPushButton::clicked, this, [this] { Button3Click(); });
    hoved->addWidget(knapper);
    // Comes last because it fills controls that must exist by then. The dialog thus starts out
    // ready for a new code.
    initNy();
}

// Shows a form in the controls. Bit i ticks box i: 0x07 is binary 111 and ticks the first three.
// Type and calculation count from 1, so 0 becomes index -1 and leaves the box blank. m_fyller is
// up meanwhile, and CheckBox6Click does nothing while it is.
void TFKodeDlg::fyll(const Fravaerskodeskjema& s)
{
    m_fyller = true;
    m_edit1->setText(s.kode);
    m_edit2->setText(s.endretKode);
    m_edit3->setText(s.tekst);
    for (int i = 0; i < 7; ++i)
        m_bokser[i]->setChecked((s.egenskaper >> i) & 1u);
    m_comboBox1->setCurrentIndex(s.type - 1);
    m_comboBox2->setCurrentIndex(s.utregning - 1);
    m_fyller = false;
}

// The reverse of fyll. Box 5 adds 1 << 5, which is 32, and a blank choice box has index -1 and so
// gives 0.
Fravaerskodeskjema TFKodeDlg::skjema() const
{
    Fravaerskodeskjema s;
    s.kode = m_edit1->text();
    s.endretKode = m_edit2->text();
    s.tekst = m_edit3->text();
    for (int i = 0; i < 7; ++i)
        if (m_bokser[i]->isChecked())
            s.egenskaper = static_cast<std::uint16_t>(s.egenskaper | (1u << i));
    s.type = m_comboBox1->currentIndex() + 1;
    s.utregning = m_comboBox2->currentIndex() + 1;
    return s;
}

void TFKodeDlg::settSkjema(const Fravaerskodeskjema& skjema)
{
    fyll(skjema);
}

// Keeps the address of the entry, so that OK writes to that same entry and not to a copy.
void TFKodeDlg::init(Fravaerskode& kode)
{
    FKodeP = &kode;
    m_ny = false;
    fyll(FravaerskodeskjemaFra(kode));
}

void TFKodeDlg::initNy()
{
    FKodeP = nullptr;
    m_ny = true;
    Fravaerskodeskjema s;
    // A new code starts with the first three boxes ticked, the ones on the first page.
    s.egenskaper = 0x07;
    fyll(s);
}

int TFKodeDlg::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// Checks the form, then stores it in the entry being edited or in a place taken for a new code.
// Each refusal gives a message and false, and the dialog stays open with its contents.
bool TFKodeDlg::Button1Click()
{
    const Fravaerskodeskjema s = skjema();
    // The entry under edit is passed to the check along with the list; a new code has none yet,
    // hence null.
    const QString feil = FravaerskodeFeil(s, AlleFravaerskoder, m_ny ? nullptr : FKodeP);
    if (!feil.isEmpty()) {
        PipOgMeld(feil);
        return false;
    }
    if (!m_ny && FKodeP) {
        LagreFravaerskodeskjema(s, *FKodeP);
        accept();
        return true;
    }
    // The place is chosen before it is taken, so a full list can be reported while it is still
    // unchanged.
    const Fravaerskodeplass plass = VelgFravaerskodeplass(AlleFravaerskoder, FoersteMaanedsfil());
    if (plass == Fravaerskodeplass::Full) {
        Brukergrensesnitt::aktivt().melding(IngenFlereFravaerskoder());
        return false;
    }
    // m_ny stays true, so init or initNy must run before the dialog is used again; another OK
    // without it would go for one more place.
    FKodeP = &TaFravaerskodeplass(AlleFravaerskoder, plass);
    LagreFravaerskodeskjema(s, *FKodeP);
    accept();
    return true;
}

void TFKodeDlg::Button3Click()
{
    TMainForm::HjelpInnhold();
}

// Offers to fill in the recommended values once the lunch box is ticked. Nothing is asked while
// the form is being filled or the dialog is not on screen. After a no the tick remains and the
// other fields stay as they were.
void TFKodeDlg::CheckBox6Click()
{
    if (m_fyller || !isVisible())
        return;
    if (!Vindusgrensesnitt::spoerMedTittel(
            QStringLiteral("Du har valgt en spesiell fraværskode som kan benyttes for å gi beskjed til Korvanta at "
                           "man ikke har benyttet sin lunsjpause. Vil du at Korvanta skal fylle inn anbefalte verdier "
                           "i de andre feltene for deg?"),
            QStringLiteral("Automatisk utfylling"), true))
        return;
    // The current form is read first, so that anything FyllIkkeTattLunsj does not set is put back
    // as the user had it.
    Fravaerskodeskjema s = skjema();
    FyllIkkeTattLunsj(s);
    fyll(s);
}

void TFKodeDlg::Label1DblClick()
{
    // The text is turned into its stored form before the lookup, as the list compares stored
    // codes.
    const char intern = AlleFravaerskoder.HentEndretKode(TekstTilLagret(m_edit1->text()));
    // The cast shows the byte as 0 to 255; where char is signed, 200 would otherwise appear as
    // -56.
    Brukergrensesnitt::aktivt().melding(m_edit1->text() + QStringLiteral(" har internkode: ") +
                                        QString::number(static_cast<unsigned char>(intern)));
}

// Run at each showing, since the dialog may have been left on the other page. The page is changed
// first so that the code field is visible when it gets the focus.
void TFKodeDlg::FormActivate()
{
    m_sider->setCurrentIndex(0);
    m_edit1->setFocus(Qt::OtherFocusReason);
}

void TFKodeDlg::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    FormActivate();
}

bool TFKodeDlg::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_label1 && hendelse->type() == QEvent::MouseButtonDblClick) {
        UtfoerOperasjon([this] { Label1DblClick(); });
        // The double click is used up here; other events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(objekt, hendelse);
}

void TFKodeDlg::keyPressEvent(QKeyEvent* hendelse)
{
    // The main window's help key is shut out while this window is modal; the key comes here instead.
    if (hendelse->key() == Qt::Key_F1) {
        Button3Click();
        return;
    }
    // Other keys must reach QDialog, which handles Escape and Enter.
    QDialog::keyPressEvent(hendelse);
}
