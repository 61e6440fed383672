// A plan that entered the model as a whole (a student file or a scanned slip) put onto the
// grid, with the fix-ups such a plan needs.
#include "model/abifeld.h"
#include "model/optionsfelder.h"
#include "plan/plan.h"
#include "regeln/neue_sprache.h"
#include "regeln/schriftlichkeit.h"

namespace plan {

void Plan::uebernehmen() {
    using model::EFKurse;
    for (int r = model::ord(RasterTyp::FS1); r <= model::ord(RasterTyp::VK3); ++r) fachSetzen(RasterTyp(r), M.fach(RasterTyp(r)));
    regeln::pflichtklausurenHerleiten(M);

    A.kmInQ2.zeigen(model::KMInQ2Feld, M.LitWahl);
    if (M.PKEnt == model::Q1Kurse::Projektkurs)
        A.q1Kurse.text = model::anzeige::ProjektkursGeladen;
    else
        A.q1Kurse.zeigen(model::Q1KurseFeld, M.PKEnt);
    Zeilenansicht &pk = A.zeile(RasterTyp::PK), &vk3 = A.zeile(RasterTyp::VK3), &wa2 = A.zeile(RasterTyp::Wa2),
                  &vk1 = A.zeile(RasterTyp::VK1);
    pk.sichtbar = pk.zellen[1].sichtbar = M.projektkursInQ1();
    if (M.projektkursInQ1()) listeLaden(RasterTyp::PK, model::angebot::Projektkurse);
    listeLaden(RasterTyp::Wa1, model::angebot::Wahlfaecher);

    A.vkInQ22.zeigen(model::VKInQ22Feld, M.VK12);
    vk3.sichtbar = vk3.zellen[2].sichtbar = M.VK12;
    if (M.VK12) listeLaden(RasterTyp::VK3, model::angebot::Vertiefungskurse);

    // A drop after Q1.1 of ethics or the arts, which their boxes do not offer, leaves them as they were.
    A.abwahlEt.zeigen(model::AbwahlKMEtFeld, M.AbwahlEt);
    A.abwahlKM.zeigen(model::AbwahlKMEtFeld, M.AbwahlKM);
    A.abwahlWa1.zeigen(model::AbwahlWa1Feld, M.AbwahlWa1);

    // What the EF option makes of the rows Wa2 and VK1; a loaded plan without deepening courses
    // and two electives shows a text of its own.
    const model::EFKurseOption& ef = *model::eintragVonWert(model::EFKurseFeld, M.VK10Ent);
    A.efKurse.text = M.VK10Ent == EFKurse::keinVKZweiWahlfaecher ? model::anzeige::EFOhneVKGeladen : ef.text;
    listeLaden(RasterTyp::Wa2, ef.wa2Angebot);
    wa2.beschriftung = ef.wa2Beschriftung;
    // Without a third row the caption stays that of the second elective.
    vk1.beschriftung = !ef.vk1Angebot.empty() ? ef.vk1Beschriftung : ef.wa2Beschriftung;
    if (!ef.vk1Angebot.empty()) listeLaden(RasterTyp::VK1, ef.vk1Angebot);
    vk1.sichtbar = vk1.zellen[0].sichtbar = !ef.vk1Angebot.empty();
    // The last elective of EF ends after EF.1 unless the student keeps it for the whole year.
    wa2.zellen[0].breite = vk1.zellen[0].breite = Breite::voll;
    if (Zelle* letztesWahlfach = letztesWahlfachEF()) {
        M.AbwEF2Gewaehlt = M.VK10Ent == EFKurse::einVK ? !M.AbwEF && regeln::FS10Weiter(M) : !M.AbwEF;
        letztesWahlfach->breite = M.AbwEF ? Breite::kurz : Breite::voll;
        A.efAbwahl.zeigen(model::EFAbwahlFeld, M.AbwEF);
        A.efAbwahl.beschriftung = M.VK10Ent == EFKurse::einVK ? "Abwahl 2. Wahlfa:" : "Abwahl 3. Wahlfa:";
    }
    A.efAbwahl.sichtbar = M.VK10Ent == EFKurse::keinVKDreiWahlfaecher ||
                          (M.VK10Ent == EFKurse::einVK && regeln::neueSpracheInEF(M));

    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::NW1, RasterTyp::NW2, RasterTyp::GW, RasterTyp::Et,
                        RasterTyp::KM, RasterTyp::Wa1, RasterTyp::Wa2, RasterTyp::VK1, RasterTyp::VK3, RasterTyp::PK}) {
        FachTyp fach = M.fach(r);
        // An empty row keeps whatever its box showed.
        if (fach != FachTyp::leer && model::istFach(fach)) A.zeile(r).wahl.text = model::Anzeigename(fach);
    }
    // Sport's substitute box also names the empty choice.
    if (FachTyp ersatz = M.fach(RasterTyp::Sp); model::istFach(ersatz))
        A.zeile(RasterTyp::Sp).wahl.text = model::EintragsText(ersatz);

    for (int i = 1; i <= model::AbiFelder; ++i) {
        // A role the box does not know is shown as none.
        auto rolle = model::optionAusZahl(model::ord(M.AbiWahl[i]), model::AbiRolle::keine);
        A.zeile(model::abiZeile(i)).abi.text = model::AbiRolleText[model::ord(rolle)];
    }
    A.zeile(RasterTyp::FS1).abi.sichtbar = A.zeile(RasterTyp::NW1).abi.sichtbar = true;

    bool sprachen = M.sprachFokus();
    A.schwerpunkt.zeigen(model::SchwerpunktFeld, M.SchwerpunktWahl);
    for (auto [r, sichtbar] : {std::pair{RasterTyp::FS2, sprachen}, {RasterTyp::NW2, !sprachen}}) {
        Zeilenansicht& z = A.zeile(r);
        z.sichtbar = z.abi.sichtbar = sichtbar;
        for (Zelle& c : z.zellen) c.sichtbar = sichtbar;
    }

    for (RasterTyp r : {RasterTyp::De, RasterTyp::Ma, RasterTyp::KM, RasterTyp::Et, RasterTyp::GW, RasterTyp::Sp,
                        RasterTyp::Wa1})
        A.zeile(r).abi.sichtbar = true;
    abiFaecherAlleZeigen();

    neuBerechnen();
    ersatzfachDarstellen();

    if (M.Lehrermodus == 1) {
        const bool inStufe = M.StufenModus && M.AktSchueler > 0 && M.AktSchueler <= M.StufenDateiZahl();
        const model::Modell::StufenEintragTyp* eintrag = inStufe ? &M.StufenDateien[M.AktSchueler - 1] : nullptr;
        A.version = eintrag && eintrag->Erkannt ? eintrag->Vorname + " " + eintrag->Nachname + ", Abi " + M.AbiJahrgang
                                                : M.DateiName;
        // Where in the year group the teacher is.
        if (inStufe) A.version += " (" + std::to_string(M.AktSchueler) + " von " + std::to_string(M.StufenDateiZahl()) + ")";
        A.lehrerVersion = lehrerVersionsText();
        A.lehrerVersionSichtbar = true;
    } else {
        A.version = "Abiturjahrgang " + M.AbiJahrgang + " G8 - Version " + M.ProgrammVersion;
        A.lehrerVersionSichtbar = false;
    }
}

std::string Plan::lehrerVersionsText() const { return " G8 - Version " + M.ProgrammVersion; }

}  // namespace plan
