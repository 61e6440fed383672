#pragma once
#include <QPageLayout>
#include <filesystem>
#include <functional>
#include <string>

#include "model/ergebnis.h"
#include "vcl/canvas.h"
#include "vcl/plattform.h"

class QPainter;
class QPdfWriter;

namespace qtui {

// Writes one drawn page as a PDF file on the program's PDF page (pdfseite.h), or on a printer's
// page; an existing file is replaced only by a complete one. Says why the file could not be written.
model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad);
model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad,
                             const QPageLayout& layout, int aufloesung);
// Writes a PDF of pages that zeichnen draws with a painter on the writer, starting each further
// page itself; an existing file is replaced only by a complete one.
model::Ergebnis<> pdfSchreiben(const std::filesystem::path& pfad, const QPageLayout& layout, int aufloesung,
                             const std::function<model::Ergebnis<>(QPdfWriter&, QPainter&)>& zeichnen);
// The program's PDF page as Qt lays it out.
QPageLayout pdfLayout();

}  // namespace qtui
