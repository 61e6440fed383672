#pragma once
#include <QPainter>
#include <QStyleOption>

namespace qtui {

// The flat field of a read-only cell or a choice box: the base colour in a one-pixel frame, the
// frame in the highlight's colour while the field has the keyboard focus. Unlike the style's own
// frames it is neither rounded nor smoothed, which would cost more to paint than the window's
// whole grid of cells.
void feldZeichnen(QPainter& painter, const QStyleOption& option);

}  // namespace qtui
