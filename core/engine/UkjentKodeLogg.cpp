/*
 * Packs employee, day and code into one key and hands the writer a log line only when that key is
 * new to the set.
 */
#include "core/engine/UkjentKodeLogg.h"

#include "core/data/Logg.h"

UkjentKodeLogg::UkjentKodeLogg() : m_skriver(&SkrivLogg) {}

UkjentKodeLogg::UkjentKodeLogg(Skriver skriver) : m_skriver(std::move(skriver)) {}

void UkjentKodeLogg::meld(std::uint32_t ansattNr, std::uint16_t dagNr, unsigned char kode)
{
    // Code takes bits 0-7, day 8-23, employee 24-55, so keys cannot collide: 1, 2, 3 gives
    // 0x1000203.
    const quint64 noekkel = (quint64(ansattNr) << 24) | (quint64(dagNr) << 8) | kode;
    if (m_meldt.contains(noekkel))
        return;
    m_meldt.insert(noekkel);
    if (m_skriver)
        m_skriver(QByteArray(), Loggtekst(kode));
}

QByteArray UkjentKodeLogg::Loggtekst(unsigned char kode)
{
    // 0x91 and 0x9B are the DOS letters of "fraværskode" and "Kjør", the log's stored form.
    return QByteArray("Ukjent frav\x91rskode funnet.(") + QByteArray::number(kode) +
           QByteArray("). Kj\x9Br KVCheck for detaljer om ansatt og tidspunkt.");
}

UkjentKodeLogg& UkjentKodeLogg::program()
{
    // Built on the first call and kept until exit, so its set spans runs unless glem() empties it.
    static UkjentKodeLogg logg;
    return logg;
}
