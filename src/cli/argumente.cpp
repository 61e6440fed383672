#include "cli/argumente.h"

#include <cstdio>
#include <optional>

#include "files/windows1252.h"

namespace cli {

namespace {

constexpr char16_t ErsatzBasis = 0xDC00;

struct Zeichen {
    char32_t wert;
    std::size_t laenge;
};

// The code point of the UTF-8 sequence at the start, or nothing when it is none (overlong forms
// and surrogates included).
std::optional<Zeichen> utf8Zeichen(std::string_view s) {
    auto b = static_cast<unsigned char>(s[0]);
    if (b < 0x80) return Zeichen{b, 1};
    std::size_t laenge = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (laenge == 0 || s.size() < laenge) return std::nullopt;
    char32_t z = b & (0x7F >> laenge);
    for (std::size_t k = 1; k < laenge; ++k) {
        auto f = static_cast<unsigned char>(s[k]);
        if ((f & 0xC0) != 0x80) return std::nullopt;
        z = z << 6 | (f & 0x3F);
    }
    static constexpr char32_t kleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
    if (z < kleinstes[laenge] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return std::nullopt;
    return Zeichen{z, laenge};
}

QString textAus(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        if (auto z = utf8Zeichen(bytes)) {
            char32_t wert = z->wert;
            text.append(QString::fromUcs4(&wert, 1));
            bytes.remove_prefix(z->laenge);
        } else {
            text.append(QChar(char16_t(ErsatzBasis + static_cast<unsigned char>(bytes[0]))));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::string escape(const char* format, unsigned wert) {
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

}  // namespace

QStringList argumenteLesen(int argc, char** argv) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i) argumente << textAus(argv[i]);
    return argumente;
}

std::string bytesAus(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += files::utf8Kodieren(std::u32string(1, QChar::surrogateToUcs4(c, text[++i].unicode())));
        } else if (c >= ErsatzBasis + 0x80 && c <= ErsatzBasis + 0xFF) {
            bytes += char(c - ErsatzBasis);
        } else {
            bytes += files::utf8Kodieren(std::u32string(1, c));
        }
    }
    return bytes;
}

std::string anzeigbar(std::string_view bytes) {
    std::string aus;
    while (!bytes.empty()) {
        auto z = utf8Zeichen(bytes);
        if (!z) {
            aus += escape("\\x%02x", static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
            continue;
        }
        if (z->wert < 0x20 || z->wert == 0x7F)
            aus += escape("\\x%02x", unsigned(z->wert));
        else if (z->wert >= 0x80 && z->wert <= 0x9F)
            aus += escape("\\u%04x", unsigned(z->wert));
        else
            aus.append(bytes.substr(0, z->laenge));
        bytes.remove_prefix(z->laenge);
    }
    return aus;
}

}  // namespace cli
