#pragma once
// A student's plan of its own, beside the caller's: started as the caller's was, then loaded.
#include <memory>

#include "check/pruefung.h"
#include "model/modell.h"
#include "plan/plan.h"

namespace uebersicht {

class Schuelerplan {
public:
    // Started for the date of M, in M's teacher-mode directory.
    explicit Schuelerplan(const model::Modell& M);
    Schuelerplan(const Schuelerplan&) = delete;
    Schuelerplan& operator=(const Schuelerplan&) = delete;

    // Loads the student file of the year-group entry.
    model::Ergebnis<> laden(const model::Modell::StufenEintragTyp& eintrag);

    // The check as "Laufbahn Prüfen" runs it. Only whether it passes and its messages are used
    // here, none of which has a number, so the decimal separator is the German one.
    check::Pruefung pruefen() const;

    model::Modell& modell() { return *modell_; }
    plan::Plan& plan() { return plan_; }

private:
    std::unique_ptr<model::Modell> modell_;
    plan::Plan plan_;
};

}  // namespace uebersicht
