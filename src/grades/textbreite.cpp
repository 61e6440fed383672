/*
 * Computes the pixel width of a text from fixed tables, without asking a canvas. TextBreite
 * decodes the UTF-8 text, vorschub looks up the width of each character in design units, and the
 * sum is scaled to the font's pixel size at the end.
 */
#include "grades/textbreite.h"

#include <cmath>
#include <cstdint>

#include "model/utf8.h"

namespace grades {

namespace {

constexpr int Einheiten = 2048;  // design units per em

// Advance widths of the printable ASCII characters, space to tilde.
constexpr std::uint16_t normal[95] = {
    639, 680, 821, 1491, 1118, 2001, 1380, 432, 784, 784, 1118, 1491, 621, 743, 621, 782,
    1118, 1118, 1118, 1118, 1118, 1118, 1118, 1118, 1118, 1118, 725, 725, 1491, 1491, 1491, 971,
    1862, 1229, 1206, 1231, 1389, 1149, 1067, 1366, 1382, 764, 854, 1204, 1020, 1579, 1366, 1450,
    1128, 1450, 1272, 1141, 1196, 1343, 1223, 1847, 1190, 1180, 1145, 784, 782, 784, 1491, 1118,
    1118, 1075, 1133, 944, 1133, 1077, 651, 1133, 1143, 469, 578, 1020, 469, 1720, 1143, 1112,
    1133, 1133, 737, 913, 684, 1143, 1020, 1520, 1014, 1020, 909, 983, 782, 983, 1491,
};
// Must keep the order and length of the plain table, since both are indexed by the character code
// minus 32.
constexpr std::uint16_t fett[95] = {
    600, 702, 1002, 1676, 1304, 2455, 1600, 564, 930, 930, 1304, 1676, 640, 883, 640, 1182,
    1304, 1304, 1304, 1304, 1304, 1304, 1304, 1304, 1304, 1304, 744, 744, 1676, 1676, 1676, 1160,
    1884, 1402, 1405, 1367, 1551, 1260, 1190, 1526, 1565, 990, 1025, 1426, 1172, 1829, 1578, 1577,
    1346, 1577, 1487, 1297, 1254, 1513, 1382, 2105, 1402, 1373, 1275, 930, 1182, 930, 1676, 1304,
    1118, 1226, 1294, 1080, 1289, 1216, 783, 1289, 1311, 618, 743, 1234, 618, 1953, 1311, 1264,
    1289, 1289, 888, 1054, 851, 1311, 1185, 1822, 1238, 1179, 1030, 1276, 1304, 1276, 1676,
};

struct Umlaut {
    char32_t zeichen;
    std::uint16_t normal, fett;
};
// German letters outside ASCII, which the two tables above cannot index.
constexpr Umlaut umlaute[] = {
    {U'ä', 1075, 1226},
    {U'ö', 1112, 1264},
    {U'ü', 1143, 1311},
    {U'Ä', 1229, 1402},
    {U'Ö', 1450, 1577},
    {U'Ü', 1343, 1513},
    {U'ß', 1122, 1322},
};

int vorschub(char32_t c, bool bold) {
    // Codes 32 to 126 map to 0 to 94: the digit 4 has code 52 and reads entry 20.
    if (c >= 32 && c < 127) return (bold ? fett : normal)[c - 32];
    for (const auto& u : umlaute)
        if (u.zeichen == c) return bold ? u.fett : u.normal;
    return (bold ? fett : normal)['0' - 32];  // anything else: as wide as a digit
}

}  // namespace

int TextBreite(const vcl::Font& font, const std::string& text) {
    // A height that is set wins over the size, and its sign is ignored. Otherwise points become
    // pixels: size 16 gives 21.33, rounded to 21.
    int pixelProEm = font.height != 0 ? std::abs(font.height) : int(std::lround(font.size * 96 / 72.0));
    long summe = 0;
    for (char32_t c : model::utf8Dekodieren(text)) summe += vorschub(c, font.bold);
    // Rounding once keeps errors from adding up: a plain 10 at size 16 is 2236 * 21 / 2048 =
    // 22.93, so 23, while rounding each digit first would give 11 + 11 = 22.
    return int(std::lround(double(summe) * pixelProEm / Einheiten));
}

}  // namespace grades
