/*
 * Shows program name, version, employee counts and data directory, with the contents of the
 * working-time group cache on a second page. The constructor builds empty widgets, and
 * FormActivate fills them from the global counters and the cache each time visModalt opens the
 * box. Emptying the cache closes the box, and the owner can read afterwards from hurtigbufferTomt
 * that it happened.
 */
#include "admin/TAboutBox.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Globalt.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/GruppeHurtigbuffer.h"
#include "core/engine/Hurtigbufferrader.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Om"));
    auto* lag = new QVBoxLayout(this);
    m_sider = new QTabWidget(this);
    lag->addWidget(m_sider);

    auto* side1 = new QWidget;
    auto* rutenett = new QGridLayout(side1);
    auto* ikon = new QLabel(side1);
    ikon->setObjectName(QStringLiteral("ProgramIcon"));
    ikon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    // The icon spans two rows so that name and version stand beside it.
    rutenett->addWidget(ikon, 0, 0, 2, 1, Qt::AlignTop);
    QFont stor = font();
    stor.setPointSize(12);
    auto* navn = new QLabel(QStringLiteral("Korvanta Admin"), side1);
    navn->setObjectName(QStringLiteral("ProductName"));
    navn->setFont(stor);
    auto* versjon = new QLabel(QStringLiteral("Versjon 4.31"), side1);
    versjon->setObjectName(QStringLiteral("Version"));
    versjon->setFont(stor);
    rutenett->addWidget(navn, 0, 1);
    rutenett->addWidget(versjon, 1, 1);
    m_ansatte = new QLabel(side1);
    m_inaktive = new QLabel(side1);
    rutenett->addWidget(m_ansatte, 2, 1);
    rutenett->addWidget(m_inaktive, 3, 1);
    rutenett->addWidget(new QLabel(QStringLiteral("Datakatalog"), side1), 4, 1);
    m_katalog = new QLineEdit(side1);
    m_katalog->setReadOnly(true);
    rutenett->addWidget(m_katalog, 5, 1);
    // The empty row 6 takes the spare height, which keeps the rows above packed at the top.
    rutenett->setRowStretch(6, 1);
    m_sider->addTab(side1, QStringLiteral("Om"));

    m_buffer = new QTreeWidget;
    m_buffer->setRootIsDecorated(false);
    m_buffer->setHeaderLabels(
        {QStringLiteral("Arbeidtidsgruppe"), QStringLiteral("Turnusuke"), QStringLiteral("Ant treff (cachehits)")});
    m_buffer->header()->resizeSection(0, 170);
    // With this policy Qt builds the context menu from the widget's own actions, so adding m_tom
    // is enough to make it appear on right-click.
    m_buffer->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_tom = new QAction(QStringLiteral("Tøm hurtigbuffer"), m_buffer);
    m_buffer->addAction(m_tom);
    connect(m_tom, &QAction::triggered, this, &TAboutBox::TomHurtigbuffer);
    m_sider->addTab(m_buffer, QStringLiteral("Hurtigbuffer (arbeidstidgrupper)"));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(m_ok);
    lag->addLayout(knapper);
    resize(440, 300);
}

int TAboutBox::visModalt()
{
    // Filled before the box is shown, so counts and cache rows are those of this opening and not
    // of the constructor.
    FormActivate();
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TAboutBox::FormActivate()
{
    m_sider->setCurrentIndex(0);
    m_ansatte->setText(QStringLiteral("Antall ansatte registrert: ") + QString::number(AntallAnsatte));
    m_inaktive->setText(QStringLiteral("Antall inaktive: ") + QString::number(AntallInaktive));
    m_katalog->setText(Datakatalog);
    // The rows of the previous opening must go first, or the cache would be listed twice.
    m_buffer->clear();
    // Each item is constructed with the tree as parent, which both appends and hands over
    // ownership, so the pointer is not kept.
    for (const Hurtigbufferrad& r : Hurtigbufferrader())
        new QTreeWidgetItem(m_buffer, {r.gruppe, r.turnusuke, r.treff});
}

void TAboutBox::TomHurtigbuffer()
{
    Brukergrensesnitt::aktivt().melding(QStringLiteral("Dette tømmer hurtigbuffer/cache og lukker dette vinduet."));
    TomGruppeHurtigbuffer();
    // Set once and not reset by FormActivate, so it stays true for the rest of this object's life.
    m_tomt = true;
    // The list still shows the groups just thrown out; closing avoids a refresh here, and the next
    // FormActivate reads the cache anew.
    reject();
}
