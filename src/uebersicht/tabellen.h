#pragma once
// The year group's two tables as text: their columns and each row's fields, the same on the
// command line, in the teachers' window and in what both export.
#include <string>
#include <vector>

#include "uebersicht/jahrgangsuebersicht.h"

namespace uebersicht {

// The columns of the students' table, in their order.
enum class Schuelerspalte { Datei, Name, erkannt, Ergebnis, Meldungen, LKA, LKB, Abifach3, Abifach4 };

const std::vector<std::string>& schuelerSpalten();
std::vector<std::string> schuelerFelder(const Schuelerzeile& zeile);

// The courses' table: "Kurs", "Art", then one column per half-year, the number of its students.
constexpr int ErsteHalbjahrSpalte = 2;
const std::vector<std::string>& kursSpalten();
std::vector<std::string> kursFelder(const Kurszeile& zeile);

// One line for a spreadsheet: fields separated by ";", a field holding ";", a quote or a line
// break in quotes.
std::string csvZeile(const std::vector<std::string>& felder);
// A whole table for a spreadsheet: UTF-8 with a byte-order mark, the header, then one line per
// row, each ending in a line feed.
std::string csvText(const std::vector<std::string>& kopf, const std::vector<std::vector<std::string>>& zeilen);

}  // namespace uebersicht
