#pragma once
// What tests may reach of the main window beyond its public part: its controls, and changes of
// its plan made past the window and shown at once.
#include "planner/tform1.h"

namespace planner {

struct Pruefzugang {
    static Hauptfensterelemente& elemente(TForm1& f) { return f; }

    // Grid operations of the plan, shown at once.
    static void WahlSpalteSetzen(TForm1& f, RasterTyp r, model::Angebot angebot) {
        f.plan_.listeLaden(r, angebot);
        f.zeigen();
    }
    static void FachSetzen(TForm1& f, RasterTyp r, FachTyp fach) {
        f.plan_.fachSetzen(r, fach);
        f.zeigen();
    }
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
