#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/modell.h"

// What the name panel checks before the slip is printed: the languages of lower secondary school
// against the languages chosen, the names and the alternative project course.
namespace check {

// The languages of lower secondary school as the name panel asks for them, read from and kept in
// M.Sek1Fremdsprachen.
struct Sek1Sprachen {
    bool zweiteFS = false;  // a second foreign language from class 6 on
    bool I8 = false;        // Italian from class 8
};
Sek1Sprachen sek1Sprachen(const model::Modell& M);
void sek1SprachenSetzen(model::Modell& M, Sek1Sprachen sprachen);

// The explanation that blocks printing because the languages of lower secondary school do not
// fit the languages chosen.
enum class Sprachhinweis { keiner, keineZweiteFS, keinI8, I0falschGewaehlt, I8falschGewaehlt };

Sprachhinweis sprachhinweis(const model::Modell& M);
// The explanation's text, one entry per line as the panel shows it.
const std::vector<std::string>& hinweisZeilen(Sprachhinweis hinweis);

// The alternative project course is asked for while the project course can still be changed.
bool alternativPKInGebrauch(const model::Modell& M);
// Takes the alternative project course a box shows by its text: the course taken, or nothing when
// the text names none (the alternative chosen before stays).
std::optional<model::FachTyp> alternativPKWaehlen(model::Modell& M, const std::string& text);

// The first failed check of the entered names and the alternative project course, or nothing
// when printing may go ahead.
std::optional<std::string> namensfehler(const model::Modell& M, const std::string& vorname,
                                        const std::string& nachname);

// Keeps the entered names, cut to the length a slip holds.
void namenUebernehmen(model::Modell& M, const std::string& vorname, const std::string& nachname);
// Keeps the names and, unless an estimate was computed (then the slip shows the list that was
// evaluated), builds the course list the slip prints.
void zettelVorbereiten(model::Modell& M, const std::string& vorname, const std::string& nachname);

}  // namespace check
