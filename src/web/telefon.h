#pragma once
#include <emscripten/val.h>

#include "app/anwendung.h"

namespace web {

// The running program, or none before it started.
app::Anwendung* laufendeAnwendung();

// What the main window shows of the plan, grouped for the phone page's cards: each control with its
// number on the main window, its accessible name and what it shows, colours with their meaning.
emscripten::val telefonAnsicht(const app::Anwendung& anwendung);

}  // namespace web
