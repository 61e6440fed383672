#pragma once
#include <emscripten/val.h>

#include <vector>

#include "app/anwendung.h"
#include "vcl/canvas.h"
#include "web/webplattform.h"

namespace web {

// The state of the program as plain JavaScript objects for the page's binder: every window with
// every control, recorded drawings, downloads and printed pages.
emscripten::val fensterZustand(const app::Anwendung& anwendung);
emscripten::val zeichnung(const vcl::Canvas& canvas);
emscripten::val downloads(const std::vector<Download>& fertig);
emscripten::val seiten(const std::vector<vcl::Canvas>& gedruckt);

}  // namespace web
