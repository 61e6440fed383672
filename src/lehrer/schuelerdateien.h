#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "plan/plan.h"
#include "plan/scan.h"
#include "planner/tform1.h"
#include "vcl/plattform.h"

namespace lehrer {

// What the main window does with student files: open and save, the year group of teacher mode
// with its start actions and next/previous student, and scanning choice slips. It fills the main
// window's file actions and shows its scans on the window's scan panel.
class Schuelerdateien {
public:
    Schuelerdateien(planner::TForm1& form1, plan::Plan& plan, vcl::Plattform& plattform);
    Schuelerdateien(const Schuelerdateien&) = delete;
    Schuelerdateien& operator=(const Schuelerdateien&) = delete;

    // Writes the plan; a failure is reported and leaves an existing file as it was.
    bool DateiSpeichern(const std::filesystem::path& Dateiname);
    // Reads a student file and shows it; a missing or damaged file changes nothing and is reported.
    bool SchuelerLaden(const std::filesystem::path& Pfad, const std::string& Name);

    // Reads the characters a scanner typed. Nothing until they make a whole slip; a good slip
    // becomes the plan shown and joins the year group, a misread one changes nothing. A slip whose
    // names fit several students of the class list is taken over only for the one the teacher
    // chooses; without a choice it changes nothing either.
    std::optional<plan::ScanErgebnis> ScanLesen(const std::string& text);

    // Shows the student file of a year-group entry (1 = the first) as the chooser does: it becomes
    // the current student, and next and previous go on from it.
    void StufenSchuelerOeffnen(int Eintrag);
    // Runs after a student file was written or a scan joined the year group, for views of the year
    // group that follow them.
    std::function<void()> StufeGeaendert;

    std::string Speichername;  // the name the last slip taken over is filed under
    int ScanZahl = 0;          // slips read in this run

private:
    planner::TForm1& F;
    plan::Plan& Pl;
    model::Modell& M;
    vcl::Plattform& P;

    // ---- student file
    void DateiLadenClick();
    void DateiSpeichernClick();
    void OeffnenDialogLaden();

    // ---- year group
    void StartAktionAusfuehren();
    void NaechsterSchuelerButClick();
    void VorherigerSchuelerButClick();
    void ImStufenVerzeichnisSuchenButClick();
    void SchuelerWechseln(int Schritt);
    void SchuelerAusStufeLaden(int Eintrag);
    void stufeGeaendert();

    // ---- scanning
    void ScannerVerdrahten();
    void ScanButClick();
    void ScanEditChange(const std::string& text);
    std::optional<int> SchuelerWaehlen(const plan::ScanErgebnis& scan);
    void ScanUmleiten(const std::string& text);
};

}  // namespace lehrer
