/*
 * Builds the on-screen keyboard as a grid of buttons that edit one QLineEdit directly, without key
 * events. The field is held as a plain pointer, so it must live as long as the keys can be
 * pressed.
 */
#include "windows/Paaskjermtastatur.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString Slett = QStringLiteral("⌫");

} // namespace

Paaskjermtastatur::Paaskjermtastatur(QLineEdit* felt, QWidget* parent) : QWidget(parent), m_felt(felt)
{
    setObjectName(QStringLiteral("AdvTouchKeyboard1"));
    auto* rutenett = new QGridLayout(this);
    rutenett->setSpacing(4);
    const QStringList rader = {QStringLiteral("1234567890"), QStringLiteral("QWERTYUIOPÅ"),
                               QStringLiteral("ASDFGHJKLØÆ"), QStringLiteral("ZXCVBNM")};
    for (int rad = 0; rad < rader.size(); ++rad) {
        const QString& tegn = rader[rad];
        for (int kol = 0; kol < tegn.size(); ++kol) {
            auto* knapp = new QToolButton(this);
            knapp->setText(tegn.mid(kol, 1));
            knapp->setMinimumSize(44, 44);
            // A key that took the focus would take it from the field while the user types.
            knapp->setFocusPolicy(Qt::NoFocus);
            // Rows are staggered by half a key, as on a real keyboard.
            rutenett->addWidget(knapp, rad, kol * 2 + rad, 1, 2);
            connect(knapp, &QToolButton::clicked, this, [this, knapp] {
                m_felt->insert(knapp->text());
                m_felt->setFocus();
            });
        }
    }
    auto* slett = new QToolButton(this);
    slett->setText(Slett);
    slett->setMinimumSize(88, 44);
    slett->setFocusPolicy(Qt::NoFocus);
    // The ten digit keys fill columns 0 to 19 of the first row, so the delete key starts at 20 and
    // spans four half-key columns.
    rutenett->addWidget(slett, 0, 20, 1, 4);
    connect(slett, &QToolButton::clicked, this, [this] {
        m_felt->backspace();
        m_felt->setFocus();
    });
}

QToolButton* Paaskjermtastatur::tast(const QString& tekst) const
{
    // The match is exact, so letters are found only in upper case.
    for (QToolButton* knapp : findChildren<QToolButton*>()) {
        if (knapp->text() == tekst)
            return knapp;
    }
    return nullptr;
}
