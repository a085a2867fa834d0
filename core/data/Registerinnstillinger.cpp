/*
 * Keeps texts, window layouts and period choices in a per-user INI file through QSettings. Every
 * name passes through Innstillingsnavn() on both writing and reading, so the two sides meet on the
 * same key. Layouts and period choices each have a group of their own, holding integers under
 * fixed names. Restoring reads these in a fixed order and stops at the first one missing or not a
 * number, so the saving functions write 0 for unset values to keep that chain whole.
 */
#include "core/data/Registerinnstillinger.h"

#include <QSettings>

namespace {

// Position in this table is the index into Periodevalg::Valg, and the names are the stored keys.
// Reordering or renaming them would detach choices already saved.
const char* const PeriodeNavn[9] = {"Uke1", "Uke2", "Uke3", "Mnd1", "Mnd2", "Mnd3", "Aar1", "Aar2", "Aar3"};

QString latin(const char* s)
{
    return QString::fromLatin1(s);
}

// Reads an integer value; false when it is missing or not a number.
bool lesHeltall(QSettings& s, const QString& navn, int& verdi)
{
    const QString n = Innstillingsnavn(navn);
    if (!s.contains(n))
        return false;
    bool ok = false;
    verdi = s.value(n).toInt(&ok);
    return ok;
}

void skrivHeltall(QSettings& s, const QString& navn, int verdi)
{
    s.setValue(Innstillingsnavn(navn), verdi);
}

bool gruppeFinnes(QSettings& s, const QString& gruppe)
{
    // childGroups() lists the groups below the current one, so this must be asked before
    // beginGroup() enters the group.
    return s.childGroups().contains(gruppe);
}

} // namespace

std::unique_ptr<QSettings> KorvantaInnstillinger()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, latin("Korvanta"),
                                       latin("Korvanta"));
}

QString Innstillingsnavn(const QString& navn)
{
    // Lower case makes names differing only in case the same key.
    QString n = navn.toLower();
    // The percent sign goes first, or the ones added by the next two lines would be escaped again.
    // "A/B%" becomes "a%2fb%25". Slashes must go because QSettings takes them as group separators.
    n.replace(u'%', QStringLiteral("%25"));
    n.replace(u'/', QStringLiteral("%2f"));
    n.replace(u'\\', QStringLiteral("%5c"));
    return n;
}

QString LesRegisterTekst(const QString& navn)
{
    return KorvantaInnstillinger()->value(Innstillingsnavn(navn)).toString();
}

void SkrivRegisterTekst(const QString& navn, const QString& tekst)
{
    auto s = KorvantaInnstillinger();
    s->setValue(Innstillingsnavn(navn), tekst);
    s->sync();
}

void SlettRegisterNoekkel(const QString& noekkel)
{
    auto s = KorvantaInnstillinger();
    // QSettings removes the settings below the key too, so this deletes a whole saved group as
    // well as a single value.
    s->remove(Innstillingsnavn(noekkel));
    s->sync();
}

void TrekkInnPaaSkjerm(const QRect& skjerm, int& venstre, int& topp)
{
    // Positions are measured from the screen's own corner, since a second screen need not start at
    // 0. On a screen with left edge 1920 and width 1920, venstre = 1800 gives x = -120 and is
    // moved to 1950, while 3000 gives 1080 and stays. Each axis is corrected by itself.
    const int x = venstre - skjerm.left();
    const int y = topp - skjerm.top();
    if (x < 0 || x > skjerm.width() - 20)
        venstre = skjerm.left() + 30;
    if (y < 0 || y > skjerm.height() - 20)
        topp = skjerm.top() + 30;
}

bool HentVindusPosisjon(const QString& noekkel, const QRect& skjerm, int gridKolonner, int listeKolonner,
                        Vindusoppsett& oppsett)
{
    const auto innstillinger = KorvantaInnstillinger();
    QSettings& s = *innstillinger;
    const QString gruppe = Innstillingsnavn(noekkel);
    // Nothing saved: oppsett is left untouched.
    if (!gruppeFinnes(s, gruppe))
        return false;
    s.beginGroup(gruppe);
    // Each step needs the value before it; the first missing one ends the restoring.
    [&] {
        int b, h, v, t, tilstand;
        if (!lesHeltall(s, latin("Bredde"), b))
            return;
        oppsett.Bredde = b;
        if (!lesHeltall(s, latin("Hoyde"), h))
            return;
        oppsett.Hoyde = h;
        if (!lesHeltall(s, latin("PosVenstre"), v))
            return;
        oppsett.PosVenstre = v;
        if (!lesHeltall(s, latin("PosTopp"), t))
            return;
        // The correction waits until both coordinates are read. If PosTopp is missing, PosVenstre
        // keeps the stored value uncorrected.
        TrekkInnPaaSkjerm(skjerm, v, t);
        oppsett.PosVenstre = v;
        oppsett.PosTopp = t;
        if (!lesHeltall(s, latin("WindowState"), tilstand))
            return;
        oppsett.Maksimert = tilstand == 2;
        // Cleared only once the steps before have succeeded; until then the caller's widths stand.
        // A missing width leaves a list shorter than gridKolonner.
        oppsett.Kolonnebredder.clear();
        for (int i = 0; i < gridKolonner; ++i) {
            int w;
            if (!lesHeltall(s, QStringLiteral("COLW%1").arg(i), w))
                return;
            oppsett.Kolonnebredder.append(w);
        }
        // A negative count says the window has no list; 0 still restores the list's own width.
        if (listeKolonner < 0)
            return;
        int lb;
        if (!lesHeltall(s, latin("LWWIDTH"), lb))
            return;
        oppsett.Listebredde = lb;
        oppsett.Listekolonnebredder.clear();
        for (int i = 0; i < listeKolonner; ++i) {
            int w;
            if (!lesHeltall(s, QStringLiteral("LWCOLW%1").arg(i), w))
                return;
            oppsett.Listekolonnebredder.append(w);
        }
    }();
    // The steps above sit in a lambda so that each early return still comes through here and
    // leaves the group.
    s.endGroup();
    // True means the group existed, not that every value was restored.
    return true;
}

void LagreVindusPosisjon(const QString& noekkel, const Vindusoppsett& oppsett)
{
    const auto innstillinger = KorvantaInnstillinger();
    QSettings& s = *innstillinger;
    s.beginGroup(Innstillingsnavn(noekkel));
    skrivHeltall(s, latin("Bredde"), oppsett.Bredde.value_or(0));
    skrivHeltall(s, latin("Hoyde"), oppsett.Hoyde.value_or(0));
    skrivHeltall(s, latin("PosVenstre"), oppsett.PosVenstre.value_or(0));
    skrivHeltall(s, latin("PosTopp"), oppsett.PosTopp.value_or(0));
    // 2 is the value HentVindusPosisjon() takes as maximized; any other number reads back as not
    // maximized.
    skrivHeltall(s, latin("WindowState"), oppsett.Maksimert ? 2 : 0);
    for (int i = 0; i < oppsett.Kolonnebredder.size(); ++i)
        skrivHeltall(s, QStringLiteral("COLW%1").arg(i), oppsett.Kolonnebredder[i]);
    // The column widths depend on LWWIDTH, because reading stops there when it is missing.
    if (oppsett.Listebredde) {
        skrivHeltall(s, latin("LWWIDTH"), *oppsett.Listebredde);
        for (int i = 0; i < oppsett.Listekolonnebredder.size(); ++i)
            skrivHeltall(s, QStringLiteral("LWCOLW%1").arg(i), oppsett.Listekolonnebredder[i]);
    }
    s.endGroup();
    s.sync();
}

bool HentPeriodevalg(int n, const QString& noekkel, Periodevalg& valg)
{
    const auto innstillinger = KorvantaInnstillinger();
    QSettings& s = *innstillinger;
    // Each n has its own group: "Rapport" with n = 2 becomes "rapport(2)".
    const QString gruppe = Innstillingsnavn(noekkel + u'(' + QString::number(n) + u')');
    if (!gruppeFinnes(s, gruppe))
        return false;
    s.beginGroup(gruppe);
    int v;
    if (lesHeltall(s, latin("ActivePage"), v)) {
        valg.ActivePage = v;
        for (int i = 0; i < 9; ++i) {
            // The first missing choice ends the loop, and the remaining entries keep what the
            // caller had in them.
            if (!lesHeltall(s, latin(PeriodeNavn[i]), v))
                break;
            valg.Valg[i] = v;
        }
    }
    s.endGroup();
    return true;
}

void LagrePeriodevalg(int n, const QString& noekkel, const Periodevalg& valg)
{
    const auto innstillinger = KorvantaInnstillinger();
    QSettings& s = *innstillinger;
    s.beginGroup(Innstillingsnavn(noekkel + u'(' + QString::number(n) + u')'));
    skrivHeltall(s, latin("ActivePage"), valg.ActivePage.value_or(0));
    // All nine are written, so an unset choice comes back as 0 and no longer as unset.
    for (int i = 0; i < 9; ++i)
        skrivHeltall(s, latin(PeriodeNavn[i]), valg.Valg[i].value_or(0));
    s.endGroup();
    s.sync();
}
