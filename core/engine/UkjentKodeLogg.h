#pragma once

#include <QByteArray>
#include <QSet>
#include <cstdint>
#include <functional>

// Reports a whole-day absence code that the register does not know. Month recalculations and
// reports calculate the same day many times in one run; the log gets the line once per employee,
// date and code, and the data check program names the employee and date afterwards.
class UkjentKodeLogg {
public:
    // Writes one log entry: user name and text, both in stored letter form.
    using Skriver = std::function<void(const QByteArray& navn, const QByteArray& tekst)>;

    UkjentKodeLogg(); // writes to the program's log
    explicit UkjentKodeLogg(Skriver skriver);

    void meld(std::uint32_t ansattNr, std::uint16_t dagNr, unsigned char kode);
    // Forgets what was reported, so that the next run logs again.
    void glem() { m_meldt.clear(); }

    static QByteArray Loggtekst(unsigned char kode);
    // The one the calculation uses when its caller gives none.
    static UkjentKodeLogg& program();

private:
    Skriver m_skriver;
    QSet<quint64> m_meldt;
};
