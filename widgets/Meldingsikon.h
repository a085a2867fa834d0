#pragma once

#include <QMessageBox>

#include "core/data/Brukergrensesnitt.h"

// The message box's picture for the one a message or question asks for.
inline QMessageBox::Icon Meldingsikon(Brukergrensesnitt::Ikon ikon)
{
    switch (ikon) {
    case Brukergrensesnitt::Ikon::Ingen:
        return QMessageBox::NoIcon;
    case Brukergrensesnitt::Ikon::Spoersmaal:
        return QMessageBox::Question;
    case Brukergrensesnitt::Ikon::Informasjon:
        return QMessageBox::Information;
    case Brukergrensesnitt::Ikon::Advarsel:
        return QMessageBox::Warning;
    case Brukergrensesnitt::Ikon::Feil:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}
