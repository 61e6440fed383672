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
    // The Abitur role of a row's box: 0 none, 1 LK A, 2 LK B, 3 third, 4 fourth subject.
    int rolle(model::RasterTyp r) const;
    bool abifach(model::RasterTyp r) const { return rolle(r) >= 1 && rolle(r) <= 4; }
    bool lk(model::RasterTyp r) const { return rolle(r) == 1 || rolle(r) == 2; }
    bool geschrieben(model::RasterTyp r) const { return m.schriftlich(r) == 1; }

    bool naturFokus() const { return m.SchwerpunktWahl == 0; }
    bool sprachFokus() const { return m.SchwerpunktWahl == 1; }
    bool wahlfachInQ1() const { return m.PKEnt == 1 || m.PKEnt == 2; }
    bool projektkurs() const { return m.PKEnt == 0 || m.PKEnt == 2; }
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
