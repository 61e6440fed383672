// The drawing module of the command-line tool: the slip's PDF with the program's fonts.
#include <QGuiApplication>

#include "cli/zeichenmodul.h"
#include "qt/pdf.h"
#include "qt/schriften.h"

namespace {

std::unique_ptr<QCoreApplication> anwendung(int& argc, char** argv) {
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qtui::schriftenLaden();
    return application;
}

model::Ergebnis<> pdfSchreiben(const vcl::Canvas& seite, const std::filesystem::path& pfad) {
    return qtui::pdfSchreiben(seite, pfad);
}

const cli::Zeichenmodul modul{anwendung, pdfSchreiben};

}  // namespace

extern "C" const cli::Zeichenmodul* kurslotseZeichenmodul() { return &modul; }
