/*
 * Gathers the facts about a working time group and shows them in a read-only dialog.
 * HentGruppeegenskaper collects them without any window, from the group's files in the data
 * directory and from the global employee list, so both must be in place first. Init calls it and
 * copies the result into the fields, which makes the window a snapshot of the moment Init ran.
 * Call Init before visModalt.
 */
#include "admin/groups/TArbtidEgenskaperForm.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/groups/Medlemstre.h"
#include "core/data/Globalt.h"
#include "core/data/Systemposter.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansattregister.h"
#include "windows/common/Lesefelt.h"

Gruppeegenskaper HentGruppeegenskaper(const List& gruppe)
{
    Gruppeegenskaper e;
    const QString n = QString::number(gruppe.GruppeNr);
    // Candidate names, built from the group number. Group 3 gives ARBTID3.DTA, ARBTID3.HDR,
    // ARBTID3.U01 to ARBTID3.U10, ARBTID3.INI and FRIDAG3.DTA, 14 in all; the loop below keeps
    // those that exist, in this order.
    QStringList navn{QStringLiteral("ARBTID") + n + QStringLiteral(".DTA"),
                     QStringLiteral("ARBTID") + n + QStringLiteral(".HDR")};
    for (int u = 1; u <= 10; ++u)
        navn << QStringLiteral("ARBTID%1.U%2").arg(n).arg(u, 2, 10, QLatin1Char('0'));
    navn << QStringLiteral("ARBTID") + n + QStringLiteral(".INI")
         << QStringLiteral("FRIDAG") + n + QStringLiteral(".DTA");
    for (const QString& fil : navn) {
        const QFileInfo info(Datakatalog + u'/' + fil);
        if (!info.exists())
            continue;
        e.filer << fil;
        const QDateTime endret = info.lastModified();
        // The first file found always sets the time, since sistEndret starts out invalid; after
        // that a newer file replaces it.
        if (!e.sistEndret.isValid() || endret > e.sistEndret)
            e.sistEndret = endret;
    }
    e.navn = TekstFraLagret(gruppe.Navn);
    // The cut covers the whole text: the fixed words take 21 characters, which leaves 32 for the
    // company name.
    e.plassering = (QStringLiteral("Arbeidstidgruppe for ") + TekstFraLagret(FastData.Firmanavn)).left(53);
    std::vector<AnsattPtr> ansatte;
    for (const auto& a : AnsattListe) {
        // Inactive employees are passed on to the member count too, while the list of
        // administrators takes active ones only. The pointers are borrowed from AnsattListe and
        // used within this call.
        ansatte.push_back(a.get());
        if (a->Inaktiv == 0 && KanEndreArbeidstidgrupper(*a))
            e.administratorer << HentFulltNavn(*a);
    }
    // Both names are put in upper case before the sort key is made, so the case of the letters
    // does not affect the order.
    std::sort(e.administratorer.begin(), e.administratorer.end(), [](const QString& a, const QString& b) {
        return QString::compare(LagSorteringsnoekkel(a.toUpper()), LagSorteringsnoekkel(b.toUpper())) < 0;
    });
    e.antallMedlemmer = MedlemstallTekst(TellMedlemmer(gruppe.GruppeNr, ansatte));
    return e;
}

TArbtidEgenskaperForm::TArbtidEgenskaperForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ArbtidEgenskaperForm"));
    auto* hoved = new QVBoxLayout(this);
    m_sider = new QTabWidget(this);
    auto* generelt = new QWidget(m_sider);
    auto* skjema = new QFormLayout(generelt);
    const auto felt = [generelt] {
        auto* e = new QLineEdit(generelt);
        SettLesefelt(e, true);
        return e;
    };
    const auto memo = [generelt] {
        auto* m = new QPlainTextEdit(generelt);
        SettLesefelt(m, true);
        m->setMaximumHeight(90);
        return m;
    };
    m_navn = felt();
    m_plassering = felt();
    m_internPlassering = memo();
    m_sistEndret = felt();
    m_antallMedlemmer = felt();
    m_administratorer = memo();
    skjema->addRow(QStringLiteral("Navn"), m_navn);
    skjema->addRow(QStringLiteral("Plassering"), m_plassering);
    skjema->addRow(QStringLiteral("Intern plassering"), m_internPlassering);
    skjema->addRow(QStringLiteral("Sist endret"), m_sistEndret);
    skjema->addRow(QStringLiteral("Antall medlemmer"), m_antallMedlemmer);
    skjema->addRow(QStringLiteral("Aministratorer/skrivetilgang"), m_administratorer);
    m_sider->addTab(generelt, QStringLiteral("Generelt"));
    hoved->addWidget(m_sider);
    auto* knapper = new QDialogButtonBox(this);
    QPushButton* ok = knapper->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_avbryt = knapper->addButton(QStringLiteral("&Avbryt"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("OK"));
    m_avbryt->setObjectName(QStringLiteral("Avbryt"));
    connect(knapper, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hoved->addWidget(knapper);
    resize(480, 380);
}

void TArbtidEgenskaperForm::Init(const List& gruppe, int side)
{
    const Gruppeegenskaper e = HentGruppeegenskaper(gruppe);
    setWindowTitle(QStringLiteral("Egenskaper for ") + e.navn);
    m_navn->setText(e.navn);
    m_plassering->setText(e.plassering);
    // setText leaves the cursor at the end, which would scroll a long text out of view at its
    // start.
    m_plassering->setCursorPosition(0);
    m_internPlassering->setPlainText(e.filer.join(u'\n'));
    // Without any group file there is no valid time, and the field is left empty.
    m_sistEndret->setText(e.sistEndret.isValid() ? e.sistEndret.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                                 : QString());
    m_antallMedlemmer->setText(e.antallMedlemmer);
    m_administratorer->setPlainText(e.administratorer.join(u'\n'));
    // The dialog has a single page, so 0 is the index that exists.
    m_sider->setCurrentIndex(side);
}

int TArbtidEgenskaperForm::visModalt()
{
    return visModaltEllerSkript(*this, [this] { reject(); });
}

void TArbtidEgenskaperForm::showEvent(QShowEvent* hendelse)
{
    QDialog::showEvent(hendelse);
    // Done at each showing, so a dialog that is opened again also starts with the focus on Avbryt.
    m_avbryt->setFocus();
}
