#include "qt/anzeigefeld.h"

#include <algorithm>

#include <QPainter>
#include <QStyleOptionFrame>

#include "qt/feld.h"

namespace qtui {

namespace {

// The margins a line edit keeps around its text.
constexpr int RandWaagerecht = 2;
// Smaller than this a shrunk text would no longer be read.
constexpr int KleinstePixel = 6;

}  // namespace

void Anzeigefeld::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

QStyleOptionFrame Anzeigefeld::feld() const {
    QStyleOptionFrame feld;
    feld.initFrom(this);
    feld.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &feld, this);
    feld.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    return feld;
}

QRect Anzeigefeld::textRaum() const {
    const QStyleOptionFrame f = feld();
    return style()->subElementRect(QStyle::SE_LineEditContents, &f, this).adjusted(RandWaagerecht, 0, -RandWaagerecht, 0);
}

QFont Anzeigefeld::textSchrift() const {
    QFont schrift = font();
    const int breite = textRaum().width();
    for (int pixel = QFontInfo(schrift).pixelSize(); pixel > KleinstePixel && QFontMetrics(schrift).horizontalAdvance(text_) > breite;)
        schrift.setPixelSize(--pixel);
    return schrift;
}

void Anzeigefeld::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionFrame f = feld();
    feldZeichnen(painter, f);
    if (text_.isEmpty()) return;

    // As a line edit places a text that starts at its cursor: centred in height, from the left.
    const QRect inhalt = style()->subElementRect(QStyle::SE_LineEditContents, &f, this);
    painter.setFont(textSchrift());
    const QFontMetrics metrik = painter.fontMetrics();
    const int oben = inhalt.y() + (inhalt.height() - metrik.height() + 1) / 2;
    const int links = textRaum().x() + std::max(0, -metrik.minLeftBearing());
    painter.setClipRect(inhalt);
    painter.setPen(f.palette.color(QPalette::Text));
    painter.drawText(QPoint(links, oben + metrik.ascent()), text_);
}

}  // namespace qtui
