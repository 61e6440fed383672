#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "planner/hauptfensterelemente.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace planner {

using model::FachTyp;
using model::RasterTyp;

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
    enum class Stand { offen, gelesen, Fehlscan, nichtUebernommen };
    Stand stand = Stand::offen;  // opened for the scanner, or the outcome of the last slip
    std::optional<std::string> verzeichnis{}, schuelerZahl{}, zettelZahl{}, speichername{}, meldung{}, codefolge{};
};

// The controls that show the plan, by what they show: for a page that lays the same plan out its
// own way and names and colours it as the window does. Rows lack the controls they have no column for.
struct Gliederung {
    struct Rasterzeile {
        const vcl::Label* beschriftung;
        const vcl::ComboBox* wahl;
        std::array<const vcl::Edit*, 3> zellen;  // EF, Q1, Q2
        const vcl::CheckBox* schriftlich;
        const vcl::ComboBox* abi;
        std::array<const vcl::Edit*, 3> zweiteHaelfte;  // Sport's: the substitute's half of a year
        std::vector<const vcl::Control*> eigenes;      // Sport's: the substitute's button and panel
    };
    struct Option {
        const vcl::Label* beschriftung;  // none for the focus box
        const vcl::ComboBox* wahl;
    };
    std::array<Rasterzeile, model::RasterAnzahl> zeilen;
    std::array<Option, plan::Optionsboxen.size()> optionen;  // in the order of plan::Optionsboxen
    const vcl::Edit* reserve;
    std::vector<const vcl::Label*> reserveZeilen;  // the hours panel's lines below the reserve
    std::array<const vcl::Label*, 3> kurszahlen, stunden;  // EF, Q1, Q2
    const vcl::ListBox* stundenliste;
    // "Laufbahn Prüfen", the file buttons and the grid's own, as the top bar orders them.
    std::vector<const vcl::Button*> knoepfe;
    // What the window says about the plan as a whole: the notice of an outdated rule set, the
    // level and version, the focus hint.
    std::vector<const vcl::Control*> hinweise;
    std::vector<const vcl::Button*> infoKnoepfe;
};

// The main window: shows the plan (its grid, options, hours and Abitur subjects) and turns what
// the user does into the plan's commands. Its controls are its own; the public part is what the
// application and the teacher controller use.
class TForm1 : public vcl::Form, private Hauptfensterelemente {
public:
    TForm1(vcl::Desktop& desktop, plan::Plan& plan, vcl::Plattform& plattform);

    void OnCreate() override;    // starts the plan for the platform's date and fits the screen
    void OnActivate() override;  // runs the start action the model holds

    // The other windows, wired by the application.
    vcl::Form* Form2 = nullptr;  // report
    vcl::Form* Form5 = nullptr;  // student chooser
    // Opens the information centre on a topic (0..10), wired by the application.
    std::function<void(int)> InfoZeigen;
    // Opens the teachers' overview of the year group; wired by the desktop program, whose window it is.
    std::function<void()> JahrgangsuebersichtZeigen;
    // What the file, year-group and scan buttons do, filled by the teacher controller.
    Dateiaktionen aktionen;

    // Shows the plan as it is now.
    void zeigen();
    Gliederung gliederung() const;

    // The scan panel, driven by the teacher controller, which shows its outcomes here.
    void ScanErgebnisZeigen(const ScanAnzeige& anzeige);
    void ScanPanelSchliessen();
    bool nachScanSpeichern() const;  // each slip read is saved at once
    bool nachScanZurueck() const;    // the panel closes after each slip read
    // The field a barcode scanner types into, and a scan's characters typed into it one by one,
    // starting on an empty field.
    const vcl::Edit& ScanFeld() const { return *ScanEdit; }
    void ScanEingeben(const std::string& text);
    // After a file of another directory: the button back to the directory of the level named.
    void StufenverzeichnisAnbieten(const std::string& Stufe);

private:
    // Tests reach the controls through this one friend.
    friend struct Pruefzugang;

    plan::Plan& plan_;
    vcl::Plattform& P;
    bool zeigt_ = false;  // while the window shows the plan, the boxes it sets run no command

    // Runs a command of the plan and shows the plan after it.
    void ausfuehren(const std::function<void()>& befehl);
    int skaliert(plan::Breite breite) const;

    // ---- what the user does
    void verdrahten();
    void dateiknoepfeVerdrahten();
    void laufbahnPruefen();  // "Laufbahn Prüfen"
    void ersatzfachOeffnen();
    void ersatzfachBestaetigen();

    // ---- showing
    void zeilenZeigen();
    void optionenZeigen();
    void stundenZeigen();
    void schriftlichZeigen();
    void offenhaltungZeigen();
    void jahrgangsknoepfeZeigen();
};

}  // namespace planner
