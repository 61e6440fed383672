#include "plan/scan.h"

#include "files/namensliste.h"
#include "files/scantabellen.h"
#include "files/windows1252.h"
#include "files/zettelcode.h"
#include "model/utf8.h"

namespace plan {

using namespace files;

namespace {

// The slip carries no grades: what an earlier student left in memory must not be shown or saved
// with this plan.
void zettelLesen(model::Modell& M, const ZettelCode& code) {
    M.Auswertung = model::AuswertungTyp{};
    M.KursKuerzel = {};
    M.KursSchriftlich = {};
    M.PruefungenAusreichend = 0;
    M.Zugelassen = 0;
    M.AbiturNote = 0;
    M.NoteBerechnet = 0;
    ZettelCodeLesen(code, M);
}

// Class list and year-group table for the names just decoded. The search goes on with the
// replaced names, so the last entry that begins with them wins.
void einordnen(model::Modell& M, const std::string& speichername) {
    int listenNr = 0;
    for (std::size_t o = 0; o < M.Namensliste.size(); ++o)
        if (NamePasst(M.Namensliste[o], M.Nachname, M.Vorname)) {
            M.Vorname = M.Namensliste[o].Vorname;
            M.Nachname = M.Namensliste[o].Nachname;
            listenNr = int(o) + 1;
        }
    bool erkannt = listenNr > 0;
    M.DateiName = erkannt ? M.Vorname + " " + M.Nachname + " Abi " + M.AbiJahrgang : speichername + ".abi";

    for (int j = 1; j <= M.StufenDateiZahl(); ++j) {
        const auto& eintrag = M.StufenDateien[j - 1];
        if (eintrag.Vorname == M.Vorname && eintrag.Nachname == M.Nachname) {
            M.AktSchueler = j;
            return;
        }
    }
    // The new entry names the file the scan is saved under.
    M.StufenDateien.push_back({M.Nachname, M.Vorname, DateinamenTeil(speichername) + ".abi", listenNr, erkannt});
    M.AktSchueler = M.StufenDateiZahl();
}

}  // namespace

std::optional<ScanErgebnis> scanUebernehmen(Plan& plan, const std::string& text) {
    // The scanner types one character at a time; only the 27th sets the rest going.
    if (model::utf8Dekodieren(text).size() != ZettelCodeLaenge) return std::nullopt;
    const std::string codeText = nachWindows1252(text);
    ZettelCode code{};
    for (int i = 1; i <= ZettelCodeLaenge; ++i) {
        auto zeichen = static_cast<std::uint8_t>(codeText[i - 1]);
        code[i] = ScanTastaturKorrektur(static_cast<std::uint8_t>(zeichen - 32));
        if (i >= 17) code[i] = ScanNamenKorrektur(code[i]);
    }
    ScanErgebnis ergebnis{.codefolge = Codefolge(code)};
    const std::string empfangen = ausWindows1252(codeText);
    if (code[ZettelCodeLaenge] != FormatKennung) {
        ergebnis.meldung = "Fehlscan ! " + empfangen + ": " + std::to_string(code[ZettelCodeLaenge]);
        return ergebnis;
    }
    ergebnis.gelesen = true;
    ergebnis.meldung = "Letzter Scan: " + empfangen;
    model::Modell& M = plan.modell();
    zettelLesen(M, code);
    ergebnis.speichername = files::Speichername(M);
    einordnen(M, ergebnis.speichername);
    plan.uebernehmen();
    return ergebnis;
}

}  // namespace plan
