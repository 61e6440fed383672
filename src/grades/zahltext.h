#pragma once
#include <string>

#include "model/zahltext.h"

namespace grades {

// A grade kept in tenths, with one decimal.
inline std::string ZehntelText(int zehntel, const std::string& dezimalTrenner) {
    return std::to_string(zehntel / 10) + dezimalTrenner + std::to_string(zehntel % 10);
}

}  // namespace grades
