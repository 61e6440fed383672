#pragma once
#include <string>
#include <vector>

#include "model/modell.h"

namespace check {

// The outcome of the course-path check as the report shows it.
struct Pruefung {
    // The report's lines: every broken rule, or the confirmation with the weekly hours.
    std::vector<std::string> meldungen;
    // No rule is broken: the estimate may be started.
    bool moeglich = false;
    // The choice slip may be printed; a Q2 choice of the subject-choice period needs the
    // estimate first (except in teacher mode).
    bool druckenMoeglich = false;
};

// Checks the choice in the model; hours are written with the given decimal separator.
Pruefung pruefen(const model::Modell& M, const std::string& dezimalTrenner);

}  // namespace check
