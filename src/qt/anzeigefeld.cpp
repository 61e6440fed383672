#include "qt/anzeigefeld.h"

#include <algorithm>

#include <QPainter>
#include <QStyleOptionFrame>

#include "qt/feld.h"

namespace qtui {

namespace {

// The margins a line edit keeps around its text.
constexpr int RandWaagerecht = 2;

}  // namespace

void Anzeigefeld::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void Anzeigefeld::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame feld;
    feld.initFrom(this);
    feld.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &feld, this);
    feld.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    feldZeichnen(painter, feld);
    if (text_.isEmpty()) return;

    // As a line edit places a text that starts at its cursor: centred in height, from the left.
    const QRect inhalt = style()->subElementRect(QStyle::SE_LineEditContents, &feld, this);
    const QFontMetrics metrik = fontMetrics();
    const int oben = inhalt.y() + (inhalt.height() - metrik.height() + 1) / 2;
    const int links = inhalt.x() + RandWaagerecht + std::max(0, -metrik.minLeftBearing());
    painter.setClipRect(inhalt);
    painter.setPen(feld.palette.color(QPalette::Text));
    painter.drawText(QPoint(links, oben + metrik.ascent()), text_);
}

}  // namespace qtui
