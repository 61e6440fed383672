// The student file: reading a plan from it and writing the plan into it.
#include "files/dateizugriff.h"
#include "files/pfad.h"
#include "files/satz.h"
#include "plan/datei.h"
#include "plan/plan.h"

namespace plan {

namespace fs = std::filesystem;
using model::Ergebnis;
using model::Fehler;

namespace {

std::string dieDatei(const fs::path& pfad) { return "Die Datei „" + files::textAusPfad(pfad) + "“"; }

}  // namespace

Ergebnis<> Plan::dateiSpeichern(const fs::path& pfad) const {
    const files::SatzBytes satz = files::SatzBilden(M);
    auto geschrieben = files::dateiErsetzen(pfad, {reinterpret_cast<const char*>(satz.data()), satz.size()});
    if (geschrieben) return {};
    // With a copy of the old bytes beside it the file may not be as it was; the reason tells of the copy.
    std::error_code ec;
    const bool unveraendert = !fs::exists(fs::symlink_status(files::sicherungsPfad(pfad), ec));
    return Fehler{dieDatei(pfad) + " konnte nicht gespeichert werden (" + geschrieben.grund() + ")." +
                  (unveraendert ? " Eine vorhandene Datei dieses Namens bleibt unverändert." : "")};
}

Ergebnis<files::SatzBytes> satzLesen(const fs::path& pfad) {
    auto ein = files::Lesedatei::oeffnen(pfad);
    if (!ein) return Fehler{dieDatei(pfad) + " konnte nicht geöffnet werden (" + ein.grund() + ")."};
    // Every whole record is checked before any is taken; the last one holds the plan, bytes
    // after it are ignored. A file without one whole record holds no plan at all.
    files::SatzBytes satz{}, letzter{};
    int gelesen = 0;
    for (;;) {
        auto n = ein->lesen(satz.data(), satz.size());
        if (!n) return Fehler{dieDatei(pfad) + " konnte nicht gelesen werden (" + n.grund() + ")."};
        if (*n < satz.size()) break;
        ++gelesen;
        if (auto fehler = files::SatzFehler(satz))
            return Fehler{dieDatei(pfad) + " ist beschädigt und wurde nicht geladen: Satz " + std::to_string(gelesen) +
                          ", " + *fehler + "."};
        letzter = satz;
    }
    if (gelesen == 0)
        return Fehler{dieDatei(pfad) + " ist beschädigt und wurde nicht geladen: Sie enthält keinen vollständigen Satz."};
    return letzter;
}

Ergebnis<> Plan::dateiLaden(const fs::path& pfad, const std::string& name) {
    auto satz = satzLesen(pfad);
    if (!satz) return Fehler{satz.grund()};
    files::SatzUebernehmen(*satz, M);
    M.ersatzZeitraumBerichtigen();
    M.DateiPfad = files::textAusPfad(pfad);
    M.DateiName = name;
    uebernehmen();
    return {};
}

}  // namespace plan
