#pragma once
#include <array>
#include <cstdint>

namespace files {

// The 10-byte x87 extended format of the student file (64-bit significand with explicit integer
// bit, 15-bit exponent, sign; little-endian), converted by hand so that it does not depend on
// what long double is on this compiler.
using ExtendedBytes = std::array<std::uint8_t, 10>;

ExtendedBytes extendedKodieren(long double wert);
long double extendedDekodieren(const ExtendedBytes& bytes);

}  // namespace files
