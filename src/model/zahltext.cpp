#include "model/zahltext.h"

#include <charconv>
#include <cmath>

namespace model {

std::string Festkomma(double zahl, int stellen, const std::string& dezimalTrenner) {
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::fixed, stellen);
    std::string text(puffer, fehler == std::errc() ? ende : puffer);
    if (auto punkt = text.find('.'); punkt != std::string::npos) text.replace(punkt, 1, dezimalTrenner);
    return text;
}

std::string FliessKommaText(double zahl, const std::string& dezimalTrenner) {
    return Festkomma(zahl, zahl == std::trunc(zahl) ? 0 : 1, dezimalTrenner);
}

}  // namespace model
