#pragma once
// What tests may reach of the main window beyond its public part: its controls, and the few
// operations tests drive directly.
#include "planner/tform1.h"

namespace planner {

struct Pruefzugang {
    static Hauptfensterelemente& elemente(TForm1& f) { return f; }

    static void WahlSpalteSetzen(TForm1& f, RasterTyp r, const model::TextfeldTyp& liste) {
        f.WahlSpalteSetzen(r, liste);
    }
    static void FachSetzen(TForm1& f, RasterTyp r, FachTyp fach, const std::string& text) {
        f.FachSetzen(r, fach, text);
    }
    static void PflichtklausurenHerleiten(TForm1& f) { f.PflichtklausurenHerleiten(); }
    static void ZeileSchriftlichHerleiten(TForm1& f, RasterTyp r, int abiIndex) {
        f.ZeileSchriftlichHerleiten(r, abiIndex);
    }
    static std::string ZahlText(const TForm1& f, double zahl) { return f.ZahlText(zahl); }
};

}  // namespace planner

// The controls of the main window, for tests.
inline planner::Hauptfensterelemente& steuer(planner::TForm1& f) { return planner::Pruefzugang::elemente(f); }
