/*
 * Decides between student and teacher mode by looking for a class list in the level directory,
 * then fills the model with the accepted rows of that list and an entry per student file.
 * Afterwards it can report the files whose last save was interrupted. The results live in the
 * model passed in: unterbrocheneSpeicherungen walks the StufenDateien that stufeLesen filled, so
 * the reading comes first. Both build their paths from root directory and level, which therefore
 * must not change in between.
 */
#include "plan/jahrgang.h"

#include <algorithm>
#include <string_view>

#include "files/dateizugriff.h"
#include "files/namensliste.h"
#include "files/pfad.h"

namespace plan {

using namespace files;
namespace fs = std::filesystem;

fs::path stufenverzeichnis(const model::Modell& M) {
    return pfadAusText(M.Stammverzeichnis) / pfadAusText(model::StufenName(M.Stufe));
}

namespace {

std::string inZeichen(const fs::path& pfad) { return "\"" + textAusPfad(pfad) + "\""; }

// No level directory, or none with a class list: a student's directory, no failure.
bool fehlt(const fs::path& liste) {
    // A denied permission gives another type than not_found, so stufeLesen goes on and reports it
    // instead of falling back silently.
    std::error_code ec;
    return fs::status(liste, ec).type() == fs::file_type::not_found;
}

}  // namespace

model::Ergebnis<> stufeLesen(model::Modell& M) {
    // Teacher mode stays off until the list is read, so every early return leaves student mode.
    M.Lehrermodus = 0;
    M.StufenModus = false;
    const fs::path verzeichnis = stufenverzeichnis(M), liste = NamenslistenPfad(verzeichnis, M.Stufe);
    auto datei = Lesedatei::oeffnen(liste);
    if (!datei && fehlt(liste)) return {};
    // The directory first: one that cannot be entered fails the class list too, and is what to name.
    auto namen = SchuelerDateienFinden(verzeichnis);
    if (!namen)
        return Fehler{"Das Stufenverzeichnis " + inZeichen(verzeichnis) + " konnte nicht gelesen werden (" +
                      namen.grund() + ")."};
    if (!datei)
        return Fehler{"Die Schülerliste " + inZeichen(liste) + " konnte nicht geöffnet werden (" + datei.grund() + ")."};
    auto inhalt = datei->alles();
    if (!inhalt) return Fehler{"Die Schülerliste " + inZeichen(liste) + " konnte nicht gelesen werden."};

    M.Lehrermodus = 1;
    M.Namensliste.clear();
    M.ListenZeilenZahl = 0;
    const std::string text = NamenslistenText(*inhalt);
    std::string_view rest = text;
    // The first line is a heading and is skipped. Without a further '\n' the line is the whole
    // rest, and std::min keeps the cut within the text.
    for (bool kopf = true; !rest.empty(); kopf = false) {
        std::string_view zeile = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), zeile.size() + 1));
        if (kopf) continue;
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        // Counts rows of levels that are not accepted too, so it can exceed the size of
        // Namensliste.
        ++M.ListenZeilenZahl;
        auto eintrag = NamenslistenZeileLesen(zeile);
        if (StufeAngenommen(eintrag.Stufe)) M.Namensliste.push_back(std::move(eintrag));
    }

    M.StufenDateien.clear();
    const Namenssuche suche(M.Namensliste);
    for (const auto& name : *namen) M.StufenDateien.push_back(StufenEintragBilden(name, suche));
    M.StufenModus = true;
    return {};
}

std::optional<std::string> unterbrocheneSpeicherungen(const model::Modell& M) {
    std::string liste;
    for (const auto& eintrag : M.StufenDateien) {
        const fs::path datei = stufenverzeichnis(M) / pfadAusText(eintrag.Dateiname);
        std::error_code ec;
        // A check that fails counts as no copy, as the error_code overload then returns false.
        if (!fs::exists(sicherungsPfad(datei), ec)) continue;
        liste += (liste.empty() ? "" : ", ") + inZeichen(datei.filename());
    }
    if (liste.empty()) return std::nullopt;
    return "Das letzte Speichern wurde unterbrochen bei " + liste +
           ": Neben jeder dieser Dateien liegt eine Sicherung ihres Inhalts von davor. Prüfen Sie beide Dateien und "
           "löschen Sie danach die Sicherung, erst dann kann die Datei wieder gespeichert werden.";
}

}  // namespace plan
