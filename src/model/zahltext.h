#pragma once
#include <string>

namespace model {

// A number with a fixed count of decimals and the user's decimal separator; independent of the
// C library's locale, which the toolkit sets from the system.
std::string Festkomma(double zahl, int stellen, const std::string& dezimalTrenner);

// A part of a date or a time, with at least two digits: 7 is "07".
std::string Zweistellig(int zahl);

// Hours and similar figures: no decimal when whole, else one.
std::string FliessKommaText(double zahl, const std::string& dezimalTrenner);

}  // namespace model
