// Scanning choice slips: a barcode scanner types the 27 characters of the slip code into the
// scan panel; the plan is decoded, matched against the year group and saved.
#include "lehrer/schuelerdateien.h"

namespace lehrer {

using planner::ScanAnzeige;

namespace {

const std::string ScanFreigabe = "\\\\schulserver\\Abitur\\AbiScan\\";

std::string gescannteSchueler(const model::Modell& M) {
    return "Bisher gescannte Schüler der Stufe: " + std::to_string(M.StufenDateiZahl());
}

}  // namespace

// A scan whose keys went elsewhere (the panel closed, a choice box focused) goes into the scan
// field all the same; while a dialog waits for an answer it cannot be taken, and the teacher is
// told to scan it again.
void Schuelerdateien::ScannerVerdrahten() {
    F.desktop().scanner = {
        .feld = [this]() -> const vcl::Edit* { return M.Lehrermodus == 1 ? &F.ScanFeld() : nullptr; },
        .umleiten = [this](const std::string& text) { ScanUmleiten(text); },
        .verworfen =
            [this] {
                P.fehler("Ein Wahlzettel wurde gescannt, während ein Dialog offen war, und nicht übernommen. "
                         "Bitte scannen Sie ihn noch einmal, wenn der Dialog geschlossen ist.");
            },
    };
}

void Schuelerdateien::ScanUmleiten(const std::string& text) {
    F.desktop().activate(F);
    ScanButClick();
    F.ScanEingeben(text);
}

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
    if (!ergebnis->uebernommen) {
        F.ScanErgebnisZeigen({.stand = ScanAnzeige::Stand::nichtUebernommen,
                              .meldung = "Nicht übernommen: " + plan::schuelerName(ergebnis->namen) +
                                         " – kein Schüler gewählt",
                              .codefolge = ergebnis->codefolge});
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
    if (F.nachScanSpeichern()) DateiSpeichern(plan::scanDatei(M, Speichername));
    if (F.nachScanZurueck()) F.ScanPanelSchliessen();
}

std::optional<plan::ScanErgebnis> Schuelerdateien::ScanLesen(const std::string& text) {
    auto ergebnis = plan::scanLesen(M, text);
    if (!ergebnis || !ergebnis->gelesen) return ergebnis;
    auto listenNr = plan::eindeutigerSchueler(*ergebnis);
    if (!listenNr) listenNr = SchuelerWaehlen(*ergebnis);
    if (!listenNr) return ergebnis;
    plan::scanUebernehmen(Pl, *ergebnis, *listenNr);
    Speichername = ergebnis->speichername;
    F.zeigen();
    stufeGeaendert();
    return ergebnis;
}

// The slip carries only the first letters of the names: of the students they fit, the teacher
// says whose it is.
std::optional<int> Schuelerdateien::SchuelerWaehlen(const plan::ScanErgebnis& scan) {
    std::vector<std::string> namen;
    for (int listenNr : scan.kandidaten) namen.push_back(plan::schuelerName(M, listenNr));
    auto wahl = P.auswahl("Wahlzettel zuordnen",
                          "Auf dem Wahlzettel stehen nur die ersten Buchstaben der Namen: „" +
                              plan::schuelerName(scan.namen) +
                              "“. Dazu passen mehrere Schüler der Namensliste. Zu wem gehört der Wahlzettel? "
                              "Ohne Auswahl wird er nicht übernommen.",
                          namen);
    if (!wahl || *wahl < 0 || *wahl >= int(namen.size())) return std::nullopt;
    return scan.kandidaten[std::size_t(*wahl)];
}

}  // namespace lehrer
