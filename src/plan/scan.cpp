#include "plan/scan.h"

#include <algorithm>
#include <utility>

#include "files/namensliste.h"
#include "files/pfad.h"
#include "files/satz.h"
#include "files/scantabellen.h"
#include "files/windows1252.h"
#include "model/utf8.h"
#include "plan/datei.h"
#include "plan/jahrgang.h"

namespace plan {

using namespace files;
namespace fs = std::filesystem;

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

std::string dateiname(const std::string& speichername) { return DateinamenTeil(speichername) + ".abi"; }

// The names as a student file keeps them: cut to its capacity, in its code page.
ZettelNamen gespeicherteNamen(const SatzBytes& satz) {
    model::Modell darin;
    SatzUebernehmen(satz, darin);
    return {darin.Nachname, darin.Vorname};
}

bool gleich(const ZettelNamen& a, const ZettelNamen& b) { return a.Nachname == b.Nachname && a.Vorname == b.Vorname; }

// Whether the model's student may be saved under the name: the level directory has no file of
// that name, or one that holds this student's plan; with no file, no other student of the year
// group is to be saved under it. A file whose plan cannot be read is nobody's to replace.
bool frei(const model::Modell& M, const std::string& speichername) {
    const fs::path pfad = scanDatei(M, speichername);
    std::error_code ec;
    // A directory that cannot be looked into says nothing here; saving into it will say why not.
    if (auto art = fs::symlink_status(pfad, ec).type(); art != fs::file_type::not_found && art != fs::file_type::none) {
        auto satz = satzLesen(pfad);
        return satz && gleich(gespeicherteNamen(*satz), gespeicherteNamen(SatzBilden(M)));
    }
    const std::string name = dateiname(speichername);
    return std::none_of(M.StufenDateien.begin(), M.StufenDateien.end(), [&](const auto& eintrag) {
        return eintrag.Dateiname == name && !gleich({eintrag.Nachname, eintrag.Vorname}, {M.Nachname, M.Vorname});
    });
}

// The slip's own name when it is free; else the whole names of the class list, which tell apart
// students whose names begin alike, and which such a student's slip takes first, whoever is
// scanned first; else those with a number.
std::string eigenerSpeichername(const model::Modell& M, const ScanErgebnis& scan) {
    const std::string ganz = Speichername({M.Nachname, M.Vorname});
    if (scan.kandidaten.size() < 2 && frei(M, scan.speichername)) return scan.speichername;
    if (frei(M, ganz)) return ganz;
    for (int nummer = 2;; ++nummer)
        if (std::string name = ganz + "." + std::to_string(nummer); frei(M, name)) return name;
}

}  // namespace

std::optional<ScanErgebnis> scanLesen(const model::Modell& M, const std::string& text) {
    // The scanner types one character at a time; only the 27th sets the rest going.
    if (model::utf8Dekodieren(text).size() != ZettelCodeLaenge) return std::nullopt;
    const std::string codeText = nachWindows1252(text);
    ScanErgebnis scan{};
    for (int i = 1; i <= ZettelCodeLaenge; ++i) {
        auto zeichen = static_cast<std::uint8_t>(codeText[i - 1]);
        scan.code[i] = ScanTastaturKorrektur(static_cast<std::uint8_t>(zeichen - 32));
        if (i >= 17) scan.code[i] = ScanNamenKorrektur(scan.code[i]);
    }
    scan.codefolge = Codefolge(scan.code);
    const std::string empfangen = ausWindows1252(codeText);
    if (scan.code[ZettelCodeLaenge] != FormatKennung) {
        scan.meldung = "Fehlscan ! " + empfangen + ": " + std::to_string(scan.code[ZettelCodeLaenge]);
        return scan;
    }
    scan.gelesen = true;
    scan.meldung = "Letzter Scan: " + empfangen;
    scan.namen = ZettelNamenLesen(scan.code);
    scan.speichername = Speichername(scan.namen);
    for (std::size_t o = 0; o < M.Namensliste.size(); ++o)
        if (NamePasst(M.Namensliste[o], scan.namen.Nachname, scan.namen.Vorname)) scan.kandidaten.push_back(int(o) + 1);
    return scan;
}

std::optional<int> eindeutigerSchueler(const ScanErgebnis& scan) {
    if (scan.kandidaten.size() > 1) return std::nullopt;
    return scan.kandidaten.empty() ? 0 : scan.kandidaten.front();
}

std::string schuelerName(const files::ZettelNamen& namen) { return namen.Vorname + " " + namen.Nachname; }

std::string schuelerName(const model::Modell& M, int listenNr) {
    const auto& eintrag = M.Namensliste.at(std::size_t(listenNr - 1));
    return schuelerName({eintrag.Nachname, eintrag.Vorname});
}

void scanUebernehmen(Plan& plan, ScanErgebnis& scan, int listenNr) {
    model::Modell& M = plan.modell();
    zettelLesen(M, scan.code);
    const bool erkannt = listenNr >= 1 && listenNr <= M.ListenSchuelerZahl();
    if (erkannt) {
        M.Vorname = M.Namensliste[listenNr - 1].Vorname;
        M.Nachname = M.Namensliste[listenNr - 1].Nachname;
    } else {
        listenNr = 0;
    }
    scan.speichername = eigenerSpeichername(M, scan);
    M.DateiName = erkannt ? M.Vorname + " " + M.Nachname + " Abi " + M.AbiJahrgang : scan.speichername + ".abi";

    auto eintrag = std::find_if(M.StufenDateien.begin(), M.StufenDateien.end(),
                                [&](const auto& e) { return e.Vorname == M.Vorname && e.Nachname == M.Nachname; });
    if (eintrag != M.StufenDateien.end()) {
        M.AktSchueler = int(eintrag - M.StufenDateien.begin()) + 1;
    } else {
        // The new entry names the file the scan is saved under.
        M.StufenDateien.push_back({M.Nachname, M.Vorname, dateiname(scan.speichername), listenNr, erkannt});
        M.AktSchueler = M.StufenDateiZahl();
    }
    scan.uebernommen = true;
    plan.uebernehmen();
}

fs::path scanDatei(const model::Modell& M, const std::string& speichername) {
    return stufenverzeichnis(M) / pfadAusText(dateiname(speichername));
}

}  // namespace plan
