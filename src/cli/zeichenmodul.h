#pragma once
#include <QCoreApplication>
#include <filesystem>
#include <memory>

#include "model/ergebnis.h"
#include "vcl/canvas.h"

namespace cli {

// What only the slip's PDF needs: a GUI application, the fonts and Qt's drawing. It lives in a
// module of its own beside the tool, so that every other command starts without loading any of it.
struct Zeichenmodul {
    // A GUI application with the program's fonts loaded.
    std::unique_ptr<QCoreApplication> (*anwendung)(int& argc, char** argv);
    model::Ergebnis<> (*pdfSchreiben)(const vcl::Canvas& seite, const std::filesystem::path& pfad);
};

// The module, loaded from beside the tool when first asked for and kept loaded; or why it
// cannot be loaded.
model::Ergebnis<const Zeichenmodul*> zeichenmodul();

}  // namespace cli

// The module's one entry point.
extern "C" Q_DECL_EXPORT const cli::Zeichenmodul* kurslotseZeichenmodul();
