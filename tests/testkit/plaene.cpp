#include "testkit/plaene.h"

namespace plaene {

using model::FachTyp;
using model::RasterTyp;

void gueltigeWahl(model::Modell& M) {
    M.SchwerpunktWahl = 0;
    M.VK10Ent = 2, M.AbwEF = 0, M.AbwEF2Gewaehlt = 0;
    M.PKEnt = 0, M.LitWahl = 0, M.VK12 = 1;
    M.AbwahlKM = 0, M.AbwahlEt = 0, M.AbwahlWa1 = 0;
    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;

    M.FachWahl.fill(FachTyp::leer);
    const std::pair<RasterTyp, FachTyp> wahl[] = {
        {RasterTyp::FS1, FachTyp::E5}, {RasterTyp::NW1, FachTyp::Bi},   {RasterTyp::NW2, FachTyp::Ch},
        {RasterTyp::Sp, FachTyp::Bi},  {RasterTyp::GW, FachTyp::Ge},    {RasterTyp::Et, FachTyp::kR},
        {RasterTyp::KM, FachTyp::Ku},  {RasterTyp::Wa1, FachTyp::Sw},   {RasterTyp::Wa2, FachTyp::Ph},
        {RasterTyp::VK1, FachTyp::VKD}, {RasterTyp::PK, FachTyp::PKSE}, {RasterTyp::VK3, FachTyp::VKM},
    };
    for (auto [raster, fach] : wahl) M.fach(raster) = fach;

    M.AbiWahl.fill(0);
    M.AbiWahl[1] = 1;  // Deutsch
    M.AbiWahl[5] = 2;  // Biologie
    M.AbiWahl[4] = 3;  // Mathematik
    M.AbiWahl[7] = 4;  // Geschichte

    M.Schriftlich.fill(0);
    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::De, RasterTyp::Ma, RasterTyp::NW1, RasterTyp::GW})
        M.schriftlich(r) = 1;

    M.ZusatzFach1 = FachTyp::Sw, M.ZusatzFach2 = FachTyp::leer, M.ZusatzkursZahl = 1;
    M.Stunden45EF = 35, M.Stunden45Q1 = 33, M.Stunden45Q2 = 35, M.StundenDifferenzQ = 0;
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
