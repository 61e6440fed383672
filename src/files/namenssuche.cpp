/*
 * Looks names up through an index of list positions sorted by surname, so that a binary search
 * finds where the candidates begin. Both lookups walk on from there while the surname still fits,
 * and return a zero-based position in the list, not in the index.
 */
#include "files/namenssuche.h"

#include <algorithm>
#include <numeric>

#include "files/namensliste.h"

namespace files {

Namenssuche::Namenssuche(const std::vector<model::Modell::NamenslistenEintrag>& liste)
    : liste_(liste), nachNachname_(liste.size()) {
    std::iota(nachNachname_.begin(), nachNachname_.end(), std::size_t{0});
    // Equal surnames end up in no particular order, so the lookups compare positions instead of
    // taking the first or last hit.
    std::sort(nachNachname_.begin(), nachNachname_.end(),
              [&](std::size_t a, std::size_t b) { return liste_[a].Nachname < liste_[b].Nachname; });
}

std::vector<std::size_t>::const_iterator Namenssuche::ersteAb(const std::string& nachname) const {
    return std::lower_bound(nachNachname_.begin(), nachNachname_.end(), nachname,
                            [&](std::size_t p, const std::string& n) { return liste_[p].Nachname < n; });
}

std::optional<std::size_t> Namenssuche::letzterTreffer(const std::string& nachname, const std::string& vorname) const {
    // An empty part never matches; without this, it would visit every entry.
    if (nachname.empty() || vorname.empty()) return std::nullopt;
    auto it = ersteAb(nachname);
    std::optional<std::size_t> treffer;
    // Surnames with a common beginning stand together, but not in list order: with Meyer at 5 and
    // Meyerhoff at 2, "Meyer" visits 5, then 2, and the maximum keeps 5.
    for (; it != nachNachname_.end() && liste_[*it].Nachname.starts_with(nachname); ++it)
        if (NamePasst(liste_[*it], nachname, vorname)) treffer = std::max(treffer.value_or(*it), *it);
    return treffer;
}

// Of identical names the earliest entry wins.
std::optional<std::size_t> Namenssuche::genauerTreffer(const std::string& nachname, const std::string& vorname) const {
    auto it = ersteAb(nachname);
    std::optional<std::size_t> treffer;
    for (; it != nachNachname_.end() && liste_[*it].Nachname == nachname; ++it)
        if (liste_[*it].Vorname == vorname) treffer = std::min(treffer.value_or(*it), *it);
    return treffer;
}

}  // namespace files
