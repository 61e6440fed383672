#pragma once
// The overview's two tables as texts: their column heads and each row's cells, as the window
// shows them and the command line prints them, and the CSV both write.
#include <string>
#include <vector>

#include "uebersicht/ausfall.h"
#include "uebersicht/jahrgangsuebersicht.h"

namespace uebersicht {

// "Datei", "Name", "erkannt", "Ergebnis", "Meldungen", "LK A", "LK B", "3. Abifach", "4. Abifach".
const std::vector<std::string>& schuelerSpalten();
std::vector<std::string> schuelerZellen(const Schuelerzeile& zeile);

// "Kurs", "Art", "Q1.1", "Q1.2", "Q2.1", "Q2.2"; a half-year's cell is its number of students.
const std::vector<std::string>& kursSpalten();
std::vector<std::string> kursZellen(const Kurszeile& zeile);

// "Datei", "Name", "Vorschläge"; the proposals in one cell, "kein Vorschlag" when there is none.
const std::vector<std::string>& ausfallSpalten();
std::vector<std::string> ausfallZellen(const Betroffener& betroffener);

// One line of CSV: the fields separated by semicolons, a field with a semicolon, quote or line
// feed in quotes (its quotes doubled).
std::string csvZeile(const std::vector<std::string>& felder);
// What a spreadsheet opens: the byte order mark of UTF-8, then the head and the rows, each line
// ended by "\n".
std::string csvText(const std::vector<std::string>& kopf, const std::vector<std::vector<std::string>>& zeilen);
// The byte order mark the CSV begins with.
inline constexpr const char* Bom = "\xEF\xBB\xBF";

}  // namespace uebersicht
