#pragma once

#include <QDialog>
#include <functional>

// A modal dialog that tests can script: the next showing hands the dialog to a script, which fills
// the fields and presses a button, instead of waiting in a nested event loop.
template <typename Dialog> class SkriptbarDialog {
public:
    using Skript = std::function<void(Dialog&)>;
    static void settNesteSvar(Skript skript) { nesteSvar() = std::move(skript); }

protected:
    // Shows the dialog modally, or runs the waiting script; a dialog the script leaves open is
    // closed by avbryt. Returns the dialog's result.
    static int visModaltEllerSkript(Dialog& dialog, const std::function<void()>& avbryt)
    {
        if (!nesteSvar())
            return dialog.exec();
        Skript skript = std::move(nesteSvar());
        nesteSvar() = {};
        dialog.setResult(0);
        dialog.show();
        skript(dialog);
        if (dialog.isVisible())
            avbryt();
        return dialog.result();
    }

private:
    static Skript& nesteSvar()
    {
        static Skript skript;
        return skript;
    }
};
