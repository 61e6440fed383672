// Scanning choice slips: a barcode scanner types the 27 characters of the slip code into the
// scan panel; the plan is decoded, matched against the year group and saved.
#include "files/namensliste.h"
#include "files/pfad.h"
#include "files/scantabellen.h"
#include "lehrer/schuelerdateien.h"
#include "plan/jahrgang.h"

namespace lehrer {

using namespace files;
using planner::ScanAnzeige;

namespace {

const std::string ScanFreigabe = "\\\\schulserver\\Abitur\\AbiScan\\";

std::string gescannteSchueler(const model::Modell& M) {
    return "Bisher gescannte Schüler der Stufe: " + std::to_string(M.StufenDateiZahl());
}

}  // namespace

void Schuelerdateien::ScanButClick() {
    F.ScanErgebnisZeigen({
        .stand = ScanAnzeige::Stand::offen,
        .verzeichnis = "Scanverzeichnis: " + ScanFreigabe + model::StufenName(M.Stufe),
        .schuelerZahl = gescannteSchueler(M),
        .zettelZahl = "In dieser Sitzung gescannte Wahlzettel: " + std::to_string(ScanZahl),
        .speichername = "letzter Speichername:",
    });
}

void Schuelerdateien::ScanEditChange(const std::string& text) {
    const auto ergebnis = ScanLesen(text);
    if (!ergebnis) return;
    if (!ergebnis->gelesen) {
        F.ScanErgebnisZeigen(
            {.stand = ScanAnzeige::Stand::Fehlscan, .meldung = ergebnis->meldung, .codefolge = ergebnis->codefolge});
        return;
    }
    ++ScanZahl;
    F.ScanErgebnisZeigen({
        .stand = ScanAnzeige::Stand::gelesen,
        .schuelerZahl = gescannteSchueler(M),
        .zettelZahl = "Bisher gescannte Wahlzettel: " + std::to_string(ScanZahl),
        .speichername = "Speichername: " + Speichername,
        .meldung = ergebnis->meldung,
        .codefolge = ergebnis->codefolge,
    });
    if (F.nachScanSpeichern())
        DateiSpeichern(plan::stufenverzeichnis(M) / pfadAusText(DateinamenTeil(Speichername) + ".abi"));
    if (F.nachScanZurueck()) F.ScanPanelSchliessen();
}

std::optional<plan::ScanErgebnis> Schuelerdateien::ScanLesen(const std::string& text) {
    auto ergebnis = plan::scanUebernehmen(Pl, text);
    if (ergebnis && ergebnis->gelesen) {
        Speichername = ergebnis->speichername;
        F.zeigen();
    }
    return ergebnis;
}

}  // namespace lehrer
