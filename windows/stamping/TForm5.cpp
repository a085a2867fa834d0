/*
 * Asks one modal question and leaves the answer as a number. DlgVis stores the day and fills the
 * list, showEvent sets the start state with OK disabled, and a selection enables OK. OkClick and
 * AvbrytClick end the dialog with a code or -1 and both empty the list, so the answer has to be
 * read through DlgHentInternFk afterwards.
 */
#include "windows/stamping/TForm5.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"

namespace {} // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Velg fraværskode"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_redLabel =
        new QLabel(QStringLiteral("Merk: Du må velge en fraværskode før du kan fortsette innstempling."), this);
    m_redLabel->setObjectName(QStringLiteral("RedLabel"));
    m_redLabel->setStyleSheet(QStringLiteral("color: red;"));
    m_redLabel->setWordWrap(true);
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("ListBox1"));
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_avbryt = new QPushButton(QStringLiteral("Avbryt innstempling"), this);
    m_avbryt->setObjectName(QStringLiteral("CancelBtn"));

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(m_ok);
    knapper->addWidget(m_avbryt);
    auto* oppsett = new QVBoxLayout(this);
    oppsett->addWidget(m_label1);
    oppsett->addWidget(m_label2);
    oppsett->addWidget(m_liste, 1);
    oppsett->addWidget(m_redLabel);
    oppsett->addLayout(knapper);

    connect(m_ok, &QPushButton::clicked, this, &TForm5::OkClick);
    connect(m_avbryt, &QPushButton::clicked, this, &TForm5::AvbrytClick);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &TForm5::OkClick);
    connect(m_liste, &QListWidget::itemSelectionChanged, this, &TForm5::ListeValgt);
    // A click on a row that is already selected changes no selection, so the click itself has to
    // enable OK as well.
    connect(m_liste, &QListWidget::itemClicked, this, &TForm5::ListeValgt);
}

void TForm5::DlgVis(Ansatt ansatt, int d, int m, int aa)
{
    m_d = d;
    m_m = m;
    m_aa = aa;
    // Reset before showing, so that the code of an earlier day can't pass for this answer.
    m_iFkode = -1;
    QStringList koder;
    const bool alle = HarTilgang(ansatt, SentralbordTilgang) || HarTilgang(ansatt, SystemansvarligTilgang);
    AlleFravaerskoder.LagMenyliste(koder, alle, 1);
    m_liste->clear();
    m_liste->addItems(koder);
    visModaltEllerSkript(*this, [this] { AvbrytClick(); });
}

// The label text is built from the day members, so DlgVis has to set them before the dialog is
// shown.
void TForm5::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    m_ok->setEnabled(false);
    m_redLabel->show();
    m_label1->setText(UkedagNavn(Ukedag(m_d, m_m, m_aa)) + QLatin1Char(' ') + DagMndTekst(m_d, m_m) +
                      QStringLiteral(" var du borte hele dagen."));
    m_label2->setText(QStringLiteral("Velg fraværsgrunn og trykk OK"));
    m_liste->setFocus();
}

void TForm5::ListeValgt()
{
    if (m_liste->selectedItems().isEmpty())
        return;
    m_ok->setEnabled(true);
    m_redLabel->hide();
}

// The code is the text between the last pair of parentheses, so a description may hold parentheses
// of its own: "Reise (kurs) (R)" gives fra 13, til 15 and the text "R". A row without such a pair
// still closes the dialog, with -1.
void TForm5::OkClick()
{
    const QList<QListWidgetItem*> valgt = m_liste->selectedItems();
    m_iFkode = -1;
    if (!valgt.isEmpty()) {
        const QString tekst = valgt.first()->text();
        const qsizetype fra = tekst.lastIndexOf(u'(');
        const qsizetype til = tekst.lastIndexOf(u')');
        if (fra >= 0 && til > fra) {
            const char kode = AlleFravaerskoder.HentKode(TekstTilLagret(tekst.mid(fra + 1, til - fra - 1)));
            // Going through unsigned char keeps character codes above 127 positive where char is
            // signed; 0xFF becomes 255 and stays distinct from the -1 for no choice.
            m_iFkode = static_cast<unsigned char>(kode);
        }
    }
    // Clearing deletes the items valgt points to, so their text must be read first.
    m_liste->clear();
    accept();
}

void TForm5::AvbrytClick()
{
    m_iFkode = -1;
    m_liste->clear();
    // The base version is called by name because the override below leads back here; a plain
    // reject() would recurse without end.
    QDialog::reject();
}

void TForm5::reject()
{
    AvbrytClick();
}
