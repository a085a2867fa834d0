#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <functional>

#include "core/data/Innstillinger.h"
#include "tests/reports/Maanedsfikstur.h"
#include "tests/reports/Rapporttest.h"

// A report program's window on the month fixture, in a report environment made afresh for every
// test.
template <class Vindu> class Rapportvindufikstur {
public:
    Rapportmiljoe* r = nullptr;
    Vindu* vindu = nullptr;

    // From init.
    void start() { r = new Rapportmiljoe; }

    // From cleanup: the window first, then the environment.
    void rydd()
    {
        delete vindu;
        vindu = nullptr;
        delete r;
        r = nullptr;
    }

    QString rapportmappe() const { return r->rapportmappe(); }

    // Builds the month fixture (and what tillegg adds to it) and opens the window as the program
    // does, with the command line given.
    void aapne(const QStringList& argumenter = {}, const std::function<void()>& tillegg = {})
    {
        Maanedsfikstur::Bygg();
        if (tillegg)
            tillegg();
        SettKommandolinje(argumenter);
        vindu = new Vindu;
        QVERIFY(vindu->FormCreate());
        vindu->show();
    }

    // Runs list item rad with the fields ticked in the field dialog (all when empty).
    void kjoer(int rad, const QStringList& felt)
    {
        vindu->ListBox1()->setCurrentRow(rad);
        VelgFelt(*vindu, felt);
        vindu->Start();
    }
};
