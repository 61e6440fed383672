#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "check/namenspruefung.h"
#include "model/modell.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace check {

// The report's background: yellow when the choice is not possible, light green when it is.
constexpr vcl::Color nichtMoeglich = vcl::rgb(255, 255, 0);
constexpr vcl::Color moeglich = vcl::rgb(180, 250, 170);

// The report window of the course-path check, with the name entry before the slip is printed.
class TForm2 : public vcl::Form {
public:
    TForm2(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform);

    void OnCreate() override;
    void OnActivate() override;

    vcl::Form* Form4 = nullptr;  // grade window, wired by the application
    // Prints the choice slip from the course list; provided by the slip layout.
    std::function<void()> WahlZettelDruck;

    // ---- course list (see check/kursliste.h)
    void BerechnungVorbereiten();
    void FachArtSetzen(int Raster, int Position, model::FachArtTyp GrundArt);

    // ---- report of the check (see check/pruefung.h)
    void MeldungAnzeigen();
    int Fehlerzahl = 0;  // lines of the report shown last

    void OKButClick();
    void WahlZettelDruckenClick();
    void NotenBerechnungButClick();

    // ---- name entry
    void WertZweiteFSSek1Setzen();
    void ZweiteFSSek1BoxClick();
    void I8Sek1BoxClick();
    void AlternativPKComboChange();
    void DruckenButClick();
    void ZurueckButClick();
    std::uint8_t PanelBereit = 0;

    model::Modell& M;
    vcl::Plattform& P;

    // ---- report
    vcl::Memo* Textfeld;
    vcl::Button *OKButton, *Wahlzetteldrucken, *NotenBerechnungBut;

    // ---- name entry panel
    vcl::Panel* NameneingabePanel;
    vcl::Label *Label3, *Label1, *Label2, *Label6, *PKUebLab, *PKLab1, *PKLab2, *HilfeLab;
    vcl::Edit *VornameEdit, *NachnameEdit, *PKEdit;
    vcl::CheckBox *ZweiteFSSek1Box, *I8Sek1Box;
    vcl::ComboBox* AlternativPKCombo;
    vcl::Button *OKBut, *ZurueckBut;
    vcl::Memo *keinezweiteFSMemo, *keinI8Memo, *I0falschgewaehltMemo, *I8falschgewaehltMemo;

private:
    void aufbauen();
    void namenPanelAufbauen();
    void namenPanelVorbereiten();
    void alternativPKVorbereiten();
    // The memo that shows each explanation of the languages.
    std::array<std::pair<Sprachhinweis, vcl::Memo*>, 4> hinweisMemos() const;
};

}  // namespace check
