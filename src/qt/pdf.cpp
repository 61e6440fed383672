#include "qt/pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "files/dateizugriff.h"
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

model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad) {
    return pdfSchreiben(seite, pfad, layout, Aufloesung);
}

model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad,
                             const QPageLayout& seitenLayout, int aufloesung) {
    // Drawn in memory first, so that the file on disk is only ever the old or the whole new one.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&puffer);
        writer.setResolution(aufloesung);
        writer.setPageLayout(seitenLayout);
        QPainter painter;
        if (!painter.begin(&writer)) return model::Fehler{"Die Seite konnte nicht gezeichnet werden"};
        zeichne(painter, seite);
        if (!painter.end()) return model::Fehler{"Die Seite konnte nicht gezeichnet werden"};
    }
    const QByteArray& bytes = puffer.data();
    return files::dateiErsetzen(pfad, {bytes.constData(), std::size_t(bytes.size())});
}

}  // namespace qtui
