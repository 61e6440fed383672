#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/zettelcode.h"
#include "plan/plan.h"

namespace plan {

// One scanned slip: what was read off it, and the name it is filed under once taken over.
struct ScanErgebnis {
    bool gelesen = false;        // false: a misread slip, which changes nothing
    std::string meldung{};       // "Letzter Scan: …" or "Fehlscan ! …"
    std::string codefolge{};     // the values read, after correction
    files::ZettelCode code{};    // the values read
    files::ZettelNamen namen{};  // the names as far as the slip carries them: their first five letters
    // The class-list entries (ListenNr) whose names begin with the slip's. The slip tells no
    // more: of several, none may be taken for the student unasked.
    std::vector<int> kandidaten{};
    // Nachname + "_" + Vorname as the slip carries them; once taken over, the name it is filed
    // under, which is another when a file of that name belongs to another student.
    std::string speichername{};
    bool uebernommen = false;  // the slip became the plan and joined the year group
};

// Reads what a barcode scanner typed: nothing until the characters make a whole slip. Changes
// nothing; the class list of the model gives the candidates.
std::optional<ScanErgebnis> scanLesen(const model::Modell& M, const std::string& text);

// The class-list entry of a slip whose names fit one entry (its ListenNr) or none (0); nothing
// when they fit several, and someone must choose.
std::optional<int> eindeutigerSchueler(const ScanErgebnis& scan);
// "Vorname Nachname" of a class-list entry, and of what a slip carries.
std::string schuelerName(const model::Modell& M, int listenNr);
std::string schuelerName(const files::ZettelNamen& namen);

// Takes a slip read well over as the plan of the class-list entry given (one of its candidates,
// or 0 when it has none): the list's names replace the slip's, the student joins the year group,
// and the slip gets a file name no other student's file has. A slip of several candidates is
// filed under the list's whole names.
void scanUebernehmen(Plan& plan, ScanErgebnis& scan, int listenNr);

// The file of the level directory a slip is saved under.
std::filesystem::path scanDatei(const model::Modell& M, const std::string& speichername);

}  // namespace plan
