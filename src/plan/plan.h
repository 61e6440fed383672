#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "model/ergebnis.h"
#include "model/modell.h"
#include "model/optionen.h"
#include "plan/ansicht.h"
#include "regeln/neuberechnung.h"

namespace plan {

using model::FachTyp;
using model::RasterTyp;

// A day of the calendar.
struct Datum {
    int tag, monat, jahr;
};

// A student's plan apart from any window: the start-up for a date, one command for each thing a
// user does to it, taking over a plan that arrives whole (a student file, a scanned slip), and
// saving it. Every command ends in the one recomputation and leaves the view (ansicht()) in step.
class Plan {
public:
    // The decimal separator is asked for each time a number is shown: it follows the system.
    Plan(model::Modell& modell, std::function<std::string()> dezimalTrenner);
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    model::Modell& modell() { return M; }
    const model::Modell& modell() const { return M; }
    const Ansicht& ansicht() const { return A; }
    std::string dezimalTrenner() const { return trenner_(); }

    // The plan a student starts with on this day: this edition's constants, the planning period
    // and deadline the date selects, every row empty.
    void starten(Datum heute);

    // ---- what a user does to the plan
    // The subject of an item of a row's choice box (−1: the box lost its selection, which
    // falls back to its first item); none when the box has no such item.
    std::optional<FachTyp> eintrag(RasterTyp zeile, int index) const;
    void fachWaehlen(RasterTyp zeile, FachTyp fach);  // a row's subject, or Sport's substitute
    void schwerpunktWaehlen(model::Schwerpunkt schwerpunkt);
    void efKurseWaehlen(model::EFKurse wahl);
    void efAbwahlWaehlen(bool nachEF1);  // the last elective of EF ends after EF.1
    void q1KurseWaehlen(model::Q1Kurse wahl);
    void kmInQ2Waehlen(model::KMInQ2 wahl);
    void vkInQ22Waehlen(bool ja);
    void abwahlKMWaehlen(model::Abwahl abwahl);
    void abwahlEtWaehlen(model::Abwahl abwahl);
    void abwahlWa1Waehlen(model::Abwahl abwahl);
    void rolleWaehlen(int abiFeld, model::AbiRolle rolle);
    // Only the flag: the rules look at it again with the next change of the plan.
    void schriftlichWaehlen(RasterTyp zeile, bool schriftlich);
    // Sport's substitute for the half-years start .. ende (1 = EF.1 .. 6 = Q2.2), or none.
    void ersatzfachSetzen(int start, int ende);
    void ersatzfachLoeschen();
    void abiFaecherLoeschen();
    void leereAbiFaecherUmschalten();  // hides the empty Abitur boxes, or shows them all again
    void leereAbiFaecherVerbergen();   // as the check does before it shows the report
    void faecherLoeschen();

    // ---- a plan that arrives whole
    // Puts a plan the model holds as a whole onto the grid, with the fix-ups a loaded plan needs.
    void uebernehmen();
    // Reads a student file into the plan; on success it becomes the current file (DateiPfad, and
    // name as DateiName). A missing or damaged file changes nothing.
    model::Ergebnis<> dateiLaden(const std::filesystem::path& pfad, const std::string& name);
    // Writes the plan; an existing file is replaced only once the new one is complete, and keeps
    // its owner, group and mode.
    model::Ergebnis<> dateiSpeichern(const std::filesystem::path& pfad) const;

    // The version line of the teacher view.
    std::string lehrerVersionsText() const;

    // ---- grid operations the commands build on
    // Loads what a row offers into its box (Sport: the substitute box), which shows its first item.
    void listeLaden(RasterTyp zeile, model::Angebot angebot);
    // Puts a subject into a row and its half-year cells.
    void fachSetzen(RasterTyp zeile, FachTyp fach);
    // A number as the hours panel shows it.
    std::string zahlText(double zahl) const;
    // The one recomputation every command ends in; for a model changed by other means.
    void neuBerechnen();

private:
    model::Modell& M;
    Ansicht A;
    std::function<std::string()> trenner_;

    void zeilenLeeren(std::initializer_list<RasterTyp> zeilen);
    void kernzeilenLeeren();
    void weitereZeilenLeeren();
    void schriftlichStartwerte();
    void wahlfachGewaehlt(RasterTyp zeile, FachTyp fach);

    // ---- focus, the EF drop of the last elective, electives of Q1
    void schwerpunktSetzen(std::optional<model::Schwerpunkt> schwerpunkt);
    void zweiteZeileZeigen(RasterTyp zeile, bool zeigen);
    void neueSpracheBeachten();
    void efAbwahlVerbergen();
    // The EF cell of the elective that may end after EF.1: in row VK1 or Wa2, or none.
    Zelle* letztesWahlfachEF();
    void wa1ListeLaden();
    void wa1SchriftlichNachRolle();

    // ---- Abitur subjects, Sport
    void abiWahlLeeren();
    void abiFaecherAlleZeigen();
    void ersatzfachDarstellen();

    // ---- what a recomputation shows
    void zusatzkurseZeigen();
    void abwahlenZeigen(const regeln::Abwaehlbar& moeglich);
    void stundenZeigen(const regeln::Neuberechnung& n);
};

}  // namespace plan
