#include <gtest/gtest.h>

#include <set>

#include "files/beispielzettel.h"
#include "files/code128.h"
#include "files/zettelcode.h"

using namespace beispielzettel;
using files::ZettelCode;

namespace {

ZettelCode werte(std::initializer_list<int> liste) {
    ZettelCode Z{};
    int i = 1;
    for (int v : liste) Z[i++] = std::uint8_t(v);
    return Z;
}

}  // namespace

TEST(ZettelCode, SamplePlanEncodes) {
    const ZettelCode erwartet =
        werte({0, 78, 13, 0, 8, 0, 4, 37, 4, 7, 4, 46, 32, 1, 22, 43, 45, 220, 76, 76, 69, 42, 79, 10, 10, 10, 34});
    auto M = beispielPlan();
    EXPECT_EQ(files::ZettelCodeBilden(M), erwartet);
    EXPECT_EQ(files::Codefolge(erwartet),
              "0, 78, 13, 0, 8, 0, 4, 37, 4, 7, 4, 46, 32, 1, 22, 43, 45, 220, 76, 76, 69, 42, 79, 10, 10, 10, 34");
}

TEST(ZettelCode, WrongFormatMarkerLeavesModelAlone) {
    auto Z = files::ZettelCodeBilden(beispielPlan());
    Z[27] = 33;
    model::Modell M;
    M.Nachname = "Alt";
    EXPECT_FALSE(files::ZettelCodeLesen(Z, M));
    EXPECT_EQ(M.Nachname, "Alt");
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::leer);
}

TEST(ZettelCode, SportSubstitutePeriodAndEmptyRows) {
    struct Fall {
        int start, ende, wert;
    } perioden[] = {{1, 6, 43}, {1, 1, 8}, {3, 5, 38}};
    for (auto [start, ende, wert] : perioden) {
        auto plan = beispielPlan();
        plan.ErsatzAktiv = 1, plan.ErsatzStart = start, plan.ErsatzEnde = ende;
        auto Z = files::ZettelCodeBilden(plan);
        EXPECT_EQ(Z[16], wert);
        auto M = gelesen(Z);
        EXPECT_EQ(M.ErsatzAktiv, 1);
        EXPECT_EQ(M.ErsatzStart, start);
        EXPECT_EQ(M.ErsatzEnde, ende);
    }

    // "kein weiteres Ersatzfach" and an empty first elective are code 14 and come back empty.
    auto plan = beispielPlan();
    plan.fach(RasterTyp::Sp) = FachTyp::leer, plan.fach(RasterTyp::Wa1) = FachTyp::leer;
    auto Z = files::ZettelCodeBilden(plan);
    EXPECT_EQ(Z[1] / 6, 14);
    EXPECT_EQ(Z[2] / 6, 14);
    auto M = gelesen(Z);
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::leer);
    EXPECT_EQ(M.fach(RasterTyp::Wa1), FachTyp::leer);
    EXPECT_EQ(M.fach(RasterTyp::FS1), FachTyp::E5);

    // A period that no slip can carry is read as the whole course path.
    Z[16] = 0;
    M = gelesen(Z);
    EXPECT_EQ(M.ErsatzStart, 1);
    EXPECT_EQ(M.ErsatzEnde, 6);
}

TEST(ZettelCode, FocusDecidesWhichThirdRowIsCarried) {
    // Language focus: the third value carries FS2 and its Abitur box; NW2 comes back empty.
    auto plan = beispielPlan();
    plan.SchwerpunktWahl = model::Schwerpunkt::Sprachen;
    plan.fach(RasterTyp::FS2) = FachTyp::I0, plan.schriftlich(RasterTyp::FS2) = 1,
    plan.AbiWahl[FS2] = model::AbiRolle::Drittes;
    plan.AbiWahl[Ma] = model::AbiRolle::keine;
    auto Z = files::ZettelCodeBilden(plan);
    EXPECT_EQ(Z[3], 3 + 6 * 2);
    EXPECT_EQ(Z[9], 2 + 4);
    EXPECT_EQ(Z[14] & 1, 0);
    auto M = gelesen(Z);
    EXPECT_EQ(M.SchwerpunktWahl, model::Schwerpunkt::Sprachen);
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::I0);
    EXPECT_EQ(M.fach(RasterTyp::NW2), FachTyp::leer);
    EXPECT_EQ(M.AbiWahl[FS2], model::AbiRolle::Drittes);
    EXPECT_EQ(M.AbiWahl[NW2], model::AbiRolle::keine);
    EXPECT_EQ(M.schriftlich(RasterTyp::NW2), 0);

    // Science focus: the reverse, even when the model still holds a second language.
    plan.SchwerpunktWahl = model::Schwerpunkt::Naturwissenschaften;
    M = gelesen(files::ZettelCodeBilden(plan));
    EXPECT_EQ(M.fach(RasterTyp::NW2), FachTyp::Ch);
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::leer);
    EXPECT_EQ(M.AbiWahl[FS2], model::AbiRolle::keine);
}

TEST(ZettelCode, ProjectCourseOptions) {
    auto plan = beispielPlan();
    plan.PKEnt = model::Q1Kurse::Wahlfach;  // elective instead of the project course
    auto Z = files::ZettelCodeBilden(plan);
    EXPECT_EQ(Z[5] / 8, 0);
    EXPECT_EQ(Z[6] / 4 % 8, 0);
    EXPECT_EQ(Z[15] / 4 % 4, 2);
    auto M = gelesen(Z);
    EXPECT_EQ(M.PKEnt, model::Q1Kurse::Wahlfach);
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::leer);
    EXPECT_EQ(M.AlternativPK, FachTyp::leer);

    // Both: project course and its alternative come back; no alternative yet is code 7.
    plan.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, plan.fach(RasterTyp::PK) = FachTyp::PKSO,
    plan.AlternativPK = FachTyp::leer;
    Z = files::ZettelCodeBilden(plan);
    EXPECT_EQ(Z[5] / 8, 7);
    M = gelesen(Z);
    EXPECT_EQ(M.PKEnt, model::Q1Kurse::ProjektkursUndWahlfach);
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::PKSO);
    EXPECT_EQ(M.AlternativPK, FachTyp::leer);
}

TEST(ZettelCode, OptionsAndRowsThatDependOnThem) {
    auto plan = beispielPlan();
    plan.VK10Ent = model::EFKurse::zweiVKs, plan.fach(RasterTyp::Wa2) = FachTyp::VKF,
    plan.fach(RasterTyp::VK1) = FachTyp::VKL;
    plan.VK12 = 1, plan.fach(RasterTyp::VK3) = FachTyp::VKE;
    plan.LitWahl = model::KMInQ2::instrumentalpraktisch, plan.AbwEF = 1, plan.AbwahlWa1 = model::Abwahl::nachQ21,
    plan.AbwahlEt = model::Abwahl::nachQ12, plan.AbwahlKM = model::Abwahl::nachQ21;
    plan.Sek1Fremdsprachen = 3;
    plan.fach(RasterTyp::Et) = FachTyp::Pl, plan.fach(RasterTyp::KM) = FachTyp::Mu;
    plan.schriftlich(RasterTyp::Wa2) = 1, plan.schriftlich(RasterTyp::VK1) = 1;
    auto M = gelesen(files::ZettelCodeBilden(plan));
    EXPECT_EQ(M.FachWahl, plan.FachWahl);
    EXPECT_EQ(M.Schriftlich, plan.Schriftlich);
    optionenGleich(M, plan);

    // No deepening course in EF: VK1 is not carried and comes back empty.
    plan.VK10Ent = model::EFKurse::keinVKZweiWahlfaecher, plan.fach(RasterTyp::Wa2) = FachTyp::Ph;
    M = gelesen(files::ZettelCodeBilden(plan));
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::leer);
    EXPECT_EQ(M.fach(RasterTyp::Wa2), FachTyp::Ph);
}

TEST(ZettelCode, LeistungskursBlocksBothWays) {
    struct Fall {
        int lkA, lkB, L;
    } faelle[] = {{FS1, Ma, 0}, {Ma, FS1, 1}, {Wa1, De, 1}, {De, Wa1, 0}};
    for (auto [lkA, lkB, L] : faelle) {
        auto plan = beispielPlan();
        plan.AbiWahl = {};
        plan.AbiWahl[lkA] = model::AbiRolle::LKA, plan.AbiWahl[lkB] = model::AbiRolle::LKB,
        plan.AbiWahl[GW] = model::AbiRolle::Drittes, plan.AbiWahl[Et] = model::AbiRolle::Viertes;
        auto Z = files::ZettelCodeBilden(plan);
        EXPECT_EQ(Z[6] >> 5 & 1, L) << lkA << "/" << lkB;
        EXPECT_EQ(gelesen(Z).AbiWahl, plan.AbiWahl) << lkA << "/" << lkB;
    }

    // A single LK comes back as it was, whichever block it was in.
    for (int rolle : {1, 2}) {
        auto plan = beispielPlan();
        plan.AbiWahl = {};
        plan.AbiWahl[Sp] = model::AbiRolle(rolle);
        EXPECT_EQ(gelesen(files::ZettelCodeBilden(plan)).AbiWahl, plan.AbiWahl) << rolle;
    }
}

// A code of values out of every range still reads as options the program knows.
TEST(ZettelCode, GarbageInTheCodeReadsAsValidOptions) {
    model::Modell gelesenesModell;
    ZettelCode Z;
    Z.fill(255);
    Z[27] = files::FormatKennung;
    ASSERT_TRUE(files::ZettelCodeLesen(Z, gelesenesModell));
    EXPECT_LE(gelesenesModell.AbwahlKM, model::Abwahl::nachQ21);
    EXPECT_LE(gelesenesModell.Sek1Fremdsprachen, 3);
    EXPECT_EQ(gelesenesModell.Nachname, "?????");
}

TEST(Code128, PatternsAreTheStandardsShapes) {
    std::set<std::string_view> verschieden;
    for (int wert = 0; wert < 107; ++wert) {
        auto muster = files::Code128Muster[wert];
        verschieden.insert(muster);
        ASSERT_EQ(muster.size(), wert == files::Code128Stopp ? 13u : 11u) << wert;
        // Three bars and three spaces (four bars for stop), each one to four modules wide.
        int laeufe = 1;
        for (size_t i = 1; i < muster.size(); ++i) laeufe += muster[i] != muster[i - 1];
        EXPECT_EQ(laeufe, wert == files::Code128Stopp ? 7 : 6) << wert;
        EXPECT_EQ(muster.front(), '1');
        EXPECT_EQ(muster.find("11111"), std::string_view::npos);
        EXPECT_EQ(muster.find("00000"), std::string_view::npos);
    }
    EXPECT_EQ(verschieden.size(), 107u);
    EXPECT_EQ(files::Code128Muster[files::Code128StartB], "11010010000");
}

TEST(Code128, BarsFromPatterns) {
    using B = files::Balken;
    auto balken = files::Code128Einlesen();
    EXPECT_EQ(balken[0], (std::array<B, 3>{B{1, 2}, B{4, 5}, B{8, 9}}));      // 11011001100
    EXPECT_EQ(balken[104], (std::array<B, 3>{B{1, 2}, B{4, 4}, B{7, 7}}));    // 11010010000
    EXPECT_EQ(balken[106], (std::array<B, 3>{B{1, 2}, B{6, 8}, B{10, 10}}));  // 1100011101011
    EXPECT_EQ(balken[107], (std::array<B, 3>{B{1, 2}, B{1, 2}, B{1, 2}}));
}

