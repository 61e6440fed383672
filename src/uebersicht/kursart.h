#pragma once
// The kinds of course a year group's course numbers are counted by.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/auswertung.h"

namespace uebersicht {

// Leistungskurs, Grundkurs (the third and fourth Abitur subjects included), Zusatzkurs, Projektkurs.
enum class Kursart : std::uint8_t { LK, GK, ZK, PK };

constexpr std::array<Kursart, 4> Kursarten = {Kursart::LK, Kursart::GK, Kursart::ZK, Kursart::PK};

// The kind of a course of the course list, from its FachArt.
Kursart kursart(model::FachArtTyp art);

// "LK", "GK", "ZK", "PK".
const std::string& kursartName(Kursart art);
// The kind of one of those names; none for any other text.
std::optional<Kursart> kursartAusName(std::string_view name);

}  // namespace uebersicht
