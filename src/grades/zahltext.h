#pragma once
#include <cstdio>
#include <string>

namespace grades {

// A number with a fixed count of decimals in the user's number format.
inline std::string ZahlText(double wert, int stellen, const std::string& dezimalTrenner) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
    std::string text = puffer;
    if (auto punkt = text.find('.'); punkt != std::string::npos) text.replace(punkt, 1, dezimalTrenner);
    return text;
}

// A grade kept in tenths, with one decimal.
inline std::string ZehntelText(int zehntel, const std::string& dezimalTrenner) {
    return std::to_string(zehntel / 10) + dezimalTrenner + std::to_string(zehntel % 10);
}

}  // namespace grades
