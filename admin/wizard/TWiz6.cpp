/*
 * Builds two tabs, one of holiday boxes and one of shortened days with their from and to times,
 * with a list of compensations below. The locale is read once, in the constructor, and decides the
 * boxes, the tab titles and whether showEvent applies its Wednesday rule. The boxes follow the
 * order of Fridagsbokser and Redusertdagbokser, and valgteFridager and reduserteDager hand back
 * their state in that same order. Page 5 supplies the proposed compensation and the tick that can
 * clear the first shortened day.
 */
#include "admin/wizard/TWiz6.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/wizard/Arbeidstidveiviser.h"
#include "admin/wizard/TWiz5.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Tekstverktoy.h"
#include "windows/common/Lydsignal.h"

TWiz6::TWiz6(Arbeidstidveiviser& veiviser, QWidget* parent)
    : Gruppeveiviserside(veiviser, QStringLiteral("Velg fridager"), parent), m_faeroesk(ErFaeroeskLocale())
{
    setObjectName(QStringLiteral("Wiz6"));
    m_faner = new QTabWidget(this);
    auto* fri = new QWidget(m_faner);
    auto* fl = new QVBoxLayout(fri);
    for (const QString& navn : Fridagsbokser(m_faeroesk)) {
        auto* b = new QCheckBox(navn, fri);
        b->setChecked(true);
        fl->addWidget(b);
        m_fridager.push_back(b);
    }
    fl->addStretch();
    auto* red = new QWidget(m_faner);
    auto* rl = new QGridLayout(red);
    rl->addWidget(new QLabel(QStringLiteral("Normaltid fra - til"), red), 0, 1, 1, 2);
    // Row 0 holds the heading, so the days start at row 1.
    int rad = 1;
    for (const Redusertdagboks& r : Redusertdagbokser(m_faeroesk)) {
        Rad d{new QCheckBox(r.navn, red), new QLineEdit(TidTekst(r.fra), red), new QLineEdit(TidTekst(r.til), red)};
        d.boks->setChecked(true);
        d.boks->setToolTip(r.hint);
        for (QLineEdit* e : {d.fra, d.til}) {
            e->setMaxLength(5);
            // Runs when the user leaves the field. Text that TolkTidsfelt cannot read beeps and is
            // emptied; readable text is replaced by its rewritten form where the two differ.
            connect(e, &QLineEdit::editingFinished, this, [e] {
                const auto t = TolkTidsfelt(e->text());
                if (!t) {
                    Pip();
                    e->clear();
                } else if (*t != e->text()) {
                    e->setText(*t);
                }
            });
        }
        // The times can be changed only for a day that is chosen.
        connect(d.boks, &QCheckBox::toggled, this, [d](bool paa) {
            // d is captured by value, since the loop's own copy is gone when the signal comes.
            // toggled also fires for setChecked, so the box cleared in showEvent gets its fields
            // disabled too.
            d.fra->setEnabled(paa);
            d.til->setEnabled(paa);
        });
        rl->addWidget(d.boks, rad, 0);
        rl->addWidget(d.fra, rad, 1);
        rl->addWidget(d.til, rad, 2);
        ++rad;
        m_redusert.push_back(d);
    }
    // rad is now the row after the last day; stretching it keeps the days together at the top.
    rl->setRowStretch(rad, 1);
    m_faner->addTab(fri, m_faeroesk ? QStringLiteral("Fridagur") : QStringLiteral("Fridager"));
    m_faner->addTab(red, m_faeroesk ? QStringLiteral("1/2 fridagur") : QStringLiteral("Dager med redusert arbeidstid"));
    m_innhold->addWidget(m_faner);
    auto* tekst = new QLabel(QStringLiteral("&Godtgjørelse ved arbeid på fridager"), this);
    m_godtgjorelse = new QComboBox(this);
    m_godtgjorelse->setObjectName(QStringLiteral("Godtgjorelse_ComboBox"));
    m_godtgjorelse->addItems(Godtgjorelsesvalg());
    tekst->setBuddy(m_godtgjorelse);
    m_innhold->addWidget(tekst);
    m_innhold->addWidget(m_godtgjorelse);
}

int TWiz6::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

std::vector<bool> TWiz6::valgteFridager() const
{
    std::vector<bool> v;
    for (const QCheckBox* b : m_fridager)
        v.push_back(b->isChecked());
    return v;
}

std::vector<Redusertdag> TWiz6::reduserteDager() const
{
    std::vector<Redusertdag> v;
    for (const Rad& r : m_redusert) {
        const auto tid = [](const QLineEdit* e) {
            const double t = TolkKlokkeslett(e->text());
            // An empty field gives -1, whatever TolkKlokkeslett made of the empty text.
            return e->text().trimmed().isEmpty() ? -1.0 : t;
        };
        // An unticked day is kept, with false and its times, so that an entry's position still
        // tells which day it is.
        v.push_back({r.boks->isChecked(), tid(r.fra), tid(r.til)});
    }
    return v;
}

void TWiz6::DefaultVerdier()
{
    // This is the proposal from the wizard's answers, not what the user has picked in page 5's
    // lists.
    m_godtgjorelse->setCurrentIndex(m_veiviser.wiz5()->ForeslaaFriOvertid());
}

// The check is repeated at each showing: a box the user has ticked again is cleared once more
// while page 5 has Wednesday off. It works one way, so making Wednesday a working day later does
// not bring the tick back.
void TWiz6::showEvent(QShowEvent* hendelse)
{
    // A Wednesday off has no working day before Maundy Thursday to shorten.
    if (!m_faeroesk && !m_redusert.empty() && m_redusert[0].boks->isChecked() && m_veiviser.wiz5()->dag(2)->isChecked())
        m_redusert[0].boks->setChecked(false);
    Veiviserside::showEvent(hendelse);
}

void TWiz6::NesteClick()
{
    gaaTil(NesteSide(6, m_veiviser.navigasjon()).side);
}

void TWiz6::TilbakeClick()
{
    gaaTil(ForrigeSide(6, m_veiviser.navigasjon()));
}
