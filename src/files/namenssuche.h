#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/modell.h"

namespace files {

// The class list ordered by last name, so that a year group's files are matched without reading
// the whole list for each: the entries whose last name begins with a text lie side by side.
class Namenssuche {
public:
    // Keeps a reference: the list must outlive the search.
    explicit Namenssuche(const std::vector<model::Modell::NamenslistenEintrag>& liste);

    // The position in the list of the last entry that begins with both name parts.
    std::optional<std::size_t> letzterTreffer(const std::string& nachname, const std::string& vorname) const;
    // The position of the first entry with exactly these names.
    std::optional<std::size_t> genauerTreffer(const std::string& nachname, const std::string& vorname) const;
    const model::Modell::NamenslistenEintrag& operator[](std::size_t position) const { return liste_[position]; }

private:
    // The first of nachNachname_ whose last name is not below nachname.
    std::vector<std::size_t>::const_iterator ersteAb(const std::string& nachname) const;

    const std::vector<model::Modell::NamenslistenEintrag>& liste_;
    std::vector<std::size_t> nachNachname_;  // positions in the list, by last name
};

}  // namespace files
