// The student file: saving and loading, and the buttons "Öffnen" and "Speichern".
#include "lehrer/schuelerdateien.h"

#include "files/pfad.h"
#include "plan/jahrgang.h"

namespace lehrer {

using namespace files;

namespace fs = std::filesystem;
using planner::TForm1;

Schuelerdateien::Schuelerdateien(TForm1& form1, plan::Plan& plan, vcl::Plattform& plattform)
    : F(form1), Pl(plan), M(plan.modell()), P(plattform) {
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
    ScannerVerdrahten();
}

bool Schuelerdateien::DateiSpeichern(const fs::path& Dateiname) {
    auto gespeichert = Pl.dateiSpeichern(Dateiname);
    if (!gespeichert) {
        P.fehler(gespeichert.grund());
        return false;
    }
    stufeGeaendert();
    return true;
}

bool Schuelerdateien::SchuelerLaden(const fs::path& Pfad, const std::string& Name) {
    auto geladen = Pl.dateiLaden(Pfad, Name);
    if (!geladen) {
        P.fehler(geladen.grund());
        return false;
    }
    F.zeigen();
    return true;
}

void Schuelerdateien::DateiLadenClick() {
    if (M.Lehrermodus == 1 && M.StufenDateiZahl() > 0 && M.StufenModus) {
        if (F.Form5) F.Form5->show();
        return;
    }
    OeffnenDialogLaden();
}

namespace {
// Student files first, so the dialog lists them alone until the user asks for all.
const char* const DateiFilter = "Schülerdateien (*.abi)|*.abi|Alle Dateien (*)|*";
}  // namespace

void Schuelerdateien::OeffnenDialogLaden() {
    vcl::DateiDialog dialog;
    dialog.filter = DateiFilter;
    auto gewaehlt = P.oeffnenDialog(dialog);
    if (!gewaehlt) return;
    fs::path pfad = pfadAusText(*gewaehlt);
    SchuelerLaden(pfad, textAusPfad(pfad.filename()));
}

void Schuelerdateien::DateiSpeichernClick() {
    // The dialog adds the extension itself, so it sees the file a typed "berta" would replace.
    vcl::DateiDialog dialog;
    dialog.filter = DateiFilter;
    dialog.endung = "abi";
    if (M.StufenModus) {
        dialog.verzeichnis = textAusPfad(plan::stufenverzeichnis(M));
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
