#include "qt/feld.h"

namespace qtui {

void feldZeichnen(QPainter& painter, const QStyleOption& option) {
    // The colours of the style's frames; filled, not stroked, which is the cheapest thing to paint.
    const bool fokus = option.state & QStyle::State_HasFocus;
    painter.fillRect(option.rect, fokus ? option.palette.color(QPalette::Highlight).darker(125)
                                        : option.palette.color(QPalette::Window).darker(140));
    painter.fillRect(option.rect.adjusted(1, 1, -1, -1), option.palette.base());
}

}  // namespace qtui
