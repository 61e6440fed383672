#include "files/namensfolge.h"

#include <cctype>

namespace files {

namespace {

// Latin-1 letters U+00C0..U+00FF and the base letters they are filed under; "*" = none (× and ÷).
constexpr std::string_view Grundbuchstaben =
    "aaaaaaaceeeeiiiidnooooo*ouuuuyts"   // À..ß (Þ as t; ß is handled on its own)
    "aaaaaaaceeeeiiiidnooooo*ouuuuyty";  // à..ÿ

}  // namespace

std::string Sortierform(std::string_view name) {
    std::string form;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        // Two-byte UTF-8 of U+00C0..U+00FF: lead byte C3.
        if (c == 0xC3 && i + 1 < name.size()) {
            auto folge = static_cast<unsigned char>(name[i + 1]);
            if (folge >= 0x80 && folge <= 0xBF) {
                char32_t zeichen = 0xC0 + (folge - 0x80);
                ++i;
                if (zeichen == U'ß') {
                    form += "ss";
                } else if (char basis = Grundbuchstaben[zeichen - 0xC0]; basis != '*') {
                    form += basis;
                } else {
                    form += name.substr(i - 1, 2);
                }
                continue;
            }
        }
        form += static_cast<char>(std::tolower(c));
    }
    return form;
}

bool AlphabetischVor(std::string_view a, std::string_view b) {
    std::string fa = Sortierform(a), fb = Sortierform(b);
    if (fa != fb) return fa < fb;
    return a < b;
}

}  // namespace files
