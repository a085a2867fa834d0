#pragma once

#include <QString>
#include <stdexcept>

// Where a fatal error of the data layer stops only one piece of work: while a Feilfangst lives,
// AlvorligFeil neither shows its message nor ends the program but throws Feilfangst::Feil with the
// text, and the piece of work that met it is ended and reported by whoever set up the catch. The
// data check uses it, since one employee's damaged or missing file is a finding for its report,
// not the end of the check.
class Feilfangst {
public:
    class Feil : public std::runtime_error {
    public:
        explicit Feil(QString tekst) : std::runtime_error("alvorlig feil"), m_tekst(std::move(tekst)) {}
        const QString& tekst() const { return m_tekst; }

    private:
        QString m_tekst;
    };

    Feilfangst();
    ~Feilfangst();
    Feilfangst(const Feilfangst&) = delete;
    Feilfangst& operator=(const Feilfangst&) = delete;

    // True while a Feilfangst lives on this thread.
    static bool aktiv();
};
