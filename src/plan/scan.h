#pragma once
#include <optional>
#include <string>

#include "plan/plan.h"

namespace plan {

// The outcome of one scanned slip.
struct ScanErgebnis {
    bool gelesen = false;        // false: a misread slip, which changes nothing
    std::string meldung{};       // "Letzter Scan: …" or "Fehlscan ! …"
    std::string codefolge{};     // the values read, after correction
    std::string speichername{};  // Nachname + "_" + Vorname of a slip read
};

// Takes over what a barcode scanner typed: nothing until the characters make a whole slip; a
// good slip becomes the plan, matched against the class list and joining the year group, a
// misread one changes nothing.
std::optional<ScanErgebnis> scanUebernehmen(Plan& plan, const std::string& text);

}  // namespace plan
