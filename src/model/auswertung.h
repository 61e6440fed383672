#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/fach.h"

namespace model {

// Course kind of a position of the course list; ordinals are stored in student files.
enum class FachArtTyp : std::uint8_t { LKs, Ab3, Ab4, Gk, Zk, Pjku };
// Counting kind of one half-year of one course; ordinals are stored in student files.
enum class ZaehlartTyp : std::uint8_t { LK, Abi, Pflicht, WahlFa, Freiw, Belegt, nichtbelegt };

constexpr int MaxKurse = 15;     // course positions 1..15
constexpr int NotenZeilen = 5;   // half-years 1..4 (Q1.1..Q2.2) and 5 = examination
constexpr int MaxPunkte = 15;    // grades are points 0..15

// Arrays are indexed as the rules count: element 0 is unused, positions start at 1.
template <class T>
using ProKurs = std::array<T, MaxKurse + 1>;
template <class T>
using ProHalbjahrUndKurs = std::array<ProKurs<T>, NotenZeilen + 1>;

// Subject-group keys of the course list's positions; kept with each course and shown as the grade
// table's colours.
enum Fachgruppenschluessel : int {
    SchluesselSprache = 100,
    SchluesselDeutsch = 110,
    SchluesselNaturwiss = 200,
    SchluesselGesellschaft = 300,
    SchluesselKunst = 500,
    SchluesselSport = 600,
    SchluesselMathematik = 700,
    SchluesselReligion = 900,
    SchluesselProjekt = 1600,
};

// ---- evaluation: one group of subjects of the course list (positions in list order).
struct GruppeTyp {
    int Schluessel = 0;
    std::vector<int> Kurs;
};
// One dimension of alternative ways to meet an obligation: its number of variants and the
// group they concern.
struct VariantenDimensionTyp {
    int Anzahl = 0;
    int Gruppe = 0;
};

// The evaluation record of one student: the course list built from the grid and its grades.
struct AuswertungTyp {
    int KursAnzahl = 0;
    ProKurs<int> Fachgruppe{};
    ProKurs<std::string> KursName{};
    // The subject of each course, by which the rules find it; leer for the music-practical courses.
    // Not stored in student files: the course list sets it whenever it is built.
    ProKurs<FachTyp> KursFach{};
    ProKurs<FachArtTyp> FachArt{};
    ProHalbjahrUndKurs<ZaehlartTyp> KursZaehlArt{};
    ProHalbjahrUndKurs<int> Noten{};

    // ---- evaluation: selection of the counted courses; after a run, the kept candidate
    std::uint8_t Pruefungsordnung = 0;
    int GKMin = 0, GKMax = 0, Kombinationen = 0;
    ProKurs<int> BelegtZahl{};  // half-years taken when the evaluation starts
    // Per variant v (element 0 unused; the slots are shared by all dimensions, whose courses
    // differ): counting kinds [v][half-year][position] and focus flags [v][position].
    std::vector<ProHalbjahrUndKurs<ZaehlartTyp>> VarZaehlArt;
    std::vector<ProKurs<std::uint8_t>> VarFrei;
    std::array<GruppeTyp, 11> Gruppen{};  // 1..10
    ProKurs<std::uint8_t> Frei{};         // 0: the course belongs to the chosen focus
    ProKurs<double> Schnitt{};
    int GKZahl = 0, WahlZahl = 0, PflichtZahl = 0, NichtGewertetZahl = 0, FreiwZahl = 0;
    int ZeugnisKursZahl = 0, WertungsKursZahl = 0;
    int GKPunkte = 0, LKPunkte = 0, Block1Punkte = 0;
    int GKDefizite = 0, GKDefiziteZaehlend = 0, LKDefizite = 0, DefiziteZaehlend = 0, Nullpunkte = 0;
    long double Block1Schnitt = 0;
    bool Zugelassen = false;
    bool ZuVieleDefizite = false;
    std::vector<VariantenDimensionTyp> Varianten;  // VariantenZahl = size
    std::vector<int> VariantenIndex;               // per dimension, 1-based variant numbers
    std::vector<std::string> Fehler, Besonderheiten;  // at most 10 each, 150 characters
    int KandidatenZahl = 0;  // candidates scored in the last run; 0: no count could be realised

    AuswertungTyp() {
        for (auto& zeile : KursZaehlArt) zeile.fill(ZaehlartTyp::nichtbelegt);
        for (auto& zeile : Noten) zeile.fill(-1);
    }
};

}  // namespace model
