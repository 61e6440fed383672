/*
 * Converts between long double and the ten bytes of an x87 extended number by arithmetic instead
 * of copying memory. Both directions use the same layout: the significand in bytes 0 to 7, lowest
 * byte first, then the 15-bit exponent with the sign as top bit in bytes 8 and 9.
 */
#include "files/extended.h"

#include <cmath>
#include <limits>

namespace files {

namespace {
// The exponent field holds the binary exponent plus this bias, so 1.0 is stored with 16383.
constexpr int Bias = 16383;
constexpr int ExponentMax = 0x7FFF;
constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;
}  // namespace

// Zero passes none of the branches and keeps significand and exponent 0; the sign is read with
// signbit, so -0.0 survives.
ExtendedBytes extendedKodieren(long double wert) {
    std::uint64_t signifikand = 0;
    int exponent = 0;
    bool negativ = std::signbit(wert);
    if (std::isnan(wert)) {
        exponent = ExponentMax, signifikand = IntegerBit | IntegerBit >> 1;
    } else if (std::isinf(wert)) {
        exponent = ExponentMax, signifikand = IntegerBit;
    } else if (wert != 0) {
        int e = 0;
        long double m = std::frexp(std::fabs(wert), &e);  // m in [0.5, 1)
        // For 1.0, frexp gives m = 0.5 and e = 1: the significand becomes 2^63, which is just the
        // integer bit, and the exponent 1 - 1 + 16383 = 16383.
        signifikand = static_cast<std::uint64_t>(std::ldexp(m, 64));
        exponent = e - 1 + Bias;
        if (exponent <= 0) {  // too small for a normal number: denormal
            // A field of 0 has the same scale as a field of 1, hence the shift by 1 - exponent:
            // 2^-16383 arrives with exponent 0 and is shifted once to 2^62. Shifting by 64 or more
            // is undefined in C++, so it yields 0 explicitly.
            int schieben = 1 - exponent;
            signifikand = schieben < 64 ? signifikand >> schieben : 0;
            exponent = 0;
        }
    }
    ExtendedBytes bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(signifikand >> (8 * i));
    int oben = exponent | (negativ ? 0x8000 : 0);
    bytes[8] = static_cast<std::uint8_t>(oben);
    bytes[9] = static_cast<std::uint8_t>(oben >> 8);
    return bytes;
}

long double extendedDekodieren(const ExtendedBytes& bytes) {
    std::uint64_t signifikand = 0;
    for (int i = 0; i < 8; ++i) signifikand |= std::uint64_t(bytes[i]) << (8 * i);
    int oben = bytes[8] | bytes[9] << 8;
    int exponent = oben & ExponentMax;
    bool negativ = (oben & 0x8000) != 0;
    long double betrag;
    // Shifting left drops the integer bit, so infinity is recognised by its fraction alone.
    // Otherwise the significand counts units of 2^-63, which is why 63 is subtracted besides the
    // bias.
    if (exponent == ExponentMax)
        betrag = (signifikand << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                         : std::numeric_limits<long double>::quiet_NaN();
    else
        betrag = std::ldexp(static_cast<long double>(signifikand), (exponent == 0 ? 1 : exponent) - Bias - 63);
    return negativ ? -betrag : betrag;
}

}  // namespace files
