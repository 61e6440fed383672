/*
 * Words the result of the rules as three display lines, naming the focus that was not chosen: a
 * science plan gets the language text.
 */
#include "plan/offenhaltung.h"

#include "regeln/offenhaltung.h"

namespace plan {

std::optional<std::array<std::string, 3>> offenhaltung(const model::Modell& M) {
    auto bis = regeln::offenGehalten(M);
    if (!bis) return std::nullopt;
    const bool sprachenOffen = !M.sprachFokus();
    // The value from regeln::offenGehalten is the index, so this order must match it.
    static const std::array<std::string, 4> bisText = {"bis Ende JgSt EF.1", "bis Ende JgSt EF", "bis in JgSt Q1",
                                                       "bis in JgSt Q2"};
    return std::array<std::string, 3>{sprachenOffen ? "Offenhaltung fremd-" : "Offenhaltung natur-",
                                      sprachenOffen ? "sprachl. Schwerpunkt" : "wiss. Schwerpunkt",
                                      bisText[static_cast<std::size_t>(*bis)]};
}

}  // namespace plan
