/*
 * Folds UTF-8 names to a key of base letters and sorts by that key, the original bytes breaking
 * ties. Comparing two names and sorting a list use the same key and tie-break, so their orders
 * agree.
 */
#include "files/namensfolge.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "model/utf8.h"

namespace files {

namespace {

// Latin-1 letters U+00C0..U+00FF and the base letters they are filed under; "*" = none (× and ÷).
constexpr std::string_view Grundbuchstaben =
    "aaaaaaaceeeeiiiidnooooo*ouuuuyts"   // À..ß (Þ as t; ß is handled on its own)
    "aaaaaaaceeeeiiiidnooooo*ouuuuyty";  // à..ÿ

}  // namespace

std::string Sortierform(std::string_view name) {
    std::string form;
    for (char32_t zeichen : model::utf8Dekodieren(name)) {
        if (zeichen < 0x80) {
            form += static_cast<char>(std::tolower(static_cast<int>(zeichen)));
        } else if (zeichen == U'ß') {
            form += "ss";
        } else if (zeichen >= 0xC0 && zeichen <= 0xFF && Grundbuchstaben[zeichen - 0xC0] != '*') {
            // The table starts at U+00C0: ä is U+00E4, index 36, which gives "a".
            form += Grundbuchstaben[zeichen - 0xC0];
        } else {
            form += model::utf8Kodieren(std::u32string(1, zeichen));
        }
    }
    return form;
}

bool AlphabetischVor(std::string_view a, std::string_view b) {
    std::string fa = Sortierform(a), fb = Sortierform(b);
    // Muller and Müller both fold to "muller"; the bytes then put Muller first, since "u" is 0x75
    // and "ü" starts with 0xC3.
    if (fa != fb) return fa < fb;
    return a < b;
}

void AlphabetischOrdnen(std::vector<std::string>& namen) {
    std::vector<std::pair<std::string, std::string>> gefaltet;
    gefaltet.reserve(namen.size());
    for (auto& name : namen) gefaltet.emplace_back(Sortierform(name), std::move(name));
    std::sort(gefaltet.begin(), gefaltet.end());
    for (std::size_t i = 0; i < namen.size(); ++i) namen[i] = std::move(gefaltet[i].second);
}

}  // namespace files
