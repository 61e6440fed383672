#include "plan/offenhaltung.h"

#include <algorithm>

namespace plan {

using model::FachTyp;
using model::RasterTyp;

std::optional<std::array<std::string, 3>> offenhaltung(const model::Modell& M) {
    // Modern foreign languages (Latin is not one), or the sciences without computer science.
    bool sprachenOffen = !M.sprachFokus();
    auto haeltOffen = [&](RasterTyp r) {
        FachTyp f = M.fach(r);
        return sprachenOffen ? model::istModerneFremdsprache(f) : model::istNaturwissenschaft(f);
    };
    bool wa1 = haeltOffen(RasterTyp::Wa1), wa2 = haeltOffen(RasterTyp::Wa2), vk1 = haeltOffen(RasterTyp::VK1);
    using model::EFKurse;
    if (!(wa1 || (wa2 && M.VK10Ent != EFKurse::zweiVKs) || (vk1 && M.VK10Ent == EFKurse::keinVKDreiWahlfaecher)))
        return std::nullopt;

    std::array<std::string, 3> zeilen = {sprachenOffen ? "Offenhaltung fremd-" : "Offenhaltung natur-",
                                         sprachenOffen ? "sprachl. Schwerpunkt" : "wiss. Schwerpunkt",
                                         "bis Ende JgSt EF.1"};
    bool ganzeEF =
        wa1 || (wa2 && (M.VK10Ent < EFKurse::einVK || (M.VK10Ent == EFKurse::einVK && !M.AbwEF))) ||
        (vk1 && M.VK10Ent == EFKurse::keinVKDreiWahlfaecher && !M.AbwEF);
    if (ganzeEF) zeilen[2] = "bis Ende JgSt EF";
    if (wa1 && M.wahlfachInQ1())
        zeilen[2] = M.AbwahlWa1 == model::Abwahl::keine || M.AbwahlWa1 == model::Abwahl::nachQ21 ? "bis in JgSt Q2"
                                                                                                : "bis in JgSt Q1";
    return zeilen;
}

}  // namespace plan
