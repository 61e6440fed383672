#pragma once
// The calendar of a plan: the year level it is made for, the period of the school year the
// program runs in and the half-years. The names of levels and half-years are written only here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// The year level a plan is made for (Stufe).
enum class Stufe : std::uint8_t { EF, Q1, Q2 };

// The half of the level's school year the choice concerns (Halbjahr); shown as its number.
enum class Halbjahr : std::uint8_t { erstes = 1, zweites = 2 };

// The period of the school year, from the month (Zeitraum); shown as its number.
enum class Zeitraum : std::uint8_t {
    Faecherwahl = 1,     // February to July: the subjects of the coming level
    KlausurwahlHj1 = 2,  // August to October: the written courses of the first half-year
    KlausurwahlHj2 = 3,  // November to January: the written courses of the second half-year
};

// One of the six half-years of the course path, EF.1 .. Q2.2 (HalbjahrNr); shown as its number.
enum class Laufbahnhalbjahr : std::uint8_t { EF1 = 1, EF2, Q11, Q12, Q21, Q22 };

Zeitraum zeitraumImMonat(int monat);
constexpr bool istKlausurwahl(Zeitraum z) { return z != Zeitraum::Faecherwahl; }
// The half-year a period's choice is for: a subject choice is for the first of the coming level.
constexpr Halbjahr halbjahrIm(Zeitraum z) {
    return z == Zeitraum::KlausurwahlHj2 ? Halbjahr::zweites : Halbjahr::erstes;
}

constexpr Laufbahnhalbjahr laufbahnhalbjahr(Stufe s, Halbjahr h) { return Laufbahnhalbjahr(2 * int(s) + int(h)); }
constexpr bool istLaufbahnhalbjahr(int nr) { return nr >= 1 && nr <= 6; }
// The course list and the grade table number the half-years of the qualification phase 1..4.
constexpr Laufbahnhalbjahr qualiHalbjahr(int nr) { return Laufbahnhalbjahr(nr + 2); }

// "EF", "Q1", "Q2": also the name of the level directory and the level column of the class list.
const std::string& StufenName(Stufe s);
// "EF (10)", "Q1 (11)", "Q2 (12)".
std::string StufenNameMitJahrgang(Stufe s);
std::optional<Stufe> stufeAusName(std::string_view name);
// "EF.1" .. "Q2.2".
std::string HalbjahrName(Laufbahnhalbjahr h);

}  // namespace model
