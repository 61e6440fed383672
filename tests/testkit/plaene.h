#pragma once
#include "model/modell.h"

// Ready-made choices written straight into the model, for tests that need a plan to start from.
namespace plaene {

// What the start-up writes into every plan of this edition, for tests below the plan layer that
// print it: Abiturjahrgang 2024, school year 2021/22 and the program's version.
void abiturjahrgang(model::Modell& M);

// Abitur roles by their numbers (0 none, 1 LK A, 2 LK B, 3 third, 4 fourth), box 0 first.
inline std::array<model::AbiRolle, model::AbiFelder + 1> rollen(const std::array<int, model::AbiFelder + 1>& zahlen) {
    std::array<model::AbiRolle, model::AbiFelder + 1> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = model::AbiRolle(zahlen[i]);
    return r;
}

// A clean EF choice that the course-path check accepts: natural-science focus, English, Biologie
// and Chemie, Geschichte, kath. Religion, Kunst, electives Sozialwiss. and Physik with one
// deepening course in EF, a project course in Q1 and a deepening course in Q2.2; Abitur
// Deutsch (LK A), Biologie (LK B), Mathematik (3.) and Geschichte (4.); Biologie and Geschichte
// written. The additional course and the hours are those the hour rules give for this choice:
// 35, 33 and 35 hours of 45 minutes, 27/26, 26/25 and 26/26 of 60 minutes, 40 courses.
void gueltigeWahl(model::Modell& M);

// The same choice ready to print: names, a second foreign language in lower secondary school
// and Lerntraining as alternative project course.
void druckfertigeWahl(model::Modell& M);

}  // namespace plaene
