/*
 * Fills a model field by field with one fixed choice instead of going through the plan's commands.
 * druckfertigeWahl builds on gueltigeWahl, while abiturjahrgang sets fields that neither of them
 * touches and can be called before or after. Nothing is recomputed here, so a caller working
 * through a plan takes the model over afterwards, as Stufe does with uebernehmen().
 */
#include "testkit/plaene.h"

#include "programmversion.h"

namespace plaene {

using model::FachTyp;
using model::RasterTyp;

void abiturjahrgang(model::Modell& M) {
    M.AbiJahrgang = "2024", M.Schuljahr = "2021/22", M.ProgrammVersion = model::Versionstext;
}

void gueltigeWahl(model::Modell& M) {
    M.SchwerpunktWahl = model::Schwerpunkt::Naturwissenschaften;
    M.VK10Ent = model::EFKurse::einVK, M.AbwEF = 0, M.AbwEF2Gewaehlt = 0;
    M.PKEnt = model::Q1Kurse::Projektkurs, M.LitWahl = model::KMInQ2::bleibt, M.VK12 = 1;
    M.AbwahlKM = model::Abwahl::keine, M.AbwahlEt = model::Abwahl::keine, M.AbwahlWa1 = model::Abwahl::keine;
    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;

    // Emptied first, so that rows missing from the table below, such as FS2, keep nothing of an
    // earlier choice.
    M.FachWahl.fill(FachTyp::leer);
    const std::pair<RasterTyp, FachTyp> wahl[] = {
        {RasterTyp::FS1, FachTyp::E5}, {RasterTyp::NW1, FachTyp::Bi},   {RasterTyp::NW2, FachTyp::Ch},
        {RasterTyp::Sp, FachTyp::Bi},  {RasterTyp::GW, FachTyp::Ge},    {RasterTyp::Et, FachTyp::kR},
        {RasterTyp::KM, FachTyp::Ku},  {RasterTyp::Wa1, FachTyp::Sw},   {RasterTyp::Wa2, FachTyp::Ph},
        {RasterTyp::VK1, FachTyp::VKD}, {RasterTyp::PK, FachTyp::PKSE}, {RasterTyp::VK3, FachTyp::VKM},
    };
    for (auto [raster, fach] : wahl) M.fach(raster) = fach;

    // Indexed by subject box, not by row; the reset keeps an earlier role from surviving beside
    // the four set here.
    M.AbiWahl.fill(model::AbiRolle::keine);
    M.AbiWahl[1] = model::AbiRolle::LKA;      // Deutsch
    M.AbiWahl[5] = model::AbiRolle::LKB;      // Biologie
    M.AbiWahl[4] = model::AbiRolle::Drittes;  // Mathematik
    M.AbiWahl[7] = model::AbiRolle::Viertes;  // Geschichte

    M.Schriftlich.fill(0);
    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::De, RasterTyp::Ma, RasterTyp::NW1, RasterTyp::GW})
        M.schriftlich(r) = 1;

    M.ZusatzFach1 = FachTyp::Sw, M.ZusatzFach2 = FachTyp::leer, M.ZusatzkursZahl = 1;
    M.Stunden45EF = 35, M.Stunden45Q1 = 33, M.Stunden45Q2 = 35, M.StundenDifferenzQ = 0;
    // Index 0 holds 0; the half-years follow at 1 to 6.
    M.Stunden60 = {0, 27, 26, 26, 25, 26, 26};
    M.KurszahlQ = 40;
    M.NoteBerechnet = 0;
}

void druckfertigeWahl(model::Modell& M) {
    gueltigeWahl(M);
    M.Vorname = "Lena", M.Nachname = "Schmidt";
    M.Sek1Fremdsprachen = 1;
    M.AlternativPK = FachTyp::PKLT;
}

}  // namespace plaene
