/*
 * Builds a modal choice dialog whose outcome is a pair of flags, read after it closes. Showing it
 * clears both flags; the start and stamp-out buttons go through velg, which sets one flag and
 * accepts, while closing goes through reject, which clears both again. The dialog itself stamps
 * nothing, so acting on the flags is left to the caller.
 */
#include "clock/TPaalagtOTDlg.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/data/Globalt.h"

TPaalagtOTDlg::TPaalagtOTDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PaalagtOTDlg"));
    setWindowTitle(QStringLiteral("Pålagt overtid"));
    // With CustomizeWindowHint, Qt shows just the decorations asked for, here the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_start = lagKnapp("StartKnapp", QStringLiteral("Start pålagt overtid"),
                       QStringLiteral("Dette vil starte pålagte overtid. Når du senere stempler ut, vil overtid "
                                      "automatisk bli avsluttet"));
    m_ut = lagKnapp("UtKnapp", QStringLiteral("Stemple ut med pålagt overtid"),
                    QStringLiteral("Du blir stemplet ut, og får overtid for all ekstra opparbeidet tid i dag"));
    m_hjelp = lagKnapp("HjelpKnapp", QStringLiteral("Hjelp"), QStringLiteral("Trykk her for ytterligere hjelp"));
    m_lukk = lagKnapp("LukkKnapp", QStringLiteral("Lukk"),
                      QStringLiteral("Avbryt pålagt overtid funksjonen, og lukk vinduet"));
    connect(m_start, &QPushButton::clicked, this, [this] { velg(true, false); });
    connect(m_ut, &QPushButton::clicked, this, [this] { velg(false, true); });
    connect(m_hjelp, &QPushButton::clicked, this, &TPaalagtOTDlg::Hjelp);
    connect(m_lukk, &QPushButton::clicked, this, &TPaalagtOTDlg::reject);

    auto* oppsett = new QVBoxLayout(this);
    for (QPushButton* k : {m_start, m_ut, m_hjelp, m_lukk})
        oppsett->addWidget(k, 1);
    setMinimumSize(520, 480);
}

// The button's own text stays empty, since title and note need different fonts and word wrap; two
// child labels carry them, and the accessible name gives screen readers the title.
QPushButton* TPaalagtOTDlg::lagKnapp(const char* navn, const QString& tittel, const QString& merknad)
{
    auto* knapp = new QPushButton(this);
    knapp->setObjectName(QLatin1String(navn));
    knapp->setAccessibleName(tittel);
    knapp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Otherwise Enter could press a button in a QDialog and start overtime unintentionally.
    knapp->setAutoDefault(false);
    auto* overskrift = new QLabel(tittel, knapp);
    overskrift->setObjectName(QStringLiteral("Tittel"));
    QFont stor = overskrift->font();
    stor.setPointSize(20);
    overskrift->setFont(stor);
    auto* note = new QLabel(merknad, knapp);
    note->setObjectName(QStringLiteral("Merknad"));
    note->setWordWrap(true);
    for (QLabel* l : {overskrift, note}) {
        l->setAlignment(Qt::AlignCenter);
        // Without this the labels would take the clicks meant for the button beneath them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto* innhold = new QVBoxLayout(knapp);
    innhold->addWidget(overskrift);
    innhold->addWidget(note);
    // The button's own size hint knows nothing of the labels: hints of 36 and 20 give a minimum of
    // 80.
    knapp->setMinimumHeight(overskrift->sizeHint().height() + note->sizeHint().height() + 24);
    return knapp;
}

void TPaalagtOTDlg::visModalt()
{
    m_knapp1Trykket = false;
    m_knapp2Trykket = false;
    visModaltEllerSkript(*this, [this] { reject(); });
}

void TPaalagtOTDlg::velg(bool knapp1, bool knapp2)
{
    // Set before accept, so the choice is in place when the dialog closes.
    m_knapp1Trykket = knapp1;
    m_knapp2Trykket = knapp2;
    accept();
}

void TPaalagtOTDlg::reject()
{
    m_knapp1Trykket = false;
    m_knapp2Trykket = false;
    QDialog::reject();
}

void TPaalagtOTDlg::Hjelp()
{
    // The same page as "&Brukerveiledning"; the dialog stays.
    if (!Oppsett.HjelpKorvantaURLBase.isEmpty())
        QDesktopServices::openUrl(QUrl(Oppsett.HjelpKorvantaURLBase + QStringLiteral("/index.html")));
}
