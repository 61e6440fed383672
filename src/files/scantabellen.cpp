#include "files/scantabellen.h"

#include <array>
#include <utility>

namespace files {

namespace {

// Received character → restored character, as Windows-1252 codes.
constexpr std::array<std::pair<int, int>, 30> Tastatur{{
    {'"', '@'}, {'#', '\\'}, {'&', '^'}, {'\'', '='}, {180, '='}, {'(', '*'}, {')', '('}, {'*', '+'},
    {'`', '+'}, {'+', ']'}, {'-', '/'}, {'/', '&'}, {':', '>'}, {';', '<'}, {'=', ')'}, {'?', '_'},
    {'Y', 'Z'}, {'Z', 'Y'}, {'_', '?'}, {'y', 'z'}, {'z', 'y'}, {167, '#'}, {176, '`'}, {196, '"'},
    {214, ':'}, {220, '{'}, {223, '-'}, {228, '\''}, {246, ';'}, {252, '['},
}};

// Value → value: á é í ó ú à è ì ò ù Ä Ö Ü ä ö ü ß.
constexpr std::array<std::pair<int, int>, 17> Namen{{
    {1, 193}, {2, 201}, {3, 205}, {4, 211}, {5, 218}, {6, 192}, {7, 200}, {8, 204}, {9, 210},
    {11, 217}, {20, 164}, {21, 182}, {22, 188}, {23, 196}, {24, 214}, {25, 220}, {26, 191},
}};

template <std::size_t N>
std::uint8_t nachTabelle(const std::array<std::pair<int, int>, N>& tabelle, int von, int versatz) {
    for (auto [vorher, nachher] : tabelle)
        if (vorher - versatz == von) return static_cast<std::uint8_t>(nachher - versatz);
    return static_cast<std::uint8_t>(von);
}

}  // namespace

std::uint8_t ScanTastaturKorrektur(std::uint8_t wert) { return nachTabelle(Tastatur, wert, 32); }

std::uint8_t ScanNamenKorrektur(std::uint8_t wert) { return nachTabelle(Namen, wert, 0); }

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
