// Teacher mode: the year group of the level directory, the start actions of the main window and
// stepping through the students.
#include "lehrer/schuelerdateien.h"

#include "files/pfad.h"
#include "plan/jahrgang.h"

namespace lehrer {

using namespace files;
using model::StartAktionTyp;

void Schuelerdateien::StartAktionAusfuehren() {
    // An action is done once: coming back to the main window later must neither load a file
    // over the user's edits nor open the dialog again.
    const StartAktionTyp aktion = M.StartAktion;
    if (aktion != StartAktionTyp::nachBericht) M.StartAktion = StartAktionTyp::keine;
    switch (aktion) {
        case StartAktionTyp::StufeLaden:
            M.Stammverzeichnis = P.arbeitsVerzeichnis();
            if (auto gelesen = plan::stufeLesen(M); !gelesen)
                P.fehler(gelesen.grund());
            else if (auto hinweis = plan::unterbrocheneSpeicherungen(M))
                P.fehler(*hinweis);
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

void Schuelerdateien::SchuelerAusStufeLaden(int Eintrag) {
    if (Eintrag < 1 || Eintrag > M.StufenDateiZahl()) return;
    const std::string& name = M.StufenDateien[Eintrag - 1].Dateiname;
    SchuelerLaden(plan::stufenverzeichnis(M) / pfadAusText(name), name);
}

void Schuelerdateien::SchuelerWechseln(int Schritt) { StufenSchuelerOeffnen(M.AktSchueler + Schritt); }

void Schuelerdateien::StufenSchuelerOeffnen(int Eintrag) {
    if (Eintrag < 1 || Eintrag > M.StufenDateiZahl()) return;
    M.AktSchueler = Eintrag;
    SchuelerAusStufeLaden(Eintrag);
}

void Schuelerdateien::stufeGeaendert() {
    if (StufeGeaendert) StufeGeaendert();
}

void Schuelerdateien::NaechsterSchuelerButClick() { SchuelerWechseln(+1); }
void Schuelerdateien::VorherigerSchuelerButClick() { SchuelerWechseln(-1); }

void Schuelerdateien::ImStufenVerzeichnisSuchenButClick() {
    M.StufenModus = true;
    if (F.Form5) F.Form5->show();
}

}  // namespace lehrer
