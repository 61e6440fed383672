#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "files/zettelcode.h"
#include "model/modell.h"
#include "planner/tform1.h"
#include "vcl/plattform.h"

namespace lehrer {

// The outcome of one scanned slip.
struct ScanErgebnis {
    bool gelesen = false;   // false: a misread slip, which changes nothing
    std::string meldung{};  // "Letzter Scan: …" or "Fehlscan ! …"
    std::string codefolge{};  // the values read, after correction
};

// What the main window does with student files: open and save, the year group of teacher mode
// with its start actions and next/previous student, and scanning choice slips. It fills the main
// window's file actions and shows its scans on the window's scan panel.
class Schuelerdateien {
public:
    Schuelerdateien(planner::TForm1& form1, model::Modell& modell, vcl::Plattform& plattform);
    Schuelerdateien(const Schuelerdateien&) = delete;
    Schuelerdateien& operator=(const Schuelerdateien&) = delete;

    // Writes the plan; an existing file is replaced only once the new one is complete.
    bool DateiSpeichern(const std::filesystem::path& Dateiname);
    // Reads a student file and shows it; on success the file becomes the current one (DateiPfad,
    // and Name as DateiName). A missing or damaged file changes nothing and is reported.
    bool SchuelerLaden(const std::filesystem::path& Pfad, const std::string& Name);
    std::filesystem::path Stufenverzeichnis() const;

    // Reads the characters a scanner typed. Nothing until they make a whole slip; a good slip
    // becomes the plan shown and joins the year group, a misread one changes nothing.
    std::optional<ScanErgebnis> ScanLesen(const std::string& text);

    std::string Speichername;  // Nachname + "_" + Vorname of the last decoded slip
    int ScanZahl = 0;          // slips read in this run

private:
    planner::TForm1& F;
    model::Modell& M;
    vcl::Plattform& P;
    files::ZettelCode Code{};  // the values of the last scan after correction

    // ---- student file
    void DateiLadenClick();
    void DateiSpeichernClick();
    void OeffnenDialogLaden();

    // ---- year group
    void StartAktionAusfuehren();
    void GanzeStufeLaden();
    void NaechsterSchuelerButClick();
    void VorherigerSchuelerButClick();
    void ImStufenVerzeichnisSuchenButClick();
    void SchuelerWechseln(int Schritt);
    void SchuelerAusStufeLaden(int Eintrag);

    // ---- scanning
    void ScanButClick();
    void ScanEditChange(const std::string& text);
    void DecodiereScan();
    // Class list and year-group table for the names just decoded.
    void GescanntenSchuelerEinordnen();
};

}  // namespace lehrer
