/*
 * Formats through a stream fixed to the classic locale, then swaps its point for the caller's
 * separator.
 */
#include "model/zahltext.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace model {

std::string Festkomma(double zahl, int stellen, const std::string& dezimalTrenner) {
    std::ostringstream puffer;
    puffer.imbue(std::locale::classic());
    puffer << std::fixed << std::setprecision(stellen) << zahl;
    std::string text = puffer.str();
    // With no decimals there is no point to replace.
    if (auto punkt = text.find('.'); punkt != std::string::npos) text.replace(punkt, 1, dezimalTrenner);
    return text;
}

std::string FliessKommaText(double zahl, const std::string& dezimalTrenner) {
    // 7.0 gives "7", 7.5 gives one decimal.
    return Festkomma(zahl, zahl == std::trunc(zahl) ? 0 : 1, dezimalTrenner);
}

}  // namespace model
