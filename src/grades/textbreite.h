#pragma once
#include <string>

#include "vcl/farbe.h"

namespace grades {

// Width in pixels of a text in Tahoma (plain or bold) at the font's size on a 96-dpi screen,
// from the face's advance widths; what the grade table needs to place underlines and to write
// one piece of a line after another.
int TextBreite(const vcl::Font& font, const std::string& text);

}  // namespace grades
