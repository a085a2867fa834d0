#pragma once

// Walks a shown window and names every text that does not fit in the room it gets in the window's
// own font (labels, buttons, check boxes, group titles, tab titles, header sections, status-bar
// panels and the cells of item views), every field too narrow for the characters it takes, every
// tab out of sight, every tool bar that hides buttons, every list that needs sideways scrolling, and
// every Alt key that two visible controls of one window share. Widget tests only: it needs Qt Widgets, which the
// support library does not link.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "tests/support/Skjermbilde.h"

namespace Tekstplass {

// What a person reading a failure needs to find the control.
inline QString Navn(const QWidget* w)
{
    QString navn = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        navn += u' ' + w->objectName();
    return navn;
}

// The text as drawn: an "&" marks the Alt key and is not drawn, "&&" is one "&".
inline QString Vist(QString tekst)
{
    tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    tekst.remove(u'&');
    tekst.replace(u'\x01', u'&');
    return tekst;
}

// The letter after a single "&", lower case; null when the text has none.
inline QChar Hurtigtast(const QString& tekst)
{
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i] != u'&')
            continue;
        if (tekst[i + 1] == u'&') {
            ++i;
            continue;
        }
        return tekst[i + 1].toLower();
    }
    return {};
}

inline int Bredde(const QFontMetrics& fm, const QString& tekst)
{
    int bredest = 0;
    for (const QString& linje : tekst.split(u'\n'))
        bredest = qMax(bredest, fm.horizontalAdvance(linje));
    return bredest;
}

inline bool Synlig(const QWidget* w, const QWidget* vindu)
{
    return w->isVisibleTo(vindu) && w->width() > 0 && w->height() > 0;
}

inline void SjekkEtikett(const QLabel* l, QStringList& feil)
{
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return;
    const QRect rom = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QString tekst = l->buddy() ? Vist(l->text()) : l->text();
    if (l->wordWrap()) {
        const int trenger = l->heightForWidth(l->width());
        if (trenger > l->height())
            feil << QStringLiteral("%1 \"%2\": %3 px høy tekst på %4 px")
                        .arg(Navn(l), tekst)
                        .arg(trenger)
                        .arg(l->height());
        return;
    }
    const int trenger = Bredde(l->fontMetrics(), tekst) + qMax(0, l->indent());
    if (trenger > rom.width())
        feil << QStringLiteral("%1 \"%2\": %3 px tekst på %4 px").arg(Navn(l), tekst).arg(trenger).arg(rom.width());
}

inline void SjekkKnapp(const QAbstractButton* k, QStringList& feil)
{
    if (k->text().isEmpty() || qobject_cast<const QTabBar*>(k->parentWidget()))
        return;
    // A tool button that shows only its picture keeps its text for the tip.
    if (auto* t = qobject_cast<const QToolButton*>(k);
        t && !t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    QStyleOptionButton opt;
    opt.initFrom(k);
    opt.text = k->text();
    opt.icon = k->icon();
    opt.iconSize = k->iconSize();
    int rom = 0;
    int trenger = Bredde(k->fontMetrics(), Vist(k->text()));
    if (!k->icon().isNull())
        trenger += k->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(k))
        rom = k->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, k).width();
    else if (qobject_cast<const QRadioButton*>(k))
        rom = k->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, k).width();
    else if (qobject_cast<const QPushButton*>(k))
        rom = k->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, k).width();
    else
        rom = k->width() - 4;
    if (trenger > rom)
        feil << QStringLiteral("%1 \"%2\": %3 px tekst på %4 px").arg(Navn(k), Vist(k->text())).arg(trenger).arg(rom);
}

inline void SjekkGruppe(const QGroupBox* g, QStringList& feil)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect tittel = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (tittel.left() < 0 || tittel.right() >= g->width())
        feil << QStringLiteral("%1 \"%2\": tittel %3..%4 px i %5 px")
                    .arg(Navn(g), Vist(g->title()))
                    .arg(tittel.left())
                    .arg(tittel.right())
                    .arg(g->width());
}

inline void SjekkFaner(const QTabBar* t, QStringList& feil)
{
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i))
            continue;
        const int trenger = Bredde(t->fontMetrics(), Vist(t->tabText(i)));
        const QRect rom = t->tabRect(i);
        // The style pads the text on both sides; a tab narrower than text and padding elides it.
        if (trenger + 8 > rom.width())
            feil << QStringLiteral("%1 fane \"%2\": %3 px tekst på %4 px")
                        .arg(Navn(t), Vist(t->tabText(i)))
                        .arg(trenger)
                        .arg(rom.width());
        // A tab the bar has no room for lies past its edge, behind the scroll buttons.
        else if (rom.left() < 0 || rom.right() >= t->width())
            feil << QStringLiteral("%1 fane \"%2\": %3..%4 px i en fanelinje på %5 px")
                        .arg(Navn(t), Vist(t->tabText(i)))
                        .arg(rom.left())
                        .arg(rom.right())
                        .arg(t->width());
    }
    for (const QToolButton* knapp : t->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (knapp->isVisibleTo(t)) {
            feil << QStringLiteral("%1: rulleknapper, fanene får ikke plass").arg(Navn(t));
            break;
        }
}

// A field whose length is limited is wide enough for that many characters of average width; a field
// for a longer text (a message) shows at least a line's worth and scrolls the rest.
inline void SjekkLinjefelt(const QLineEdit* f, QStringList& feil)
{
    constexpr int MestVisteTegn = 48;
    if (f->maxLength() >= 32767 || f->isReadOnly() || !f->isEnabled())
        return;
    const QMargins marger = f->textMargins();
    const int ramme = f->hasFrame() ? f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, f) : 0;
    // Qt keeps two pixels free on either side of the text inside the frame.
    const int rom = f->width() - 2 * ramme - 4 - marger.left() - marger.right();
    const int tegn = qMin(f->maxLength(), MestVisteTegn);
    const int trenger = tegn * f->fontMetrics().averageCharWidth();
    if (trenger > rom)
        feil << QStringLiteral("%1: %2 tegn trenger %3 px, har %4 px").arg(Navn(f)).arg(tegn).arg(trenger).arg(rom);
}

// A tool bar shows all its buttons: one without room hides the rest behind its extension button.
inline void SjekkVerktoeylinje(const QToolBar* linje, QStringList& feil)
{
    for (const QToolButton* knapp : linje->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (knapp->objectName() == u"qt_toolbar_ext_button" && knapp->isVisibleTo(linje)) {
            feil << QStringLiteral("%1: knappene får ikke plass (%2 px, trenger %3 px)")
                        .arg(Navn(linje))
                        .arg(linje->width())
                        .arg(linje->sizeHint().width());
            return;
        }
}

// A list or table needs no sideways scrolling when the window is first shown.
inline void SjekkRullefelt(const QAbstractScrollArea* a, const QWidget* vindu, QStringList& feil)
{
    const QScrollBar* s = a->horizontalScrollBar();
    if (!s || !s->isVisibleTo(vindu) || s->maximum() <= 0)
        return;
    const auto* v = qobject_cast<const QAbstractItemView*>(a);
    const bool kolonnevis = v && v->horizontalScrollMode() == QAbstractItemView::ScrollPerItem;
    feil << QStringLiteral("%1: rullefelt bortover for %2 %3")
                .arg(Navn(a))
                .arg(s->maximum())
                .arg(kolonnevis ? QStringLiteral("kolonner") : QStringLiteral("px"));
}

inline void SjekkHode(const QHeaderView* h, const QString& hvor, QStringList& feil)
{
    if (!h->isVisible() || !h->model())
        return;
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
            continue;
        const QString tekst = h->model()->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (tekst.isEmpty())
            continue;
        const int trenger = h->sectionSizeHint(i);
        const int har = h->orientation() == Qt::Horizontal ? h->sectionSize(i) : h->width();
        if (h->orientation() == Qt::Horizontal && trenger > har)
            feil << QStringLiteral("%1 kolonne %2 \"%3\": %4 px på %5 px")
                        .arg(hvor)
                        .arg(i)
                        .arg(tekst)
                        .arg(trenger)
                        .arg(har);
    }
}

// The cells of the rows an item view has (a fixture's month): each cell's own size hint, which
// counts its text, check mark and picture, against its column.
inline void SjekkCeller(const QAbstractItemView* v, QStringList& feil)
{
    const auto* tabell = qobject_cast<const QTableView*>(v);
    const auto* tre = qobject_cast<const QTreeView*>(v);
    if (!v->model() || (!tabell && !tre))
        return;
    QAbstractItemModel* m = v->model();
    const int rader = qMin(m->rowCount(v->rootIndex()), 200);
    for (int r = 0; r < rader; ++r) {
        if (tabell && tabell->isRowHidden(r))
            continue;
        for (int k = 0; k < m->columnCount(v->rootIndex()); ++k) {
            if ((tabell && tabell->isColumnHidden(k)) || (tre && tre->isColumnHidden(k)))
                continue;
            const QModelIndex i = m->index(r, k, v->rootIndex());
            if (v->indexWidget(i) || m->data(i, Qt::DisplayRole).toString().isEmpty())
                continue;
            if (tabell && (tabell->columnSpan(r, k) > 1))
                continue;
            const QRect celle = v->visualRect(i);
            if (celle.width() <= 0)
                continue;
            const int trenger = v->sizeHintForIndex(i).width();
            // The last column of a tree stretches to the view's edge, and a tree indents its first.
            if (trenger > celle.width())
                feil << QStringLiteral("%1 rad %2 kolonne %3 \"%4\": %5 px på %6 px")
                            .arg(Navn(v))
                            .arg(r)
                            .arg(k)
                            .arg(m->data(i, Qt::DisplayRole).toString())
                            .arg(trenger)
                            .arg(celle.width());
        }
    }
}

// Every text of the window that is cut, one line each; empty when all fit. A view named in
// rullerBortover is meant to scroll sideways (more columns than a window's width by design).
inline QStringList KutteTekster(QWidget* vindu, const QList<const QWidget*>& rullerBortover = {})
{
    QStringList feil;
    QList<QWidget*> alle = vindu->findChildren<QWidget*>();
    alle.prepend(vindu);
    for (QWidget* w : alle) {
        if (!Synlig(w, vindu))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            SjekkEtikett(l, feil);
        else if (auto* k = qobject_cast<QAbstractButton*>(w))
            SjekkKnapp(k, feil);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            SjekkGruppe(g, feil);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            SjekkFaner(t, feil);
        else if (auto* f = qobject_cast<QLineEdit*>(w))
            SjekkLinjefelt(f, feil);
        else if (auto* linje = qobject_cast<QToolBar*>(w))
            SjekkVerktoeylinje(linje, feil);
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w))
            if (!rullerBortover.contains(a))
                SjekkRullefelt(a, vindu, feil);
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(w)) {
            if (auto* tabell = qobject_cast<QTableView*>(v)) {
                SjekkHode(tabell->horizontalHeader(), Navn(v), feil);
                SjekkCeller(v, feil);
            } else if (auto* tre = qobject_cast<QTreeView*>(v)) {
                if (!tre->isHeaderHidden())
                    SjekkHode(tre->header(), Navn(v), feil);
            }
        }
    }
    return feil;
}

// The window in which a control's Alt key acts: a sub-window of a multiple-document window keeps its
// own keys, like a window of its own.
inline const QWidget* Tastevindu(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(p) || p->isWindow())
            return p;
    }
    return w;
}

// Every Alt key that two visible controls of one window share, one line each; empty when none.
inline QStringList DelteHurtigtaster(QWidget* vindu)
{
    // Per window in which the key acts: letter -> the controls that carry it.
    QHash<const QWidget*, QHash<QChar, QStringList>> taster;
    // A row of equal controls (one "&Utfør endring" per line of a form) counts once: the key steps
    // through them, as the form means it to.
    const auto noter = [&taster](const QWidget* w, const QString& tekst) {
        const QChar c = Hurtigtast(tekst);
        if (c.isNull())
            return;
        const QString kontroll =
            QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), tekst);
        QStringList& med = taster[Tastevindu(w)][c];
        if (!med.contains(kontroll))
            med << kontroll;
    };
    QList<QWidget*> alle = vindu->findChildren<QWidget*>();
    alle.prepend(vindu);
    for (QWidget* w : alle) {
        if (!Synlig(w, vindu) || (w != vindu && w->isWindow()))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy())
                noter(l, l->text());
        } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
            if (!qobject_cast<QTabBar*>(k->parentWidget()))
                noter(k, k->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            noter(g, g->title());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    noter(t, t->tabText(i));
        } else if (auto* m = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : m->actions())
                if (a->isVisible())
                    taster[Tastevindu(m)][Hurtigtast(a->text())] << QStringLiteral("meny \"%1\"").arg(a->text());
        }
    }
    QStringList feil;
    for (const auto& perVindu : std::as_const(taster))
        for (auto i = perVindu.cbegin(); i != perVindu.cend(); ++i)
            if (!i.key().isNull() && i.value().size() > 1)
                feil << QStringLiteral("Alt+%1: %2").arg(i.key().toUpper(), i.value().join(QStringLiteral(", ")));
    feil.sort();
    return feil;
}

// For a window's table test: every text of the shown window fits, no two of its controls share an
// Alt key, and the window fits on its screen.
inline void SjekkVindu(QWidget& vindu, const QList<const QWidget*>& rullerBortover = {})
{
    const QStringList kuttet = KutteTekster(&vindu, rullerBortover);
    QVERIFY2(kuttet.isEmpty(), qPrintable(QStringLiteral("Kuttet tekst:\n") + kuttet.join(u'\n')));
    const QStringList delte = DelteHurtigtaster(&vindu);
    QVERIFY2(delte.isEmpty(), qPrintable(QStringLiteral("Delte hurtigtaster:\n") + delte.join(u'\n')));
    const QRect flate = vindu.screen()->availableGeometry();
    const QSize ramme = vindu.frameGeometry().size();
    QVERIFY2(ramme.width() <= flate.width() && ramme.height() <= flate.height(),
             qPrintable(QStringLiteral("%1 x %2 på en skjerm med %3 x %4")
                            .arg(ramme.width())
                            .arg(ramme.height())
                            .arg(flate.width())
                            .arg(flate.height())));
}

// Shows the window as a user first meets it, keeps a picture of it under the table row's name for a
// person to look at, then checks it as SjekkVindu does.
inline void VisOgSjekkVindu(QWidget& vindu, const QList<const QWidget*>& rullerBortover = {})
{
    vindu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vindu));
    QCoreApplication::processEvents();
    if (const char* rad = QTest::currentDataTag())
        Skjermbilde(vindu, QStringLiteral("tabell-") + QString::fromUtf8(rad));
    SjekkVindu(vindu, rullerBortover);
}

} // namespace Tekstplass
