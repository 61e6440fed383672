#pragma once
#include <span>

#include "model/modell.h"

namespace check {

// What the rules of the course-path check look at: the grid model and how often each Abitur
// role was chosen.
struct Lage {
    explicit Lage(const model::Modell& modell);

    const model::Modell& m;
    int lkA = 0, lkB = 0, ab3 = 0, ab4 = 0;

    model::FachTyp fach(model::RasterTyp r) const { return m.fach(r); }
    model::AbiRolle rolle(model::RasterTyp r) const { return m.rolle(r); }
    bool abifach(model::RasterTyp r) const { return model::istAbifach(rolle(r)); }
    bool lk(model::RasterTyp r) const { return model::istLK(rolle(r)); }
    bool geschrieben(model::RasterTyp r) const { return m.schriftlich(r) == 1; }
};

// One rule of the check: when it is broken, its message goes into the report.
struct Regel {
    bool (*verletzt)(const Lage&);
    const char* meldung;
};

// Completeness and consistency; always applied.
std::span<const Regel> Vollstaendigkeitsregeln();
// Abitur combination and hours; applied only when the completeness rules found nothing.
std::span<const Regel> Kombinationsregeln();
// Written courses of the level the choice is made for; applied after the combination rules.
std::span<const Regel> Schriftlichregeln();

// The Israel and Asia projects need English or history beside them in Q1.
bool referenzfachVorhanden(const model::Modell& m);

}  // namespace check
