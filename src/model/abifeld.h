#pragma once
#include <array>

#include "model/raster.h"

namespace model {

// The Abitur boxes, numbered 1..AbiFelder in the order AbiWahl keeps their roles, and the grid
// row each belongs to.
constexpr int AbiFelder = 11;
constexpr std::array<RasterTyp, AbiFelder> AbiFeldZeilen = {
    RasterTyp::De, RasterTyp::FS1, RasterTyp::FS2, RasterTyp::Ma, RasterTyp::NW1, RasterTyp::NW2,
    RasterTyp::GW, RasterTyp::Et,  RasterTyp::KM,  RasterTyp::Sp, RasterTyp::Wa1};

// The index into AbiWahl for courses that can never be Abitur subjects.
constexpr int KeinAbiFeld = AbiFelder + 1;

constexpr RasterTyp abiZeile(int feld) { return AbiFeldZeilen.at(feld - 1); }

constexpr int abiFeld(RasterTyp r) {
    for (int feld = 1; feld <= AbiFelder; ++feld)
        if (abiZeile(feld) == r) return feld;
    return KeinAbiFeld;
}

}  // namespace model
