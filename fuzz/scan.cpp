// Any 27 characters typed by a scanner: the scan ends as "Fehlscan", or the plan it saves opens
// again to the same plan.
#include <cstdint>

#include "arbeitsplatz.h"
#include "files/windows1252.h"
#include "files/zettelcode.h"
#include "testkit/dateien.h"
#include "testkit/programm.h"

namespace {

// Opens a student file in a fresh program and saves it again: the bytes a second save gives.
std::string wiederGespeichert(const std::filesystem::path& datei) {
    Programm p;
    p.anwendung->starten();
    sicherstellen(p.anwendung->Dateien->SchuelerLaden(datei, "x.abi"),
                  "a saved scan does not open: " + (p.plattform.fehlerMeldungen.empty() ? std::string()
                                                                                         : p.plattform.fehlerMeldungen.back()));
    const auto nochmal = arbeitsverzeichnis() / "nochmal.abi";
    sicherstellen(p.anwendung->Dateien->DateiSpeichern(nochmal), "the reopened scan cannot be saved");
    return dateiLesen(nochmal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < files::ZettelCodeLaenge) return -1;
    // The scanner types single-byte characters; the edit box holds them as text.
    const std::string text = files::ausWindows1252({reinterpret_cast<const char*>(daten), std::size_t(files::ZettelCodeLaenge)});

    Programm p;
    p.anwendung->starten();
    auto& dateien = *p.anwendung->Dateien;
    const auto ergebnis = dateien.ScanLesen(text);
    sicherstellen(ergebnis.has_value(), "27 typed characters are not taken as a slip");
    if (!ergebnis->gelesen) return 0;

    const auto datei = arbeitsverzeichnis() / "scan.abi";
    sicherstellen(dateien.DateiSpeichern(datei), "a scan cannot be saved");
    const std::string gespeichert = dateiLesen(datei);
    sicherstellen(wiederGespeichert(datei) == gespeichert, "a saved scan opens to another plan");
    return 0;
}
