/*
 * Draws a recorded canvas with a QPainter by sending each operation, in recorded order, to the
 * matching overload of Abspielen. Later operations paint over earlier ones. A picture is itself a
 * canvas, so its operation calls zeichne again under a changed coordinate system.
 */
#include "qt/zeichnen.h"

#include <QFontMetrics>

#include "qt/schriften.h"
#include "vcl/bilder.h"

namespace qtui {

namespace {

QRect qRect(const vcl::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

QPen stift(vcl::Color color, int width) {
    QPen pen(qColor(color));
    pen.setWidth(width);
    return pen;
}

QBrush pinsel(vcl::Color color) { return color == vcl::transparent ? QBrush(Qt::NoBrush) : QBrush(qColor(color)); }

struct Abspielen {
    QPainter& p;

    void operator()(const vcl::TextOp& op) const {
        p.setFont(qFont(op.font));
        // Measured for the painter's device, because a printer's resolution gives other sizes than
        // the screen.
        QFontMetrics metrics(p.font(), p.device());
        QString text = QString::fromStdString(op.text);
        if (op.background != vcl::transparent)
            p.fillRect(QRect(op.x, op.y, metrics.horizontalAdvance(text), metrics.height()), qColor(op.background));
        p.setPen(qColor(op.font.color));
        // The text's cell starts at y; Qt draws from the baseline.
        p.drawText(QPoint(op.x, op.y + metrics.ascent()), text);
    }
    void operator()(const vcl::LineOp& op) const {
        p.setPen(stift(op.color, op.width));
        p.drawLine(op.x1, op.y1, op.x2, op.y2);
    }
    void operator()(const vcl::FillRectOp& op) const { p.fillRect(qRect(op.rect), qColor(op.color)); }
    void operator()(const vcl::RectangleOp& op) const {
        p.setPen(stift(op.pen, op.penWidth));
        p.setBrush(pinsel(op.brush));
        // Qt's one-pixel outline reaches one pixel beyond the rectangle's size: a width of 10
        // would cover 11 columns, so 9 is passed.
        p.drawRect(qRect(op.rect).adjusted(0, 0, -1, -1));
    }
    void operator()(const vcl::EllipseOp& op) const {
        p.setPen(stift(op.pen, op.penWidth));
        p.setBrush(pinsel(op.brush));
        p.drawEllipse(qRect(op.rect).adjusted(0, 0, -1, -1));
    }
    void operator()(const vcl::PictureOp& op) const {
        p.save();
        p.translate(op.rect.left, op.rect.top);
        // Scaled after the translation, so that the offset keeps its size; width and height scale
        // separately, so a non-square target stretches the picture.
        p.scale(double(op.rect.width) / vcl::BildGroesse, double(op.rect.height) / vcl::BildGroesse);
        zeichne(p, vcl::bild(op.picture));
        p.restore();
    }
};

}  // namespace

void zeichne(QPainter& painter, const vcl::Canvas& canvas) {
    // Gives the caller back its pen, brush and font, which the operations overwrite.
    painter.save();
    for (const auto& op : canvas.ops()) std::visit(Abspielen{painter}, op);
    painter.restore();
}

}  // namespace qtui
