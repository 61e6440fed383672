#pragma once
#include <optional>

#include "model/modell.h"

namespace grades {

// What the grade window tells beside the figures the estimate leaves in the model.
struct Schaetzung {
    // Project courses whose grade of Q1.1 was set to the one of Q1.2.
    int angeglicheneProjektkurse = 0;
    // Admitted and the examinations are sufficient.
    bool bestanden = false;
};

// Runs the whole Abitur estimate over the course list and its grades: selects the counted
// courses, computes admission, the examination block and the final grade into M, and marks the
// estimate as computed. Nothing is computed while a grade is missing (it would count as -1).
std::optional<Schaetzung> abiturnoteSchaetzen(model::Modell& M);

}  // namespace grades
