#pragma once
#include <QColor>
#include <QFont>

#include "vcl/farbe.h"

namespace qtui {

// Loads the Tahoma-compatible faces (regular and bold) when the system has it; falls back quietly otherwise.
void schriftenLaden();

QFont qFont(const vcl::Font& font);
QColor qColor(vcl::Color color);

}  // namespace qtui
