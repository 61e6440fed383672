// Creation, activation and the buttons of the report window.
#include "check/tform2.h"

namespace check {

void TForm2::OnCreate() {
    // Laid out for 1280 × 800; elsewhere the window follows the screen, the controls its width.
    vcl::Groesse screen = P.bildschirm();
    if (screen.breite == 1280 && screen.hoehe == 800) return;
    clientHeight = clientHeight * screen.hoehe / 800;
    clientWidth = clientWidth * screen.breite / 1280;
    scaleBy(screen.breite, 1280);
}

void TForm2::OnActivate() {
    namenPanelVorbereiten();
    M.StartAktion = 4;
    MeldungAnzeigen();
}

void TForm2::OKButClick() { close(); }

void TForm2::WahlZettelDruckenClick() {
    NameneingabePanel->visible = true;
    HilfeLab->visible = false;
}

void TForm2::NotenBerechnungButClick() {
    BerechnungVorbereiten();
    if (Form4) Form4->show();
}

}  // namespace check
