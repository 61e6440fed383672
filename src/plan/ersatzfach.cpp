// Substitute subject for Sport: a student exempt from Sport for some half-years takes another
// subject there, or none at all.
#include "plan/plan.h"

namespace plan {

namespace {
const char* const Sport = "Sport";
}  // namespace

void Plan::ersatzfachSetzen(int start, int ende) {
    // Sport's courses change, so an estimate made before (and a slip printed from its course
    // list) no longer holds.
    M.NotenVerwerfen(0);
    M.ErsatzAktiv = 1;
    M.ErsatzStart = start;
    M.ErsatzEnde = std::max(start, ende);
    ersatzfachDarstellen();
    neuBerechnen();
}

void Plan::ersatzfachLoeschen() {
    M.NotenVerwerfen(0);  // as on confirming: Sport's courses change
    M.ErsatzAktiv = 0;
    ersatzfachDarstellen();
    neuBerechnen();
}

void Plan::ersatzfachDarstellen() {
    auto& voll = A.zeile(RasterTyp::Sp).zellen;
    auto& halb = A.sportZweiteHaelfte;
    for (int stufe = 0; stufe < 3; ++stufe) {
        voll[stufe].breite = Breite::voll;
        voll[stufe].text = Sport;
        halb[stufe].sichtbar = false;
    }
    if (M.ErsatzAktiv != 1) return;
    FachTyp fach = M.fach(RasterTyp::Sp);
    const std::string& ersatz = model::Basisname(fach);
    // A level whose two half-years differ shows the first in the narrowed full cell, the second
    // in the half cell at its right end.
    auto teilen = [&](int stufe, const std::string& erstes, const std::string& zweites) {
        voll[stufe].breite = Breite::halb;
        voll[stufe].text = erstes;
        halb[stufe].sichtbar = true;
        halb[stufe].text = zweites;
    };
    for (int stufe = 0; stufe < 3; ++stufe) {
        int erstesHj = 2 * stufe + 1, zweitesHj = 2 * stufe + 2;
        if (M.ErsatzEnde == erstesHj) teilen(stufe, ersatz, Sport);
        if (M.ErsatzStart == zweitesHj) teilen(stufe, Sport, ersatz);
        if (M.ErsatzStart <= erstesHj && M.ErsatzEnde >= zweitesHj) voll[stufe].text = ersatz;
    }
    for (int stufe = 0; stufe < 3; ++stufe)
        for (Zelle* zelle : {&voll[stufe], &halb[stufe]})
            if (zelle->text.empty()) zelle->text = "fällt weg";
}

}  // namespace plan
