#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "model/ergebnis.h"
#include "model/modell.h"

// The question the other way round: which points the grades still open need for a final grade.
namespace grades {

// A goal grade as the student writes it ("2,0", "2.0" or "2"), in tenths from 10 to 40, or why it
// is none.
model::Ergebnis<int> ZielnoteLesen(std::string_view text, const std::string& dezimalTrenner);

struct Zielantwort {
    int ziel = 0;              // tenths
    int offeneKurse = 0;       // half-years that count as taken and have no grade
    int offenePruefungen = 0;  // examinations without a grade
    // The least points that reach the goal in every open grade; none when nothing is open or
    // nothing reaches it.
    std::optional<int> punkte;
    bool erreichbar = false;
    // The final grade in tenths with those points: with 15 when out of reach, the present one when
    // nothing is open; as the rules compute it also when the Abitur is not passed.
    int note = 0;

    int offen() const { return offeneKurse + offenePruefungen; }
};

// Fills every open grade of the course list with the same points, from 0 up, and runs the whole
// estimate on a copy of M: the least points with which the student is admitted, passes and gets
// the goal or better. M stays as it is.
Zielantwort ZielnoteSuchen(const model::Modell& M, int zielZehntel);

// The answer in one sentence.
std::string ZielantwortSatz(const Zielantwort& antwort, const std::string& dezimalTrenner);

}  // namespace grades
