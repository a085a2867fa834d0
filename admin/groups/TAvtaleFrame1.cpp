/*
 * Builds and runs the page for the on-call scheme with standby at home and call-outs, and supplies
 * the list of hour destinations that the second scheme's page also uses. The constructor creates
 * the entries, vis fills them from a group, and les carries them back into a group. Control starts
 * in vis: les reads whatever the widgets hold, so calling it on a page that was never filled would
 * put blank or default entries in place of the group's own. The times of the duty table take the
 * same path through tabell.
 */
#include "admin/groups/TAvtaleFrame1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "admin/groups/Avtaleregler.h"
#include "core/data/Tegnsett.h"
#include "core/engine/List.h"

// The position in this list is the number kept in the group, so the order is part of the stored
// format: 4 shows as "Avspasering timer". Moving or inserting an entry would give already stored
// groups another destination.
QStringList Timedestinasjoner()
{
    return {QStringLiteral("Ingen godtgjørelse"), QStringLiteral("Overtid I"),         QStringLiteral("Overtid II"),
            QStringLiteral("Overtid III"),        QStringLiteral("Avspasering timer"), QStringLiteral("Timer arbeidet"),
            QStringLiteral("Fleksitid"),          QStringLiteral("Timelønn")};
}

// Creation order also sets the tab order in Qt, while the linje calls further down set the order
// on the page. The two agree here and should be kept in step when an entry is added.
TAvtaleFrame1::TAvtaleFrame1(QWidget* parent) : QWidget(parent)
{
    // The other scheme's page has children with some of the same object names, such as
    // VaktordningAktivCheckBox, so a lookup by name has to start from the right frame.
    setObjectName(QStringLiteral("AvtaleFrame1"));
    auto* hoved = new QVBoxLayout(this);
    auto* overskrift = new QLabel(QStringLiteral("VAKT OG BEREDSKAPSORDNING M/HJEMMEVAKT"), this);
    QFont f = overskrift->font();
    f.setBold(true);
    overskrift->setFont(f);
    hoved->addWidget(overskrift);
    hoved->addWidget(
        new QLabel(QStringLiteral("Denne vaktordningen gjør det mulig å registrere både vakt og utkalling."), this));
    VaktordningAktivCheckBox = new QCheckBox(QStringLiteral("Vaktordning aktiv"), this);
    VaktordningAktivCheckBox->setObjectName(QStringLiteral("VaktordningAktivCheckBox"));
    hoved->addWidget(VaktordningAktivCheckBox);

    // Adds one row of leading text, entry and optional trailing text. With etter empty no trailing
    // label is made, and the stretch keeps the entry beside its text instead of at the far edge.
    const auto linje = [this, hoved](const QString& foer, QWidget* felt, const QString& etter = {}) {
        auto* rad = new QHBoxLayout;
        auto* etikett = new QLabel(foer, this);
        etikett->setBuddy(felt);
        rad->addWidget(etikett);
        rad->addWidget(felt);
        if (!etter.isEmpty())
            rad->addWidget(new QLabel(etter, this));
        rad->addStretch(1);
        hoved->addLayout(rad);
    };
    // A lengde of 0 means no limit of its own: the field then keeps Qt's default maximum length.
    const auto felt = [this](const char* navn, int lengde, int bredde) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(navn));
        if (lengde > 0)
            e->setMaxLength(lengde);
        e->setMaximumWidth(bredde);
        return e;
    };
    StartVaktKodeEdit = felt("StartVaktKodeEdit", 1, 30);
    StartUtkallingKodeEdit = felt("StartUtkallingKodeEdit", 1, 30);
    FridagEkstraAvspaseringEdit = felt("FridagEkstraAvspaseringEdit", 0, 60);
    VaktTimerPrTimeEdit = felt("VaktTimerPrTimeEdit", 0, 50);
    // Five characters hold three digits, a separator and one decimal.
    ProsentTilAvspaseringEdit = felt("ProsentTilAvspaseringEdit", 5, 60);
    ResterendeTimerTilComboBox = new QComboBox(this);
    ResterendeTimerTilComboBox->setObjectName(QStringLiteral("ResterendeTimerTilComboBox"));
    ResterendeTimerTilComboBox->addItems(Timedestinasjoner());
    TimerUtkallingLeggesTilComboBox = new QComboBox(this);
    TimerUtkallingLeggesTilComboBox->setObjectName(QStringLiteral("TimerUtkallingLeggesTilComboBox"));
    // Shares positions 0 to 6 with the common list but puts its own choice at 7. A stored 7
    // therefore means overtime treatment for call-outs, but "Timelønn" for the remaining standby
    // hours.
    QStringList utkalling = Timedestinasjoner().mid(0, 7);
    utkalling << QStringLiteral("Behandle utkalling som pålagt overtid");
    TimerUtkallingLeggesTilComboBox->addItems(utkalling);

    linje(QStringLiteral("For å registrere start på vakten (beredskapstiden) i timelisten benytt kode"),
          StartVaktKodeEdit);
    linje(QStringLiteral("For å registrere start på uttrykning/utkalling i timelisten benytt kode "),
          StartUtkallingKodeEdit);
    auto* fridag = new QLabel(QStringLiteral("Dersom navnet på en fridag inneholder bokstavene 'VAKT' skal man ved "
                                             "registrering av vakt på denne dagen legge"),
                              this);
    fridag->setWordWrap(true);
    hoved->addWidget(fridag);
    linje(QString(), FridagEkstraAvspaseringEdit, QStringLiteral("timer til avspaseringstotalen. "));
    // By the texts below, the entries work in sequence. With 5 standby hours per working hour and
    // 25 %, 10 hours of standby count as 2 hours: 0.5 goes to the time-off total and 1.5 to the
    // chosen destination.
    hoved->addWidget(new QLabel(QStringLiteral("Omregningsfaktor:"), this));
    linje(QStringLiteral("For beredskapstiden regnes 1 time arbeidstid pr"), VaktTimerPrTimeEdit,
          QStringLiteral("timer beredskap."));
    linje(QString(), ProsentTilAvspaseringEdit,
          QStringLiteral("% av disse timene skal legges til avspaseringstotalen. "));
    linje(QStringLiteral("De resterende timene skal legges til"), ResterendeTimerTilComboBox);
    linje(QStringLiteral("Timer utkalling/utrykkning legges til"), TimerUtkallingLeggesTilComboBox);
    tabell.bygg(this);
    auto* tabeller = new QHBoxLayout;
    tabeller->addWidget(tabell.tidligvakt);
    tabeller->addWidget(tabell.senvakt);
    hoved->addLayout(tabeller);
    hoved->addStretch(1);
}

void TAvtaleFrame1::vis(const List& g)
{
    VaktordningAktivCheckBox->setChecked(g.Vakt1Aktiv);
    // The stored code is a single byte, wrapped in a one-byte array for conversion to text.
    // Trimming makes a stored blank show as an empty field.
    StartVaktKodeEdit->setText(TekstFraLagret(QByteArray(1, g.StartVaktKode)).trimmed());
    StartUtkallingKodeEdit->setText(TekstFraLagret(QByteArray(1, g.StartUtkallingKode)).trimmed());
    FyllTimefelt(FridagEkstraAvspaseringEdit, g.FridagEkstraAvspasering);
    FyllFelt(VaktTimerPrTimeEdit, QString::number(g.VaktTimerPrTime), g.VaktTimerPrTime);
    FyllFelt(ProsentTilAvspaseringEdit, DesimalFelttekst(g.ProsentTilAvspasering), g.ProsentTilAvspasering);
    // An index outside the list leaves the box with no selection, which les recognises as -1.
    ResterendeTimerTilComboBox->setCurrentIndex(g.ResterendeTimerTil);
    TimerUtkallingLeggesTilComboBox->setCurrentIndex(g.TimerUtkallingLeggesTil);
    tabell.vis(g.Vakt1Tider);
}

bool TAvtaleFrame1::aktiv() const
{
    return VaktordningAktivCheckBox->isChecked();
}

// Entries are assigned one by one, so an exception from a later field leaves the earlier ones
// already changed in g. The caller must pass a group it can discard.
void TAvtaleFrame1::les(List& g) const
{
    g.Vakt1Aktiv = aktiv();
    // The flag is set before this return so that switching the scheme off is recorded. The other
    // values stay as they were in g, and unreadable text in an inactive scheme raises no error.
    if (!g.Vakt1Aktiv)
        return;
    g.StartVaktKode = LesKodebokstav(StartVaktKodeEdit->text());
    g.StartUtkallingKode = LesKodebokstav(StartUtkallingKodeEdit->text());
    g.FridagEkstraAvspasering = LesStrengKlokkeslett(FridagEkstraAvspaseringEdit);
    // The limits 0 and 255 are the range of the one-byte field, so the cast loses nothing.
    g.VaktTimerPrTime = static_cast<std::uint8_t>(LesHeltallsfelt(VaktTimerPrTimeEdit, 0, 255));
    // Without a selection the old value is kept. A stored 9, for example, matches none of the
    // eight choices, gives index -1 and remains 9.
    if (ResterendeTimerTilComboBox->currentIndex() >= 0)
        g.ResterendeTimerTil = ResterendeTimerTilComboBox->currentIndex();
    g.ProsentTilAvspasering = LesDesimalfelt(ProsentTilAvspaseringEdit);
    // The group's present times go in as the starting point and the result replaces them.
    g.Vakt1Tider = tabell.les(g.Vakt1Tider);
    if (TimerUtkallingLeggesTilComboBox->currentIndex() >= 0)
        g.TimerUtkallingLeggesTil = static_cast<std::uint8_t>(TimerUtkallingLeggesTilComboBox->currentIndex());
}
