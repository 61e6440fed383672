/*
 * Sets up the command line's platform with the system's decimal separator and answers a print
 * request with the PDF page, ignoring the number of copies.
 */
#include "cli/cliplattform.h"

#include <QLocale>
#include <QString>

#include "qt/pdfseite.h"

namespace cli {

CliPlattform::CliPlattform(vcl::DatumZeit datum, std::string verzeichnis)
    : datum_(datum),
      verzeichnis_(std::move(verzeichnis)),
      dezimalTrenner_(QString(QLocale::system().decimalPoint()).toStdString()) {}

std::optional<vcl::DruckSeite> CliPlattform::druckDialog(int) { return qtui::pdfSeite(); }

}  // namespace cli
