/*
 * Turns shares of overtime into flexitime: slider positions go into an Innveksling object, and the
 * texts it gives back are shown. Init must run before visModalt, since the window is reused and
 * keeps the state of its last showing until Init loads new values and sets the sliders to zero.
 * From then on a slider move leads to TrackBarChange, which passes on the positions and refreshes
 * the fields. The OK and Cancel handlers settle Endret, which the caller reads, together with
 * innveksling(), after visModalt has returned.
 */
#include "windows/timesheet/TInnveksleForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Init reads the place of the access key from these captions: index 0 for class I, 1 for class II
// and 2 for class III.
const std::array<const char16_t*, Innveksling::AntallKlasser> Gruppenavn = {u"&Overtid I", u"O&vertid II",
                                                                            u"Ov&ertid III"};

} // namespace

TInnveksleForm& TInnveksleForm::instans()
{
    static TInnveksleForm* vindu = nullptr;
    if (!vindu) {
        vindu = new TInnveksleForm;
        // A window must go before the application does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete vindu;
            // Cleared so that a later call makes a new window instead of returning a deleted one.
            vindu = nullptr;
        });
    }
    return *vindu;
}

TInnveksleForm::TInnveksleForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InnveksleForm"));
    setWindowTitle(QStringLiteral("Overføre timer fra overtid til fleksitid"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* kolonne = new QVBoxLayout(this);
    // The dialog follows the layout's size hint, so it adjusts by itself when Init hides or shows
    // a slider.
    kolonne->setSizeConstraint(QLayout::SetFixedSize);

    m_label1 = new QLabel(
        QStringLiteral("Dra i hendelene/pilene for å gjøre om timer fra overtid til fleksitid. Antall timer blir "
                       "automatisk justert avhengig av overtidens prosentsats. Å gjøre om fra fleksitid til overtid "
                       "er ikke mulig. Ta i så fall kontakt med personalavdelingen. Endringene i timelisten blir "
                       "automatisk lagret når du trykker OK."),
        this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    m_label1->setFixedWidth(420);
    kolonne->addWidget(m_label1);

    for (std::size_t i = 0; i < m_gruppe.size(); ++i) {
        m_gruppe[i] = new QGroupBox(QString::fromUtf16(Gruppenavn[i]), this);
        m_gruppe[i]->setObjectName(QStringLiteral("GroupBox%1").arg(i + 1));
        auto* rad = new QHBoxLayout(m_gruppe[i]);
        m_edit[i] = new QLineEdit(m_gruppe[i]);
        m_edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        m_edit[i]->setReadOnly(true);
        m_edit[i]->setAlignment(Qt::AlignRight);
        m_edit[i]->setFixedWidth(80);
        m_trackBar[i] = new QSlider(Qt::Horizontal, m_gruppe[i]);
        m_trackBar[i]->setObjectName(QStringLiteral("TrackBar%1").arg(i + 1));
        m_trackBar[i]->setRange(0, 100);
        m_trackBar[i]->setTickPosition(QSlider::TicksBelow);
        m_trackBar[i]->setTickInterval(5);
        m_trackBar[i]->setSingleStep(1);
        m_trackBar[i]->setPageStep(5);
        // The label's mnemonic takes the user to the slider he moves.
        m_gruppe[i]->setFocusProxy(m_trackBar[i]);
        rad->addWidget(m_edit[i], 0, Qt::AlignLeft);
        rad->addWidget(m_trackBar[i], 1);
        kolonne->addWidget(m_gruppe[i]);
        connect(m_trackBar[i], &QSlider::valueChanged, this, [this] { TrackBarChange(); });
    }

    auto* fleks = new QGroupBox(QStringLiteral("Fleksitid"), this);
    fleks->setObjectName(QStringLiteral("GroupBox4"));
    auto* fleksRad = new QHBoxLayout(fleks);
    m_edit4 = new QLineEdit(fleks);
    m_edit4->setObjectName(QStringLiteral("Edit4"));
    m_edit4->setReadOnly(true);
    m_edit4->setAlignment(Qt::AlignRight);
    m_edit4->setFixedWidth(80);
    fleksRad->addWidget(m_edit4);
    fleksRad->addStretch();
    kolonne->addWidget(fleks);

    auto* knapper = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("O&K"), this);
    m_ok->setObjectName(QStringLiteral("BitBtn1"));
    m_ok->setDefault(true);
    m_avbryt = new QPushButton(QStringLiteral("&Avbryt"), this);
    m_avbryt->setObjectName(QStringLiteral("BitBtn2"));
    m_avbryt->setAutoDefault(false);
    knapper->addStretch();
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbryt);
    kolonne->addLayout(knapper);
    connect(m_ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(m_avbryt, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TInnveksleForm::Init(const Innvekslingsverdier& verdier)
{
    m_innveksling.Init(verdier);
    Endret = false;
    // setValue signals a change, and TrackBarChange would then calculate with the sliders half
    // reset: with 30 and 50 left from last time, the first reset would send 0 and 50. The flag
    // holds it back until the loop is done.
    m_fyller = true;
    for (int k = 0; k < Innveksling::AntallKlasser; ++k) {
        const auto i = std::size_t(k);
        m_trackBar[i]->setValue(0);
        m_trackBar[i]->setVisible(m_innveksling.HarGlider(k));
        m_edit[i]->setEnabled(m_innveksling.HarGlider(k));
        // The caption grows by the rate; its access key stays on the same letter.
        QString tittel = m_innveksling.Gruppetekst(k);
        // For class II the sign stood at index 1, so "Overtid II" becomes "O&vertid II". This
        // holds while Gruppetekst begins with the same word as the caption above.
        tittel.insert(QString::fromUtf16(Gruppenavn[i]).indexOf(u'&'), u'&');
        m_gruppe[i]->setTitle(tittel);
    }
    m_fyller = false;
    // Called directly, since sliders that already stood at 0 send no signal and the fields would
    // keep their old texts.
    TrackBarChange();
}

bool TInnveksleForm::visModalt()
{
    return visModaltEllerSkript(*this, [this] { BitBtn2Click(); }) == QDialog::Accepted;
}

void TInnveksleForm::TrackBarChange()
{
    if (m_fyller)
        return;
    for (int k = 0; k < Innveksling::AntallKlasser; ++k) {
        m_innveksling.SettPosisjon(k, m_trackBar[std::size_t(k)]->value());
        m_edit[std::size_t(k)]->setText(m_innveksling.OvertidTekst(k));
    }
    // Read after the loop, so that the total rests on the positions of all the classes.
    m_edit4->setText(m_innveksling.NyFleksitidTekst());
}

void TInnveksleForm::BitBtn1Click()
{
    Endret = m_innveksling.Endret();
    accept();
}

void TInnveksleForm::BitBtn2Click()
{
    // Escape and the title bar's close button go straight to reject, and Endret then keeps the
    // false that Init gave it.
    Endret = false;
    reject();
}
