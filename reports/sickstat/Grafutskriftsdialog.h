#pragma once

#include <QPrintDialog>

#include "widgets/SkriptbarDialog.h"

// The printer choice before the chart is printed; tests script it instead of waiting for a user.
class Grafutskriftsdialog : public QPrintDialog, public SkriptbarDialog<Grafutskriftsdialog> {
    Q_OBJECT
public:
    Grafutskriftsdialog(QPrinter* skriver, QWidget* parent) : QPrintDialog(skriver, parent) {}
    int vis()
    {
        return visModaltEllerSkript(*this, [this] { reject(); });
    }
};
