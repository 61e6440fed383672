#pragma once
// Written-course selection: per row, whether the course is taken with class tests in the
// half-year concerned. Some rows are written by rule and locked, the others are the student's choice.
#include <array>

#include "model/modell.h"

namespace regeln {

// Whether a row with this drop still runs in the level and period the choice is made for.
bool zeileLaeuft(const model::Modell& M, model::Abwahl abwahl);
// Whether the student may still choose written courses: not any more for Q2.2.
bool schriftlichWahlFrei(const model::Modell& M);

// Sets the written flags the rules decide; the others stay as the student chose.
void schriftlichErzwingen(model::Modell& M);

// The written flag a plan that arrived whole gives a row by its Abitur role: languages, German
// and mathematics in EF; the Abitur subjects later, and in Q2.2 only the written ones. A flag the
// rule does not set stays as it was.
void zeileSchriftlichHerleiten(model::Modell& M, model::RasterTyp zeile);
// The same for every row a loaded plan has; in EF also the electives, and Sport without a
// substitute is oral.
void pflichtklausurenHerleiten(model::Modell& M);

// How a row's written box is shown.
struct SchriftlichAnzeige {
    bool angehakt = false;
    bool aktiv = false;
    bool fett = false;
    bool sichtbar = true;
};
// Per row FS1 .. VK1, after the flags have been set by rule.
std::array<SchriftlichAnzeige, model::SchriftlichAnzahl> schriftlichAnzeige(const model::Modell& M);

}  // namespace regeln
