/*
 * Converts between UTF-8 bytes and code points. utf8Zeichen decodes and checks the one character
 * at the front of a text, and utf8Dekodieren walks a text by calling it repeatedly. ersteZeichen
 * decodes, cuts and encodes again, so a cut never splits a character.
 */
#include "model/utf8.h"

namespace model {

std::optional<Utf8Zeichen> utf8Zeichen(std::string_view s) {
    auto b = static_cast<unsigned char>(s[0]);
    if (b < 0x80) return Utf8Zeichen{b, 1};
    std::size_t laenge = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (laenge == 0 || s.size() < laenge) return std::nullopt;
    // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F, so 0xE2 yields 2.
    char32_t z = b & (0x7F >> laenge);
    for (std::size_t k = 1; k < laenge; ++k) {
        auto f = static_cast<unsigned char>(s[k]);
        if ((f & 0xC0) != 0x80) return std::nullopt;
        z = z << 6 | (f & 0x3F);
    }
    // Indexed by length; C0 80 decodes to 0, below 0x80, and is refused as overlong.
    static constexpr char32_t kleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
    if (z < kleinstes[laenge] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return std::nullopt;
    return Utf8Zeichen{z, laenge};
}

std::u32string utf8Dekodieren(std::string_view utf8) {
    std::u32string ergebnis;
    while (!utf8.empty()) {
        auto z = utf8Zeichen(utf8);
        ergebnis.push_back(z ? z->wert : U'\uFFFD');
        // The bytes E2 41 become U+FFFD and then A.
        utf8.remove_prefix(z ? z->laenge : 1);
    }
    return ergebnis;
}

std::string utf8Kodieren(std::u32string_view zeichen) {
    std::string ergebnis;
    for (char32_t z : zeichen) {
        if (z < 0x80) {
            ergebnis += char(z);
        } else if (z < 0x800) {
            ergebnis += char(0xC0 | z >> 6);
            ergebnis += char(0x80 | (z & 0x3F));
        } else if (z < 0x10000) {
            ergebnis += char(0xE0 | z >> 12);
            ergebnis += char(0x80 | (z >> 6 & 0x3F));
            ergebnis += char(0x80 | (z & 0x3F));
        } else {
            ergebnis += char(0xF0 | z >> 18);
            ergebnis += char(0x80 | (z >> 12 & 0x3F));
            ergebnis += char(0x80 | (z >> 6 & 0x3F));
            ergebnis += char(0x80 | (z & 0x3F));
        }
    }
    return ergebnis;
}

std::string ersteZeichen(const std::string& text, std::size_t n) {
    std::u32string zeichen = utf8Dekodieren(text);
    // Text that fits keeps even its broken bytes; a cut one gets U+FFFD for them.
    if (zeichen.size() <= n) return text;
    return utf8Kodieren(std::u32string_view(zeichen).substr(0, n));
}

}  // namespace model
