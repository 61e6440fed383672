#pragma once
// The sample plan of the slip-code tests, whose code they know, and reading a code back: the codec's
// tests and those of the printed symbol share them.
#include <gtest/gtest.h>

#include "files/zettelcode.h"
#include "model/modell.h"

namespace beispielzettel {

using model::FachTyp;
using model::RasterTyp;

// AbiWahl positions of the Abitur boxes.
enum { De = 1, FS1, FS2, Ma, NW1, NW2, GW, Et, KM, Sp, Wa1 };

// A sample plan with a known slip code.
inline model::Modell beispielPlan() {
    model::Modell M;
    using enum FachTyp;
    M.fach(RasterTyp::FS1) = E5, M.fach(RasterTyp::NW1) = Bi, M.fach(RasterTyp::NW2) = Ch;
    M.fach(RasterTyp::Sp) = Bi, M.fach(RasterTyp::GW) = Ge, M.fach(RasterTyp::Et) = kR;
    M.fach(RasterTyp::KM) = Ku, M.fach(RasterTyp::Wa1) = Inf, M.fach(RasterTyp::Wa2) = Ph;
    M.fach(RasterTyp::VK1) = VKD, M.fach(RasterTyp::PK) = PKSE, M.AlternativPK = PKSF;
    M.SchwerpunktWahl = model::Schwerpunkt::Naturwissenschaften, M.VK10Ent = model::EFKurse::einVK,
    M.PKEnt = model::Q1Kurse::Projektkurs, M.VK12 = 0, M.LitWahl = model::KMInQ2::bleibt, M.AbwEF = 0;
    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;
    M.AbwahlWa1 = model::Abwahl::keine, M.AbwahlEt = model::Abwahl::keine, M.AbwahlKM = model::Abwahl::nachQ12,
    M.Sek1Fremdsprachen = 1;
    M.AbiWahl[De] = model::AbiRolle::LKA, M.AbiWahl[NW1] = model::AbiRolle::LKB,
    M.AbiWahl[Ma] = model::AbiRolle::Drittes, M.AbiWahl[GW] = model::AbiRolle::Viertes;
    for (auto r : {RasterTyp::FS1, RasterTyp::NW1, RasterTyp::NW2, RasterTyp::GW, RasterTyp::Et, RasterTyp::Wa1})
        M.schriftlich(r) = 1;
    M.Nachname = "Müller", M.Vorname = "Jo";
    return M;
}

// The options a slip carries both ways.
inline void optionenGleich(const model::Modell& M, const model::Modell& plan) {
    EXPECT_EQ(M.VK10Ent, plan.VK10Ent);
    EXPECT_EQ(M.VK12, plan.VK12);
    EXPECT_EQ(M.LitWahl, plan.LitWahl);
    EXPECT_EQ(M.AbwEF, plan.AbwEF);
    EXPECT_EQ(M.AbwahlWa1, plan.AbwahlWa1);
    EXPECT_EQ(M.AbwahlEt, plan.AbwahlEt);
    EXPECT_EQ(M.AbwahlKM, plan.AbwahlKM);
    EXPECT_EQ(M.Sek1Fremdsprachen, plan.Sek1Fremdsprachen);
}

// The plan a code is read into.
inline model::Modell gelesen(const files::ZettelCode& Z) {
    model::Modell M;
    EXPECT_TRUE(files::ZettelCodeLesen(Z, M));
    return M;
}

}  // namespace beispielzettel
