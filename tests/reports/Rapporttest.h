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
