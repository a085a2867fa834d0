#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include "reports/frame/Dokumentaapner.h"

// Records what a report would open instead of opening it, and says whether the desktop has a
// program for workbooks.
class OpptakAapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override { return arbeidsbok; }
    bool aapne(const QString& filnavn) override
    {
        aapnet << filnavn;
        return kanVise;
    }
    bool arbeidsbok = false;
    bool kanVise = true; // false: the desktop has nothing that shows the file
    QStringList aapnet;
};

inline QByteArray LesFil(const QString& navn)
{
    QFile f(navn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a CSV file without their line ends.
inline QByteArrayList Linjer(const QByteArray& fil)
{
    QByteArrayList linjer = fil.split('\n');
    if (!linjer.isEmpty() && linjer.last().isEmpty())
        linjer.removeLast();
    for (QByteArray& l : linjer)
        l.chop(l.endsWith('\r') ? 1 : 0);
    return linjer;
}

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

#include "reports/frame/TFilKopieringDlg.h"

// Watches the progress windows a run shows: their captions, and every position and label.
class Fremdriftsopptak : public QObject {
public:
    Fremdriftsopptak() { qApp->installEventFilter(this); }
    ~Fremdriftsopptak() override { qApp->removeEventFilter(this); }

    QStringList titler;
    QList<int> posisjoner;
    QStringList etiketter;
    QList<int> malt; // the bar's position each time the window was painted

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            if (auto* dlg = qobject_cast<TFilKopieringDlg*>(o))
                malt << dlg->ProgressBar1()->value();
        if (e->type() == QEvent::Show) {
            if (auto* dlg = qobject_cast<TFilKopieringDlg*>(o)) {
                titler << dlg->windowTitle();
                connect(dlg->ProgressBar1(), &QProgressBar::valueChanged, this, [this, dlg](int v) {
                    posisjoner << v;
                    etiketter << dlg->Label1()->text();
                });
            }
        }
        return false;
    }
};

#include <QDateTime>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "core/data/DatoKlokke.h"
#include "core/data/Filtilgang.h"
#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Klokke.h"
#include "core/data/Rapportstart.h"
#include "reports/frame/TFeltListeDlg.h"
#include "tests/support/Stemplingsfikstur.h"
#include "tests/support/TestMiljoe.h"

// What a report program's test runs in: a data directory, a home folder for the user's settings
// and reports, a fixed clock on 12 May 2026, the start token and an opener that only records.
class Rapportmiljoe {
public:
    Rapportmiljoe()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, hjem.fil(QStringLiteral("config")));
        qputenv("XDG_DATA_HOME", hjem.fil(QStringLiteral("data")).toLocal8Bit());
        qputenv(RapportStartnokkelMiljoe, StandardRapportStartnokkel);
        Klokke::settAktiv(&klokke);
        Dokumentaapner::settAktiv(&aapner);
        SettKommandolinje({});
        Programkatalog = katalog.sti();
        Datakatalog = katalog.sti();
        DataPrefiks = katalog.sti() + QLatin1Char('/');
        LoggKatalog = katalog.sti();
        ProgramAvsluttes = false;
        HentDagensDato();
    }
    ~Rapportmiljoe()
    {
        Dokumentaapner::settAktiv(nullptr);
        Stemplingsfikstur::lukk();
        Klokke::settAktiv(nullptr);
        NullstillKommandolinje();
        qunsetenv(RapportStartnokkelMiljoe);
    }
    Rapportmiljoe(const Rapportmiljoe&) = delete;
    Rapportmiljoe& operator=(const Rapportmiljoe&) = delete;

    QString rapportmappe() const { return hjem.fil(QStringLiteral("data/Korvanta/Rapporter")); }

    TestMiljoe miljoe;
    TempKatalog katalog;
    TempKatalog hjem;
    OpptakAapner aapner;
    FastKlokke klokke{QDateTime(QDate(2026, 5, 12), QTime(10, 0))};
};

// Ticks the given fields (all when the list is empty) in the field dialog that the window's
// "&Velg felt" opens, and presses OK.
template <class Vindu> void VelgFelt(Vindu& vindu, const QStringList& felt)
{
    TFeltListeDlg::settNesteSvar([felt](TFeltListeDlg& d) {
        for (int i = 0; i < d.ListView1()->count(); ++i)
            d.ListView1()->item(i)->setCheckState(
                felt.isEmpty() || felt.contains(d.ListView1()->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
        d.OKBtn()->click();
    });
    QTest::mouseClick(vindu.VelgFeltBtn(), Qt::LeftButton);
}
