#pragma once
// The whole year group of teacher mode at a glance: every student file checked, and how many
// students take each course in each half-year of the qualification phase.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/modell.h"
#include "uebersicht/kursart.h"

namespace uebersicht {

// The half-years Q1.1 .. Q2.2, element 0 being Q1.1.
constexpr int Halbjahre = 4;

// A student of the level as the year group lists them.
struct Schueler {
    int eintrag = 0;    // index into M.StufenDateien
    std::string datei;  // file name without directory
    std::string name;   // "Vorname Nachname"; the file name when there is no last name
};

// One student file of the level.
struct Schuelerzeile {
    Schueler schueler;
    bool erkannt = false;  // found in the class list
    bool geladen = false;  // the file holds a plan
    bool moeglich = false; // the check passes
    // "möglich", the report's first message, or why the file does not load.
    std::string ergebnis;
    // The report's messages below its heading, one per broken rule: 0 when the choice is
    // possible, none when the file does not load.
    std::optional<int> meldungen;
    // LK A, LK B, third and fourth Abitur subject; "leer" where none is chosen, empty for a file
    // that does not load.
    std::array<std::string, 4> abiturfaecher;
};

// One course of the level: a subject of the course list in one kind.
struct Kurszeile {
    std::string kurs;  // the name the course list gives it
    Kursart art = Kursart::GK;
    // Per half-year the students who take it, each once, in the order of the year group.
    std::array<std::vector<Schueler>, Halbjahre> halbjahre;
    // The students who take it in any half-year, in the order of the year group.
    std::vector<Schueler> teilnehmer;

    int anzahl(int halbjahr) const { return int(halbjahre[halbjahr].size()); }
    // The subject and the kind, "Biologie LK".
    std::string bezeichnung() const { return kurs + " " + kursartName(art); }
};

struct Jahrgangsuebersicht {
    std::vector<Schuelerzeile> schueler;  // in the order of M.StufenDateien
    std::vector<Kurszeile> kurse;         // by name, then by kind in the order LK, GK, ZK, PK

    // The files whose plan does not pass the check or does not load.
    int nichtMoeglich() const;
};

// Opens and checks every student file of the year group M holds (teacher mode: its root
// directory, level and M.StufenDateien), each on a plan of its own started for M's date; M is
// not touched. A file that does not load is a row that says why and counts in no course.
Jahrgangsuebersicht jahrgangAuswerten(const model::Modell& M);

// Whether position p of the course list is taken in the half-year (0 = Q1.1).
bool belegt(const model::AuswertungTyp& A, int p, int halbjahr);
// Whether the course list holds the course as that kind in any half-year.
bool belegt(const model::AuswertungTyp& A, const std::string& kurs, Kursart art);

// The row of a course; none when no student of the level takes it as that kind.
const Kurszeile* kursSuchen(const Jahrgangsuebersicht& uebersicht, const std::string& kurs, Kursart art);

}  // namespace uebersicht
