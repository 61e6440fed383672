// "Fächer löschen": back to the choice of a fresh start. The date-driven values, the student's
// name and the alternative project course stay as they are.
#include "model/optionsfelder.h"
#include "plan/plan.h"

namespace plan {

// Sets each model field together with the box that shows it, because the view is kept and not
// derived; uebernehmen runs last, once both hold the starting values.
void Plan::faecherLoeschen() {
    M.AbiLeereVerborgen = 0;
    M.NoteBerechnet = 0;
    M.LitWahl = model::KMInQ2::bleibt;
    A.kmInQ2.text = model::anzeige::KMBleibtGeloescht;

    M.PKEnt = model::Q1Kurse::Projektkurs;
    Zeilenansicht &wa1 = A.zeile(RasterTyp::Wa1), &pk = A.zeile(RasterTyp::PK), &wa2 = A.zeile(RasterTyp::Wa2),
                  &vk1 = A.zeile(RasterTyp::VK1), &vk3 = A.zeile(RasterTyp::VK3);
    wa1.zellen[1].sichtbar = wa1.zellen[2].sichtbar = false;
    A.q1Kurse.zeigen(model::Q1KurseFeld, model::Q1Kurse::Projektkurs);
    pk.sichtbar = pk.zellen[1].sichtbar = true;

    // Has to be einVK before schwerpunktSetzen runs, since neueSpracheBeachten returns at once for
    // any other value.
    M.VK10Ent = model::EFKurse::einVK;
    A.efKurse.zeigen(model::EFKurseFeld, model::EFKurse::einVK);
    vk1.beschriftung = model::RasterBeschriftung(RasterTyp::VK1);
    M.AbwEF = false;
    wa2.zellen[0].breite = Breite::voll;
    A.efAbwahl.zeigen(model::EFAbwahlFeld, false);
    A.efAbwahl.sichtbar = false;
    A.efAbwahl.beschriftung = "Abwahl 2. Wahlfa:";

    M.VK12 = false;
    A.vkInQ22.zeigen(model::VKInQ22Feld, false);
    vk3.sichtbar = vk3.zellen[2].sichtbar = false;

    Zelle &et3 = A.zeile(RasterTyp::Et).zellen[2], &km3 = A.zeile(RasterTyp::KM).zellen[2];
    for (Zelle* zelle : {&wa1.zellen[1], &et3, &km3}) zelle->breite = Breite::voll;

    // Reads the box afresh at each call: the first call applies the focus shown so far, the later
    // ones the sciences put into the box in between.
    auto gezeigterSchwerpunkt = [&] { return model::optionVonText(model::SchwerpunktFeld, A.schwerpunkt.text); };
    schwerpunktSetzen(gezeigterSchwerpunkt());
    kernzeilenLeeren();
    A.schwerpunkt.zeigen(model::SchwerpunktFeld, model::Schwerpunkt::Naturwissenschaften);
    schwerpunktSetzen(gezeigterSchwerpunkt());
    weitereZeilenLeeren();

    abiWahlLeeren();
    // With empty rows this also forgets an explicit "nach 2. Hj. EF".
    schwerpunktSetzen(gezeigterSchwerpunkt());

    M.AbwahlKM = model::Abwahl::keine, M.AbwahlEt = model::Abwahl::keine, M.AbwahlWa1 = model::Abwahl::keine;
    for (Optionsfeld* o : {&A.abwahlKM, &A.abwahlEt, &A.abwahlWa1}) {
        o->aktiv = false;
        o->zeigen(model::AbwahlWa1Feld, model::Abwahl::keine);
    }
    for (Zelle* zelle : {&et3, &km3}) {
        zelle->sichtbar = true;
        zelle->text = "";
    }

    // The inactive range spans half-years 1 to 6; ersatzfachDarstellen ignores it while
    // ErsatzAktiv is not 1.
    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;

    // Position 0 is missing here because schwerpunktSetzen has already discarded it.
    for (int p = 1; p <= model::MaxKurse; ++p) M.NotenVerwerfen(p);
    // Comes after the schwerpunktSetzen calls, which change written flags of the second language
    // and second science themselves.
    schriftlichStartwerte();
    uebernehmen();
}

}  // namespace plan
