#pragma once
#include <QPageLayout>
#include <filesystem>
#include <string>

#include "model/ergebnis.h"
#include "vcl/canvas.h"
#include "vcl/plattform.h"

namespace qtui {

// An A4 page as a 1200 dpi printer offers it.
vcl::DruckSeite pdfSeite();

// Writes one drawn page as a PDF file on that page, or on a printer's page; an existing file is
// replaced only by a complete one. Says why the file could not be written.
model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad);
model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad,
                             const QPageLayout& layout, int aufloesung);

}  // namespace qtui
