#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "check/berichtelemente.h"
#include "check/namenspruefung.h"
#include "model/modell.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace check {

// The report's background: yellow when the choice is not possible, light green when it is.
constexpr vcl::Color nichtMoeglich = vcl::rgb(255, 255, 0);
constexpr vcl::Color moeglich = vcl::rgb(180, 250, 170);

// The report window of the course-path check, with the name entry before the slip is printed.
// Its controls and handlers are its own: the main window only shows it; the report and the checks
// of the name panel come from the check, which also takes what the user enters into the model.
class TForm2 : public vcl::Form, private Berichtelemente {
public:
    TForm2(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform);  // made by the application

    void OnCreate() override;  // fits the window to the screen; run by the application once created

    vcl::Form* Form4 = nullptr;  // grade window, wired by the application
    // Prints the choice slip from the course list; the application wires the slip layout to it.
    std::function<void()> WahlZettelDruck;

private:
    // Tests reach the controls and the report's line count through this one friend.
    friend struct Pruefzugang;

    void OnActivate() override;  // prepares the name panel and shows the report on the plan
    void aufbauen();
    void namenPanelAufbauen();

    // ---- report of the check (see check/pruefung.h)
    void MeldungAnzeigen();
    int Fehlerzahl = 0;  // lines of the report shown last

    void OKButClick();
    void WahlZettelDruckenClick();
    void NotenBerechnungButClick();

    // ---- name entry (see check/namenspruefung.h)
    void namenPanelVorbereiten();
    void alternativPKVorbereiten();
    void WertZweiteFSSek1Setzen();
    void ZweiteFSSek1BoxClick();
    void I8Sek1BoxClick();
    void AlternativPKComboChange();
    void DruckenButClick();
    void ZurueckButClick();
    // The memo that shows each explanation of the languages.
    std::array<std::pair<Sprachhinweis, vcl::Memo*>, 4> hinweisMemos() const;
    std::uint8_t PanelBereit = 0;  // the language boxes' clicks count once the panel is prepared

    model::Modell& M;
    vcl::Plattform& P;
};

}  // namespace check
