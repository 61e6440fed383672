// Showing a plan that entered the model as a whole (student file or scanned slip) on the grid.
// Option values outside their range, as a damaged file may hold, leave their controls as they were.
#include "model/abifeld.h"
#include "planner/neue_sprache.h"
#include "planner/tform1.h"

namespace planner {

namespace {

using model::Modell;

bool gueltig(FachTyp f) { return model::istFach(model::ord(f)); }
const std::string& basisname(FachTyp f) {
    static const std::string leer;
    return gueltig(f) ? model::Basisname(f) : leer;
}

// The box text of an option value, when the value is one the box knows.
void optionZeigen(vcl::ComboBox* box, std::initializer_list<std::pair<int, const char*>> texte, int wert) {
    for (auto [w, text] : texte)
        if (w == wert) box->setText(text);
}

void zeigen(std::initializer_list<vcl::Control*> controls, bool sichtbar) {
    for (vcl::Control* c : controls) c->visible = sichtbar;
}

}  // namespace

void TForm1::LaufbahnDarstellen() {
    using model::ord;
    const int voll = skaliert(145), kurz = skaliert(81);

    for (int r = ord(RasterTyp::FS1); r <= ord(RasterTyp::VK3); ++r) {
        auto raster = RasterTyp(r);
        FachSetzen(raster, M.fach(raster), basisname(M.fach(raster)));
    }
    ZusatzkurseSetzen();
    StundenzahlBerechnen();
    PflichtklausurenHerleiten();

    optionZeigen(LitJNBox, {{0, "Ku./Mu. bleibt"}, {1, "Literatur"}, {2, "vok.prak. GK"}, {3, "inst.prak. GK"}},
                 M.LitWahl);

    optionZeigen(PKEntBox, {{0, "Projekt"}, {1, "Wahlfach"}, {2, "Pro.ku. + Wa.fa."}}, M.PKEnt);
    if (M.PKEnt <= 2) {
        bool mitProjektkurs = M.PKEnt != 1;
        zeigen({PK0, WahlPK, PK1}, mitProjektkurs);
        if (mitProjektkurs) WahlSpalteSetzen(RasterTyp::PK, model::ListePK);
        WahlSpalteSetzen(RasterTyp::Wa1, model::ListeWahlfach);
    }

    VK12JNBox->setText(M.VK12 == 1 ? "ja" : "nein");
    zeigen({VK30, VK33, WahlVK30}, M.VK12 == 1);
    if (M.VK12 == 1) WahlSpalteSetzen(RasterTyp::VK3, model::ListeVK12);

    std::initializer_list<std::pair<int, const char*>> abwahl = {{0, "keine Abw."}, {2, "nach Q1.2"}, {3, "nach Q2.1"}};
    optionZeigen(AbwEtBox, abwahl, M.AbwahlEt);
    optionZeigen(AbwKMBox, abwahl, M.AbwahlKM);
    optionZeigen(AbwWa1Box, {{0, "keine Abw."}, {1, "nach Q1.1"}, {2, "nach Q1.2"}, {3, "nach Q2.1"}}, M.AbwahlWa1);

    switch (M.VK10Ent) {
        case 0:
            VK10EntBox->setText("kein VTK+11 GKs (2 Wa.fä., nur mit It10/F10)");
            WahlSpalteSetzen(RasterTyp::Wa2, model::ListeWahlfach);
            // Row Wa2 holds an elective again, whatever the previous plan had there.
            Wa20->caption = "2. Wahlfach";
            VK10->caption = "2. Wahlfach";
            zeigen({VK10, WahlVK10, VK11}, false);
            VK11->rect.width = voll, Wa21->rect.width = voll;
            zeigen({AbwEFLab, AbwEFBox}, false);
            break;
        case 1:
            VK10EntBox->setText("kein VTK+12 GKs (3 Wahlfächer)");
            WahlSpalteSetzen(RasterTyp::Wa2, model::ListeWahlfach);
            Wa20->caption = "2. Wahlfach";
            WahlSpalteSetzen(RasterTyp::VK1, model::ListeWahlfach);
            VK10->caption = "3. Wahlfach";
            zeigen({VK10, WahlVK10, VK11}, true);
            // The third elective ends after EF.1 unless the student keeps it for the whole year.
            M.AbwEF2Gewaehlt = M.AbwEF == 1 ? 0 : 1;
            VK11->rect.width = M.AbwEF == 1 ? kurz : voll;
            AbwEFBox->setText(M.AbwEF == 1 ? "nach 1. Hj. EF" : "nach 2. Hj. EF");
            AbwEFLab->caption = "Abwahl 3. Wahlfa:";
            zeigen({AbwEFLab, AbwEFBox}, true);
            Wa21->rect.width = voll;
            break;
        case 2:
            VK10EntBox->setText("ein VTK+11 GKs (2 Wahlfächer)");
            WahlSpalteSetzen(RasterTyp::Wa2, model::ListeWahlfach);
            Wa20->caption = "2. Wahlfach";
            WahlSpalteSetzen(RasterTyp::VK1, model::ListeVK10);
            VK10->caption = "Vertief.k. Jg10";
            zeigen({VK10, WahlVK10, VK11}, true);
            M.AbwEF2Gewaehlt = M.AbwEF == 1 ? 0 : FS10Weiter(M);
            Wa21->rect.width = M.AbwEF == 1 ? kurz : voll;
            AbwEFBox->setText(M.AbwEF == 1 ? "nach 1. Hj. EF" : "nach 2. Hj. EF");
            AbwEFLab->caption = "Abwahl 2. Wahlfa:";
            zeigen({AbwEFLab, AbwEFBox}, neueSpracheInEF(M));
            VK11->rect.width = voll;
            break;
        case 3:
            VK10EntBox->setText("zwei VTK+10 GKs (1 Wahlfach)");
            WahlSpalteSetzen(RasterTyp::Wa2, model::ListeVK10);
            Wa20->caption = "1.Vertief.k. Jg10";
            WahlSpalteSetzen(RasterTyp::VK1, model::ListeVK10);
            VK10->caption = "2.Vertief.k. Jg10";
            zeigen({VK10, WahlVK10, VK11}, true);
            VK11->rect.width = voll, Wa21->rect.width = voll;
            zeigen({AbwEFLab, AbwEFBox}, false);
            break;
        default: break;
    }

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
        vcl::ComboBox* box = zeile(AbiZeile(i)).abi;
        int rolle = M.AbiWahl[i];
        // A role the box does not know is shown as none.
        if (rolle < 0 || rolle >= int(model::AbiRolleText.size())) rolle = 0;
        box->setText(model::AbiRolleText[rolle]);
        box->setItemIndex(rolle);
    }
    zeigen({AbiFS1, AbiNW1}, true);

    bool sprachen = M.SchwerpunktWahl == 1;
    Schwerpunkt->setText(sprachen ? "Fremdsprachlicher Schwerpunkt" : "Naturwissenschaftlicher Schwerpunkt");
    zeigen({AbiFS2, FS20, WahlFS2, FS21, FS22, FS23}, sprachen);
    zeigen({AbiNW2, NW20, WahlNW2, NW21, NW22, NW23}, !sprachen);

    OffenhaltungSetzen();

    zeigen({AbiDeu, AbiMa, AbiKM, AbiEt, AbiGW, AbiSp, AbiWa1}, true);
    M.AbiLeereVerborgen = 0;
    AufraeumenBut->caption = "leere Abiturfächer verbergen";
    AufraeumenBut->hint = "blendet nicht gewählte Abiturfächer aus";

    SchriftlichkeitSetzen();
    ErsatzfachDarstellen();

    if (M.Lehrermodus == 1) {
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
