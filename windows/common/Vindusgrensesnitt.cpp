/*
 * Builds a new QMessageBox for each message or question and hands it to the local Vis(), which
 * records and inspects it and then shows it or answers from the script. The yes/no questions all
 * meet in vis(), and melding() goes through meld(). The queued answers, the recorded texts and the
 * inspector are globals of this file, so they outlive any one object and apply to every box until
 * nullstillSkript() clears them.
 */
#include "windows/common/Vindusgrensesnitt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/Meldingsikon.h"
#include "windows/common/Vindusplassering.h"

namespace {

QList<bool> g_nesteSvar;
QStringList g_visteTekster;
std::function<void(QMessageBox&)> g_inspektoer;

// Shows the box, or answers from the script; true for the box's yes/OK button.
bool Vis(QMessageBox& boks, QAbstractButton* ja)
{
    // Texts are kept only while a test scripts the boxes, so a long-running program keeps none.
    if (g_inspektoer || !g_nesteSvar.isEmpty())
        g_visteTekster << boks.text();
    // The queue is tested only after this call, so the inspector can queue the answer for the box
    // it is looking at.
    if (g_inspektoer)
        g_inspektoer(boks);
    // A plain message uses up an answer too, though its value is ignored. For a message followed
    // by a question to be answered yes, a script queues two values, the second of them true.
    if (!g_nesteSvar.isEmpty())
        return g_nesteSvar.takeFirst();
    boks.exec();
    // The buttons are added by hand, so the clicked one is compared by pointer; the return value
    // of exec() is no standard button code here.
    return boks.clickedButton() == ja;
}

} // namespace

void Vindusgrensesnitt::melding(const QString& tekst)
{
    meld({tekst, QApplication::applicationDisplayName(), Ikon::Ingen});
}

void Vindusgrensesnitt::meld(const Melding& melding)
{
    QMessageBox boks(Meldingsikon(melding.ikon), melding.tittel, melding.tekst, QMessageBox::NoButton, EierVindu());
    QPushButton* ok = boks.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boks.setDefaultButton(ok);
    // Esc and the frame's close button count as OK, as there is nothing to refuse.
    boks.setEscapeButton(ok);
    Vis(boks, ok);
}

bool Vindusgrensesnitt::spoersmaal(const QString& tekst)
{
    // The members left out here, icon and default button among them, take the defaults of
    // Spoersmaal itself.
    return vis({tekst, QApplication::applicationDisplayName()});
}

bool Vindusgrensesnitt::spoer(const Spoersmaal& spoersmaal)
{
    return vis(spoersmaal);
}

bool Vindusgrensesnitt::spoerMedTittel(const QString& tekst, const QString& tittel, bool jaSomStandard,
                                       const QString& detaljer)
{
    return vis({tekst, tittel, Ikon::Spoersmaal, jaSomStandard}, detaljer);
}

bool Vindusgrensesnitt::vis(const Spoersmaal& spoersmaal, const QString& detaljer)
{
    QMessageBox boks(Meldingsikon(spoersmaal.ikon), spoersmaal.tittel, spoersmaal.tekst, QMessageBox::NoButton,
                     EierVindu());
    if (!detaljer.isEmpty())
        boks.setDetailedText(detaljer);
    QPushButton* ja = boks.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nei = boks.addButton(QStringLiteral("&Nei"), QMessageBox::NoRole);
    boks.setDefaultButton(spoersmaal.jaSomStandard ? ja : nei);
    // Closing the box without choosing is a no, whichever button is the default.
    boks.setEscapeButton(nei);
    return Vis(boks, ja);
}

void Vindusgrensesnitt::alvorligFeil(const QString& tekst)
{
    QMessageBox boks(QMessageBox::Critical, QStringLiteral("Alvorlig feil"), tekst, QMessageBox::NoButton, EierVindu());
    QPushButton* ok = boks.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boks.setDefaultButton(ok);
    boks.setEscapeButton(ok);
    // A fatal error must be seen even when another window of the clock stays on top.
    boks.setWindowFlag(Qt::WindowStaysOnTopHint);
    Vis(boks, ok);
}

void Vindusgrensesnitt::settNesteSvar(bool svar)
{
    g_nesteSvar << svar;
}

// This is the list itself and not a copy, so a test can also empty it between steps.
QStringList& Vindusgrensesnitt::visteTekster()
{
    return g_visteTekster;
}

void Vindusgrensesnitt::settInspektoer(std::function<void(QMessageBox&)> inspektoer)
{
    g_inspektoer = std::move(inspektoer);
}

void Vindusgrensesnitt::nullstillSkript()
{
    g_nesteSvar.clear();
    g_visteTekster.clear();
    g_inspektoer = {};
}
