#include "model/kalender.h"

#include <array>

namespace model {

namespace {
struct StufenEintrag {
    std::string name;
    int jahrgang;  // the school year counted from the first class
};
// Inside a function, so that tables of other files built at start-up may already use it.
const std::array<StufenEintrag, 3>& stufen() {
    static const std::array<StufenEintrag, 3> tabelle = {{{"EF", 10}, {"Q1", 11}, {"Q2", 12}}};
    return tabelle;
}
const StufenEintrag& eintrag(Stufe s) { return stufen()[static_cast<std::size_t>(s)]; }
}  // namespace

Zeitraum zeitraumImMonat(int monat) {
    if (monat == 1) return Zeitraum::KlausurwahlHj2;
    if (monat <= 7) return Zeitraum::Faecherwahl;
    if (monat <= 10) return Zeitraum::KlausurwahlHj1;
    return Zeitraum::KlausurwahlHj2;
}

const std::string& StufenName(Stufe s) { return eintrag(s).name; }

std::string StufenNameMitJahrgang(Stufe s) {
    return eintrag(s).name + " (" + std::to_string(eintrag(s).jahrgang) + ")";
}

std::optional<Stufe> stufeAusName(std::string_view name) {
    for (std::size_t i = 0; i < stufen().size(); ++i)
        if (stufen()[i].name == name) return Stufe(i);
    return std::nullopt;
}

std::string HalbjahrName(Laufbahnhalbjahr h) {
    const int nr = static_cast<int>(h);
    return StufenName(Stufe((nr - 1) / 2)) + "." + std::to_string(2 - nr % 2);
}

}  // namespace model
