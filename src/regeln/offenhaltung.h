#pragma once
#include <cstdint>
#include <optional>

#include "model/modell.h"

namespace regeln {

// How long the electives keep the other focus open: with a modern foreign language (Latin is not
// one) beside the sciences' focus, with a science beside the languages'.
enum class OffenBis : std::uint8_t { EF1, EF, Q1, Q2 };

// None when no elective keeps it open.
std::optional<OffenBis> offenGehalten(const model::Modell& M);

}  // namespace regeln
