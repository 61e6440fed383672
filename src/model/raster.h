#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/fach.h"

namespace model {

// The rows of the choice grid; the ordinals are stored in student files.
enum class RasterTyp : std::uint8_t { FS1, FS2, NW1, NW2, De, Ma, Sp, GW, Et, KM, Wa1, Wa2, VK1, PK, VK3 };
constexpr int RasterAnzahl = 15;
constexpr int SchriftlichAnzahl = 13;  // rows FS1 .. VK1 carry a written flag

constexpr int ord(RasterTyp r) { return int(r); }

// The symbolic row name ("FS1", …) and its caption in the grid.
const std::string& RasterKennung(RasterTyp r);
const std::string& RasterBeschriftung(RasterTyp r);

// What a row's choice box offers: its subjects in the order of its items. The substitute box for
// Sport ends with the item that names no subject (FachTyp::leer).
using Angebot = std::span<const FachTyp>;
namespace angebot {
inline constexpr FachTyp Fremdsprachen[] = {FachTyp::E5, FachTyp::F6, FachTyp::I8, FachTyp::I0};
inline constexpr FachTyp Naturwissenschaften[] = {FachTyp::Bi, FachTyp::Ch, FachTyp::Ph, FachTyp::Inf};
inline constexpr FachTyp Ersatzfaecher[] = {FachTyp::Bi, FachTyp::Ch, FachTyp::Ph, FachTyp::E5, FachTyp::F6,
                                            FachTyp::L6, FachTyp::I8, FachTyp::I0, FachTyp::Ge, FachTyp::Sw,
                                            FachTyp::Erd, FachTyp::Ku, FachTyp::Mu, FachTyp::leer};
inline constexpr FachTyp Gesellschaft[] = {FachTyp::Ge, FachTyp::Sw, FachTyp::Erd};
inline constexpr FachTyp Ethik[] = {FachTyp::kR, FachTyp::eR, FachTyp::Pl};
inline constexpr FachTyp Kunst[] = {FachTyp::Ku, FachTyp::Mu};
inline constexpr FachTyp Wahlfaecher[] = {FachTyp::Bi, FachTyp::Ch, FachTyp::Ph,  FachTyp::Inf, FachTyp::E5,
                                          FachTyp::F6, FachTyp::L6, FachTyp::I8,  FachTyp::I0,  FachTyp::Ge,
                                          FachTyp::Sw, FachTyp::Erd, FachTyp::Ku, FachTyp::Mu};
inline constexpr FachTyp Vertiefungskurse[] = {FachTyp::VKD, FachTyp::VKM, FachTyp::VKE};
inline constexpr FachTyp Projektkurse[] = {FachTyp::PKSE, FachTyp::PKSF, FachTyp::PKKG, FachTyp::PKLT, FachTyp::PKSO};
}  // namespace angebot

// The offer a row starts with (rows Wa2 and VK1 change it with the EF option); none for German
// and mathematics, which have no box.
Angebot ZeilenAngebot(RasterTyp r);
// The text of a subject's item in a choice box.
const std::string& EintragsText(FachTyp f);

// The texts of the Abitur roles 1..4 ("LK A", …); index 0 is the empty role.
extern const std::array<std::string, 5> AbiRolleText;

}  // namespace model
