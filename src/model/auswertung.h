#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace model {

// Course kind of a position of the course list; ordinals are stored in student files.
enum class FachArtTyp : std::uint8_t { LKs, Ab3, Ab4, Gk, Zk, Pjku };
// Counting kind of one half-year of one course; ordinals are stored in student files.
enum class ZaehlartTyp : std::uint8_t { LK, Abi, Pflicht, WahlFa, Freiw, Belegt, nichtbelegt };

constexpr int MaxKurse = 15;     // course positions 1..15
constexpr int NotenZeilen = 5;   // half-years 1..4 (Q1.1..Q2.2) and 5 = examination

// Arrays are indexed as the rules count: element 0 is unused, positions start at 1.
template <class T>
using ProKurs = std::array<T, MaxKurse + 1>;
template <class T>
using ProHalbjahrUndKurs = std::array<ProKurs<T>, NotenZeilen + 1>;

// The evaluation record of one student: the course list built from the grid and its grades.
struct AuswertungTyp {
    int KursAnzahl = 0;
    ProKurs<int> Fachgruppe{};
    ProKurs<std::string> KursName{};
    ProKurs<FachArtTyp> FachArt{};
    ProHalbjahrUndKurs<ZaehlartTyp> KursZaehlArt{};
    ProHalbjahrUndKurs<int> Noten{};

    AuswertungTyp() {
        for (auto& zeile : KursZaehlArt) zeile.fill(ZaehlartTyp::nichtbelegt);
        for (auto& zeile : Noten) zeile.fill(-1);
    }
};

}  // namespace model
