// Scanning choice slips: a barcode scanner types the 27 characters of the slip code into the
// scan panel; the plan is decoded, matched against the year group and saved.
#include "files/namensliste.h"
#include "files/pfad.h"
#include "files/scantabellen.h"
#include "files/windows1252.h"
#include "lehrer/schuelerdateien.h"
#include "model/utf8.h"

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
        DateiSpeichern(Stufenverzeichnis() / pfadAusText(DateinamenTeil(Speichername) + ".abi"));
    if (F.nachScanZurueck()) F.ScanPanelSchliessen();
}

std::optional<ScanErgebnis> Schuelerdateien::ScanLesen(const std::string& text) {
    // The scanner types one character at a time; only the 27th sets the rest going.
    if (model::utf8Dekodieren(text).size() != ZettelCodeLaenge) return std::nullopt;
    const std::string CodeText = nachWindows1252(text);
    for (int i = 1; i <= ZettelCodeLaenge; ++i) {
        auto zeichen = static_cast<std::uint8_t>(CodeText[i - 1]);
        Code[i] = ScanTastaturKorrektur(static_cast<std::uint8_t>(zeichen - 32));
        if (i >= 17) Code[i] = ScanNamenKorrektur(Code[i]);
    }
    ScanErgebnis ergebnis{.codefolge = Codefolge(Code)};
    const std::string empfangen = ausWindows1252(CodeText);
    if (Code[ZettelCodeLaenge] != FormatKennung) {
        ergebnis.meldung = "Fehlscan ! " + empfangen + ": " + std::to_string(Code[ZettelCodeLaenge]);
        return ergebnis;
    }
    ergebnis.gelesen = true;
    ergebnis.meldung = "Letzter Scan: " + empfangen;
    DecodiereScan();
    GescanntenSchuelerEinordnen();
    F.LaufbahnDarstellen();
    return ergebnis;
}

void Schuelerdateien::DecodiereScan() {
    // The slip carries no grades: what an earlier student left in memory must not be shown or
    // saved with this plan.
    M.Auswertung = model::AuswertungTyp{};
    M.KursKuerzel = {};
    M.KursSchriftlich = {};
    M.PruefungenAusreichend = 0;
    M.Zugelassen = 0;
    M.AbiturNote = 0;
    M.NoteBerechnet = 0;
    ZettelCodeLesen(Code, M);
    Speichername = files::Speichername(M);
}

void Schuelerdateien::GescanntenSchuelerEinordnen() {
    // The search goes on with the replaced names, so the last entry that begins with them wins.
    int listenNr = 0;
    for (std::size_t o = 0; o < M.Namensliste.size(); ++o)
        if (NamePasst(M.Namensliste[o], M.Nachname, M.Vorname)) {
            M.Vorname = M.Namensliste[o].Vorname;
            M.Nachname = M.Namensliste[o].Nachname;
            listenNr = int(o) + 1;
        }
    bool erkannt = listenNr > 0;
    M.DateiName = erkannt ? M.Vorname + " " + M.Nachname + " Abi " + M.AbiJahrgang : Speichername + ".abi";

    for (int j = 1; j <= M.StufenDateiZahl(); ++j) {
        const auto& eintrag = M.StufenDateien[j - 1];
        if (eintrag.Vorname == M.Vorname && eintrag.Nachname == M.Nachname) {
            M.AktSchueler = j;
            return;
        }
    }
    // The new entry names the file the scan is saved under.
    M.StufenDateien.push_back({M.Nachname, M.Vorname, DateinamenTeil(Speichername) + ".abi", listenNr, erkannt});
    M.AktSchueler = M.StufenDateiZahl();
}

}  // namespace lehrer
