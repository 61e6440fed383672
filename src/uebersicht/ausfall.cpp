#include "uebersicht/ausfall.h"

#include "uebersicht/schuelerplan.h"

namespace uebersicht {

std::vector<Betroffener> ausfallBedenken(const model::Modell&, const Kurszeile& kurs) {
    std::vector<Betroffener> betroffene;
    for (const Schueler& s : kurs.teilnehmer) betroffene.push_back({s, {}});
    return betroffene;
}

model::Ergebnis<> vorschlagSpeichern(const Vorschlag& vorschlag, const std::filesystem::path& pfad) {
    model::Modell M = vorschlag.plan;
    plan::Plan p(M, [] { return std::string(","); });
    return p.dateiSpeichern(pfad);
}

}  // namespace uebersicht
