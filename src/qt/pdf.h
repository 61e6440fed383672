#pragma once
#include <QString>

#include "vcl/canvas.h"
#include "vcl/plattform.h"

namespace qtui {

// An A4 page as a 1200 dpi printer offers it.
vcl::DruckSeite pdfSeite();

// Writes one drawn page into a PDF file; false when the file cannot be written.
bool pdfSchreiben(const vcl::Canvas& seite, const QString& pfad);

}  // namespace qtui
