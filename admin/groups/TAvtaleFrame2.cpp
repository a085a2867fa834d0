/*
 * Builds and runs the page for the counter-duty scheme, whose settings are held in group fields
 * separate from those of the home-standby scheme. The constructor creates the widgets, vis loads
 * them from a group and les writes them back, with tabell handling the duty times in both
 * directions. As les takes its values from the widgets alone, vis has to run first. The
 * destination choices come from Timedestinasjoner, so their numbering is shared with the first
 * scheme's page.
 */
#include "admin/groups/TAvtaleFrame2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "admin/groups/Avtaleregler.h"
#include "admin/groups/TAvtaleFrame1.h"
#include "core/data/Tegnsett.h"
#include "core/engine/List.h"

TAvtaleFrame2::TAvtaleFrame2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AvtaleFrame2"));
    auto* hoved = new QVBoxLayout(this);
    auto* overskrift = new QLabel(QStringLiteral("SKRANKEVAKT"), this);
    QFont f = overskrift->font();
    f.setBold(true);
    overskrift->setFont(f);
    hoved->addWidget(overskrift);
    hoved->addWidget(new QLabel(QStringLiteral("Denne vaktordningen sørger for å betjene en skranke utenom ordinær "
                                               "arbeidstid internt i bedriften. "),
                                this));
    VaktordningAktivCheckBox = new QCheckBox(QStringLiteral("Vaktordning aktiv"), this);
    VaktordningAktivCheckBox->setObjectName(QStringLiteral("VaktordningAktivCheckBox"));
    hoved->addWidget(VaktordningAktivCheckBox);
    auto* kodeRad = new QHBoxLayout;
    auto* kodeEtikett = new QLabel(QStringLiteral("For å registrere start på vakten i timelisten benytt kode"), this);
    StartVaktKodeEdit = new QLineEdit(this);
    StartVaktKodeEdit->setObjectName(QStringLiteral("StartVaktKodeEdit"));
    StartVaktKodeEdit->setMaxLength(1);
    StartVaktKodeEdit->setMaximumWidth(30);
    kodeEtikett->setBuddy(StartVaktKodeEdit);
    kodeRad->addWidget(kodeEtikett);
    kodeRad->addWidget(StartVaktKodeEdit);
    kodeRad->addStretch(1);
    hoved->addLayout(kodeRad);
    // This choice is stored apart from the percentage below, so duty time can be added to the
    // "Timer" total whatever share is credited elsewhere.
    SummerOgTimerCheckBox =
        new QCheckBox(QStringLiteral("Tiden på vakt (vakttiden) skal legges til totalen \"Timer\""), this);
    SummerOgTimerCheckBox->setObjectName(QStringLiteral("SummerOgTimerCheckBox"));
    hoved->addWidget(SummerOgTimerCheckBox);
    // By its text, the percentage applies to the duty time itself, with no conversion factor: 8
    // hours at 50 % credits 4 hours to the chosen destination.
    auto* godtgjoerelse = new QGroupBox(QStringLiteral("Godgjørelse"), this);
    auto* gRad = new QHBoxLayout(godtgjoerelse);
    GodtgjorelseProsentEdit = new QLineEdit(godtgjoerelse);
    GodtgjorelseProsentEdit->setObjectName(QStringLiteral("GodtgjorelseProsentEdit"));
    GodtgjorelseProsentEdit->setMaxLength(5);
    GodtgjorelseProsentEdit->setMaximumWidth(60);
    GodtgjorelseTypeComboBox = new QComboBox(godtgjoerelse);
    GodtgjorelseTypeComboBox->setObjectName(QStringLiteral("GodtgjorelseTypeComboBox"));
    // The full list is used unchanged, so index 7 is "Timelønn" here, unlike in the call-out box
    // of the first scheme.
    GodtgjorelseTypeComboBox->addItems(Timedestinasjoner());
    gRad->addWidget(GodtgjorelseProsentEdit);
    gRad->addWidget(new QLabel(QStringLiteral("% av vakttiden skal legges til"), godtgjoerelse));
    gRad->addWidget(GodtgjorelseTypeComboBox);
    gRad->addStretch(1);
    hoved->addWidget(godtgjoerelse);
    tabell.bygg(this);
    auto* tabeller = new QHBoxLayout;
    tabeller->addWidget(tabell.tidligvakt);
    tabeller->addWidget(tabell.senvakt);
    hoved->addLayout(tabeller);
    hoved->addStretch(1);
}

void TAvtaleFrame2::vis(const List& g)
{
    VaktordningAktivCheckBox->setChecked(g.Vakt2Aktiv);
    StartVaktKodeEdit->setText(TekstFraLagret(QByteArray(1, g.Vakt2StartVaktKode)).trimmed());
    SummerOgTimerCheckBox->setChecked(g.SummerOgTimer);
    FyllFelt(GodtgjorelseProsentEdit, DesimalFelttekst(g.ProsentGodtgjorelse), g.ProsentGodtgjorelse);
    // The stored number is used directly as the list position. One outside 0 to 7 clears the
    // selection, and les then leaves that number alone.
    GodtgjorelseTypeComboBox->setCurrentIndex(g.GodtgjorelseTimerTil);
    tabell.vis(g.Vakt2Tider);
}

// Answers from the check box, not from a group, so it follows the user's unsaved choice.
bool TAvtaleFrame2::aktiv() const
{
    return VaktordningAktivCheckBox->isChecked();
}

// Reading stops at the first entry that raises an exception. A bad percentage, for instance, comes
// after the start code and destination have been assigned, so g should be a copy that can be
// thrown away.
void TAvtaleFrame2::les(List& g) const
{
    g.Vakt2Aktiv = aktiv();
    // An inactive scheme records only its flag. Its code, percentage and times keep the values in
    // g, so they are still there if the scheme is switched on again.
    if (!g.Vakt2Aktiv)
        return;
    g.Vakt2StartVaktKode = LesKodebokstav(StartVaktKodeEdit->text());
    // Guards against storing -1, the index of a box with no selection.
    if (GodtgjorelseTypeComboBox->currentIndex() >= 0)
        g.GodtgjorelseTimerTil = GodtgjorelseTypeComboBox->currentIndex();
    g.ProsentGodtgjorelse = LesDesimalfelt(GodtgjorelseProsentEdit);
    g.SummerOgTimer = SummerOgTimerCheckBox->isChecked();
    g.Vakt2Tider = tabell.les(g.Vakt2Tider);
}
