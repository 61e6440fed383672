#pragma once
// The option boxes below the grid by what they choose, for every view that offers them: the
// window, the phone page. A box's items are the first entries of its table.
#include <array>
#include <cstdint>

#include "plan/plan.h"

namespace plan {

enum class Optionsbox : std::uint8_t { Schwerpunkt, EFKurse, EFAbwahl, Q1Kurse, KMInQ2, VKInQ22, AbwahlKM, AbwahlEt, AbwahlWa1 };
inline constexpr std::array<Optionsbox, 9> Optionsboxen = {
    Optionsbox::Schwerpunkt, Optionsbox::EFKurse, Optionsbox::EFAbwahl,  Optionsbox::Q1Kurse,  Optionsbox::KMInQ2,
    Optionsbox::VKInQ22,     Optionsbox::AbwahlKM, Optionsbox::AbwahlEt, Optionsbox::AbwahlWa1};

// Whether item index of the box stands for a value.
bool optionGibtEs(Optionsbox box, int index);
// Runs the command of the value item index stands for; an index that stands for none runs nothing.
void optionWaehlen(Plan& plan, Optionsbox box, int index);
// What the box shows of the plan.
const Optionsfeld& optionsfeld(const Ansicht& ansicht, Optionsbox box);

}  // namespace plan
