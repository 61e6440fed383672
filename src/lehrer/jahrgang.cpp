// Teacher mode: the year group of the level directory, the start actions of the main window and
// stepping through the students.
#include <algorithm>

#include "lehrer/schuelerdateien.h"

#include "files/dateizugriff.h"
#include "files/namensliste.h"
#include "files/pfad.h"

namespace lehrer {

using namespace files;
using model::StartAktionTyp;

namespace fs = std::filesystem;

fs::path Schuelerdateien::Stufenverzeichnis() const {
    return pfadAusText(M.Stammverzeichnis) / pfadAusText(model::StufenName(M.Stufe));
}

void Schuelerdateien::StartAktionAusfuehren() {
    // An action is done once: coming back to the main window later must neither load a file
    // over the user's edits nor open the dialog again.
    const StartAktionTyp aktion = M.StartAktion;
    if (aktion != StartAktionTyp::nachBericht) M.StartAktion = StartAktionTyp::keine;
    switch (aktion) {
        case StartAktionTyp::StufeLaden:
            M.Stammverzeichnis = P.arbeitsVerzeichnis();
            GanzeStufeLaden();
            break;
        case StartAktionTyp::SchuelerLaden:
            SchuelerAusStufeLaden(M.AktSchueler);
            break;
        case StartAktionTyp::AnderesVerzeichnis:
            F.StufenverzeichnisAnbieten(model::StufenName(M.Stufe));
            OeffnenDialogLaden();
            break;
        case StartAktionTyp::keine:
        case StartAktionTyp::nachBericht:
            break;
    }
}

void Schuelerdateien::GanzeStufeLaden() {
    // A class list that cannot be read as a file (missing, a directory, a FIFO) means student mode,
    // whose activation hides the teacher's buttons.
    auto liste = Lesedatei::oeffnen(NamenslistenPfad(Stufenverzeichnis(), M.Stufe));
    std::optional<std::string> inhalt;
    if (auto* datei = std::get_if<Lesedatei>(&liste)) inhalt = datei->alles();
    if (!inhalt) {
        M.Lehrermodus = 0;
        M.StufenModus = false;
        return;
    }
    M.Lehrermodus = 1;
    M.Namensliste.clear();
    M.ListenZeilenZahl = 0;
    std::string_view rest = *inhalt;
    for (bool kopf = true; !rest.empty(); kopf = false) {
        std::string_view zeile = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), zeile.size() + 1));
        if (kopf) continue;
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        ++M.ListenZeilenZahl;
        auto eintrag = NamenslistenZeileLesen(zeile);
        if (StufeAngenommen(eintrag.Stufe)) M.Namensliste.push_back(std::move(eintrag));
    }

    M.StufenDateien.clear();
    for (const auto& name : SchuelerDateienFinden(Stufenverzeichnis()))
        M.StufenDateien.push_back(StufenEintragBilden(name, M.Namensliste));
    M.StufenModus = true;
}

void Schuelerdateien::SchuelerAusStufeLaden(int Eintrag) {
    if (Eintrag < 1 || Eintrag > M.StufenDateiZahl()) return;
    const std::string& name = M.StufenDateien[Eintrag - 1].Dateiname;
    SchuelerLaden(Stufenverzeichnis() / pfadAusText(name), name);
}

void Schuelerdateien::SchuelerWechseln(int Schritt) {
    int ziel = M.AktSchueler + Schritt;
    if (ziel < 1 || ziel > M.StufenDateiZahl()) return;
    M.AktSchueler = ziel;
    SchuelerAusStufeLaden(ziel);
}

void Schuelerdateien::NaechsterSchuelerButClick() { SchuelerWechseln(+1); }
void Schuelerdateien::VorherigerSchuelerButClick() { SchuelerWechseln(-1); }

void Schuelerdateien::ImStufenVerzeichnisSuchenButClick() {
    M.StufenModus = true;
    if (F.Form5) F.Form5->show();
}

}  // namespace lehrer
