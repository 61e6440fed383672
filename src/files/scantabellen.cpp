/*
 * Repairs what arrives from the scanner, through a table of swapped keys and the reversed printing
 * substitutions, and makes scanned names usable as file names.
 */
#include "files/scantabellen.h"

#include <array>
#include <utility>

#include "files/druckersatz.h"

namespace files {

namespace {

// Received character → the character printed, as Windows-1252 codes.
constexpr std::array<std::pair<int, int>, 30> Tastatur{{
    {'"', '@'}, {'#', '\\'}, {'&', '^'}, {'\'', '|'}, {180, '='}, {'(', '*'}, {')', '('}, {'*', '}'},
    {'`', '+'}, {'+', ']'}, {'-', '/'}, {'/', '&'}, {':', '>'}, {';', '<'}, {'=', ')'}, {'?', '_'},
    {'Y', 'Z'}, {'Z', 'Y'}, {'_', '?'}, {'y', 'z'}, {'z', 'y'}, {167, '#'}, {176, '~'}, {196, '"'},
    {214, ':'}, {220, '{'}, {223, '-'}, {228, '\''}, {246, ';'}, {252, '['},
}};

}  // namespace

// Only characters in the table have the printing substitution undone; others return unchanged. A
// received Y (57) becomes Z (58) before that step.
std::uint8_t ScanTastaturKorrektur(std::uint8_t wert) {
    for (auto [empfangen, gedruckt] : Tastatur)
        if (empfangen - 32 == wert) return static_cast<std::uint8_t>(zurueck(WahlErsatz, gedruckt - 32));
    return wert;
}

std::uint8_t ScanNamenKorrektur(std::uint8_t wert) { return static_cast<std::uint8_t>(zurueck(NamenErsatz, wert)); }

// Works in place from left to right, so "a..b" becomes "a_b" and "..." becomes "_.", leaving no
// double dot.
std::string DateinamenTeil(std::string name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' || name[i] == '/' || name[i] == ':') {
            name[i] = '_';
        } else if (name.compare(i, 2, "..") == 0) {
            name.replace(i, 2, "_");
        }
    }
    return name;
}

}  // namespace files
