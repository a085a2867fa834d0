/*
 * Lets the user mark a range of coming days and write one absence code to all of them. Init loads
 * the employee's dates and codes, and each change of selection runs OppdaterUtfoer, which decides
 * whether the run button is enabled. UtFoerButtonClick writes the range through Framtidigfravaer
 * and then leaves a short pause before ferdig unlocks the window. The flag m_kjoerer marks the
 * time between, when neither a new run nor closing is allowed.
 */
#include "windows/timesheet/TFramtidigFerieOgFravaer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/engine/Ansatttilgang.h"
#include "windows/common/Maanedskalender.h"
#include "windows/timesheet/Framtidigfravaer.h"

namespace {

// Ten ticks of 30 milliseconds give a pause of about 0.3 seconds.
constexpr int Pausesteg = 10;
constexpr int Pausemillisekunder = 30;

} // namespace

TFramtidigFerieOgFravaer::TFramtidigFerieOgFravaer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FramtidigFerieOgFravaer"));
    m_tittel = QStringLiteral("Framtidig ferie og fravær");
    setWindowTitle(m_tittel);
    auto* hoved = new QVBoxLayout(this);
    auto* ledetekster = new QVBoxLayout;
    ledetekster->setSpacing(2);
    int nr = 1;
    for (const QString& tekst :
         {QStringLiteral("1. Velg ønskede dager i boksen under"),
          QStringLiteral("2. Velg fraværskode i boksen til høyre"),
          QStringLiteral("3. Trykk på knappen Utfør for å legge inn det framtidige fraværet direkte i timelisten.")}) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QStringLiteral("Label%1").arg(nr++));
        ledetekster->addWidget(l);
    }
    hoved->addLayout(ledetekster);

    auto* midten = new QHBoxLayout;
    m_kalender = new Maanedskalender(this);
    m_kalender->setObjectName(QStringLiteral("JvMonthCalendar21"));
    // The calendar is given the same upper limit of days that Framtidigfravaer defines.
    m_kalender->settOmraadevalg(true, Framtidigfravaer::MaksDager);
    m_kalender->setMinimumSize(420, 260);
    midten->addWidget(m_kalender, 1);

    auto* hoeyre = new QVBoxLayout;
    auto* kodeLedetekst = new QLabel(QStringLiteral("Fraværskode"), this);
    kodeLedetekst->setObjectName(QStringLiteral("Label4"));
    m_comboBox1 = new QComboBox(this);
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->setMaxVisibleItems(12);
    m_comboBox1->setMinimumContentsLength(24);
    m_comboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kodeLedetekst->setBuddy(m_comboBox1);
    m_utfoer = new QPushButton(QStringLiteral("Utfør"), this);
    m_utfoer->setObjectName(QStringLiteral("UtFoerButton"));
    m_lukk = new QPushButton(QStringLiteral("Lukk"), this);
    m_lukk->setObjectName(QStringLiteral("LukkButton"));
    // QDialog makes its push buttons auto-default, so Enter could otherwise press Utfør and write
    // absence by accident.
    for (QPushButton* k : {m_utfoer, m_lukk})
        k->setAutoDefault(false);
    hoeyre->addWidget(kodeLedetekst);
    hoeyre->addWidget(m_comboBox1);
    hoeyre->addSpacing(12);
    hoeyre->addWidget(m_utfoer);
    hoeyre->addStretch(1);
    hoeyre->addWidget(m_lukk);
    midten->addLayout(hoeyre);
    hoved->addLayout(midten, 1);

    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setTextVisible(false);
    // The bar keeps its room while hidden, so the window does not jump when a run starts.
    QSizePolicy plass = m_progressBar1->sizePolicy();
    plass.setRetainSizeWhenHidden(true);
    m_progressBar1->setSizePolicy(plass);
    m_progressBar1->hide();
    hoved->addWidget(m_progressBar1);
    resize(640, 380);

    // Every signal that can change the code or the range leads to the same check, so the button
    // state is worked out in one place.
    connect(m_utfoer, &QPushButton::clicked, this, [this] { UtFoerButtonClick(); });
    connect(m_lukk, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_comboBox1, &QComboBox::currentIndexChanged, this, [this] { OppdaterUtfoer(); });
    connect(m_kalender, &Maanedskalender::omraadeValgt, this, [this] { OppdaterUtfoer(); });
    connect(m_kalender, &Maanedskalender::dagKlikket, this, [this] { OppdaterUtfoer(); });
    OppdaterUtfoer();
}

// Prepares the dialog for an employee and may be called again for another. With LesInnNyeData the
// status and the current month's timesheet are read first; otherwise the data already loaded is
// used. AP must not be null, as it is dereferenced here.
void TFramtidigFerieOgFravaer::Init(AnsattPtr AP, bool LesInnNyeData, bool administrator)
{
    AnsattP = AP;
    m_administrator = administrator;
    if (LesInnNyeData) {
        LesStatus(*AP);
        // Must come before AapneTimeliste, which is given the month and year this call refreshes.
        HentDagensDato();
        AapneTimeliste(*AP, DagensMaaned, DagensAar);
    }
    setWindowTitle(m_tittel + QStringLiteral(" : ") + HentFulltNavn(*AP));
    // Needed here too, since the first call is skipped when no new data is read.
    HentDagensDato();
    const QDate foerste = Framtidigfravaer::Foerste(*AP, QDate(DagensAar, DagensMaaned, DagensDag));
    m_kalender->setDateRange(foerste, Framtidigfravaer::Siste(foerste));
    m_kalender->setSelectedDate(foerste);
    // Drops the range and bold days of an earlier use. Without a range the run button stays off
    // until the user has picked days.
    m_kalender->settOmraade({}, {});
    m_kalender->settFeteDager({});
    m_comboBox1->clear();
    const QStringList koder = Framtidigfravaer::Kodeliste(*AP);
    m_comboBox1->addItems(koder);
    // Set after the items are added, because the index refers to the list just built.
    m_comboBox1->setCurrentIndex(Framtidigfravaer::Forhaandsvalg(koder));
    OppdaterUtfoer();
}

int TFramtidigFerieOgFravaer::VisModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// A run needs a chosen code and a valid range whose first day is not after its last; a single day,
// with both ends equal, is allowed. Both buttons are off while a run is in progress.
void TFramtidigFerieOgFravaer::OppdaterUtfoer()
{
    const QDate fra = m_kalender->omraadeFra();
    const QDate til = m_kalender->omraadeTil();
    m_utfoer->setEnabled(!m_kjoerer && m_comboBox1->currentIndex() >= 0 && fra.isValid() && til.isValid() &&
                         fra <= til);
    m_lukk->setEnabled(!m_kjoerer);
}

void TFramtidigFerieOgFravaer::UtFoerButtonClick()
{
    // The state is tested again because this method can be called without the button.
    if (!m_utfoer->isEnabled() || !AnsattP)
        return;
    const QDate fra = m_kalender->omraadeFra();
    const QDate til = m_kalender->omraadeTil();
    const auto kode = Framtidigfravaer::KodeForLinje(m_comboBox1->currentText());
    // A line whose short name no code has writes nothing: a blank code would clear the range.
    if (!kode)
        return;
    // Set before any writing starts, so that OppdaterUtfoer turns off both buttons and reject
    // ignores attempts to close.
    m_kjoerer = true;
    OppdaterUtfoer();
    // Both ends count: 3 to 5 June gives daysTo 2 and a maximum of 3.
    m_progressBar1->setRange(0, int(fra.daysTo(til)) + 1);
    m_progressBar1->setValue(1);
    m_progressBar1->show();
    // A working copy that the callback changes day by day and hands back to the calendar, so days
    // already bold stay so.
    QSet<QDate> fete = m_kalender->feteDager();
    Framtidigfravaer::Resultat r;
    try {
        // The callback holds references to local variables and must not be kept after Skriv
        // returns.
        r = Framtidigfravaer::Skriv(*AnsattP, fra, til, *kode, m_administrator, [&](const QDate& dato) {
            // The blank code removes absence, so its day loses the bold type; any other code makes
            // the day bold.
            if (*kode == ' ')
                fete.remove(dato);
            else
                fete.insert(dato);
            m_kalender->settFeteDager(fete);
            m_progressBar1->setValue(m_progressBar1->value() + 1);
        });
    } catch (...) {
        // Without this a failed write would leave m_kjoerer set, and the dialog could not be
        // closed. The exception still goes on to the caller.
        ferdig();
        throw;
    }
    if (!r.sperret.isEmpty())
        Brukergrensesnitt::aktivt().melding(Framtidigfravaer::Sperremelding(r.sperret));
    // A short pause with the bar full, so the user sees the run end; the window answers meanwhile.
    auto* pause = new QTimer(this);
    pause->setInterval(Pausemillisekunder);
    // The tick count lives in the lambda, which is mutable for that reason. Ticks 1 to 9 return
    // early, and the tenth removes the timer and ends the run.
    connect(pause, &QTimer::timeout, this, [this, pause, steg = 0]() mutable {
        if (++steg < Pausesteg)
            return;
        pause->deleteLater();
        ferdig();
    });
    pause->start();
}

void TFramtidigFerieOgFravaer::ferdig()
{
    m_progressBar1->hide();
    // Cleared before OppdaterUtfoer, which reads the flag to enable the buttons again.
    m_kjoerer = false;
    OppdaterUtfoer();
}

// Esc, the Lukk button and the window's close button all end up here. They are ignored during a
// run and the pause after it, so the dialog stays open until ferdig has cleared the flag.
void TFramtidigFerieOgFravaer::reject()
{
    if (!m_kjoerer)
        QDialog::reject();
}
