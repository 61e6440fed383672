#pragma once
#include "vcl/plattform.h"

namespace qtui {

// The page of the PDF files the program writes: A4 upright with a quarter-inch margin, at the
// resolution of a fine printer. Written without Qt, so that the command-line tool lays out a slip
// on it without loading what draws one.
constexpr int PdfAufloesung = 1200;
constexpr double PdfRandMm = 6.35;
// A4 in whole points, as Qt's table of page sizes has it.
constexpr int A4BreitePunkte = 595, A4HoehePunkte = 842;

// The printable part of that page in pixels, as a printer offers it.
constexpr vcl::DruckSeite pdfSeite() {
    auto pixel = [](double zoll) { return int(zoll * PdfAufloesung + 0.5); };
    const int rand = pixel(PdfRandMm / 25.4);
    return {pixel(A4BreitePunkte / 72.0) - 2 * rand, pixel(A4HoehePunkte / 72.0) - 2 * rand, PdfAufloesung};
}

}  // namespace qtui
