/*
 * Builds a modal notice listing the employees who block the deletion of a month, and lets the user
 * either close it or have them marked. The caller fills it with init before showing it and may
 * supply a marker callback. Both buttons end in accept, so the dialog result does not tell them
 * apart; merket() and antallMerket() do.
 */
#include "admin/months/TSletteMndFeil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSletteMndFeil::TSletteMndFeil(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SletteMndFeil"));
    setWindowTitle(QStringLiteral("Aktive brukere finnes"));
    auto* lag = new QVBoxLayout(this);
    const QChar sitat(u'"');
    auto* tekst1 =
        new QLabel(QStringLiteral("Listen nedenfor viser ansatte som ennå ikke har avsluttet måneden. Det er "
                                  "derfor ikke tillatt å slette denne måneden i denne omgang.  "),
                   this);
    tekst1->setWordWrap(true);
    auto* tekst2 = new QLabel(QStringLiteral("Trykk på knappen ") + sitat + QStringLiteral("Merk ansatte") + sitat +
                                  QStringLiteral(" hvis du ønsker å merke ut de aktuelle ansatte i ansattvinduet. Du "
                                                 "vil da etterpå kunne sjekke ut, ta ut timeliste eller eventuelt "
                                                 "slette de merkede ansatte."),
                              this);
    tekst2->setWordWrap(true);
    m_aktive = new QPlainTextEdit(this);
    m_aktive->setObjectName(QStringLiteral("Aktive"));
    m_aktive->setReadOnly(true);
    lag->addWidget(tekst1);
    lag->addWidget(m_aktive);
    lag->addWidget(tekst2);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    // Enter triggers OK, which closes the dialog without marking anyone.
    m_ok->setDefault(true);
    m_merkKnapp = new QPushButton(QStringLiteral("&Merk ansatte"), this);
    knapper->addWidget(m_ok);
    knapper->addWidget(m_merkKnapp);
    lag->addLayout(knapper);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_merkKnapp, &QPushButton::clicked, this, &TSletteMndFeil::Button2Click);
    resize(460, 320);
}

void TSletteMndFeil::init(int mnd, int aar, const std::vector<AnsattPtr>& blokkerer)
{
    SletteMnd = mnd;
    SletteAar = aar;
    // Kept as its own copy of the list, because Button2Click needs it after init has returned.
    m_blokkerer = blokkerer;
    QString navn;
    // Each entry is dereferenced, so the list must hold no null pointers. Every name gets a
    // trailing separator: two employees A and B give "A; B; ", and an empty list gives empty text.
    for (const Ansatt* a : blokkerer)
        navn += HentFulltNavn(*a) + QStringLiteral("; ");
    m_aktive->setPlainText(navn);
}

int TSletteMndFeil::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TSletteMndFeil::Button2Click()
{
    // Without a marker the count is 0, yet m_merket still becomes true, so it records that the
    // button was chosen, not that anyone was selected. Both values are set before accept, ready
    // when the caller resumes.
    m_antall = m_merk ? m_merk(m_blokkerer) : 0;
    m_merket = true;
    accept();
}
