#include "windows/common/Vindusgrensesnitt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
    if (g_inspektoer)
        g_inspektoer(boks);
    if (!g_nesteSvar.isEmpty())
        return g_nesteSvar.takeFirst();
    boks.exec();
    return boks.clickedButton() == ja;
}

} // namespace

void Vindusgrensesnitt::melding(const QString& tekst)
{
    QMessageBox boks(QMessageBox::NoIcon, QApplication::applicationDisplayName(), tekst, QMessageBox::NoButton,
                     QApplication::activeWindow());
    QPushButton* ok = boks.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boks.setDefaultButton(ok);
    boks.setEscapeButton(ok);
    Vis(boks, ok);
}

bool Vindusgrensesnitt::spoersmaal(const QString& tekst)
{
    return spoersmaalMedTittel(tekst, QApplication::applicationDisplayName());
}

bool Vindusgrensesnitt::spoersmaalMedTittel(const QString& tekst, const QString& tittel)
{
    QMessageBox boks(QMessageBox::Question, tittel, tekst, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* ja = boks.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nei = boks.addButton(QStringLiteral("&Nei"), QMessageBox::NoRole);
    boks.setDefaultButton(ja);
    boks.setEscapeButton(nei);
    return Vis(boks, ja);
}

bool Vindusgrensesnitt::spoerMedTittel(const QString& tekst, const QString& tittel, bool jaSomStandard,
                                       const QString& detaljer)
{
    QMessageBox boks(QMessageBox::Question, tittel, tekst, QMessageBox::NoButton, QApplication::activeWindow());
    if (!detaljer.isEmpty())
        boks.setDetailedText(detaljer);
    QPushButton* ja = boks.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nei = boks.addButton(QStringLiteral("&Nei"), QMessageBox::NoRole);
    boks.setDefaultButton(jaSomStandard ? ja : nei);
    boks.setEscapeButton(nei);
    return Vis(boks, ja);
}

void Vindusgrensesnitt::alvorligFeil(const QString& tekst)
{
    QMessageBox boks(QMessageBox::Critical, QStringLiteral("Alvorlig feil"), tekst, QMessageBox::NoButton,
                     QApplication::activeWindow());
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
