#include "qt/pdf.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "qt/zeichnen.h"

namespace qtui {

namespace {
constexpr int Aufloesung = 1200;
const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                         QPageLayout::Millimeter);
}  // namespace

vcl::DruckSeite pdfSeite() {
    QRect r = layout.paintRectPixels(Aufloesung);
    return {r.width(), r.height(), Aufloesung};
}

bool pdfSchreiben(const vcl::Canvas& seite, const QString& pfad) {
    QPdfWriter writer(pfad);
    writer.setResolution(Aufloesung);
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    zeichne(painter, seite);
    return painter.end();
}

}  // namespace qtui
