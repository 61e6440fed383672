#include "model/zahltext.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace model {

namespace {

constexpr double Zehnerpotenz[] = {1, 10, 100, 1000};

// printf's digits, which are exactly rounded; only its decimal point follows the C library's
// locale, so it is found by position, not as ".".
std::string mitPrintf(double zahl, int stellen, const std::string& dezimalTrenner) {
    std::string text(32, '\0');
    int laenge = std::snprintf(text.data(), text.size() + 1, "%.*f", stellen, zahl);
    if (laenge < 0) return {};
    if (std::size_t(laenge) > text.size()) {
        text.resize(std::size_t(laenge));
        std::snprintf(text.data(), text.size() + 1, "%.*f", stellen, zahl);
    }
    text.resize(std::size_t(laenge));
    if (stellen <= 0 || !std::isfinite(zahl)) return text;
    std::size_t punkt = text.find_first_not_of("-0123456789");
    return text.substr(0, punkt) + dezimalTrenner + text.substr(text.size() - std::size_t(stellen));
}

}  // namespace

// Most figures (hours in halves, whole points) have no more decimals than are shown: their
// digits are those of a whole number, which is far cheaper to write than printf's. A year group's
// overview writes thousands of them.
std::string Festkomma(double zahl, int stellen, const std::string& dezimalTrenner) {
    if (stellen < 0 || stellen >= int(std::size(Zehnerpotenz))) return mitPrintf(zahl, stellen, dezimalTrenner);
    // Whole and below 2^52, the product is the exactly rounded one: the true product lies within
    // a quarter of it.
    const double skaliert = std::fabs(zahl) * Zehnerpotenz[stellen];
    if (!(skaliert < 0x1p52) || skaliert != std::trunc(skaliert)) return mitPrintf(zahl, stellen, dezimalTrenner);
    std::string ziffern = std::to_string(std::uint64_t(skaliert));
    if (ziffern.size() <= std::size_t(stellen)) ziffern.insert(0, std::size_t(stellen) + 1 - ziffern.size(), '0');
    std::string text = std::signbit(zahl) ? "-" : "";
    const std::size_t ganz = ziffern.size() - std::size_t(stellen);
    text.append(ziffern, 0, ganz);
    if (stellen > 0) text.append(dezimalTrenner).append(ziffern, ganz);
    return text;
}

std::string FliessKommaText(double zahl, const std::string& dezimalTrenner) {
    // 7.0 gives "7", 7.5 gives one decimal.
    return Festkomma(zahl, zahl == std::trunc(zahl) ? 0 : 1, dezimalTrenner);
}

std::string Zweistellig(int zahl) { return (zahl < 10 ? "0" : "") + std::to_string(zahl); }

}  // namespace model
