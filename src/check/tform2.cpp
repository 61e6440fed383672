// Creation, activation and the buttons of the report window.
#include "check/tform2.h"

#include "check/kursliste.h"

namespace check {

void TForm2::OnCreate() {
    anBildschirmAnpassen(P.bildschirm(), Anpassung::nachBreite);
}

void TForm2::OnActivate() {
    namenPanelVorbereiten();
    M.StartAktion = model::StartAktionTyp::nachBericht;
    MeldungAnzeigen();
}

void TForm2::OKButClick() { close(); }

void TForm2::WahlZettelDruckenClick() {
    // The click only opens the name panel; the panel has its own print button.
    NameneingabePanel->visible = true;
    HilfeLab->visible = false;
}

void TForm2::NotenBerechnungButClick() {
    // The course list is set up from the model before the grade window appears. Form4 stays null
    // until the application wires it.
    kurslisteAufstellen(M);
    if (Form4) Form4->show();
}

}  // namespace check
