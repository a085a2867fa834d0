/*
 * Writes labels for a fixed set of employees, either as a PDF of barcode cards or as a separated
 * text file. Both buttons follow the same path: choose a file, build the content, write it, then
 * report either the failure or the finished file with a warning about the pin codes in it. A
 * cancelled file choice ends the export silently. The form stays open afterwards, so both kinds
 * can be made in one visit.
 */
#include "admin/groups/TWordEtiketterForm.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/groups/Etikettark.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/engine/MerkelappData.h"
#include "windows/common/Lydsignal.h"
#include "windows/common/Timeglass.h"

namespace {

// A static inside the function, shared by all forms of this class and empty until settFilvelger is
// called.
std::function<QString(const QString&)>& Filvelger()
{
    static std::function<QString(const QString&)> velger;
    return velger;
}

QString KlarerIkke(const QString& sti)
{
    return QStringLiteral("Klarer ikke skrive til filen ") + sti +
           QStringLiteral(". Sjekk at filen ikke er i bruk av andre applikasjoner.");
}

QString PinAdvarsel(const QString& fil)
{
    return QStringLiteral("Merk: ") + fil +
           QStringLiteral(" som ble produsert inneholder pin-koder i klartekst, og det anbefales derfor at den flyttes "
                          "til et sikkert område for å hindre innsyn for uvedkommende.");
}

} // namespace

// Takes over the list but not the employees: the pointers are read at each export, so the
// employees must exist for as long as the form is in use.
TWordEtiketterForm::TWordEtiketterForm(std::vector<const Ansatt*> ansatte, QWidget* parent)
    : QDialog(parent), m_ansatte(std::move(ansatte))
{
    setObjectName(QStringLiteral("WordEtiketterForm"));
    setWindowTitle(QStringLiteral("Lag etiketter"));
    auto* kolonne = new QVBoxLayout(this);
    auto* forklaring = new QLabel(
        QStringLiteral("Lager to stemplingskort for hver valgt ansatt, ett for inn og ett for ut, med den personlige "
                       "koden som strekkode.\n\nPDF-fil: etiketter på A4-ark med 3 x 8 etiketter på 70 x 37 mm.\n"
                       "Tekstfil: en separert tekstfil for andre etikettskrivere."),
        this);
    forklaring->setWordWrap(true);
    kolonne->addWidget(forklaring);

    m_pdf = new QPushButton(QStringLiteral("PDF-fil"), this);
    m_pdf->setObjectName(QStringLiteral("PdfKnapp"));
    kolonne->addWidget(m_pdf);

    auto* tekstRad = new QHBoxLayout;
    m_tekst = new QPushButton(QStringLiteral("Tekstfil ( CSV fil )"), this);
    m_tekst->setObjectName(QStringLiteral("TekstKnapp"));
    tekstRad->addWidget(m_tekst);
    auto* skilleEtikett = new QLabel(QStringLiteral("Skilletegn"), this);
    tekstRad->addWidget(skilleEtikett);
    m_skilletegn = new QComboBox(this);
    m_skilletegn->setObjectName(QStringLiteral("Skilletegn"));
    // Editable, so a separator outside the list can be typed. The field can therefore also be left
    // empty, which TekstfilClick has to catch.
    m_skilletegn->setEditable(true);
    m_skilletegn->addItems({QStringLiteral(","), QStringLiteral(";"), QStringLiteral("#"), QStringLiteral("|")});
    m_skilletegn->setCurrentIndex(0);
    skilleEtikett->setBuddy(m_skilletegn);
    tekstRad->addWidget(m_skilletegn);
    kolonne->addLayout(tekstRad);

    auto* lukk = new QPushButton(QStringLiteral("Lukk"), this);
    lukk->setObjectName(QStringLiteral("Lukk"));
    kolonne->addWidget(lukk, 0, Qt::AlignRight);

    connect(m_pdf, &QPushButton::clicked, this, &TWordEtiketterForm::PdfClick);
    connect(m_tekst, &QPushButton::clicked, this, &TWordEtiketterForm::TekstfilClick);
    connect(lukk, &QPushButton::clicked, this, &QDialog::reject);
}

// Applies to later forms as well, until it is replaced; an empty function brings back the ordinary
// file dialog.
void TWordEtiketterForm::settFilvelger(std::function<QString(const QString&)> velger)
{
    Filvelger() = std::move(velger);
}

// Returns an empty string when the file dialog is cancelled. A chooser that has been set gets the
// suggested path in the home directory but not the filter.
QString TWordEtiketterForm::velgFil(const QString& navn, const QString& filter)
{
    const QString forslag = QDir::home().filePath(navn);
    if (Filvelger())
        return Filvelger()(forslag);
    return QFileDialog::getSaveFileName(this, windowTitle(), forslag, filter);
}

void TWordEtiketterForm::PdfClick()
{
    const QString sti = velgFil(QStringLiteral("Etiketter.pdf"), QStringLiteral("PDF-fil (*.pdf)"));
    if (sti.isEmpty())
        return;
    Brukergrensesnitt& ui = Brukergrensesnitt::aktivt();
    QStringList avvist;
    // Names whose code cannot be written as a barcode are collected in avvist. They are reported
    // one by one before the file is written, and the export goes on with the remaining cards.
    const auto kort = Etikettark::LagKort(m_ansatte, avvist);
    for (const QString& navn : avvist)
        ui.melding(QStringLiteral("Koden til ") + navn +
                   QStringLiteral(" kan ikke skrives som strekkode. Det ble ikke laget etiketter for denne ansatte."));
    bool skrevet = false;
    {
        // The inner block ends the Timeglass as soon as the file is written, before a message box
        // waits for the user.
        Timeglass timeglass;
        skrevet = Etikettark::SkrivPdf(sti, kort);
    }
    if (!skrevet) {
        PipOgMeld(KlarerIkke(sti));
        return;
    }
    ui.melding(QStringLiteral("Etiketter er nå opprettet i PDF-filen ") + sti);
    // Shown after a successful write, when there is a file to look after.
    ui.melding(PinAdvarsel(QStringLiteral("PDF-filen")));
}

// Checks the separator before asking for a file, so the user does not choose a name in vain.
void TWordEtiketterForm::TekstfilClick()
{
    // Without a separator the fields of a line would run together.
    if (m_skilletegn->currentText().isEmpty()) {
        PipOgMeld(QStringLiteral("Skilletegn mangler. Velg tegnet som skal skille feltene i tekstfilen."));
        m_skilletegn->setFocus();
        return;
    }
    const QString sti = velgFil(QStringLiteral("MerkelapperData.csv"), QStringLiteral("Tekstfil (*.csv)"));
    if (sti.isEmpty())
        return;
    // The separator goes in exactly as it stands in the field, and it may be longer than one
    // character. Nothing is reported as created unless the write succeeds.
    if (!MerkelappData::Skriv(sti, MerkelappData::Lag(m_ansatte, m_skilletegn->currentText()))) {
        PipOgMeld(KlarerIkke(sti));
        return;
    }
    Brukergrensesnitt& ui = Brukergrensesnitt::aktivt();
    ui.melding(QStringLiteral("Etiketter/merkelapper er nå opprettet i tekstfilen ") + sti);
    ui.melding(PinAdvarsel(QStringLiteral("Tekstfilen")));
}
