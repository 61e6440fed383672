#pragma once
#include "model/raster.h"

namespace check {

// Index into AbiWahl of the Abitur box that belongs to a grid row, in the boxes' fixed order;
// KeinAbiFeld for courses that can never be Abitur subjects.
constexpr int KeinAbiFeld = 12;

constexpr int abiFeld(model::RasterTyp r) {
    using enum model::RasterTyp;
    switch (r) {
        case De: return 1;
        case FS1: return 2;
        case FS2: return 3;
        case Ma: return 4;
        case NW1: return 5;
        case NW2: return 6;
        case GW: return 7;
        case Et: return 8;
        case KM: return 9;
        case Sp: return 10;
        case Wa1: return 11;
        default: return KeinAbiFeld;
    }
}

}  // namespace check
