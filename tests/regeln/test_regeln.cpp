// The planning rules as functions of the model alone: hours, counts, drops, the option code line
// and the written flags, without any window.
#include <gtest/gtest.h>

#include <functional>

#include "regeln/kennung.h"
#include "regeln/neuberechnung.h"
#include "regeln/schriftlichkeit.h"
#include "regeln/stunden.h"
#include "testkit/plaene.h"

using model::Abwahl;
using model::FachTyp;
using model::Modell;
using model::Q1Kurse;
using model::RasterTyp;

namespace {

// One row of the table: wahl changes a default model, and the other members are what the rules
// must then yield. In s60 and grundkurse slot 0 stays 0 and slots 1 to 6 are the half-years, two
// each for EF, Q1 and Q2.
struct StundenFall {
    const char* name;
    std::function<void(Modell&)> wahl;
    regeln::Stunden stunden;
    std::array<int, 7> grundkurse;
    const char* kennung1;
    const char* kennung2;
};

// Ethics dropped after Q1.2 beside a project course and a continued elective that covers social
// science: the reserve before the drop is two hours, enough for one course.
void ethikAbgewaehlt(Modell& M) {
    // The continued elective matters here: with Ge in GW and Sw carried on as Wa1 no additional
    // course is needed, hence "0 ZK" in the expected code line.
    M.PKEnt = Q1Kurse::ProjektkursUndWahlfach;
    M.fach(RasterTyp::GW) = FachTyp::Ge, M.fach(RasterTyp::Wa1) = FachTyp::Sw;
    M.AbwahlEt = Abwahl::nachQ12;
}

// In each row diffQ equals q1 + q2 - 68: 33 + 34 gives -1, 33 + 35 gives 0, 36 + 31 gives -1. The
// end of kennung2 spells out the same balance as reserve before drops minus hours dropped, so "2-3
// = -1" belongs to a reserve of 2. The last row expects exactly the values of the empty plan,
// because its reserve of -1 allows neither drop.
const StundenFall stundenFaelle[] = {
    {"empty plan",
     [](Modell&) {},
     {35, 33, 34, -1, {0, 27, 26, 26, 25, 26, 24}, 40},
     {0, 11, 11, 7, 7, 8, 8},
     "P8(PK,1 ZK, ",
     "keine Abwahlkurse) -1-0 = -1 St."},
    {"valid sample plan",
     plaene::gueltigeWahl,
     {35, 33, 35, 0, {0, 27, 26, 26, 25, 26, 26}, 40},
     {0, 11, 11, 7, 7, 8, 8},
     "P7(PK,VKQ2,1 ZK, ",
     "keine Abwahlkurse) 0-0 = 0 St."},
    {"ethics dropped after Q1.2",
     ethikAbgewaehlt,
     {35, 36, 31, -1, {0, 27, 26, 28, 27, 24, 22}, 40},
     {0, 11, 11, 8, 8, 7, 7},
     "B12(PK+WF,0 ZK, ",
     "Abwahl 2 Kurse) 2-3 = -1 St."},
    {"a drop the reserve does not allow is undone",
     [](Modell& M) { M.AbwahlEt = Abwahl::nachQ12, M.AbwahlKM = Abwahl::nachQ21; },
     {35, 33, 34, -1, {0, 27, 26, 26, 25, 26, 24}, 40},
     {0, 11, 11, 7, 7, 8, 8},
     "P8(PK,1 ZK, ",
     "keine Abwahlkurse) -1-0 = -1 St."},
};

// Carries nothing but the parameter; each test builds its own model, so no row can affect another.
class StundenRegeln : public ::testing::TestWithParam<StundenFall> {};

}  // namespace

TEST_P(StundenRegeln, HoursCountsAndCodeLine) {
    const StundenFall& fall = GetParam();
    Modell M;
    fall.wahl(M);
    // Must run before the hours are read: it takes back drops that are not allowed and writes
    // hours, course count and both code strings into the model. Read earlier, the last row would
    // still have its two drops set.
    regeln::Neuberechnung n = regeln::neuBerechnen(M, ",");
    const regeln::Stunden s = regeln::stunden(M);
    EXPECT_EQ(s.ef, fall.stunden.ef);
    EXPECT_EQ(s.q1, fall.stunden.q1);
    EXPECT_EQ(s.q2, fall.stunden.q2);
    EXPECT_EQ(s.diffQ, fall.stunden.diffQ);
    EXPECT_EQ(s.s60, fall.stunden.s60);
    EXPECT_EQ(s.kurszahlQ, fall.stunden.kurszahlQ);
    EXPECT_EQ(M.Stunden45Q2, s.q2) << "the recomputation keeps the hours in the model";
    EXPECT_EQ(M.KurszahlQ, s.kurszahlQ);
    EXPECT_EQ(n.kurse.grundkurse, fall.grundkurse);
    EXPECT_EQ(M.Kennung1, fall.kennung1);
    EXPECT_EQ(M.Kennung2, fall.kennung2);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// "ethics dropped after Q1.2" becomes "ethics_dropped_after_Q1_2". The cast is needed because
// isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Plaene, StundenRegeln, ::testing::ValuesIn(stundenFaelle), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Ethics alone already brings the balance from 2 to -1 in the table above, yet a second drop stays
// as well: permission is measured on vorAbwahl, the state before any drop, not on what the first
// drop leaves over.
TEST(Regeln, TheReserveBeforeDropsDecidesWhichDropsStay) {
    Modell M;
    ethikAbgewaehlt(M);
    M.AbwahlWa1 = Abwahl::nachQ21;
    regeln::Neuberechnung n = regeln::neuBerechnen(M, ",");
    EXPECT_EQ(n.vorAbwahl.diffQ, 2);
    EXPECT_TRUE(n.abwaehlbar.ethikUndKunst);
    EXPECT_TRUE(n.abwaehlbar.wahlfach);
    EXPECT_EQ(M.AbwahlEt, Abwahl::nachQ12);
    EXPECT_EQ(M.AbwahlWa1, Abwahl::nachQ21);

    // Without a continued elective there is nothing to drop in its row.
    M.PKEnt = Q1Kurse::Projektkurs;
    // Works on the same model, where the elective's drop is still set from the first pass. The
    // rule therefore has to reset it to keine, not just report the row as not droppable.
    n = regeln::neuBerechnen(M, ",");
    EXPECT_FALSE(n.abwaehlbar.wahlfach);
    EXPECT_EQ(M.AbwahlWa1, Abwahl::keine);
}

TEST(Regeln, AdditionalCoursesCoverTheSocialSciencesNotTakenOtherwise) {
    struct Fall {
        FachTyp gw, wa1;
        Q1Kurse pk;
        Abwahl wa1Abwahl;
        FachTyp fach1, fach2;
        int zahl;
    };
    // Ge and Sw are the two subjects to cover. Erd covers neither, so both are added; Sw as a
    // continued elective covers its part until it is dropped after Q1.1, which brings one course
    // back. With GW empty one course is counted although no subject is named yet.
    const Fall faelle[] = {
        {FachTyp::leer, FachTyp::leer, Q1Kurse::Projektkurs, Abwahl::keine, FachTyp::leer, FachTyp::leer, 1},
        {FachTyp::Ge, FachTyp::leer, Q1Kurse::Projektkurs, Abwahl::keine, FachTyp::Sw, FachTyp::leer, 1},
        {FachTyp::Erd, FachTyp::leer, Q1Kurse::Projektkurs, Abwahl::keine, FachTyp::Ge, FachTyp::Sw, 2},
        {FachTyp::Ge, FachTyp::Sw, Q1Kurse::Wahlfach, Abwahl::keine, FachTyp::leer, FachTyp::leer, 0},
        {FachTyp::Ge, FachTyp::Sw, Q1Kurse::Wahlfach, Abwahl::nachQ11, FachTyp::Sw, FachTyp::leer, 1},
    };
    for (const Fall& f : faelle) {
        Modell M;
        // The rule is called directly on the model, without neuBerechnen, so the drop in the last
        // row counts as set and no reserve check can undo it first.
        M.fach(RasterTyp::GW) = f.gw, M.fach(RasterTyp::Wa1) = f.wa1, M.PKEnt = f.pk, M.AbwahlWa1 = f.wa1Abwahl;
        regeln::Zusatzkurse z = regeln::zusatzkurse(M);
        EXPECT_EQ(z.fach1, f.fach1) << model::Basisname(f.gw) << "/" << model::Basisname(f.wa1);
        EXPECT_EQ(z.fach2, f.fach2) << model::Basisname(f.gw) << "/" << model::Basisname(f.wa1);
        EXPECT_EQ(z.zahl, f.zahl) << model::Basisname(f.gw) << "/" << model::Basisname(f.wa1);
    }
}

TEST(Regeln, WrittenFlagsSetByRuleInEF) {
    Modell M;
    // FS1 and Sp start with the opposite of the expected flag, so passing proves that the rule
    // changed them. NW1 starts at 1 to show that a free choice is left alone.
    M.schriftlich(RasterTyp::FS1) = 0, M.schriftlich(RasterTyp::Sp) = 1, M.schriftlich(RasterTyp::NW1) = 1;
    M.fach(RasterTyp::Wa2) = FachTyp::F6;
    regeln::schriftlichErzwingen(M);
    EXPECT_EQ(M.schriftlich(RasterTyp::FS1), 1) << "a language row is always written";
    EXPECT_EQ(M.schriftlich(RasterTyp::Sp), 0) << "Sport without a substitute is oral";
    EXPECT_EQ(M.schriftlich(RasterTyp::Wa2), 1) << "a language as elective is written";
    EXPECT_EQ(M.schriftlich(RasterTyp::NW1), 1) << "a science is the student's choice";

    // Derives tick, enabled state and visibility separately for each row: FS1 is fixed by rule and
    // so disabled, while NW1 remains open to the student.
    auto anzeige = regeln::schriftlichAnzeige(M);
    EXPECT_TRUE(anzeige[model::ord(RasterTyp::De)].angehakt) << "German is shown written whatever its flag";
    EXPECT_FALSE(anzeige[model::ord(RasterTyp::FS1)].aktiv);
    EXPECT_TRUE(anzeige[model::ord(RasterTyp::NW1)].aktiv);
    EXPECT_FALSE(anzeige[model::ord(RasterTyp::VK1)].sichtbar) << "no third elective beside one deepening course";
}
