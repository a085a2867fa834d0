/*
 * Converts between double and the 6-byte real, les() rebuilding the value from its bit fields and
 * skriv() splitting it into them.
 */
#include "core/data/Real48.h"

#include <cmath>
#include <cstring>

double Real48::les(const unsigned char* b)
{
    const int e = b[0];
    if (e == 0)
        return 0.0;
    std::uint64_t f = 0;
    for (int i = 4; i >= 1; --i)
        f = (f << 8) | b[i];
    f |= static_cast<std::uint64_t>(b[5] & 0x7f) << 32;
    const double mantisse = 1.0 + std::ldexp(static_cast<double>(f), -39);
    // With e = 130 and f = 2^38 the mantissa is 1.5 and the value 1.5 * 2 = 3.
    const double verdi = std::ldexp(mantisse, e - 129);
    return (b[5] & 0x80) ? -verdi : verdi;
}

void Real48::skriv(double verdi, unsigned char* b)
{
    std::memset(b, 0, Storrelse);
    if (verdi == 0.0 || std::isnan(verdi))
        return;
    const bool negativ = verdi < 0;
    int k = 0;
    const double m = std::frexp(std::fabs(verdi), &k); // |verdi| = m * 2^k, m in [0.5, 1)
    // frexp gives m in [0.5, 1) but the format wants [1, 2), so m is doubled and the exponent
    // lowered by one: k - 1 + 129. For 3, m = 0.75 and k = 2 give e = 130.
    int e = k + 128;
    auto f = static_cast<std::uint64_t>(std::llround(std::ldexp(2.0 * m - 1.0, 39)));
    // Rounding can fill the fraction completely; that is the next power of two, with fraction 0.
    if (f == (std::uint64_t{1} << 39)) {
        f = 0;
        ++e;
    }
    if (e < 1)
        return;
    if (e > 255 || std::isinf(verdi)) {
        e = 255;
        f = (std::uint64_t{1} << 39) - 1;
    }
    b[0] = static_cast<unsigned char>(e);
    for (int i = 1; i <= 5; ++i) {
        b[i] = static_cast<unsigned char>(f & 0xff);
        f >>= 8;
    }
    if (negativ)
        b[5] |= 0x80;
}
