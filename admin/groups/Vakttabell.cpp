/*
 * Builds and reads the shift tables, and holds the readers for single entries. FyllFelt stores the
 * shown text and the number behind it as properties of the field. Each reader asks Urort first and
 * parses the text only when it differs from what was filled in. A strict reader throws Ugyldigfelt
 * with the message and the field, so the caller can show the one and go to the other.
 */
#include "admin/groups/Vakttabell.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "admin/groups/Avtaleregler.h"
#include "core/data/DatoKlokke.h"

void Vakttabell::bygg(QWidget* eier)
{
    const QString titler[2] = {QStringLiteral("&Tidligvakt"), QStringLiteral("&Senvakt")};
    QGroupBox* bokser[2] = {};
    for (int b = 0; b < 2; ++b) {
        // The boxes get eier as parent but are not put in a layout here; the caller places them
        // through tidligvakt and senvakt.
        auto* boks = new QGroupBox(titler[b], eier);
        auto* rutenett = new QGridLayout(boks);
        const QString kolonner[4] = {QStringLiteral("Fra klokken"), QStringLiteral("Til klokken"),
                                     QStringLiteral("Min timer"), QStringLiteral("Max timer")};
        for (int k = 0; k < 4; ++k)
            rutenett->addWidget(new QLabel(kolonner[k], boks), 0, k + 1);
        rutenett->addWidget(new QLabel(QStringLiteral("Hverdager"), boks), 1, 0);
        rutenett->addWidget(new QLabel(QStringLiteral("Fridager"), boks), 2, 0);
        for (int r = 0; r < 2; ++r) {
            for (int k = 0; k < 4; ++k) {
                // Eight entries for each shift and four for each row. Late shift, free day,
                // maximum gives 8 + 4 + 3 = 15, named Edit16. vis and les count on the same order.
                const int i = b * 8 + r * 4 + k;
                auto* e = new QLineEdit(boks);
                e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
                e->setMaximumWidth(70);
                // Row 0 and column 0 hold the headings, so the entries start one further in.
                rutenett->addWidget(e, r + 1, k + 1);
                edit[static_cast<std::size_t>(i)] = e;
            }
        }
        bokser[b] = boks;
    }
    tidligvakt = bokser[0];
    senvakt = bokser[1];
}

void Vakttabell::vis(const std::array<VaktTider, 2>& tider)
{
    for (std::size_t r = 0; r < 2; ++r) {
        const VaktTider& t = tider[r];
        const double tidlig[4] = {t.TidligVaktFrakl, t.TidligVaktTilkl, t.TidligVaktMinTimer, t.TidligVaktMaxTimer};
        const double sen[4] = {t.SenVaktFrakl, t.SenVaktTilKl, t.SenVaktMinTimer, t.SenVaktMaxTimer};
        for (std::size_t k = 0; k < 4; ++k) {
            // Filling through FyllTimefelt also remembers the exact number, which les gets back
            // for an entry nobody touched.
            FyllTimefelt(edit[r * 4 + k], tidlig[k]);
            FyllTimefelt(edit[8 + r * 4 + k], sen[k]);
        }
    }
}

std::array<VaktTider, 2> Vakttabell::les(const std::array<VaktTider, 2>& gamle) const
{
    // Works on a copy of the old values, so anything in VaktTider without an entry here is carried
    // over, and a throw halfway leaves the caller's values as they were.
    std::array<VaktTider, 2> tider = gamle;
    for (std::size_t r = 0; r < 2; ++r) {
        VaktTider& t = tider[r];
        t.TidligVaktFrakl = LesLempeligKlokkeslett(edit[r * 4 + 0]);
        t.TidligVaktTilkl = LesLempeligKlokkeslett(edit[r * 4 + 1]);
        t.TidligVaktMinTimer = LesStrengKlokkeslett(edit[r * 4 + 2]);
        t.TidligVaktMaxTimer = LesStrengKlokkeslett(edit[r * 4 + 3]);
        t.SenVaktFrakl = LesLempeligKlokkeslett(edit[8 + r * 4 + 0]);
        t.SenVaktTilKl = LesLempeligKlokkeslett(edit[8 + r * 4 + 1]);
        t.SenVaktMinTimer = LesStrengKlokkeslett(edit[8 + r * 4 + 2]);
        t.SenVaktMaxTimer = LesStrengKlokkeslett(edit[8 + r * 4 + 3]);
    }
    return tider;
}

namespace {

bool Urort(const QLineEdit* felt, double& verdi)
{
    // A field that was never filled has no such property and counts as changed. Text that was
    // edited and then typed back the same counts as untouched.
    const QVariant tekst = felt->property("fyltTekst");
    if (!tekst.isValid() || tekst.toString() != felt->text())
        return false;
    verdi = felt->property("fyltVerdi").toDouble();
    return true;
}

} // namespace

void FyllFelt(QLineEdit* felt, const QString& tekst, double verdi)
{
    // The text must be stored exactly as shown, because Urort compares the two. The number is kept
    // beside it since the text can be coarser: 7.51 hours is 7 hours and 30.6 minutes, which h.mm
    // cannot express.
    felt->setText(tekst);
    felt->setProperty("fyltTekst", tekst);
    felt->setProperty("fyltVerdi", verdi);
}

void FyllTimefelt(QLineEdit* felt, double timer)
{
    FyllFelt(felt, TimerFelttekst(timer), timer);
}

double LesStrengKlokkeslett(QLineEdit* felt)
{
    double urort = 0;
    if (Urort(felt, urort))
        return urort;
    const TallResultat r = LesKlokkeslett(felt->text());
    if (!r.ok())
        throw Ugyldigfelt{r.feil, felt};
    return r.verdi;
}

double LesLempeligKlokkeslett(QLineEdit* felt)
{
    double urort = 0;
    if (Urort(felt, urort))
        return urort;
    // No result is checked here and no Ugyldigfelt is thrown, unlike in the strict reader.
    return TolkKlokkeslett(felt->text());
}

int LesHeltallsfelt(QLineEdit* felt, int min, int maks)
{
    double urort = 0;
    // The range applies to changed text; a value that was filled in comes back without being
    // compared with min and maks.
    if (Urort(felt, urort))
        return static_cast<int>(urort);
    const HeltallResultat r = TekstTilHeltall(felt->text(), min, maks);
    if (!r.ok())
        throw Ugyldigfelt{r.feil, felt};
    return r.verdi;
}

double LesDesimalfelt(QLineEdit* felt)
{
    double urort = 0;
    if (Urort(felt, urort))
        return urort;
    const TallResultat r = LesDesimaltall(felt->text());
    if (!r.ok())
        throw Ugyldigfelt{r.feil, felt};
    return r.verdi;
}

QString TimerFelttekst(double timer)
{
    return TimerTekst(timer).trimmed();
}

QString DesimalFelttekst(double verdi)
{
    // Up to ten significant digits without trailing zeros, then a decimal comma: 7.5 becomes "7,5"
    // and a third becomes "0,3333333333".
    QString t = QString::number(verdi, 'g', 10);
    t.replace(u'.', u',');
    return t;
}
