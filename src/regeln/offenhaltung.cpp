/*
 * Finds how long an elective keeps the other focus open, testing from the longest span to the
 * shortest, so the first match is the answer.
 */
#include "regeln/offenhaltung.h"

namespace regeln {

using model::EFKurse;
using model::RasterTyp;

std::optional<OffenBis> offenGehalten(const model::Modell& M) {
    const bool sprachenOffen = !M.sprachFokus();
    auto haeltOffen = [&](RasterTyp r) {
        model::FachTyp f = M.fach(r);
        return sprachenOffen ? model::istModerneFremdsprache(f) : model::istNaturwissenschaft(f);
    };
    const bool wa1 = haeltOffen(RasterTyp::Wa1), wa2 = haeltOffen(RasterTyp::Wa2), vk1 = haeltOffen(RasterTyp::VK1);
    if (wa1 && M.wahlfachInQ1())
        return M.AbwahlWa1 == model::Abwahl::keine || M.AbwahlWa1 == model::Abwahl::nachQ21 ? OffenBis::Q2
                                                                                            : OffenBis::Q1;
    // The < relies on the order of EFKurse's values.
    if (wa1 || (wa2 && (M.VK10Ent < EFKurse::einVK || (M.VK10Ent == EFKurse::einVK && !M.AbwEF))) ||
        (vk1 && M.VK10Ent == EFKurse::keinVKDreiWahlfaecher && !M.AbwEF))
        return OffenBis::EF;
    // Reached when the tests above fail: with einVK and AbwEF set, a matching Wa2 holds only until
    // EF1.
    if ((wa2 && M.VK10Ent != EFKurse::zweiVKs) || (vk1 && M.VK10Ent == EFKurse::keinVKDreiWahlfaecher))
        return OffenBis::EF1;
    return std::nullopt;
}

}  // namespace regeln
