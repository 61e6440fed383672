#pragma once
// The layout of the main window.
#include "plan/ansicht.h"
#include "planner/hauptfensterelemente.h"
#include "vcl/form.h"

namespace planner {

// The design width of a half-year cell.
constexpr int zellenBreite(plan::Breite breite) {
    constexpr int breiten[] = {145, 81, 70};  // voll, kurz, halb
    return breiten[int(breite)];
}

// Creates the controls of the main window on it at their design places, fills the pointers to
// them and sets the order in which Tab visits them. Wires no handler.
void entwerfen(vcl::Form& fenster, Hauptfensterelemente& h);

}  // namespace planner
