#pragma once
#include <array>
#include <span>

namespace files {

// A slip value that cannot be printed as it is, and the value printed in its place. The printing
// side swaps wert for druck, the scanning side druck back for wert.
struct Ersatzzeichen {
    int wert, druck;
};

// A scanner typing with US key positions into a German layout cannot bring back "`"; it is
// printed as "~".
inline constexpr Ersatzzeichen Gravis{64, 94};

// Nor can it bring back "=" and "+", printed as "|" and "}".
inline constexpr std::array<Ersatzzeichen, 3> WahlErsatz{{{29, 92}, {11, 93}, Gravis}};

// The accented letters of names (á é í ó ú à è ì ò ù Ä Ö Ü ä ö ü ß) lie beyond code set B; they are
// printed as values a valid name never holds.
inline constexpr std::array<Ersatzzeichen, 17> NamenErsatz{{
    {193, 1}, {201, 2}, {205, 3}, {211, 4}, {218, 5}, {192, 6}, {200, 7}, {204, 8}, {210, 9},
    {217, 11}, {164, 20}, {182, 21}, {188, 22}, {196, 23}, {214, 24}, {220, 25}, {191, 26},
}};

// The value printed for wert, or wert itself when the table has no stand-in for it.
constexpr int gedruckt(std::span<const Ersatzzeichen> tabelle, int wert) {
    for (Ersatzzeichen e : tabelle)
        if (e.wert == wert) return e.druck;
    return wert;
}

// The value a printed one stands for, or the printed value itself.
constexpr int zurueck(std::span<const Ersatzzeichen> tabelle, int druck) {
    for (Ersatzzeichen e : tabelle)
        if (e.druck == druck) return e.wert;
    return druck;
}

}  // namespace files
