#pragma once

#include <cstdint>

// The 6-byte real in which every clock time, duration and balance is stored. Byte 0 is the
// exponent e (0 means the value 0), bytes 1-5 a 39-bit fraction least significant byte first,
// the top bit of byte 5 the sign: (-1)^s * (1 + f / 2^39) * 2^(e - 129).
namespace Real48 {

constexpr int Storrelse = 6;

double les(const unsigned char* bytes);
// Rounds to the nearest representable value; 0 (and anything too small) is six zero bytes,
// a magnitude beyond the format's range is written as the largest value with its sign.
void skriv(double verdi, unsigned char* bytes);

} // namespace Real48
