/*
 * Shows the start and end times of the day's periods, normalises what is typed and checks their
 * order before the wizard moves on. Fields, labels and values are all indexed by Tidsfelt.
 * DefaultVerdier fills the page and decides which fields are shown; klokkeslett reads it back,
 * with -1 for a field that is hidden or empty. TolkFelt runs when a field is left and again for
 * every field on Next, so the order check works on interpreted text.
 */
#include "admin/wizard/TWiz4.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "admin/wizard/Arbeidstidveiviser.h"
#include "admin/wizard/TWiz5.h"
#include "admin/wizard/TWiz6.h"
#include "core/data/DatoKlokke.h"
#include "windows/common/Lydsignal.h"

TWiz4::TWiz4(Arbeidstidveiviser& veiviser, QWidget* parent)
    : Gruppeveiviserside(veiviser, QStringLiteral("Sett opp de ulike klokkeslettene"), parent)
{
    setObjectName(QStringLiteral("Wiz4"));
    auto* boks = new QGroupBox(QStringLiteral("Velg start og slutt for de ulike periodene"), this);
    auto* g = new QGridLayout(boks);
    // Both name tables must follow the order of Tidsfelt, since the loop below pairs them with the
    // fields by index.
    const QString navn[AntallTidsfelt] = {
        QStringLiteral("Start overtid III"),    QStringLiteral("Start overtid II"), QStringLiteral("Start overtid I"),
        QStringLiteral("Start ytre fleksitid"), QStringLiteral("Start normaltid"),  QStringLiteral("Slutt normaltid"),
        QStringLiteral("Slutt ytre fleksitid"), QStringLiteral("Slutt overtid I"),  QStringLiteral("Slutt overtid II"),
        QStringLiteral("Slutt overtid III")};
    const char* objekt[AntallTidsfelt] = {
        "StartOvertidIII", "StartOvertidII",     "StartOvertidI", "StartYtreFleksitid", "StartNormaltid",
        "SluttNormaltid",  "SluttYtreFleksitid", "SluttOvertidI", "SluttOvertidII",     "SluttOvertidIII"};
    for (int f = 0; f < AntallTidsfelt; ++f) {
        m_felt[f] = new QLineEdit(boks);
        m_felt[f]->setObjectName(QLatin1String(objekt[f]));
        m_felt[f]->setMaxLength(5);
        m_felt[f]->setToolTip(f < SluttNormaltid
                                  ? QStringLiteral("Intervallet slutter når det neste intervallet begynner")
                                  : QStringLiteral("Intervallet starter når det forrige intervallet slutter"));
        m_ledetekst[f] = new QLabel(navn[f], boks);
        m_ledetekst[f]->setBuddy(m_felt[f]);
        // Starts on the left, ends on the right, each end beside its start.
        const int rad = f < SluttNormaltid ? f : AntallTidsfelt - 1 - f;
        // With ten fields, the starts 0 to 4 take rows 0 to 4 and the ends count back from the
        // bottom: SluttNormaltid (5) gets row 9 - 5 = 4 beside StartNormaltid, and SluttOvertidIII
        // (9) gets row 0. Row 5 is left for the lunch box.
        const int kol = f < SluttNormaltid ? 0 : 2;
        g->addWidget(m_ledetekst[f], rad, kol);
        g->addWidget(m_felt[f], rad, kol + 1);
        connect(m_felt[f], &QLineEdit::editingFinished, this, [this, f] { TolkFelt(f); });
    }
    m_betLunsj = new QCheckBox(QStringLiteral("&Betalt lunsj"), boks);
    m_betLunsj->setObjectName(QStringLiteral("BetLunsjbox"));
    m_betLunsj->setChecked(true);
    m_betLunsj->setToolTip(QStringLiteral("Sett kryss avhengig om lunsj er en del av arbeidstiden eller ikke"));
    g->addWidget(m_betLunsj, 5, 0, 1, 4);
    m_innhold->addWidget(boks);
}

int TWiz4::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// Replaces the text of every field, typed times included, and hides the fields these answers do
// not use. Label and field are switched together, so no label is left standing alone.
void TWiz4::DefaultVerdier(bool fleksitid, int overtidstype, const std::array<bool, 3>& satsValgt)
{
    const Klokkeslett k = StandardKlokkeslett(fleksitid, overtidstype, satsValgt);
    for (int f = 0; f < AntallTidsfelt; ++f) {
        m_felt[f]->setText(k.tid[f] < 0 ? QString() : TidTekst(k.tid[f]));
        m_felt[f]->setVisible(k.synlig[f]);
        m_ledetekst[f]->setVisible(k.synlig[f]);
    }
}

double TWiz4::HentTid(int tidsfelt) const
{
    const QLineEdit* e = m_felt[tidsfelt];
    // isHidden tells whether the field itself was hidden. isVisible would also be false while the
    // whole page is off screen, and every time would then read as -1 when another page asks for
    // it.
    if (e->isHidden() || e->text().trimmed().isEmpty())
        return -1;
    return TolkKlokkeslett(e->text());
}

Klokkeslett TWiz4::klokkeslett() const
{
    Klokkeslett k;
    for (int f = 0; f < AntallTidsfelt; ++f) {
        k.synlig[f] = !m_felt[f]->isHidden();
        k.tid[f] = HentTid(f);
    }
    return k;
}

// Rewrites a field in its standard form, or beeps and empties it when the text is no clock time.
// An empty field yields an empty string rather than nullopt, so it passes without a beep.
void TWiz4::TolkFelt(int tidsfelt)
{
    QLineEdit* e = m_felt[tidsfelt];
    const auto t = TolkTidsfelt(e->text());
    if (!t) {
        Pip();
        e->clear();
        return;
    }
    // Setting the text moves the cursor and drops the undo history, so a field already in standard
    // form is left alone.
    if (*t != e->text())
        e->setText(*t);
}

void TWiz4::NesteClick()
{
    // A field still being typed in has not been left yet.
    for (int f = 0; f < AntallTidsfelt; ++f)
        TolkFelt(f);
    Navigasjon n = m_veiviser.navigasjon();
    // The order is judged from the fields as they stand now and put into a local copy of the
    // navigation state. Hidden and empty fields take no part in it.
    n.klokkeslettIRekkefoelge = KlokkeslettIRekkefoelge(klokkeslett());
    const Sidevalg s = NesteSide(4, n);
    if (!s.feil.isEmpty()) {
        PipOgMeld(s.feil);
        return;
    }
    // Reached only when the times are accepted, so pages 5 and 6 do not take their defaults from
    // times that were refused.
    m_veiviser.wiz5()->DefaultVerdier();
    m_veiviser.wiz6()->DefaultVerdier();
    gaaTil(s.side);
}

void TWiz4::TilbakeClick()
{
    gaaTil(ForrigeSide(4, m_veiviser.navigasjon()));
}
