/*
 * A modal dialog that edits access rights, one check box per bit of an employee's Tilgang value.
 * Oppsett must run before the dialog is shown: it stores the selection and the administrator, and
 * loads the boxes. Klikk then keeps dependent boxes consistent after each relevant click, and
 * OKClick writes the result back to the selected employees and stores them. Cancelling leaves the
 * records untouched, since the boxes are the only working copy.
 */
#include "admin/TTilganger.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/Tekstverktoy.h"
#include "core/engine/Ansattregister.h"

TTilganger::TTilganger(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tilganger"));
    setWindowTitle(QStringLiteral("Tilganger"));
    auto* kolonne = new QVBoxLayout(this);
    const auto gruppe = [this, kolonne](const QString& tittel) {
        auto* g = new QGroupBox(tittel, this);
        g->setLayout(new QVBoxLayout);
        kolonne->addWidget(g);
        return static_cast<QVBoxLayout*>(g->layout());
    };
    // The box is taken out of the group's layout before it joins the indented row, so that one
    // layout manages it. It must already have been made by lagBoks.
    const auto innrykket = [](QVBoxLayout* l, QCheckBox* b) {
        l->removeWidget(b);
        auto* rad = new QHBoxLayout;
        rad->addSpacing(20);
        rad->addWidget(b);
        l->addLayout(rad);
    };

    QVBoxLayout* hoved = gruppe(QStringLiteral("&Tilgang fra hovedvinduet"));
    hoved->addWidget(lagBoks(0, QStringLiteral("&Betalt fravær (INN/UT)")));
    hoved->addWidget(lagBoks(2, QStringLiteral("Pålagt &overtid (INN/UT)")));
    hoved->addWidget(lagBoks(1, QStringLiteral("&Syk (INN/UT)")));
    QVBoxLayout* endring = gruppe(QStringLiteral("&Endring av timelisten"));
    endring->addWidget(lagBoks(4, QStringLiteral("&klokkeslett")));
    endring->addWidget(lagBoks(5, QStringLiteral("&Fraværskode")));
    QVBoxLayout* spesiell = gruppe(QStringLiteral("Spes&iell tilgang"));
    spesiell->addWidget(lagBoks(6, QStringLiteral("Se&ntralbord/forværelse"),
                                QStringLiteral("Gir endringsmuligheter i \"Hvem er Hvor\" vinduet")));
    spesiell->addWidget(lagBoks(9, QStringLiteral("Systemansvarlig for egen av&deling"),
                                QStringLiteral("Kan administrere brukere i egen avdeling")));
    for (const auto& [bit, tekst] : {std::pair{10, QStringLiteral("Tillatt å endre arbeidstid&grupper")},
                                     std::pair{11, QStringLiteral("Tilgang til &Verktøymenyen")},
                                     std::pair{12, QStringLiteral("Tilgang til &Rapportmenyen")}}) {
        spesiell->addWidget(lagBoks(bit, tekst));
        innrykket(spesiell, boks(bit));
    }
    spesiell->addWidget(lagBoks(7, QStringLiteral("Korvanta s&ystemansvarlig"),
                                QStringLiteral("Korvanta systemansvarlig har tilgang til alle funksjoner")));
    QVBoxLayout* prosjekt = gruppe(QString());
    prosjekt->addWidget(lagBoks(8, QStringLiteral("Gi tilgang til &prosjektregistrering "),
                                QStringLiteral("Lar den ansatte få mulighet til å fylle inn prosjektnummer")));
    prosjekt->addWidget(lagBoks(13, QStringLiteral("Krev alltid prosjektnummer"),
                                QStringLiteral("Tving den ansatte til å fylle inn et prosjektnummer")));
    innrykket(prosjekt, boks(13));

    auto* knapper = new QDialogButtonBox(this);
    m_ok = knapper->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    QPushButton* avbryt = knapper->addButton(QStringLiteral("Avbryt"), QDialogButtonBox::RejectRole);
    avbryt->setObjectName(QStringLiteral("Avbryt"));
    kolonne->addWidget(knapper);
    connect(m_ok, &QPushButton::clicked, this, &TTilganger::OKClick);
    connect(avbryt, &QPushButton::clicked, this, &QDialog::reject);
    // Only these boxes affect others. The signal is clicked, which setCheckState and setChecked do
    // not emit, so Klikk can change boxes without calling itself; for the same reason Oppsett has
    // to call Klikk explicitly.
    for (const int bit : {9, 7, 8, 13})
        connect(boks(bit), &QCheckBox::clicked, this, [this, bit] { Klikk(bit); });
}

// The bit number is both the index in m_bokser and the bit position in Tilgang. Bit 3 gets no box,
// so loops over the bits must test for null.
QCheckBox* TTilganger::lagBoks(int bit, const QString& tekst, const QString& hint)
{
    auto* b = new QCheckBox(tekst, this);
    b->setObjectName(QStringLiteral("Bit%1").arg(bit));
    b->setToolTip(hint);
    m_bokser[static_cast<std::size_t>(bit)] = b;
    return b;
}

// An empty selection takes neither branch below: title and check marks stay as they were, and
// OKClick has no one to write to. The administrator pointer is kept, so it must stay valid while
// the dialog is in use.
void TTilganger::Oppsett(const std::vector<AnsattPtr>& valgte, const Ansatt* administrator)
{
    m_valgte = valgte;
    m_administrator = administrator;
    AnsattP = valgte.empty() ? nullptr : valgte.front();
    FlereAnsatte = valgte.size() > 1;
    const bool system = administrator && HarTilgang(*administrator, SystemansvarligTilgang);
    for (QCheckBox* b : m_bokser) {
        if (!b)
            continue;
        b->setTristate(FlereAnsatte);
        b->setEnabled(true);
    }
    // With several employees every box starts partially checked, which OKClick reads as "leave
    // each employee's own value".
    if (FlereAnsatte) {
        for (QCheckBox* b : m_bokser) {
            if (b)
                b->setCheckState(Qt::PartiallyChecked);
        }
        setWindowTitle(QStringLiteral("Tilganger - settes for flere ansatte"));
        boks(9)->setEnabled(system);
        boks(7)->setEnabled(false);
        Klikk(-1);
    } else if (AnsattP) {
        setWindowTitle(QStringLiteral("Tilganger for ") + HentFulltNavn(*AnsattP));
        for (int bit = 0; bit < 14; ++bit) {
            if (boks(bit))
                boks(bit)->setChecked(HarTilgang(*AnsattP, bit));
        }
        // Administrators cannot change boxes 9 and 7 on their own record.
        const bool seg = AnsattP == administrator;
        boks(9)->setEnabled(!seg && system);
        boks(7)->setEnabled(!seg && system);
        // Runs after box 9 has been enabled or disabled, because Klikk reads that state. Passing 9
        // also means that an employee holding both 9 and 7 is shown with 9 only.
        Klikk(9);
    }
    boks(8)->setEnabled(true);
    boks(13)->setEnabled(true);
}

int TTilganger::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

// A negative bit skips the exclusion between 9 and 7 and only refreshes the dependent boxes.
void TTilganger::Klikk(int bit)
{
    // Boxes 9 and 7 exclude each other and the latest click wins: ticking 7 while 9 is ticked
    // clears 9, which in turn disables 10, 11 and 12.
    if (bit == 9 && boks(9)->checkState() == Qt::Checked)
        boks(7)->setCheckState(Qt::Unchecked);
    else if (bit >= 0 && bit != 9 && boks(7)->checkState() == Qt::Checked)
        boks(9)->setCheckState(Qt::Unchecked);
    const bool avdeling = boks(9)->checkState() == Qt::Checked && boks(9)->isEnabled();
    for (const int b : {10, 11, 12})
        boks(b)->setEnabled(avdeling);
    if (FlereAnsatte) {
        boks(9)->setEnabled(m_administrator && HarTilgang(*m_administrator, SystemansvarligTilgang));
        boks(7)->setEnabled(false);
    }
    // 13 requires 8. Unticking 8 while 13 is ticked therefore ticks it again; 13 has to be cleared
    // first.
    if (boks(13)->checkState() == Qt::Checked)
        boks(8)->setCheckState(Qt::Checked);
}

void TTilganger::OKClick()
{
    for (const AnsattPtr a : m_valgte) {
        for (int bit = 0; bit < 14; ++bit) {
            const QCheckBox* b = boks(bit);
            // Only the check state decides what is written; a disabled box that is ticked or
            // unticked still counts.
            if (!b || b->checkState() == Qt::PartiallyChecked)
                continue;
            // The logged-in administrator's own system right is left as stored, whatever the box
            // shows.
            if (bit == SystemansvarligTilgang && a == m_administrator)
                continue;
            a->Tilgang = SettBit(a->Tilgang, bit, b->checkState() == Qt::Checked);
        }
        // Stored once per employee, after all the bits are in place.
        LagreAnsattRecord(*a, AnsattEndret);
    }
    accept();
}
