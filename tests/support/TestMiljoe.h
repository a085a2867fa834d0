#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

#include "core/data/Brukergrensesnitt.h"

// Thrown by the test exit handler where a real program would end: a test can then check
// that a fatal path was taken, and with which text and exit code.
struct ProgramSlutt : std::runtime_error {
    explicit ProgramSlutt(int k) : std::runtime_error("program ended"), kode(k) {}
    int kode;
};

// Records every message the core shows and answers questions from a script.
class OpptakGrensesnitt final : public Brukergrensesnitt {
public:
    void melding(const QString& tekst) override { meldinger << tekst; }
    void meld(const Melding& m) override
    {
        meldingene << m;
        melding(m.tekst);
    }
    bool spoersmaal(const QString& tekst) override
    {
        spoersmaal_ << tekst;
        return svar.isEmpty() ? false : svar.takeFirst();
    }
    bool spoer(const Spoersmaal& s) override
    {
        titler << s.tittel;
        spoersmaalene << s;
        return spoersmaal(s.tekst);
    }
    void alvorligFeil(const QString& tekst) override { alvorligeFeil << tekst; }

    QStringList meldinger;
    QList<Melding> meldingene; // the messages given with a caption and a picture, whole
    QStringList spoersmaal_;
    QStringList titler;              // captions of the questions that have one
    QList<Spoersmaal> spoersmaalene; // those questions whole: caption, picture, preselected button
    QStringList alvorligeFeil;
    QList<bool> svar;
};

// Installs the recorder, a throwing exit handler, a waiter that records instead of sleeping
// and a predictable random source for the life of a test; restores the defaults afterwards.
class TestMiljoe {
public:
    TestMiljoe();
    ~TestMiljoe();
    TestMiljoe(const TestMiljoe&) = delete;
    TestMiljoe& operator=(const TestMiljoe&) = delete;

    OpptakGrensesnitt grensesnitt;
    QList<int> venteTider;     // milliseconds of every wait asked for
    QList<int> tilfeldigeTall; // numbers to hand out; when empty the lower bound is given
};

// A fresh temporary folder that a test may use as its data directory.
class TempKatalog {
public:
    TempKatalog();
    QString sti() const { return m_dir.path(); }
    QString fil(const QString& navn) const { return m_dir.filePath(navn); }

private:
    QTemporaryDir m_dir;
};
