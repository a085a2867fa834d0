/*
 * Holds the one printer the program prints to, asks the user about it, and turns the outcome of a
 * print into a message and a bool. Skriv runs the jobs and leaves the reporting to Meld.
 */
#include "windows/print/Skrivervalg.h"

#include <QPrintDialog>
#include <QPrinter>

#include "core/data/Brukergrensesnitt.h"
#include "windows/common/Timeglass.h"

namespace {

Skrivervalg::Svar& NesteSvar()
{
    static Skrivervalg::Svar svar;
    return svar;
}

} // namespace

QPrinter& Skrivervalg::Programskriver()
{
    // Kept until the program ends, like the choice the user made in it.
    static QPrinter* skriver = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        Skriverutskrift::NullstillSkriver(*p);
        return p;
    }();
    return *skriver;
}

bool Skrivervalg::Velg(QPrinter& skriver, QWidget* forelder)
{
    if (NesteSvar()) {
        // The waiting answer is taken out before it runs, so it serves one call only and may
        // itself set the next one.
        Svar svar = std::move(NesteSvar());
        NesteSvar() = {};
        return svar(skriver);
    }
    QPrintDialog dialog(&skriver, forelder);
    return dialog.exec() == QDialog::Accepted;
}

void Skrivervalg::settNesteSvar(Svar svar)
{
    NesteSvar() = std::move(svar);
}

bool Skrivervalg::Meld(Skriverutskrift::Utfall utfall)
{
    switch (utfall) {
    case Skriverutskrift::Utfall::Skrevet:
        return true;
    case Skriverutskrift::Utfall::IngenSkriver:
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Ingen skriver er installert eller ingen standardskriver er valgt!"));
        return false;
    case Skriverutskrift::Utfall::Feil:
        // Leaves the switch for the general message below.
        break;
    }
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Det oppstod en uventet feil ved utskrift!"));
    return false;
}

bool Skrivervalg::Skriv(QPrinter& skriver, const QList<Utskriftsjobb>& jobber)
{
    Skriverutskrift::Utfall utfall;
    {
        // The inner block destroys timeglass before Meld can open a message.
        const Timeglass timeglass;
        utfall = Skriverutskrift::Skriv(skriver, jobber);
    }
    return Meld(utfall);
}
