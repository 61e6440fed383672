// "Fächer löschen": back to the choice of a fresh start. The date-driven values, the scale, the
// student's name and the alternative project course stay as they are.
#include "planner/tform1.h"

namespace planner {

// Resets model fields and controls side by side, group by group, then empties the rows, the Abitur
// choice and the grades. Project course, one deepening course in EF and no drops are the values
// OnCreate starts with too.
void TForm1::FaecherLoeschenClick() {
    const int voll = skaliert(145);

    M.AbiLeereVerborgen = 0;
    M.NoteBerechnet = 0;
    // Reset before the rows are emptied: while LitWahl names a replacement course, FachSetzen
    // writes that course into KM3 even for an empty subject.
    M.LitWahl = model::KMInQ2::bleibt;
    LitJNBox->setText(std::string(model::anzeige::KMBleibtGeloescht));

    M.PKEnt = model::Q1Kurse::Projektkurs;
    Wa12->visible = false, Wa13->visible = false;
    optionZeigen(PKEntBox, model::Q1KurseFeld, model::Q1Kurse::Projektkurs);
    PK0->visible = true, PK1->visible = true, WahlPK->visible = true;

    M.VK10Ent = model::EFKurse::einVK;
    optionZeigen(VK10EntBox, model::EFKurseFeld, model::EFKurse::einVK);
    VK10->caption = "Vertief.ku. Jg10";
    M.AbwEF = false;
    // AbwEFBoxChange narrows Wa21 when the second elective ends after EF.1, so clearing AbwEF has
    // to restore the full width.
    Wa21->rect.width = voll;
    optionZeigen(AbwEFBox, model::EFAbwahlFeld, false);
    AbwEFLab->visible = false, AbwEFBox->visible = false;
    AbwEFLab->caption = "Abwahl 2. Wahlfa:";

    // Only the flag and the controls change here; the VK3 row itself is emptied by
    // WeitereZeilenLeeren below.
    M.VK12 = false;
    optionZeigen(VK12JNBox, model::VKInQ22Feld, false);
    VK30->visible = false, WahlVK30->visible = false, VK33->visible = false;

    for (vcl::Edit* edit : {Wa12, Et3, KM3}) edit->rect.width = voll;

    SchwerpunktSetzen();
    KernzeilenLeeren();
    optionZeigen(Schwerpunkt, model::SchwerpunktFeld, model::Schwerpunkt::Naturwissenschaften);
    SchwerpunktSetzen();
    WeitereZeilenLeeren();

    abiWahlLeeren();
    // With empty rows this also forgets an explicit "nach 2. Hj. EF".
    SchwerpunktSetzen();

    M.AbwahlKM = model::Abwahl::keine, M.AbwahlEt = model::Abwahl::keine, M.AbwahlWa1 = model::Abwahl::keine;
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{AbwKMBox, AbwKMLab, AbwEtBox, AbwEtLab, AbwWa1Box,
                                                                 AbwWa1Lab})
        c->enabled = false;
    for (vcl::ComboBox* box : {AbwKMBox, AbwEtBox, AbwWa1Box})
        optionZeigen(box, model::AbwahlWa1Feld, model::Abwahl::keine);
    for (vcl::Edit* edit : {Et3, KM3}) {
        edit->visible = true;
        edit->setText("");
    }

    // Start and end count from 1 and the box items from 0, so 1 and 6 belong to items 0 and 5.
    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;
    ErsatzFachStartBox->setItemIndex(0);
    ErsatzFachEndeBox->setItemIndex(5);

    // Course places count from 1, hence the inclusive upper bound.
    for (int p = 1; p <= model::MaxKurse; ++p) M.NotenVerwerfen(p);
    SchriftlichStartwerteSetzen();
    LaufbahnDarstellen();
}

}  // namespace planner
