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
        return true;
    }
    bool arbeidsbok = false;
    QStringList aapnet;
};

inline QByteArray LesFil(const QString& navn)
{
    QFile f(navn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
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
