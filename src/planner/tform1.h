#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "model/modell.h"
#include "model/optionsfelder.h"
#include "planner/hauptfensterelemente.h"
#include "regeln/stunden.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace planner {

using model::FachTyp;
using model::RasterTyp;

// Shows an option in its box by the item text of its table.
template <class Feld, class T>
void optionZeigen(vcl::ComboBox* box, const Feld& feld, T wert) {
    if (auto text = model::textVonOption(feld, wert)) box->setText(std::string(*text));
}

// What the buttons for student files, the year group and scanning do. The teacher controller
// fills these; the window wires its buttons to them, and a hook left empty does nothing.
struct Dateiaktionen {
    std::function<void()> oeffnen;                    // "Öffnen"
    std::function<void()> speichern;                  // "Speichern"
    std::function<void()> vorheriger, naechster;      // the previous or next student of the year group
    std::function<void()> imStufenverzeichnisSuchen;  // back to the year group after another directory
    std::function<void()> scanStarten;                // "Scan"
    std::function<void(const std::string&)> scanTextGeaendert;  // the scan text after each typed character
    std::function<void()> startAktion;                // on activation: the start action the model holds
};

// What the scan panel is to show. A text left empty keeps what its label shows.
struct ScanAnzeige {
    enum class Stand { offen, gelesen, Fehlscan };
    Stand stand = Stand::offen;  // opened for the scanner, or the outcome of the last slip
    std::optional<std::string> verzeichnis{}, schuelerZahl{}, zettelZahl{}, speichername{}, meldung{}, codefolge{};
};

// The main window: the choice grid with its options, hours and Abitur subjects. Its controls
// are its own; the public part is what the application, the teacher controller and the
// command-line tool may use.
class TForm1 : public vcl::Form, private Hauptfensterelemente {
public:
    TForm1(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform);

    void OnCreate() override;    // builds the start-up plan for the date and screen of the platform
    void OnActivate() override;  // runs the start action the model holds

    // The other windows, wired by the application.
    vcl::Form* Form2 = nullptr;  // report
    vcl::Form* Form3 = nullptr;  // information centre
    vcl::Form* Form5 = nullptr;  // student chooser
    // Opens the information centre on a topic (InfoThema 0..10), wired by the application.
    std::function<void(int)> InfoZeigen;
    // What the file, year-group and scan buttons do, filled by the teacher controller.
    Dateiaktionen aktionen;

    // Shows the whole plan the model holds, as after loading it.
    void LaufbahnDarstellen();
    // Every change of the plan ends here: the rules recompute the model, the window shows it.
    void NeuBerechnen();
    // "Laufbahn Prüfen": opens the report on the plan.
    void AbiFaecherPruefenClick();

    // The scan panel, driven by the teacher controller, which shows its outcomes here.
    void ScanErgebnisZeigen(const ScanAnzeige& anzeige);
    void ScanPanelSchliessen();
    bool nachScanSpeichern() const;  // each slip read is saved at once
    bool nachScanZurueck() const;    // the panel closes after each slip read
    // After a file of another directory: the button back to the directory of the level named.
    void StufenverzeichnisAnbieten(const std::string& Stufe);

private:
    // Tests reach the controls and the private operations through this one friend.
    friend struct Pruefzugang;

    model::Modell& M;
    vcl::Plattform& P;
    int Tag = 1;  // day of the start-up date

    void aufbauen();
    void zeilenAufbauen();
    void optionenAufbauen();
    void ersatzfachPanelAufbauen();
    void zeileBenennen(Zeile& z);
    void tabFolgeSetzen();

    // ---- grid operations
    void WahlSpalteSetzen(RasterTyp Raster, const model::TextfeldTyp& text1);
    void FachSetzen(RasterTyp Raster, FachTyp Fach, const std::string& text);
    void ZeilenLeeren(std::initializer_list<std::pair<RasterTyp, const model::TextfeldTyp*>> zeilenListen);
    void VeraltertButClick();
    // Loads the option lists of the rows and empties them, as at start-up.
    void KernzeilenLeeren();     // FS1, FS2, NW1, NW2
    void WeitereZeilenLeeren();  // GW .. VK3
    // The written flags a fresh choice starts with.
    void SchriftlichStartwerteSetzen();
    std::string ZahlText(double Zahl) const;

    // ---- core rows, focus
    void SchwerpunktSetzen();  // the focus the box shows, into the grid; the caller recomputes
    void OffenhaltungSetzen();
    void FS10TestfuerAbEFEnt();

    // ---- Abitur subjects, substitute for Sport, clearing, showing a loaded plan
    void AbiFachChange(int AbiIndex);  // change of any of the eleven Abitur boxes
    void AbiFaecherLoeschenClick();
    void AufraeumenButClick();
    void PflichtklausurenHerleiten();
    void ZeileSchriftlichHerleiten(RasterTyp Zeile, int AbiIndex);

    void ErsatzfachButClick();
    void WahlErsatzfachChange();
    void ErstzfachSetzenClick();
    void ErsatzfachLoeschenClick();
    void ErsatzfachDarstellen();

    void FaecherLoeschenClick();

    std::string lehrerVersionsText() const;  // the version line of the teacher view
    void abiturHandlerVerdrahten();
    void leereAbiFaecherVerbergen();
    void abiWahlLeeren();  // every Abitur box empty, no roles
    // A design width at the window's scale.
    int skaliert(int Entwurfsbreite) const;

    // ---- information centre
    void InfoButClick(int InfoThema);  // any of the eleven info buttons
    void infoPanelAufbauen();

    // ---- change handlers of the core rows, electives and options
    void WahlFS1Change();
    void WahlFS2Change();
    void WahlNW1Change();
    void WahlNW2Change();
    void WahlGWChange();
    void WahlEtChange();
    void WahlKMChange();
    void SchwerpunktChange();

    void WahlWa1Change();
    void WahlWa2Change();
    void WahlVK10Change();
    void WahlPKChange();
    void WahlVK30Change();

    void VK10EntBoxChange();
    void AbwEFBoxChange();
    void PKEntBoxChange();
    void LitJNBoxChange();
    void VK12JNBoxChange();
    void AbwahlKMChange();
    void AbwahlEtChange();
    void AbwahlWa1Change();

    void wahlHandlerVerdrahten();
    void KernzeileChange(RasterTyp Raster);
    // Selects item 0 when the row's box has lost its selection and puts the subject whose display
    // name the box shows into the row.
    void FachAusBoxSetzen(RasterTyp Raster, std::span<const FachTyp> Faecher);
    void ZweiteZeileZeigen(RasterTyp Raster, bool Zeigen);
    void AbwEFVerbergen();
    void WahlfachSchriftlichSetzen(RasterTyp Raster);
    void Wa1SchriftlichNachAbiRolle();
    void Wa1ListeLaden();

    // ---- hours and counts, written courses
    void SchriftlichBoxChange(RasterTyp Raster);  // click of the written box of any row but De and Ma
    void ZusatzkurseZeigen();
    void AbwahlenZeigen(const regeln::Abwaehlbar& moeglich);
    void StundenAnzeigen();
    void KurszahlenZeigen(const regeln::Kurszahlen& kurse);
    void SchriftlichkeitZeigen();
    void schriftlichVerdrahten();

    // ---- file buttons and scan panel, driven through aktionen
    void scanPanelAufbauen();
    void dateiknoepfeVerdrahten();
};

}  // namespace planner
