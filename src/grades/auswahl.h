#pragma once
#include <array>
#include <string>

#include "model/auswertung.h"

// Selection of the half-year courses that count for the Abitur (Block 1): classify every
// half-year, try every way of meeting the obligations and every admissible number of counted
// Grundkurse, score each candidate and keep the best.
namespace grades {

// One half-year of one course as a sort entry.
struct SortierfeldTyp {
    int Note = 0;
    int Stelle = 0;  // half-year 1..4
    int FachNr = 0;  // course position
    model::ZaehlartTyp ZaehlArt = model::ZaehlartTyp::WahlFa;
};

// The four half-years of course Pos1, worst first: entries 2 and 3 are the two best, entry 1 the
// third best, entry 0 the worst. Equal grades end in the order of the exchange sort.
std::array<SortierfeldTyp, 4> Sortiere(const model::AuswertungTyp& R, int Pos1);

// The best candidate scored so far for one student.
struct BestStandTyp {
    int Anzahl = 0;  // candidates scored
    model::AuswertungTyp Best;
};

// Examination regulation: its name and the range of counted Grundkurse.
struct PruefungsordnungTyp {
    const char* Name;
    int GKMin;
    int GKMax;  // further capped by the half-years available, except for the fixed count
    bool festeZahl;
};
const PruefungsordnungTyp& Pruefungsordnung(int Nummer);
// The number of counted deficits allowed with z counted Grundkurse.
int ErlaubteDefizite(int Pruefungsordnung, int z);
// Leistungskurs deficits allowed under every regulation.
constexpr int ErlaubteLKDefizite = 3;

// Classifies and searches for one student; afterwards R holds the kept candidate (or, when no
// Grundkurs count can be realised, the classification with all figures at zero and
// KandidatenZahl = 0).
void AuswertungEinlesen(model::AuswertungTyp& R);

// Scores the counting kinds now in R for every Grundkurs count of the regulation
// (Wertungszahl = 0, keeping the best in Bester) or for exactly Wertungszahl counted Grundkurse.
// R ends as the last candidate scored.
void AuswertungBeenden(model::AuswertungTyp& R, int Wertungszahl, BestStandTyp& Bester);

void Fehlereinlesen(model::AuswertungTyp& R, const std::string& text1);
void BesonderheitenEinlesen(model::AuswertungTyp& R, const std::string& text1);

}  // namespace grades
