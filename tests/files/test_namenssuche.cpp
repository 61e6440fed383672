#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "files/namensliste.h"
#include "files/namenssuche.h"

namespace {

// The search gives what reading the whole list from top to bottom gives: the last entry that
// begins with both parts, wherever the order by last name puts it.
TEST(Namenssuche, FindetDenLetztenPassendenEintragDerListe) {
    const std::vector<files::NamenslistenEintrag> liste = {
        {"EF", "Müllerova", "Annalena"},  // 0: sorted after the Müllers, yet earlier in the list
        {"EF", "Müller", "Anna"},         // 1
        {"EF", "Müller", "Annabell"},     // 2
        {"EF", "Müllen", "Anna"},         // 3: sorted before them, begins otherwise
        {"EF", "Abel", "Tom"},            // 4
        {"EF", "Müller", "Ben"},          // 5
        {"EF", "Özdemir", "Can"},         // 6
    };
    const files::Namenssuche suche(liste);
    struct Fall {
        const char* nachname;
        const char* vorname;
        std::optional<std::size_t> treffer;
    };
    const Fall faelle[] = {
        {"Müller", "Anna", 2},        // entries 0, 1 and 2 begin with both: the last wins
        {"Müllero", "Anna", 0},       // only the longer last name
        {"Müller", "Annab", 2},
        {"Müller", "B", 5},
        {"Müll", "Anna", 3},          // "Müllen" too, and it comes last
        {"Müller", "Tom", std::nullopt},
        {"Abel", "Tom", 4},
        {"Özdemir", "Can", 6},        // a last name beyond ASCII
        {"Zander", "Jan", std::nullopt},
        {"", "Anna", std::nullopt},   // an empty part never matches
        {"Müller", "", std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(suche.letzterTreffer(f.nachname, f.vorname), f.treffer) << f.nachname << "_" << f.vorname;
        std::optional<std::size_t> vonOben;
        for (std::size_t o = 0; o < liste.size(); ++o)
            if (files::NamePasst(liste[o], f.nachname, f.vorname)) vonOben = o;
        EXPECT_EQ(suche.letzterTreffer(f.nachname, f.vorname), vonOben) << f.nachname << "_" << f.vorname;
    }
    EXPECT_EQ(files::StufenEintragBilden("Müller_Ann.abi", suche).ListenNr, 3);
    EXPECT_EQ(files::StufenEintragBilden("Müller_Ann.abi", suche).Vorname, "Annabell");
    // A file named with an entry's whole names is that entry's.
    EXPECT_EQ(files::StufenEintragBilden("Müller_Anna.abi", suche).ListenNr, 2);
    EXPECT_EQ(files::StufenEintragBilden("Müllen_Anna.abi", suche).ListenNr, 4);
    EXPECT_FALSE(files::StufenEintragBilden("Zander_Jan.abi", suche).Erkannt);
}

}  // namespace
