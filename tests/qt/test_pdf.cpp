#include <gtest/gtest.h>

#include <QRect>

#include "qt/pdf.h"
#include "qt/pdfseite.h"

namespace {

// The command-line tool lays out a slip on the page without Qt's drawing; the PDF is drawn on
// Qt's layout of the same page. Both must be one page to the pixel.
TEST(PdfSeite, IstDieSeiteDieQtZeichnet) {
    constexpr vcl::DruckSeite seite = qtui::pdfSeite();
    const QRect bereich = qtui::pdfLayout().paintRectPixels(qtui::PdfAufloesung);
    EXPECT_EQ(seite.breite, bereich.width());
    EXPECT_EQ(seite.hoehe, bereich.height());
    EXPECT_EQ(seite.dpi, qtui::PdfAufloesung);
    EXPECT_EQ(qtui::pdfLayout().fullRectPoints().size(), QSize(qtui::A4BreitePunkte, qtui::A4HoehePunkte));
}

}  // namespace
