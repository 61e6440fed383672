#pragma once
// Italian or French started in EF: where the plan takes such a language, and whether it runs on
// into the qualification phase.
#include "model/modell.h"

namespace regeln {

inline bool neueSprache(const model::Modell& M, model::RasterTyp r) { return model::istNeueFremdsprache(M.fach(r)); }

// FS1, or FS2 with the language focus.
inline bool neueSpracheInSprachzeile(const model::Modell& M) {
    using model::RasterTyp;
    return neueSprache(M, RasterTyp::FS1) ||
           (M.sprachFokus() && neueSprache(M, RasterTyp::FS2));
}

// In a language row or in one of the two electives of EF.
inline bool neueSpracheInEF(const model::Modell& M) {
    using model::RasterTyp;
    return neueSpracheInSprachzeile(M) || neueSprache(M, RasterTyp::Wa1) || neueSprache(M, RasterTyp::Wa2);
}

// Continues into Q1/Q2: a language row, or the first elective when it is kept in the
// qualification phase.
inline bool FS10Weiter(const model::Modell& M) {
    return neueSpracheInSprachzeile(M) || ((M.wahlfachInQ1()) && neueSprache(M, model::RasterTyp::Wa1));
}

}  // namespace regeln
