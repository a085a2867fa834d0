/*
 * Holds field helpers for employee data and the wizard page that takes names, pay number,
 * department and gender with them. The page is the event filter of its name and gender fields:
 * keys in a name field go through NavnTast, and leaving the gender field calls the wizard's
 * kjonnExit. DefaultVerdier empties the page and decides whether the department may be changed.
 */
#include "admin/employees/TWizB.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "admin/employees/Ansattdetaljer.h"
#include "admin/employees/Ansattveiviser.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"

namespace Ansattfelt {

// Losing the focus to another window or to a popup menu does not count as leaving, since the user
// comes back to the same field.
bool ForlaterFelt(QEvent* hendelse)
{
    if (hendelse->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason grunn = static_cast<QFocusEvent*>(hendelse)->reason();
    return grunn != Qt::ActiveWindowFocusReason && grunn != Qt::PopupFocusReason;
}

// Listens to textEdited, which setText does not emit, so the correction below does not call itself
// again.
void StoreBokstaver(QLineEdit* felt)
{
    QObject::connect(felt, &QLineEdit::textEdited, felt, [felt](const QString& tekst) {
        const QString store = tekst.toUpper();
        if (store == tekst)
            return;
        const int markoer = felt->cursorPosition();
        felt->setText(store);
        // setText moves the cursor to the end. When "a" is typed in front of "BC" the cursor is at
        // 1, and it is put back there after "ABC" is set.
        felt->setCursorPosition(markoer);
    });
}

// Only sets the length limit and the filter; the letters are changed only if the filter owner's
// eventFilter passes the field's events to NavnTast.
void KapitaliserNavn(QLineEdit* felt, QObject* filtereier)
{
    felt->setMaxLength(MaksNavn);
    felt->installEventFilter(filtereier);
}

// True means the letter has been put in here, and the filter must return it, or the field would
// insert the typed one as well. Keys with Ctrl or Alt, and anything but a single letter, are left
// to the field.
bool NavnTast(QLineEdit* felt, QEvent* hendelse)
{
    if (hendelse->type() != QEvent::KeyPress)
        return false;
    auto* tast = static_cast<QKeyEvent*>(hendelse);
    const QString tegn = tast->text();
    if (tegn.size() != 1 || !tegn[0].isLetter() || (tast->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QString ny = NavnTegn(felt->text(), tegn);
    if (ny == tegn)
        return false;
    // insert replaces selected text and works at the cursor, as ordinary typing does.
    felt->insert(ny);
    return true;
}

QComboBox* Avdelingsfelt(QWidget* eier)
{
    auto* felt = new QComboBox(eier);
    felt->setEditable(true);
    felt->setInsertPolicy(QComboBox::NoInsert);
    felt->lineEdit()->setMaxLength(MaksLoennsfelt);
    StoreBokstaver(felt->lineEdit());
    return felt;
}

void FyllAvdelinger(QComboBox* felt)
{
    QStringList avdelinger;
    HentAvdelinger(avdelinger);
    felt->clear();
    felt->addItems(avdelinger);
    // Filling an empty combo box makes its first entry current, so the text is cleared to leave
    // the department unchosen.
    felt->setEditText(QString());
}

QLineEdit* Kjoennsfelt(QWidget* eier)
{
    auto* felt = new QLineEdit(eier);
    felt->setMaxLength(1);
    StoreBokstaver(felt);
    return felt;
}

} // namespace Ansattfelt

TWizB::TWizB(Ansattveiviser& veiviser, QWidget* parent)
    : Ansattveiviserside(veiviser, SideOpplysninger, QStringLiteral("Ansatt opplysninger"), parent)
{
    setObjectName(QStringLiteral("WizB"));
    auto* boks = new QGroupBox(QStringLiteral("Fyll inn opplysninger om den ansatte"), this);
    auto* skjema = new QFormLayout(boks);
    m_fornavn = new QLineEdit(boks);
    m_etternavn = new QLineEdit(boks);
    m_lonnsnr = new QLineEdit(boks);
    m_lonnsnr->setMaxLength(MaksLoennsfelt);
    m_avdeling = Ansattfelt::Avdelingsfelt(boks);
    m_kjoenn = Ansattfelt::Kjoennsfelt(boks);
    m_fornavn->setObjectName(QStringLiteral("Fornavn"));
    m_etternavn->setObjectName(QStringLiteral("Etternavn"));
    m_lonnsnr->setObjectName(QStringLiteral("Lonnsnr"));
    m_avdeling->setObjectName(QStringLiteral("Avdeling"));
    m_kjoenn->setObjectName(QStringLiteral("Kjoenn"));
    Ansattfelt::KapitaliserNavn(m_fornavn, this);
    Ansattfelt::KapitaliserNavn(m_etternavn, this);
    m_kjoenn->installEventFilter(this);
    // "&Fornavn:" would share its Alt key with "&Fullfør".
    skjema->addRow(QStringLiteral("F&ornavn:"), m_fornavn);
    skjema->addRow(QStringLiteral("&Etternavn:"), m_etternavn);
    skjema->addRow(QStringLiteral("&Lønnsnr:"), m_lonnsnr);
    skjema->addRow(QStringLiteral("Av&deling:"), m_avdeling);
    skjema->addRow(QStringLiteral("Kj&ønn:"), m_kjoenn);
    m_innhold->addWidget(boks);
}

int TWizB::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TWizB::DefaultVerdier()
{
    for (QLineEdit* felt : {m_fornavn, m_etternavn, m_lonnsnr, m_kjoenn})
        felt->clear();
    // Must come before the administrator's department is set below, because it empties the field.
    Ansattfelt::FyllAvdelinger(m_avdeling);
    const Ansatt* admin = InnloggetAnsatt;
    // The department is free to choose for a system administrator, or when nobody is logged in.
    // Others get their own department in a locked field.
    const bool fri = !admin || HarTilgang(*admin, SystemansvarligTilgang);
    if (!fri)
        m_avdeling->setEditText(TekstFraLagret(admin->Avdeling));
    // Set in both cases, so a field locked by an earlier call opens again when the rights allow
    // it.
    m_avdeling->setEnabled(fri);
}

bool TWizB::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_fornavn || objekt == m_etternavn)
        return Ansattfelt::NavnTast(static_cast<QLineEdit*>(objekt), hendelse);
    // kjonnExit may be unset, so it is tested before the call. The event still goes on to the base
    // class, and the field handles its loss of focus as usual.
    if (objekt == m_kjoenn && Ansattfelt::ForlaterFelt(hendelse) && m_veiviser.kjonnExit)
        m_veiviser.kjonnExit(m_kjoenn);
    return Ansattveiviserside::eventFilter(objekt, hendelse);
}
