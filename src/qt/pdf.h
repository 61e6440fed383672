#pragma once
#include <QPageLayout>
#include <filesystem>
#include <string>

#include "model/ergebnis.h"
#include "vcl/canvas.h"
#include "vcl/plattform.h"

namespace qtui {

// Writes one drawn page as a PDF file on the program's PDF page (pdfseite.h), or on a printer's
// page; an existing file is replaced only by a complete one. Says why the file could not be written.
model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad);
model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad,
                             const QPageLayout& layout, int aufloesung);
// The program's PDF page as Qt lays it out.
QPageLayout pdfLayout();

}  // namespace qtui
