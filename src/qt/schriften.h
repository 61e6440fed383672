#pragma once
#include <QColor>
#include <QFont>

#include "vcl/farbe.h"

namespace qtui {

// Loads the Tahoma-compatible face when the system has it; falls back quietly otherwise.
void schriftenLaden();

QFont qFont(const vcl::Font& font);
QColor qColor(vcl::Color color);

}  // namespace qtui
