#pragma once
// Where the grid's rows stand in the course list of the qualification phase. The estimate keeps
// the grades by position, so a row that changes discards the grades at its place. The course list
// builds its positions in this order.
namespace model::kursplatz {

constexpr int ErsteSprache = 1;
constexpr int Zweites = 2;  // the first science with the science focus, the second language with the language focus
constexpr int Drittes = 3;  // the second science with the science focus, the first science with the language focus
constexpr int Sport = 6;
constexpr int Gesellschaft = 7;
constexpr int Ethik = 8;
constexpr int Kunst = 9;
constexpr int NachKunst = 10;  // the continued elective, or the project course without one
constexpr int Projektkurs = 11;  // the project course beside a continued elective
// What a change of the Q2 replacement of art discards. The replacing course itself stands after
// the additional courses, so its place varies; the handlers have always discarded this one.
constexpr int KunstErsatz = 12;

}  // namespace model::kursplatz
