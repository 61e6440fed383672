/*
 * Answers from Qt what the session asks of the machine: the system locale's decimal separator, and
 * a PDF page in place of a print dialog.
 */
#include "cli/cliplattform.h"

#include <QLocale>
#include <QString>

#include "qt/pdf.h"

namespace cli {

CliPlattform::CliPlattform(vcl::DatumZeit datum, std::string verzeichnis)
    : datum_(datum), verzeichnis_(std::move(verzeichnis)) {}

std::string CliPlattform::dezimalTrenner() const { return QString(QLocale::system().decimalPoint()).toStdString(); }

std::optional<vcl::DruckSeite> CliPlattform::druckDialog(int) { return qtui::pdfSeite(); }

}  // namespace cli
