#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/modell.h"

namespace files {

// The student record SchuelerSatzTyp: a student file is a plain sequence of these records.
constexpr std::size_t SatzGroesse = 920;
using SatzBytes = std::array<std::uint8_t, SatzGroesse>;

// The record of the current plan; texts are cut to their capacity, unused bytes are zero.
SatzBytes SatzBilden(const model::Modell& M);
// What is wrong with a record (a subject, option, grade or text length out of range), or nothing.
std::optional<std::string> SatzFehler(const SatzBytes& satz);
// Copies a record that SatzFehler accepts into the model.
void SatzUebernehmen(const SatzBytes& satz, model::Modell& M);

}  // namespace files
