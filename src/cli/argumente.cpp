/*
 * Carries command-line bytes through Qt's strings without loss and makes text fit for the
 * terminal. textAus decodes what is UTF-8 and stores each other byte as a lone surrogate above
 * ErsatzBasis; bytesAus undoes exactly this, so the two must change together. anzeigbar works on
 * the restored bytes.
 */
#include "cli/argumente.h"

#include <cstdio>

#include "model/utf8.h"

namespace cli {

namespace {

// Added to the byte: 0xE4 on its own travels as U+DCE4.
constexpr char16_t ErsatzBasis = 0xDC00;

QString textAus(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        if (auto z = model::utf8Zeichen(bytes)) {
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
        // True pairs are joined before single units are looked at. U+1F480 is stored as D83D DC80,
        // and its second half alone would pass for the byte 0x80.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += model::utf8Kodieren(std::u32string(1, QChar::surrogateToUcs4(c, text[++i].unicode())));
        } else if (c >= ErsatzBasis + 0x80 && c <= ErsatzBasis + 0xFF) {
            bytes += char(c - ErsatzBasis);
        } else {
            bytes += model::utf8Kodieren(std::u32string(1, c));
        }
    }
    return bytes;
}

std::string anzeigbar(std::string_view bytes) {
    std::string aus;
    while (!bytes.empty()) {
        auto z = model::utf8Zeichen(bytes);
        if (!z) {
            aus += escape("\\x%02x", static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
            continue;
        }
        // A newline is escaped too, so a text stays on one line.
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
