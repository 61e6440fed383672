#pragma once
#include <string>

#include "vcl/canvas.h"

namespace vcl {

// The program's own pictures, drawn into a box of BildGroesse × BildGroesse units; the toolkit
// stretches them into the place where they are shown. An unknown name gives an empty picture.
constexpr int BildGroesse = 100;
const Canvas& bild(const std::string& name);

}  // namespace vcl
