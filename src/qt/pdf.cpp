/*
 * Renders pages into a PDF held in memory and hands the finished bytes to dateiErsetzen. The
 * overloads that take a canvas end in the one that takes a drawing callback, which sets up writer
 * and painter. An error while drawing is returned before the target path is touched.
 */
#include "qt/pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "files/dateizugriff.h"
#include "qt/pdfseite.h"
#include "qt/zeichnen.h"

namespace qtui {

model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad) {
    return pdfSchreiben(seite, pfad, pdfLayout(), PdfAufloesung);
}

QPageLayout pdfLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(PdfRandMm, PdfRandMm, PdfRandMm, PdfRandMm), QPageLayout::Millimeter);
}

model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad,
                             const QPageLayout& seitenLayout, int aufloesung) {
    return pdfSchreiben(pfad, seitenLayout, aufloesung, [&](QPdfWriter&, QPainter& painter) -> model::Ergebnis<> {
        zeichne(painter, seite);
        return {};
    });
}

model::Ergebnis<> pdfSchreiben(const std::filesystem::path& pfad, const QPageLayout& seitenLayout, int aufloesung,
                             const std::function<model::Ergebnis<>(QPdfWriter&, QPainter&)>& zeichnen) {
    // Drawn in memory first, so that the file on disk is only ever the old or the whole new one.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the writer, so on an early return it is destroyed first
        // and does not outlive its device.
        QPdfWriter writer(&puffer);
        writer.setResolution(aufloesung);
        writer.setPageLayout(seitenLayout);
        QPainter painter;
        if (!painter.begin(&writer)) return model::Fehler{"Die Seite konnte nicht gezeichnet werden"};
        if (auto gezeichnet = zeichnen(writer, painter); !gezeichnet) return gezeichnet;
        // Ending the painter completes the document; the buffer may be read only after this.
        if (!painter.end()) return model::Fehler{"Die Seite konnte nicht gezeichnet werden"};
    }
    const QByteArray& bytes = puffer.data();
    // The length is passed explicitly because PDF data can contain null bytes.
    return files::dateiErsetzen(pfad, {bytes.constData(), std::size_t(bytes.size())});
}

}  // namespace qtui
