#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace model {

// The rows of the choice grid; the ordinals are stored in student files.
enum class RasterTyp : std::uint8_t { FS1, FS2, NW1, NW2, De, Ma, Sp, GW, Et, KM, Wa1, Wa2, VK1, PK, VK3 };
constexpr int RasterAnzahl = 15;
constexpr int SchriftlichAnzahl = 13;  // rows FS1 .. VK1 carry a written flag

constexpr int ord(RasterTyp r) { return int(r); }

// The symbolic row name ("FS1", …) and its caption in the grid.
const std::string& RasterKennung(RasterTyp r);
const std::string& RasterBeschriftung(RasterTyp r);

// A row's option list: 19 strings, unused ones empty.
using TextfeldTyp = std::array<std::string, 19>;

extern const TextfeldTyp ListeFS;
extern const TextfeldTyp ListeNW;
extern const TextfeldTyp ListeErsatzfach;
extern const TextfeldTyp ListeGW;
extern const TextfeldTyp ListeEt;
extern const TextfeldTyp ListeKM;
extern const TextfeldTyp ListeWahlfach;
extern const TextfeldTyp ListeWahlfach3;
extern const TextfeldTyp ListeVK10;
extern const TextfeldTyp ListeVK12;
extern const TextfeldTyp ListePK;

// The texts of the Abitur roles 1..4 ("LK A", …); index 0 is the empty role.
extern const std::array<std::string, 5> AbiRolleText;

}  // namespace model
