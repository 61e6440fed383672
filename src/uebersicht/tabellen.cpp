/*
 * Turns the overview's rows into text cells and joins cells into CSV. Each table has a function
 * for its heads and one for a row's cells; only the position ties a cell to its head, so both must
 * change together. The head lists are built at the first call and then handed out by reference.
 */
#include "uebersicht/tabellen.h"

#include "model/kalender.h"

namespace uebersicht {

const std::vector<std::string>& schuelerSpalten() {
    static const std::vector<std::string> spalten = {"Datei", "Name",       "erkannt",    "Ergebnis",  "Meldungen",
                                                     "LK A",  "LK B",       "3. Abifach", "4. Abifach"};
    return spalten;
}

std::vector<std::string> schuelerZellen(const Schuelerzeile& s) {
    const auto& f = s.abiturfaecher;
    // No count of messages gives an empty cell, which stays distinct from a count of "0".
    return {s.schueler.datei, s.schueler.name, s.erkannt ? "ja" : "nein", s.ergebnis,
            s.meldungen ? std::to_string(*s.meldungen) : "", f[0], f[1], f[2], f[3]};
}

const std::vector<std::string>& kursSpalten() {
    static const std::vector<std::string> spalten = [] {
        std::vector<std::string> s = {"Kurs", "Art"};
        // Counts from 1, while kursZellen counts from 0: the column headed by qualiHalbjahr(1)
        // holds anzahl(0).
        for (int h = 1; h <= Halbjahre; ++h) s.push_back(model::HalbjahrName(model::qualiHalbjahr(h)));
        return s;
    }();
    return spalten;
}

std::vector<std::string> kursZellen(const Kurszeile& k) {
    std::vector<std::string> z = {k.kurs, kursartName(k.art)};
    for (int h = 0; h < Halbjahre; ++h) z.push_back(std::to_string(k.anzahl(h)));
    return z;
}

const std::vector<std::string>& ausfallSpalten() {
    static const std::vector<std::string> spalten = {"Datei", "Name", "Vorschläge"};
    return spalten;
}

std::vector<std::string> ausfallZellen(const Betroffener& b) {
    std::string vorschlaege;
    for (const auto& v : b.vorschlaege) vorschlaege += (vorschlaege.empty() ? "" : "; ") + aenderungsText(v.aenderung);
    return {b.schueler.datei, b.schueler.name, vorschlaege.empty() ? "kein Vorschlag" : vorschlaege};
}

namespace {

std::string csvFeld(const std::string& text) {
    if (text.find_first_of(";\"\n") == std::string::npos) return text;
    std::string ergebnis = "\"";
    // With the outer quotes, a"b becomes "a""b".
    for (char c : text) ergebnis += c == '"' ? std::string("\"\"") : std::string(1, c);
    return ergebnis + "\"";
}

}  // namespace

std::string csvZeile(const std::vector<std::string>& felder) {
    std::string z;
    // The separator depends on the index, not on the text so far, so an empty first field keeps
    // its column: "" and "b" give ;b.
    for (std::size_t i = 0; i < felder.size(); ++i) z += (i ? ";" : "") + csvFeld(felder[i]);
    return z;
}

std::string csvText(const std::vector<std::string>& kopf, const std::vector<std::vector<std::string>>& zeilen) {
    std::string text = Bom + csvZeile(kopf) + "\n";
    for (const auto& z : zeilen) text += csvZeile(z) + "\n";
    return text;
}

}  // namespace uebersicht
