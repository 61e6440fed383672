#pragma once
// Course counts and weekly hours of a plan. The school's course offer is fixed-table arithmetic:
// base values per option and increments per choice, all in steps of half an hour.
#include <array>

#include "model/modell.h"

namespace regeln {

// The additional courses of Q2: history and social sciences must each be taken in the
// qualification phase, in the social-science row, as continued elective or as additional course.
struct Zusatzkurse {
    model::FachTyp fach1 = model::FachTyp::leer, fach2 = model::FachTyp::leer;
    int zahl = 1;
};
Zusatzkurse zusatzkurse(const model::Modell& M);

// Weekly hours: 45-minute periods per level (yearly average), the reserve of the qualification
// phase (Q1 + Q2 − 68), 60-minute hours per half-year (index 1..6 = EF.1 .. Q2.2) and the
// half-year courses of Q1/Q2 without deepening courses.
struct Stunden {
    double ef = 0, q1 = 0, q2 = 0, diffQ = 0;
    std::array<int, 7> s60{};
    int kurszahlQ = 0;
};

// A course can only be dropped while the reserve before drops holds one more (1.5 hours).
struct Abwaehlbar {
    bool ethikUndKunst = false;
    bool wahlfach = false;
};

// The hours of the plan before any drop of the qualification phase, and which drops they allow.
Stunden stundenVorAbwahl(const model::Modell& M);
Abwaehlbar abwaehlbar(const Stunden& vorAbwahl, const model::Modell& M);

// The hours with the drops the plan holds.
Stunden stunden(const model::Modell& M);

// Grundkurse per half-year 1..6, deepening courses of EF and whether Q1 has a project course.
struct Kurszahlen {
    std::array<int, 7> grundkurse{};
    int vertiefungskurseEF = 0;
    bool projektkurs = false;
};
Kurszahlen kurszahlen(const model::Modell& M);

}  // namespace regeln
