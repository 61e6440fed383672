#pragma once
#include <array>
#include <optional>
#include <string>

#include "model/modell.h"

namespace plan {

// The hint beside the electives that an elective keeps the other focus open, and until when, in
// its three lines; none when no elective does.
std::optional<std::array<std::string, 3>> offenhaltung(const model::Modell& M);

}  // namespace plan
