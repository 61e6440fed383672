// "Fächer löschen": back to the choice of a fresh start. The date-driven values, the scale, the
// student's name and the alternative project course stay as they are.
#include "planner/tform1.h"

namespace planner {

void TForm1::FaecherLoeschenClick() {
    const int voll = skaliert(145);

    M.AbiLeereVerborgen = 0;
    M.NoteBerechnet = 0;
    M.LitWahl = 0;
    LitJNBox->setText("Kunst/Musik bleibt");

    M.PKEnt = 0;
    Wa12->visible = false, Wa13->visible = false;
    PKEntBox->setText("Projektkurs");
    PK0->visible = true, PK1->visible = true, WahlPK->visible = true;

    M.VK10Ent = 2;
    VK10EntBox->setText("ein VTK+11 GKs (2 Wahlfächer)");
    VK10->caption = "Vertief.ku. Jg10";
    M.AbwEF = 0;
    Wa21->rect.width = voll;
    AbwEFBox->setText("nach 2. Hj. EF");
    AbwEFLab->visible = false, AbwEFBox->visible = false;
    AbwEFLab->caption = "Abwahl 2. Wahlfa:";

    M.VK12 = 0;
    VK12JNBox->setText("nein");
    VK30->visible = false, WahlVK30->visible = false, VK33->visible = false;

    for (vcl::Edit* edit : {Wa12, Et3, KM3}) edit->rect.width = voll;

    SchwerpunktSetzen();
    KernzeilenLeeren();
    Schwerpunkt->setText("Naturwissenschaftlicher Schwerpunkt");
    SchwerpunktSetzen();
    WeitereZeilenLeeren();

    abiWahlLeeren();
    // With empty rows this also forgets an explicit "nach 2. Hj. EF".
    SchwerpunktSetzen();

    M.AbwahlKM = 0, M.AbwahlEt = 0, M.AbwahlWa1 = 0;
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{AbwKMBox, AbwKMLab, AbwEtBox, AbwEtLab, AbwWa1Box,
                                                                 AbwWa1Lab})
        c->enabled = false;
    for (vcl::ComboBox* box : {AbwKMBox, AbwEtBox, AbwWa1Box}) box->setText("keine Abw.");
    for (vcl::Edit* edit : {Et3, KM3}) {
        edit->visible = true;
        edit->setText("");
    }

    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;
    ErsatzFachStartBox->setItemIndex(0);
    ErsatzFachEndeBox->setItemIndex(5);

    ZusatzkurseSetzen();
    StundenzahlBerechnen();
    for (int p = 1; p <= model::MaxKurse; ++p) M.NotenVerwerfen(p);

    SchriftlichStartwerteSetzen();

    SchriftlichkeitSetzen();
    LaufbahnDarstellen();
}

}  // namespace planner
