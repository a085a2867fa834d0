/*
 * Builds a touch keyboard whose keys write to, or delete from, one target field. A line edit is
 * changed directly, while other widgets get made-up key events and handle them by their own rules.
 * The keys refuse the focus and hand it to the field after each press, so the physical keyboard
 * can be used in between.
 */
#include "windows/common/Paaskjermtastatur.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString Slett = QStringLiteral("⌫");
const QString Mellomrom = QStringLiteral(" ");

} // namespace

Paaskjermtastatur::Paaskjermtastatur(QLineEdit* felt, QWidget* parent, bool medMellomrom)
    : QWidget(parent), m_felt(felt)
{
    setObjectName(QStringLiteral("AdvTouchKeyboard1"));
    auto* rutenett = new QGridLayout(this);
    rutenett->setSpacing(4);
    const QStringList rader = {QStringLiteral("1234567890"), QStringLiteral("QWERTYUIOPÅ"),
                               QStringLiteral("ASDFGHJKLØÆ"), QStringLiteral("ZXCVBNM")};
    for (int rad = 0; rad < rader.size(); ++rad) {
        const QString& tegn = rader[rad];
        for (int kol = 0; kol < tegn.size(); ++kol) {
            // Each key covers two half-key columns. S, at kol 1 in row 2, starts at column 1 * 2 +
            // 2 = 4 and fills 4 and 5.
            auto* knapp = new QToolButton(this);
            knapp->setText(tegn.mid(kol, 1));
            knapp->setMinimumSize(44, 44);
            // A key that took the focus would pull it out of the field at each press.
            knapp->setFocusPolicy(Qt::NoFocus);
            // Rows are staggered by half a key, as on a real keyboard.
            rutenett->addWidget(knapp, rad, kol * 2 + rad, 1, 2);
            connect(knapp, &QToolButton::clicked, this, [this, knapp] { skriv(knapp->text()); });
        }
    }
    auto* slett = new QToolButton(this);
    slett->setText(Slett);
    slett->setMinimumSize(88, 44);
    slett->setFocusPolicy(Qt::NoFocus);
    // The digit 0 ends at column 19, so the delete key starts at 20 and is two keys wide.
    rutenett->addWidget(slett, 0, 20, 1, 4);
    connect(slett, &QToolButton::clicked, this, &Paaskjermtastatur::slettTegn);
    if (medMellomrom) {
        auto* mellomrom = new QToolButton(this);
        mellomrom->setText(Mellomrom);
        mellomrom->setMinimumSize(44 * 6, 44);
        mellomrom->setFocusPolicy(Qt::NoFocus);
        mellomrom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The row below the letters, columns 6 to 17: six keys wide.
        rutenett->addWidget(mellomrom, rader.size(), 6, 1, 12);
        connect(mellomrom, &QToolButton::clicked, this, [this] { skriv(Mellomrom); });
    }
}

void Paaskjermtastatur::settFelt(QWidget* felt)
{
    m_felt = felt;
}

void Paaskjermtastatur::skriv(const QString& tekst)
{
    // The QPointer turns null when the field is destroyed, so a keyboard that outlives its field
    // does nothing.
    if (!m_felt)
        return;
    if (auto* linje = qobject_cast<QLineEdit*>(m_felt.data())) {
        // Replaces selected text and respects the field's validator and maximum length.
        linje->insert(tekst);
    } else {
        // Other fields (a spin box) check what is typed themselves, as with the physical keys.
        const int tast = tekst.size() == 1 ? tekst.at(0).toUpper().unicode() : 0;
        // Qt's letter key codes are those of the capitals, so "q" and "Q" both give 81, while the
        // text sent keeps its case.
        QKeyEvent ned(QEvent::KeyPress, tast, Qt::NoModifier, tekst);
        QKeyEvent opp(QEvent::KeyRelease, tast, Qt::NoModifier, tekst);
        // sendEvent delivers at once and does not take ownership, which is why the events can live
        // on the stack.
        QApplication::sendEvent(m_felt, &ned);
        QApplication::sendEvent(m_felt, &opp);
    }
    m_felt->setFocus();
}

void Paaskjermtastatur::slettTegn()
{
    if (!m_felt)
        return;
    if (auto* linje = qobject_cast<QLineEdit*>(m_felt.data())) {
        linje->backspace();
    } else {
        QKeyEvent ned(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QKeyEvent opp(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(m_felt, &ned);
        QApplication::sendEvent(m_felt, &opp);
    }
    m_felt->setFocus();
}

QToolButton* Paaskjermtastatur::tast(const QString& tekst) const
{
    // The match is exact: the keys show capitals, so "q" finds nothing.
    for (QToolButton* knapp : findChildren<QToolButton*>()) {
        if (knapp->text() == tekst)
            return knapp;
    }
    return nullptr;
}
