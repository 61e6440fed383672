#pragma once
// What a course that does not come about means for each of its students: the single changes of
// a plan that make it pass the check again without that course.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "model/ergebnis.h"
#include "model/modell.h"
#include "uebersicht/jahrgangsuebersicht.h"

namespace uebersicht {

// Another subject of the course's grid row, chosen there as a student chooses it.
struct Fachwechsel {
    std::string zeile;  // the row's label as the grid shows it
    std::string fach;   // the subject as the row's list shows it
};
// The row's LK role swapped with the Abitur role of another row.
struct Rollentausch {
    std::string zeile;      // the row's label as the grid shows it
    std::string tauschMit;  // the other row's label
};
using Aenderung = std::variant<Fachwechsel, Rollentausch>;

// The change in one line: "1. Naturwiss.: Physik", "1. Naturwiss.: Rolle als Abiturfach tauschen
// mit Mathematik".
std::string aenderungsText(const Aenderung& aenderung);

struct Vorschlag {
    Aenderung aenderung;
    // The plan after the change: it passes the check and lacks the course. It was loaded from the
    // student's file, which DateiPfad still names.
    model::Modell plan;
};

struct Betroffener {
    Schueler schueler;
    std::vector<Vorschlag> vorschlaege;  // rows in grid order, subjects in list order
};

// For every student of the course row (in the order of the year group) the proposals, each
// worked out on a plan of its own loaded from the student's file; M is not touched.
std::vector<Betroffener> ausfallBedenken(const model::Modell& M, const Kurszeile& kurs);

// Where the n-th proposal (from 1) for the student file datei is written in the directory: the
// file's name without ".abi", "__" and n, as a student file.
std::filesystem::path vorschlagsDatei(const std::filesystem::path& verzeichnis, const std::string& datei, int n);

// Writes a proposal as a student file, as the plan saves one: an existing file is replaced only
// once the new one is complete.
model::Ergebnis<> vorschlagSpeichern(const Vorschlag& vorschlag, const std::filesystem::path& pfad);

}  // namespace uebersicht
