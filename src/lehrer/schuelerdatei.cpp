// The student file: saving and loading, and the buttons "Öffnen" and "Speichern".
#include <algorithm>
#include <optional>

#include "lehrer/schuelerdateien.h"

#include "files/dateizugriff.h"
#include "files/pfad.h"
#include "files/satz.h"

namespace lehrer {

using namespace files;

namespace fs = std::filesystem;
using planner::TForm1;

Schuelerdateien::Schuelerdateien(TForm1& form1, model::Modell& modell, vcl::Plattform& plattform)
    : F(form1), M(modell), P(plattform) {
    F.aktionen = {
        .oeffnen = [this] { DateiLadenClick(); },
        .speichern = [this] { DateiSpeichernClick(); },
        .vorheriger = [this] { VorherigerSchuelerButClick(); },
        .naechster = [this] { NaechsterSchuelerButClick(); },
        .imStufenverzeichnisSuchen = [this] { ImStufenVerzeichnisSuchenButClick(); },
        .scanStarten = [this] { ScanButClick(); },
        .scanTextGeaendert = [this](const std::string& text) { ScanEditChange(text); },
        .startAktion = [this] { StartAktionAusfuehren(); },
    };
}

namespace {

std::string dieDatei(const fs::path& pfad) { return "Die Datei „" + textAusPfad(pfad) + "“"; }

}  // namespace

bool Schuelerdateien::DateiSpeichern(const fs::path& Dateiname) {
    const SatzBytes satz = SatzBilden(M);
    if (auto grund = dateiErsetzen(Dateiname, {reinterpret_cast<const char*>(satz.data()), satz.size()})) {
        P.fehler(dieDatei(Dateiname) + " konnte nicht gespeichert werden (" + *grund +
                 "). Eine vorhandene Datei dieses Namens bleibt unverändert.");
        return false;
    }
    return true;
}

bool Schuelerdateien::SchuelerLaden(const fs::path& Pfad, const std::string& Name) {
    auto geoeffnet = Lesedatei::oeffnen(Pfad);
    if (auto* grund = std::get_if<std::string>(&geoeffnet)) {
        P.fehler(dieDatei(Pfad) + " konnte nicht geöffnet werden (" + *grund + ").");
        return false;
    }
    auto& ein = std::get<Lesedatei>(geoeffnet);
    // Every whole record is checked before any is taken; the last one holds the plan, bytes
    // after it are ignored. A file without one whole record holds no plan at all.
    SatzBytes satz{}, letzter{};
    int gelesen = 0;
    for (;;) {
        auto n = ein.lesen(satz.data(), satz.size());
        if (!n) {
            P.fehler(dieDatei(Pfad) + " konnte nicht gelesen werden (" + ein.fehler() + ").");
            return false;
        }
        if (*n < satz.size()) break;
        ++gelesen;
        if (auto fehler = SatzFehler(satz)) {
            P.fehler(dieDatei(Pfad) + " ist beschädigt und wurde nicht geladen: Satz " + std::to_string(gelesen) +
                     ", " + *fehler + ".");
            return false;
        }
        letzter = satz;
    }
    if (gelesen == 0) {
        P.fehler(dieDatei(Pfad) + " ist beschädigt und wurde nicht geladen: Sie enthält keinen vollständigen Satz.");
        return false;
    }
    SatzUebernehmen(letzter, M);
    if (M.ErsatzStart < 1 || M.ErsatzStart > 6) M.ErsatzStart = 1;
    if (M.ErsatzEnde < 1 || M.ErsatzEnde > 6) M.ErsatzEnde = 6;
    M.DateiPfad = textAusPfad(Pfad);
    M.DateiName = Name;
    F.LaufbahnDarstellen();
    return true;
}

void Schuelerdateien::DateiLadenClick() {
    if (M.Lehrermodus == 1 && M.StufenDateiZahl() > 0 && M.StufenModus) {
        if (F.Form5) F.Form5->show();
        return;
    }
    OeffnenDialogLaden();
}

void Schuelerdateien::OeffnenDialogLaden() {
    auto gewaehlt = P.oeffnenDialog({});
    if (!gewaehlt) return;
    fs::path pfad = pfadAusText(*gewaehlt);
    SchuelerLaden(pfad, textAusPfad(pfad.filename()));
}

void Schuelerdateien::DateiSpeichernClick() {
    // The dialog adds the extension itself, so it sees the file a typed "berta" would replace.
    vcl::DateiDialog dialog;
    dialog.endung = "abi";
    if (M.StufenModus) {
        dialog.verzeichnis = textAusPfad(Stufenverzeichnis());
        dialog.dateiName = M.DateiName;
    }
    auto gewaehlt = P.speichernDialog(dialog);
    if (!gewaehlt) return;
    fs::path pfad = pfadAusText(*gewaehlt);
    // Only the file name decides; a dot in a directory name is no extension.
    if (textAusPfad(pfad.filename()).find('.') == std::string::npos) pfad += ".abi";
    DateiSpeichern(pfad);
}

}  // namespace lehrer
