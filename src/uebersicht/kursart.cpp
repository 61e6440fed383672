/*
 * Sorts the model's course types into the four kinds the overview counts by, and turns a kind into
 * its short name and back, both ways from one table.
 */
#include "uebersicht/kursart.h"

namespace uebersicht {

Kursart kursart(model::FachArtTyp art) {
    switch (art) {
        case model::FachArtTyp::LKs: return Kursart::LK;
        case model::FachArtTyp::Zk: return Kursart::ZK;
        case model::FachArtTyp::Pjku: return Kursart::PK;
        // The third and fourth Abitur subjects are taken as Grundkurse.
        case model::FachArtTyp::Ab3:
        case model::FachArtTyp::Ab4:
        case model::FachArtTyp::Gk: break;
    }
    return Kursart::GK;
}

namespace {
// In the order of Kursart's enumerators, whose values are the indexes: ZK is 2 and finds "ZK".
const std::array<std::string, 4> namen = {"LK", "GK", "ZK", "PK"};
}  // namespace

const std::string& kursartName(Kursart art) { return namen[std::size_t(art)]; }

std::optional<Kursart> kursartAusName(std::string_view name) {
    for (Kursart art : Kursarten)
        if (kursartName(art) == name) return art;
    return std::nullopt;
}

}  // namespace uebersicht
