// Showing a plan that entered the model as a whole (student file or scanned slip) on the grid.
#include "model/abifeld.h"
#include "regeln/neue_sprache.h"
#include "planner/tform1.h"

namespace planner {

namespace {

using model::Modell;

bool gueltig(FachTyp f) { return model::istFach(model::ord(f)); }
// Returns a reference, so the empty text for an invalid subject has to be static to outlive the
// call.
const std::string& basisname(FachTyp f) {
    static const std::string leer;
    return gueltig(f) ? model::Basisname(f) : leer;
}

void zeigen(std::initializer_list<vcl::Control*> controls, bool sichtbar) {
    for (vcl::Control* c : controls) c->visible = sichtbar;
}

}  // namespace

// Rebuilds the whole grid from the model. The window may still show another plan, so captions,
// widths and visibility are set in both directions. Subjects and options come first, then what is
// derived from them, and the recalculation near the end.
void TForm1::LaufbahnDarstellen() {
    using model::ord;
    // Edit widths for a course that runs through all of EF and for one that ends after EF.1.
    const int voll = skaliert(145), kurz = skaliert(81);

    for (int r = ord(RasterTyp::FS1); r <= ord(RasterTyp::VK3); ++r) {
        auto raster = RasterTyp(r);
        FachSetzen(raster, M.fach(raster), basisname(M.fach(raster)));
    }
    // In EF this also reads the subjects in the rows, otherwise the roles and the half-year, so
    // the model must already hold the complete plan.
    PflichtklausurenHerleiten();

    optionZeigen(LitJNBox, model::KMInQ2Feld, M.LitWahl);

    // A loaded project course is shown with a text of its own instead of the one from Q1KurseFeld.
    if (M.PKEnt == model::Q1Kurse::Projektkurs)
        PKEntBox->setText(std::string(model::anzeige::ProjektkursGeladen));
    else
        optionZeigen(PKEntBox, model::Q1KurseFeld, M.PKEnt);
    // The project course row is on show only if the course is taken in Q1, and only then does it
    // get its option list. The lists are set before the loop further down writes the chosen names
    // into the boxes.
    zeigen({PK0, WahlPK, PK1}, M.projektkursInQ1());
    if (M.projektkursInQ1()) WahlSpalteSetzen(RasterTyp::PK, model::ListePK);
    WahlSpalteSetzen(RasterTyp::Wa1, model::ListeWahlfach);

    optionZeigen(VK12JNBox, model::VKInQ22Feld, M.VK12);
    zeigen({VK30, VK33, WahlVK30}, M.VK12);
    if (M.VK12) WahlSpalteSetzen(RasterTyp::VK3, model::ListeVK12);

    // A drop after Q1.1 of ethics or the arts, which their boxes do not offer, leaves them as they were.
    optionZeigen(AbwEtBox, model::AbwahlKMEtFeld, M.AbwahlEt);
    optionZeigen(AbwKMBox, model::AbwahlKMEtFeld, M.AbwahlKM);
    optionZeigen(AbwWa1Box, model::AbwahlWa1Feld, M.AbwahlWa1);

    if (M.VK10Ent == model::EFKurse::keinVKZweiWahlfaecher)
        VK10EntBox->setText(std::string(model::anzeige::EFOhneVKGeladen));
    else
        optionZeigen(VK10EntBox, model::EFKurseFeld, M.VK10Ent);
    // The EF choice decides whether rows Wa2 and VK1 hold electives or Vertiefungskurse. Each case
    // sets captions, widths and the visibility of VK1 and the drop box anew, because the previous
    // plan may have been in another case.
    switch (M.VK10Ent) {
        case model::EFKurse::keinVKZweiWahlfaecher:
            WahlSpalteSetzen(RasterTyp::Wa2, model::ListeWahlfach);
            // Row Wa2 holds an elective again, whatever the previous plan had there.
            Wa20->caption = "2. Wahlfach";
            VK10->caption = "2. Wahlfach";
            zeigen({VK10, WahlVK10, VK11}, false);
            VK11->rect.width = voll, Wa21->rect.width = voll;
            zeigen({AbwEFLab, AbwEFBox}, false);
            break;
        case model::EFKurse::keinVKDreiWahlfaecher:
            WahlSpalteSetzen(RasterTyp::Wa2, model::ListeWahlfach);
            Wa20->caption = "2. Wahlfach";
            WahlSpalteSetzen(RasterTyp::VK1, model::ListeWahlfach);
            VK10->caption = "3. Wahlfach";
            zeigen({VK10, WahlVK10, VK11}, true);
            // The third elective ends after EF.1 unless the student keeps it for the whole year.
            M.AbwEF2Gewaehlt = !M.AbwEF;
            VK11->rect.width = M.AbwEF ? kurz : voll;
            optionZeigen(AbwEFBox, model::EFAbwahlFeld, M.AbwEF);
            AbwEFLab->caption = "Abwahl 3. Wahlfa:";
            zeigen({AbwEFLab, AbwEFBox}, true);
            Wa21->rect.width = voll;
            break;
        case model::EFKurse::einVK:
            WahlSpalteSetzen(RasterTyp::Wa2, model::ListeWahlfach);
            Wa20->caption = "2. Wahlfach";
            WahlSpalteSetzen(RasterTyp::VK1, model::ListeVK10);
            VK10->caption = "Vertief.k. Jg10";
            zeigen({VK10, WahlVK10, VK11}, true);
            // Remembers the wish to keep the second elective. FS10TestfuerAbEFEnt reads it after a
            // change of subject and would otherwise set AbwEF to true again.
            M.AbwEF2Gewaehlt = !M.AbwEF && regeln::FS10Weiter(M);
            // With AbwEF set the second elective covers EF.1 only and gets the short edit; VK1
            // stays at full width here.
            Wa21->rect.width = M.AbwEF ? kurz : voll;
            optionZeigen(AbwEFBox, model::EFAbwahlFeld, M.AbwEF);
            AbwEFLab->caption = "Abwahl 2. Wahlfa:";
            zeigen({AbwEFLab, AbwEFBox}, regeln::neueSpracheInEF(M));
            VK11->rect.width = voll;
            break;
        case model::EFKurse::zweiVKs:
            WahlSpalteSetzen(RasterTyp::Wa2, model::ListeVK10);
            Wa20->caption = "1.Vertief.k. Jg10";
            WahlSpalteSetzen(RasterTyp::VK1, model::ListeVK10);
            VK10->caption = "2.Vertief.k. Jg10";
            zeigen({VK10, WahlVK10, VK11}, true);
            VK11->rect.width = voll, Wa21->rect.width = voll;
            zeigen({AbwEFLab, AbwEFBox}, false);
            break;
    }

    // German and Maths are left out because they have no choice box. Sport is handled after the
    // loop, since an empty subject there has a text of its own.
    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::NW1, RasterTyp::NW2, RasterTyp::GW, RasterTyp::Et,
                        RasterTyp::KM, RasterTyp::Wa1, RasterTyp::Wa2, RasterTyp::VK1, RasterTyp::VK3, RasterTyp::PK}) {
        FachTyp fach = M.fach(r);
        // An empty row keeps whatever its box showed.
        if (fach != FachTyp::leer && gueltig(fach)) zeile(r).wahl->setText(model::Anzeigename(fach));
    }
    FachTyp ersatz = M.fach(RasterTyp::Sp);
    if (ersatz == FachTyp::leer)
        WahlErsatzfach->setText("kein weiteres Ersatzfach");
    else if (gueltig(ersatz))
        WahlErsatzfach->setText(model::Anzeigename(ersatz));

    for (int i = 1; i <= model::AbiFelder; ++i) {
        vcl::ComboBox* box = zeile(model::abiZeile(i)).abi;
        // A role the box does not know is shown as none.
        int rolle = model::ord(model::optionAusZahl(model::ord(M.AbiWahl[i]), model::AbiRolle::keine));
        box->setText(model::AbiRolleText[rolle]);
        box->setItemIndex(rolle);
    }
    zeigen({AbiFS1, AbiNW1}, true);

    bool sprachen = M.sprachFokus();
    optionZeigen(Schwerpunkt, model::SchwerpunktFeld, M.SchwerpunktWahl);
    zeigen({AbiFS2, FS20, WahlFS2, FS21, FS22, FS23}, sprachen);
    zeigen({AbiNW2, NW20, WahlNW2, NW21, NW22, NW23}, !sprachen);

    // Needs the focus, the electives, the EF choice and the drops, all read from the model.
    OffenhaltungSetzen();

    // Boxes hidden as empty for the previous plan come back, and the flag and button text follow.
    // AbiFS2 and AbiNW2 are missing here because the focus has already decided about them.
    zeigen({AbiDeu, AbiMa, AbiKM, AbiEt, AbiGW, AbiSp, AbiWa1}, true);
    M.AbiLeereVerborgen = 0;
    AufraeumenBut->caption = "leere Abiturfächer verbergen";
    AufraeumenBut->hint = "blendet nicht gewählte Abiturfächer aus";

    NeuBerechnen();
    // Puts Sport, or the substitute in its half-years, into the Sport edits, whatever they held
    // before.
    ErsatzfachDarstellen();

    if (M.Lehrermodus == 1) {
        // AktSchueler counts from 1, so student 1 is entry 0. Zero or a number beyond the list
        // gives no entry, and the caption falls back to the file name, as it does for an entry
        // that was not recognised.
        const Modell::StufenEintragTyp* eintrag =
            M.StufenModus && M.AktSchueler > 0 && M.AktSchueler <= M.StufenDateiZahl()
                ? &M.StufenDateien[M.AktSchueler - 1]
                : nullptr;
        VersionsLab->caption = eintrag && eintrag->Erkannt
                                   ? eintrag->Vorname + " " + eintrag->Nachname + ", Abi " + M.AbiJahrgang
                                   : M.DateiName;
        LehrerVersionsLab->caption = lehrerVersionsText();
        LehrerVersionsLab->visible = true;
    } else {
        VersionsLab->caption = "Abiturjahrgang " + M.AbiJahrgang + " G8 - Version " + M.ProgrammVersion;
        LehrerVersionsLab->visible = false;
    }
}

std::string TForm1::lehrerVersionsText() const { return " G8 - Version " + M.ProgrammVersion; }

}  // namespace planner
