#pragma once
#include <algorithm>

#include "model/auswertung.h"

// Small readings of the course list shared by the evaluation and the grade window.
namespace grades {

// The courses of the list; a count from outside the list's room never reads past it.
inline int kursZahl(const model::AuswertungTyp& R) { return std::clamp(R.KursAnzahl, 0, model::MaxKurse); }

// Leistungskurs, third or fourth Abitur subject.
inline bool istPruefungsfach(const model::AuswertungTyp& R, int p) {
    auto a = R.FachArt[p];
    return a == model::FachArtTyp::LKs || a == model::FachArtTyp::Ab3 || a == model::FachArtTyp::Ab4;
}

inline bool belegt(const model::AuswertungTyp& R, int h, int p) {
    return R.KursZaehlArt[h][p] != model::ZaehlartTyp::nichtbelegt;
}

}  // namespace grades
