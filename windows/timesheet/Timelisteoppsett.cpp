/*
 * Loads and stores the window layout as integers in one settings group. Les and Lagre pass the
 * group and value names through Innstillingsnavn, so both must keep using it to find the same
 * entries. Les depends on a fixed reading order, while the order of writing does not matter.
 */
#include "windows/timesheet/Timelisteoppsett.h"

#include <QSettings>

#include "core/data/Registerinnstillinger.h"

namespace {

bool LesHeltall(QSettings& s, const QString& navn, int& verdi)
{
    const QString n = Innstillingsnavn(navn);
    if (!s.contains(n))
        return false;
    // Text that is not an integer counts as missing. The output is overwritten even then, so Les
    // reads into a scratch variable and copies it only on success.
    bool ok = false;
    verdi = s.value(n).toInt(&ok);
    return ok;
}

} // namespace

bool Timelisteoppsett::Les(const QRect& skjerm)
{
    const auto innstillinger = KorvantaInnstillinger();
    QSettings& s = *innstillinger;
    const QString gruppe = Innstillingsnavn(QString::fromLatin1(Noekkel));
    if (!s.childGroups().contains(gruppe))
        return false;
    s.beginGroup(gruppe);
    // The lambda lets a missing value stop the reading while endGroup and the position checks
    // below still run. If COLW5 is missing, widths 1 to 4 are kept and VisManuelleEndringer is not
    // touched.
    [&] {
        int v = 0;
        if (!LesHeltall(s, QStringLiteral("Bredde"), v))
            return;
        Bredde = v;
        if (!LesHeltall(s, QStringLiteral("Hoyde"), v))
            return;
        Hoyde = v;
        if (!LesHeltall(s, QStringLiteral("PosVenstre"), v))
            return;
        PosVenstre = v;
        if (!LesHeltall(s, QStringLiteral("PosTopp"), v))
            return;
        PosTopp = v;
        if (!LesHeltall(s, QStringLiteral("WindowState"), v))
            return;
        Maksimert = v == 2;
        for (int k = 1; k <= 14; ++k) {
            if (!LesHeltall(s, QStringLiteral("COLW%1").arg(k), v))
                return;
            Kolonnebredder[k] = v;
        }
        if (!LesHeltall(s, QStringLiteral("VisManuelleEndringer"), v))
            return;
        VisManuelleEndringer = v == 1;
    }();
    s.endGroup();
    // On a screen 1920 wide, 1900 is kept and 1901 becomes 30.
    if (PosVenstre && *PosVenstre > skjerm.width() - 20)
        PosVenstre = 30;
    if (PosTopp && *PosTopp > skjerm.height() - 20)
        PosTopp = 30;
    return true;
}

void Timelisteoppsett::Lagre() const
{
    const auto innstillinger = KorvantaInnstillinger();
    QSettings& s = *innstillinger;
    s.beginGroup(Innstillingsnavn(QString::fromLatin1(Noekkel)));
    auto skriv = [&s](const QString& navn, int verdi) { s.setValue(Innstillingsnavn(navn), verdi); };
    // An unset value is written as 0, so it leaves no gap for Les to stop at, but it comes back as
    // 0 and not as unset.
    skriv(QStringLiteral("Bredde"), Bredde.value_or(0));
    skriv(QStringLiteral("Hoyde"), Hoyde.value_or(0));
    skriv(QStringLiteral("PosVenstre"), PosVenstre.value_or(0));
    skriv(QStringLiteral("PosTopp"), PosTopp.value_or(0));
    skriv(QStringLiteral("WindowState"), Maksimert ? 2 : 0);
    skriv(QStringLiteral("VisManuelleEndringer"), VisManuelleEndringer ? 1 : 0);
    // Les needs columns 1 to 14 stored to get as far as VisManuelleEndringer.
    for (auto it = Kolonnebredder.cbegin(); it != Kolonnebredder.cend(); ++it)
        skriv(QStringLiteral("COLW%1").arg(it.key()), it.value());
    s.endGroup();
    s.sync();
}

void Timelisteoppsett::Slett()
{
    SlettRegisterNoekkel(QString::fromLatin1(Noekkel));
}
