/*
 * Converts between Windows-1252 bytes and UTF-8, one code point per byte, with a table for the
 * range where the code page differs from Latin-1.
 */
#include "files/windows1252.h"

#include <array>

#include "model/utf8.h"

namespace files {

namespace {

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> Bereich80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t zeichenAusWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? Bereich80[byte - 0x80] : char32_t(byte);
}

unsigned char zeichenNachWindows1252(char32_t zeichen) {
    // The table comes first because its five undefined bytes, such as 0x81, are found only here;
    // the test below would turn them into '?'. The euro sign U+20AC is entry 0 and gives 0x80.
    for (std::size_t i = 0; i < Bereich80.size(); ++i)
        if (Bereich80[i] == zeichen) return static_cast<unsigned char>(0x80 + i);
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<unsigned char>(zeichen);
    return '?';
}

std::string ausWindows1252(std::string_view bytes) {
    std::u32string zeichen;
    for (char b : bytes) zeichen.push_back(zeichenAusWindows1252(static_cast<unsigned char>(b)));
    return model::utf8Kodieren(zeichen);
}

std::string nachWindows1252(std::string_view utf8, std::size_t maxZeichen) {
    std::string bytes;
    for (char32_t z : model::utf8Dekodieren(utf8)) {
        // Each code point adds exactly one byte, so the byte count is also the character count.
        if (maxZeichen > 0 && bytes.size() == maxZeichen) break;
        bytes += static_cast<char>(zeichenNachWindows1252(z));
    }
    return bytes;
}

}  // namespace files
