/*
 * Shows the absence codes of the register as a sorted list and lets the user add, change or delete
 * one. init reads AlleFravaerskoder anew and builds the rows, and each row carries the internal
 * character of its code. The actions go through valgtKode from the selected row back to the code
 * in the register, let TFKodeDlg or a question settle the change, and end in lagreOgLogg, which
 * saves, logs and calls init again. Pointers to codes and rows therefore hold only until the next
 * init.
 */
#include "admin/registers/TFKodeMeny.h"

#include <QAction>
#include <QCollator>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/TMainForm.h"
#include "admin/registers/TFKodeDlg.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/FravaerskodeListe.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Logg.h"
#include "core/data/Sistevakt.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Ansattregister.h"
#include "windows/common/Vindusgrensesnitt.h"

namespace {
// A row keeps its code by the code's internal character: the register is read anew after every change.
constexpr int KodeRolle = Qt::UserRole + 1;
// Room for the code and its text.
constexpr int Standardbredde = 420;
} // namespace

TFKodeMeny::TFKodeMeny(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FKodeMeny"));
    setWindowTitle(QStringLiteral("Fraværskoder"));
    auto* hoved = new QVBoxLayout(this);
    auto* verktoey = new QToolBar(this);
    verktoey->setObjectName(QStringLiteral("ToolBar1"));
    verktoey->setToolButtonStyle(Qt::ToolButtonTextOnly);
    hoved->addWidget(verktoey);
    m_listView1 = new QTreeWidget(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setRootIsDecorated(false);
    m_listView1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView1->installEventFilter(this);
    hoved->addWidget(m_listView1, 1);
    m_dlg = new TFKodeDlg(this);

    // Makes an action owned by the window, with the object name that handling searches for. The
    // method comes as a member pointer, so toolbar and popup menu share it, and the call is
    // wrapped in UtfoerOperasjon just like the double click and Enter.
    const auto lag = [this](const char* navn, const QString& tekst, void (TFKodeMeny::*utfoer)()) {
        auto* a = new QAction(tekst, this);
        a->setObjectName(QLatin1String(navn));
        connect(a, &QAction::triggered, this,
                [this, utfoer] { UtfoerOperasjon([this, utfoer] { (this->*utfoer)(); }); });
        return a;
    };
    verktoey->addAction(lag("ToolButton1", QStringLiteral("Ny fraværskode"), &TFKodeMeny::ToolButton1Click));
    verktoey->addAction(lag("ToolButton2", QStringLiteral("Endre fraværskode"), &TFKodeMeny::EndreFrkode));
    verktoey->addAction(lag("ToolButton4", QStringLiteral("Slett fraværskode"), &TFKodeMeny::ToolButton4Click));
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    popup->addAction(lag("Ny1", QStringLiteral("&Ny"), &TFKodeMeny::ToolButton1Click));
    popup->addAction(lag("Endre1", QStringLiteral("&Endre"), &TFKodeMeny::EndreFrkode));
    popup->addAction(lag("Slett1", QStringLiteral("&Slett"), &TFKodeMeny::ToolButton4Click));
    popup->addSeparator();
    popup->addAction(lag("Fravrskodevedsykemelding1", QStringLiteral("&Vis fraværskode benyttet ved sykemelding"),
                         &TFKodeMeny::Fravrskodevedsykemelding1Click));
    m_listView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the signal gives the position in viewport coordinates, so the viewport and
    // not the list itself has to map it to the screen.
    connect(m_listView1, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& pos) { popup->exec(m_listView1->viewport()->mapToGlobal(pos)); });
    connect(m_listView1, &QTreeWidget::itemDoubleClicked, this, [this] { UtfoerOperasjon([this] { EndreFrkode(); }); });

    resize(Standardbredde, 360);
}

QAction* TFKodeMeny::handling(const char* navn) const
{
    return findChild<QAction*>(QLatin1String(navn));
}

int TFKodeMeny::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TFKodeMeny::init()
{
    // Read at every init, so a changed setting counts from the next reading of the register. The
    // comparison is in upper case, so "ja" also turns the extra columns on.
    Debugfkoder = LesInnstilling(QStringLiteral("DEBUG")).toUpper() == QLatin1String("JA");
    // The old contents go before the reading, so a change that has not been saved is lost here,
    // and a pointer from valgtKode must not be used afterwards.
    AlleFravaerskoder.Done();
    AlleFravaerskoder.Init();
    AlleFravaerskoder.Lesinn();

    QStringList kolonner{QStringLiteral("Fraværskode"), QStringLiteral("Tekst")};
    if (Debugfkoder)
        kolonner << QStringLiteral("Intern kode") << QStringLiteral("Intern kode endret")
                 << QStringLiteral("Slettetdato") << QStringLiteral("Spesial");
    m_listView1->clear();
    m_listView1->setColumnCount(static_cast<int>(kolonner.size()));
    m_listView1->setHeaderLabels(kolonner);
    m_listView1->setColumnWidth(0, 98);
    m_listView1->setColumnWidth(1, 185);

    std::vector<QTreeWidgetItem*> rader;
    for (const Fravaerskode& k : AlleFravaerskoder.Liste()) {
        if (!k.ErAktiv() && !Debugfkoder)
            continue;
        QStringList celler{TekstFraLagret(k.Kode), TekstFraLagret(k.Tekst)};
        // These cells must come in the same order as the debug headings above. An active code gets
        // an empty Slettetdato cell, so that the column after it does not shift.
        if (Debugfkoder) {
            QString slettet;
            if (!k.ErAktiv()) {
                int d = 0, m = 0, a = 0;
                DagNrTilDato(k.SlettetDato, d, m, a);
                slettet = DatoTekst(d, m, a);
            }
            celler << QString::number(static_cast<unsigned char>(k.Internkode))
                   << QString::number(static_cast<unsigned char>(k.EndretInternkode)) << slettet
                   << (k.HarEgenskap(5) ? QStringLiteral("Ikke tatt lunsj") : QString());
        }
        auto* rad = new QTreeWidgetItem(celler);
        // Going by way of unsigned char holds 0xE5 as 229 and not as a negative number; valgtKode
        // casts it back to the same char.
        rad->setData(0, KodeRolle, static_cast<int>(static_cast<unsigned char>(k.Internkode)));
        rader.push_back(rad);
    }
    // Norwegian order ends with æ, ø, å, where plain code points would give å (229), æ (230), ø
    // (248).
    QCollator sortering{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    sortering.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rader.begin(), rader.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return sortering.compare(a->text(0), b->text(0)) < 0;
    });
    for (QTreeWidgetItem* rad : rader)
        m_listView1->addTopLevelItem(rad);
    giKolonnenePlass();
}

void TFKodeMeny::giKolonnenePlass()
{
    // The debug columns take what their headings and values need, and the window widens to show
    // every column rather than make the list scroll sideways.
    QHeaderView* hode = m_listView1->header();
    // Measured without the last column's stretch, which fills whatever room the window has now.
    hode->setStretchLastSection(false);
    // With the ordinary columns at 98 and 185 the sum is 283, so the standard width of 420 stands
    // as long as frame, scroll bar and margins fit in the remaining 137.
    int kolonner = 0;
    for (int k = 0; k < m_listView1->columnCount(); ++k) {
        if (k >= 2)
            m_listView1->resizeColumnToContents(k);
        kolonner += m_listView1->columnWidth(k);
    }
    hode->setStretchLastSection(true);
    const QMargins marger = layout()->contentsMargins();
    const int trenger = kolonner + 2 * m_listView1->frameWidth() +
                        m_listView1->verticalScrollBar()->sizeHint().width() + marger.left() + marger.right();
    const QScreen* skjerm = screen() ? screen() : QGuiApplication::primaryScreen();
    const int maks = skjerm ? skjerm->availableGeometry().width() : trenger;
    resize(qMin(qMax(Standardbredde, trenger), maks), height());
}

QTreeWidgetItem* TFKodeMeny::rad(const QString& kode) const
{
    for (int i = 0; i < m_listView1->topLevelItemCount(); ++i)
        if (m_listView1->topLevelItem(i)->text(0) == kode)
            return m_listView1->topLevelItem(i);
    return nullptr;
}

// Finds the code of the selected row. rad is written as soon as a row is found, even if no code
// matches it, and is left untouched without a selection, so callers test the returned pointer
// first.
Fravaerskode* TFKodeMeny::valgtKode(QTreeWidgetItem** rad) const
{
    QTreeWidgetItem* valgt = m_listView1->currentItem();
    if (!valgt || !valgt->isSelected()) {
        const QList<QTreeWidgetItem*> valgte = m_listView1->selectedItems();
        valgt = valgte.isEmpty() ? nullptr : valgte.front();
    }
    if (!valgt)
        return nullptr;
    if (rad)
        *rad = valgt;
    const char intern = static_cast<char>(valgt->data(0, KodeRolle).toInt());
    for (Fravaerskode& k : AlleFravaerskoder.Liste())
        if (k.Internkode == intern)
            return &k;
    return nullptr;
}

// Saving has to come before init, which replaces the register in memory with what is stored. The
// text must be complete when it is passed in, as init removes the rows that captions are taken
// from. With nobody logged in the log line gets an empty name.
void TFKodeMeny::lagreOgLogg(const QString& tekst)
{
    AlleFravaerskoder.Lagre();
    const QByteArray bruker = InnloggetAnsatt ? TekstTilLagret(HentFulltNavn(*InnloggetAnsatt)) : QByteArray();
    SkrivLogg(bruker, TekstTilLagret(tekst));
    init();
}

void TFKodeMeny::ToolButton1Click()
{
    m_dlg->initNy();
    if (m_dlg->visModalt() != QDialog::Accepted)
        return;
    lagreOgLogg(QStringLiteral("Fraværskode ") + m_dlg->edit1()->text() + QStringLiteral(" lagt til."));
}

void TFKodeMeny::EndreFrkode()
{
    QTreeWidgetItem* valgt = nullptr;
    Fravaerskode* kode = valgtKode(&valgt);
    if (!kode)
        return;
    // Taken before the dialog opens, so the log names the code as it was listed before the change.
    const QString tittel = valgt->text(0);
    m_dlg->init(*kode);
    if (m_dlg->visModalt() != QDialog::Accepted)
        return;
    lagreOgLogg(QStringLiteral("Fraværskode ") + tittel + QStringLiteral(" endret."));
}

void TFKodeMeny::ToolButton4Click()
{
    QTreeWidgetItem* valgt = nullptr;
    Fravaerskode* kode = valgtKode(&valgt);
    if (!kode)
        return;
    const QString tittel = valgt->text(0);
    if (!Vindusgrensesnitt::spoerMedTittel(
            QStringLiteral("Vil du slette fraværskode '") + tittel + QStringLiteral("'?"), QString(), false))
        return;
    // Deleting only marks the code with today's day number and leaves it in the register.
    // HentDagensDato comes first because the day number is built from the date globals.
    HentDagensDato();
    kode->SlettetDato = static_cast<std::uint16_t>(DagNr(DagensDag, DagensMaaned, DagensAar));
    lagreOgLogg(QStringLiteral("Fraværskode ") + tittel + QStringLiteral(" slettet."));
}

void TFKodeMeny::Fravrskodevedsykemelding1Click()
{
    const char syk = AlleFravaerskoder.FinnSykKode();
    // A space is the answer when no code is found, so it must not be looked up as a code.
    if (syk == ' ') {
        Brukergrensesnitt::aktivt().melding(
            QStringLiteral("Det er ikke definert fraværskode for sykemeldinger. Sjekk at minimum en fraværskode har "
                           "type fravær satt til \"Sykefravær-sykemelding\"."));
        return;
    }
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Fraværskode benyttet for sykemeldinger er: ") +
                                        AlleFravaerskoder.HentVisningstekst(syk));
}

bool TFKodeMeny::eventFilter(QObject* objekt, QEvent* hendelse)
{
    if (objekt == m_listView1 && hendelse->type() == QEvent::KeyPress) {
        const int tast = static_cast<QKeyEvent*>(hendelse)->key();
        if (tast == Qt::Key_Return || tast == Qt::Key_Enter) {
            UtfoerOperasjon([this] { EndreFrkode(); });
            // Enter is used up here, so neither the list nor the dialog acts on it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, hendelse);
}

void TFKodeMeny::keyPressEvent(QKeyEvent* hendelse)
{
    // The main window's help key is shut out while this window is modal; the key comes here instead.
    if (hendelse->key() == Qt::Key_F1) {
        TMainForm::HjelpInnhold();
        return;
    }
    QDialog::keyPressEvent(hendelse);
}
