#pragma once
#include <QPainter>

#include "vcl/canvas.h"

namespace qtui {

// Replays recorded draw operations; one device unit of the canvas is one pixel of the painter.
void zeichne(QPainter& painter, const vcl::Canvas& canvas);

}  // namespace qtui
