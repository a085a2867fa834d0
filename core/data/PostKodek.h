#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstring>

#include "core/data/Real48.h"

// Little helpers to pack and unpack fixed-layout records field by field. A writer and a reader
// walk a byte buffer with a position; a reader never reads beyond its buffer (it reports that
// it ran short instead), so a truncated record can never cause a read outside the data.
class PostSkriver {
public:
    explicit PostSkriver(unsigned char* data, int lengde) : m_data(data), m_lengde(lengde) {}

    void u8(std::uint8_t v) { put(&v, 1); }
    void u16(std::uint16_t v) { le(v, 2); }
    void u32(std::uint32_t v) { le(v, 4); }
    void i16(std::int16_t v) { le(static_cast<std::uint16_t>(v), 2); }
    void i32(std::int32_t v) { le(static_cast<std::uint32_t>(v), 4); }
    void real(double v)
    {
        unsigned char b[Real48::Storrelse];
        Real48::skriv(v, b);
        put(b, Real48::Storrelse);
    }
    void flyt(float v)
    {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        le(u, 4);
    }
    void boolsk(bool v) { u8(v ? 1 : 0); }
    // A counted string of at most n characters: length byte, characters, zero filler.
    void streng(const QByteArray& tekst, int n)
    {
        const int len = static_cast<int>(qMin<qsizetype>(tekst.size(), n));
        u8(static_cast<std::uint8_t>(len));
        put(reinterpret_cast<const unsigned char*>(tekst.constData()), len);
        fyll(n - len);
    }
    // Raw bytes, cut or zero-filled to exactly n.
    void bytes(const QByteArray& tekst, int n)
    {
        const int len = static_cast<int>(qMin<qsizetype>(tekst.size(), n));
        put(reinterpret_cast<const unsigned char*>(tekst.constData()), len);
        fyll(n - len);
    }
    void fyll(int n)
    {
        for (int i = 0; i < n; ++i)
            u8(0);
    }
    int posisjon() const { return m_pos; }
    bool ok() const { return m_ok; }

private:
    void le(std::uint32_t v, int n)
    {
        unsigned char b[4];
        for (int i = 0; i < n; ++i)
            b[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xff);
        put(b, n);
    }
    void put(const unsigned char* b, int n)
    {
        if (m_pos + n > m_lengde) {
            m_ok = false;
            return;
        }
        std::memcpy(m_data + m_pos, b, static_cast<size_t>(n));
        m_pos += n;
    }

    unsigned char* m_data;
    int m_lengde;
    int m_pos = 0;
    bool m_ok = true;
};

class PostLeser {
public:
    explicit PostLeser(const unsigned char* data, int lengde) : m_data(data), m_lengde(lengde) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(le(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(le(2)); }
    std::uint32_t u32() { return le(4); }
    std::int16_t i16() { return static_cast<std::int16_t>(le(2)); }
    std::int32_t i32() { return static_cast<std::int32_t>(le(4)); }
    double real()
    {
        if (!har(Real48::Storrelse))
            return 0.0;
        const double v = Real48::les(m_data + m_pos);
        m_pos += Real48::Storrelse;
        return v;
    }
    float flyt()
    {
        const std::uint32_t u = le(4);
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    bool boolsk() { return u8() != 0; }
    // A counted string of at most n characters; a length byte above n is read as n.
    QByteArray streng(int n)
    {
        const int len = qMin<int>(u8(), n);
        QByteArray tekst = bytes(len);
        hopp(n - len);
        return tekst;
    }
    QByteArray bytes(int n)
    {
        if (!har(n))
            return {};
        QByteArray b(reinterpret_cast<const char*>(m_data + m_pos), n);
        m_pos += n;
        return b;
    }
    void hopp(int n)
    {
        if (har(n))
            m_pos += n;
    }
    int posisjon() const { return m_pos; }
    // False once any read ran past the end of the buffer.
    bool ok() const { return m_ok; }

private:
    bool har(int n)
    {
        if (n < 0 || m_pos + n > m_lengde) {
            m_ok = false;
            m_pos = m_lengde;
            return false;
        }
        return true;
    }
    std::uint32_t le(int n)
    {
        if (!har(n))
            return 0;
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | m_data[m_pos + i];
        m_pos += n;
        return v;
    }

    const unsigned char* m_data;
    int m_lengde;
    int m_pos = 0;
    bool m_ok = true;
};
