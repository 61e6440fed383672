#pragma once
// What tests may reach of the main window beyond its public part: its controls and its plan.
#include "planner/tform1.h"
#include "regeln/schriftlichkeit.h"

namespace planner {

struct Pruefzugang {
    static Hauptfensterelemente& elemente(TForm1& f) { return f; }
    static plan::Plan& plan(TForm1& f) { return f.plan_; }

    // Grid operations of the plan, shown at once.
    static void WahlSpalteSetzen(TForm1& f, RasterTyp r, model::Angebot angebot) {
        f.plan_.listeLaden(r, angebot);
        f.zeigen();
    }
    static void FachSetzen(TForm1& f, RasterTyp r, FachTyp fach) {
        f.plan_.fachSetzen(r, fach);
        f.zeigen();
    }
    static void PflichtklausurenHerleiten(TForm1& f) { regeln::pflichtklausurenHerleiten(f.plan_.modell()); }
    static void ZeileSchriftlichHerleiten(TForm1& f, RasterTyp r) {
        regeln::zeileSchriftlichHerleiten(f.plan_.modell(), r);
    }
    static std::string ZahlText(TForm1& f, double zahl) { return f.plan_.zahlText(zahl); }
    // A plan put into the model by hand, taken over and shown as after loading it.
    static void LaufbahnDarstellen(TForm1& f) {
        f.plan_.uebernehmen();
        f.zeigen();
    }
    // The model changed by hand, recomputed and shown.
    static void NeuBerechnen(TForm1& f) {
        f.plan_.neuBerechnen();
        f.zeigen();
    }
};

}  // namespace planner

// The controls of the main window, for tests.
inline planner::Hauptfensterelemente& steuer(planner::TForm1& f) { return planner::Pruefzugang::elemente(f); }
