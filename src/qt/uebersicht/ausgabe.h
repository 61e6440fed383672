#pragma once
// The year group's tables leave the program as a spreadsheet file or on paper.
#include <QString>
#include <filesystem>
#include <string>

#include "model/ergebnis.h"

class QAbstractItemModel;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace qtui {

// Writes the bytes of a spreadsheet file: the old file stays as it was until the new one is complete.
model::Ergebnis<> csvSpeichern(const std::filesystem::path& pfad, const std::string& text);

// What every printed page of a table names.
struct Druckkopf {
    QString titel;  // the window's and the table's name, with the level
    QString datum;  // the day it is printed, day. month. year
};

// Draws the rows of a table in the order shown, as many pages of the device as they need, each with
// the title and the date at the top and "Seite n von m" at the bottom; long texts wrap in their column.
model::Ergebnis<> tabelleZeichnen(QPainter& painter, QPagedPaintDevice& geraet, const QAbstractItemModel& tabelle,
                                  const Druckkopf& kopf);
// The same as a PDF file on pages of this layout.
model::Ergebnis<> tabelleAlsPdf(const std::filesystem::path& pfad, const QAbstractItemModel& tabelle,
                                const Druckkopf& kopf, const QPageLayout& layout, int aufloesung);
// Asks for a printer or a PDF file, on A4 unless the user chooses otherwise, and prints the table
// there; what fails is said in a message over the window.
void tabelleDrucken(QWidget* eltern, const QAbstractItemModel& tabelle, const Druckkopf& kopf);

}  // namespace qtui
