/*
 * Shows one log file as a sortable table and lets the user open another or archive the current
 * year's. Init reads the file through LesLoggfil into the Loggmodell and applies the sort; a
 * header click changes the two sort fields and ends in the same visSortering. visModalt calls
 * FormActivate first, so the archive command follows whether the year's log exists when the window
 * opens. Opening another file is a second Init on the same window.
 */
#include "admin/TLogg.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

#include "admin/Loggmodell.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/Loggleser.h"
#include "windows/common/Timeglass.h"
#include "windows/common/Vindusgrensesnitt.h"

namespace {

// Holds the installed chooser. The local static is built on first use, so it can be set at any
// point; while it is empty, pneannenloggfil1Click falls back to velgMedDialog.
TLogg::Filvelger& filvelger()
{
    static TLogg::Filvelger velger;
    return velger;
}

QString velgMedDialog(QWidget* forelder, const QString& katalog)
{
    QFileDialog dialog(forelder, QString(), katalog, QStringLiteral("KV-*.log"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("LOG"));
    // The logs are named in upper case; without QDir::CaseSensitive the pattern matches either.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    // Both a cancelled dialog and an accepted one without a file give an empty string, which the
    // caller takes as nothing chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

void TLogg::settFilvelger(Filvelger velger)
{
    filvelger() = std::move(velger);
}

TLogg::TLogg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Logg"));
    setWindowTitle(QStringLiteral("Systemlogg"));
    auto* lag = new QVBoxLayout(this);
    lag->setContentsMargins(0, 0, 0, 0);
    m_modell = new Loggmodell(this);
    m_liste = new QTreeView(this);
    m_liste->setObjectName(QStringLiteral("ListView1"));
    m_liste->setModel(m_modell);
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setToolTip(QStringLiteral("Systemloggen viser dato,  benyttet PC, bruker og logget melding."));
    m_liste->setStatusTip(m_liste->toolTip());
    QHeaderView* hode = m_liste->header();
    hode->setSectionsClickable(true);
    hode->setSortIndicatorShown(true);
    const int bredder[] = {92, 98, 185, 544};
    // The header has sections to size only because the model was set above.
    for (int k = 0; k < 4; ++k)
        hode->resizeSection(k, bredder[k]);
    connect(hode, &QHeaderView::sectionClicked, this, &TLogg::ListView1ColumnClick);
    lag->addWidget(m_liste);

    m_liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_aapneAnnen = new QAction(QStringLiteral("Åpne annen loggfil ..."), m_liste);
    m_arkiver = new QAction(QStringLiteral("&Arkiver logg"), m_liste);
    m_liste->addAction(m_aapneAnnen);
    m_liste->addAction(m_arkiver);
    connect(m_aapneAnnen, &QAction::triggered, this, &TLogg::pneannenloggfil1Click);
    connect(m_arkiver, &QAction::triggered, this, &TLogg::ArkiverLoggClick);
    resize(960, 520);
}

void TLogg::Init(const QString& filnavn)
{
    Timeglass timeglass;
    loggfil = filnavn;
    setWindowTitle(QStringLiteral("Systemlogg [") + filnavn + QLatin1Char(']'));
    m_modell->settOppfoeringer(LesLoggfil(filnavn));
    // The sort fields survive a new load, so another file appears in the order last chosen.
    visSortering();
}

int TLogg::visModalt()
{
    FormActivate();
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TLogg::FormActivate()
{
    HentDagensDato();
    // Archived where it is read and written: in the log directory.
    m_arkiver->setEnabled(QFile::exists(LoggfilNavn(LoggKatalog, DagensAar)));
}

void TLogg::ListView1ColumnClick(int kolonne)
{
    LoggKolonneKlikk(kolonne, SorteringSisteKolonneNr, SorteringSisteKolonneStigende);
    visSortering();
}

void TLogg::visSortering()
{
    // The model orders the rows while the header only draws the arrow, so both get the same column
    // and direction.
    m_modell->sorter(SorteringSisteKolonneNr, SorteringSisteKolonneStigende);
    m_liste->header()->setSortIndicator(SorteringSisteKolonneNr,
                                        SorteringSisteKolonneStigende ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TLogg::pneannenloggfil1Click()
{
    const QString valgt = filvelger() ? filvelger()(this, LoggKatalog) : velgMedDialog(this, LoggKatalog);
    if (!valgt.isEmpty())
        Init(valgt);
}

void TLogg::ArkiverLoggClick()
{
    if (!Vindusgrensesnitt::spoerMedTittel(QStringLiteral("Vil du tømme loggfilen og samtidig arkivere innholdet til "
                                                          "bruk for senere oppslag?"),
                                           QStringLiteral("ARKIVER SYSTEMLOGG"), true))
        return;
    // The date is fetched again after the question, so an answer given after New Year archives
    // under the year then current.
    HentDagensDato();
    const Loggarkivering res = ArkiverLogg(LoggKatalog, DagensAar);
    if (!res.ok) {
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Feil. Klarte ikke arkivere loggfil. Sjekk rettigheter på nettverket"));
        // After a failure the window stays open; only a successful archiving closes it, through
        // accept.
        return;
    }
    Brukergrensesnitt::aktivt().melding(ArkivertTekst(DagensAar, res.nnn));
    accept();
}
