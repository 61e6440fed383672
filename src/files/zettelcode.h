#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/modell.h"

namespace files {

// The slip code: 27 values, each one character of Code 128 code set B (value v is the character
// v + 32). Positions 1..16 hold the packed choice, 17..21 the first five characters of the last
// name, 22..26 those of the first name, 27 the format marker. Element 0 is unused.
using ZettelCode = std::array<std::uint8_t, 28>;
constexpr int ZettelCodeLaenge = 27;
constexpr std::uint8_t FormatKennung = 34;  // "B"

// The code of the model's choice and names, before the remap for printing. A name character
// outside Latin-1 is coded as "?".
ZettelCode ZettelCodeBilden(const model::Modell& M);

// The values as decimal numbers separated by ", ", as printed in plain digits under the barcode.
std::string Codefolge(const ZettelCode& Z);
// The 27 characters whose codes are the values + 32 (Windows-1252), as UTF-8.
std::string CodeText(const ZettelCode& Z);

// Restores a scanned slip into the model: options, grid rows FS1, FS2, NW1, NW2, Sp, GW, Et, KM,
// Wa1, Wa2, VK1, PK, VK3, AlternativPK, the Abitur roles, the written flags of the coded rows,
// the drop-outs, the Sport substitute, Sek1Fremdsprachen, Nachname and Vorname. Rows De and Ma
// and the written flags of De and Ma stay as they were.
// Z holds the values after the scanner's corrections, name positions as Windows-1252 code − 32.
// What does not come back as it was printed:
// - names: only their first five characters; padding "*" removed (a "*" typed in the name too);
// - an LK comes back on the right box only as far as the one bit of position 6 tells;
// - name characters whose value the print remap shares (digits 4..9, ! " # $ % & ' ( ) + : ~)
//   come back as the accented letter or grave accent of that value ("'" as è, "7" as ä);
// - values above 63 in option fields are cut to the field's width;
// - a drop of the ethical or artistic subject "after Q1.1" (1), which no plan can hold, is none.
// Returns false and leaves the model untouched when position 27 is not the format marker.
bool ZettelCodeLesen(const ZettelCode& Z, model::Modell& M);

// The names a slip carries: the first five characters of each, as ZettelCodeLesen restores them.
struct ZettelNamen {
    std::string Nachname, Vorname;
};
ZettelNamen ZettelNamenLesen(const ZettelCode& Z);

// The file name stem of a scanned student: Nachname + "_" + Vorname.
std::string Speichername(const ZettelNamen& namen);

}  // namespace files
