#pragma once
#include <cstdint>
#include <string>

namespace files {

// Values are Windows-1252 character codes − 32, as the slip code counts them.

// Undoes what a scanner typing with the key positions of the US layout turns into under the
// German layout; the stand-ins printed for "=", "+" and "`" come back as what they stand for.
std::uint8_t ScanTastaturKorrektur(std::uint8_t wert);
// Positions 17..27: the accented letters that printing moved to small values.
std::uint8_t ScanNamenKorrektur(std::uint8_t wert);

// A scanned name part fit to be a file name inside the level directory: path separators, colons
// and double dots become "_".
std::string DateinamenTeil(std::string name);

}  // namespace files
