// The written/oral column: which rows are written by rule, which are the student's choice, and how
// the boxes show it at each year level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "regeln/schriftlichkeit.h"
#include "testkit/programm.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;
using R = model::RasterTyp;

namespace {

// The half-year concerned: written choice for half-year 1 (Zeitraum 2) or 2 (Zeitraum 3).
void halbjahrSetzen(Modell& M, int stufe, int halbjahr) {
    M.Stufe = model::Stufe(stufe);
    M.Halbjahr = model::Halbjahr(halbjahr);
    // The period has to agree with the half-year, because the rules for dropped rows read Zeitraum
    // rather than Halbjahr.
    M.Zeitraum = halbjahr == 2 ? model::Zeitraum::KlausurwahlHj2 : model::Zeitraum::KlausurwahlHj1;
    // Numbers the half-years from 1 to 6: EF.1 gives 2 * 0 + 1 = 1, Q1.2 gives 2 * 1 + 2 = 4 and
    // Q2.2 gives 6. The range of the sport substitute is measured on this scale.
    M.HalbjahrNr = model::Laufbahnhalbjahr(2 * stufe + halbjahr);
}

// What one row must show after SchriftlichkeitSetzen; the box's check and caption follow the flag.
struct Box {
    R zeile;
    int flag;
    // aktiv is whether the student may change the box. It is independent of sichtbar: a hidden box
    // can still be enabled. fett marks rows chosen as Abitur subjects and defaults to not bold.
    bool aktiv, sichtbar, fett = false;
};

// wahl changes a new program's model after the half-year is set. erwartet names just the rows that
// matter to the case; other rows are not checked.
struct SchriftlichFall {
    const char* name;
    int stufe, halbjahr;
    std::function<void(Modell&)> wahl;
    std::vector<Box> erwartet;
};

// Sorted by level, with 0 for EF, 1 for Q1 and 2 for Q2. The first case of EF and of Q1 list every
// row and serve as the base that the later cases vary.
const SchriftlichFall faelle[] = {
    // ---- EF
    {"EFStartUp",
     0,
     1,
     [](Modell&) {},
     {{R::FS1, 1, false, true},
      {R::FS2, 1, false, false},
      {R::NW1, 0, true, true},
      {R::NW2, 0, true, true},
      {R::De, 1, false, true},
      {R::Ma, 1, false, true},
      {R::Sp, 0, false, true},
      {R::GW, 0, true, true},
      {R::Et, 0, true, true},
      {R::KM, 0, true, true},
      {R::Wa1, 0, true, true},
      {R::Wa2, 0, true, true},
      {R::VK1, 0, false, false}}},
    {"EFForcesLanguagesSportAndMissingThirdElective",
     0,
     1,
     [](Modell& M) {
         // Three flags are set against the rule and must be turned round: FS1 from 0 to 1, Sp and
         // VK1 from 1 to 0. NW1 and Wa2 below are free choices, so their 1 has to survive.
         M.schriftlich(R::FS1) = 0, M.schriftlich(R::Sp) = 1, M.schriftlich(R::VK1) = 1;
         M.schriftlich(R::NW1) = 1, M.schriftlich(R::Wa2) = 1;
     },
     {{R::FS1, 1, false, true},
      {R::Sp, 0, false, true},
      {R::VK1, 0, false, false},
      {R::NW1, 1, true, true},
      {R::Wa2, 1, true, true}}},
    {"EFLanguageFocusShowsSecondLanguageHidesSecondScience",
     0,
     1,
     [](Modell& M) { M.SchwerpunktWahl = model::Schwerpunkt::Sprachen; },
     {{R::FS2, 1, false, true}, {R::NW2, 0, true, false}}},
    {"EFSportSubstituteCoversTheHalfYear",
     0,
     2,
     [](Modell& M) {
         // EF.2 is half-year 2 and lies within 2 to 6, so the substitute is running and sport can
         // be written.
         M.ErsatzAktiv = 1, M.ErsatzStart = 2, M.ErsatzEnde = 6;
         M.schriftlich(R::Sp) = 1;
     },
     {{R::Sp, 1, true, true}}},
    {"EFSportSubstituteStartsLater",
     0,
     2,
     [](Modell& M) {
         // The same half-year 2 lies before the start at 3. The flag set below is therefore
         // cleared and the box locked.
         M.ErsatzAktiv = 1, M.ErsatzStart = 3, M.ErsatzEnde = 6;
         M.schriftlich(R::Sp) = 1;
     },
     {{R::Sp, 0, false, true}}},
    {"EFLanguageAsFirstElectiveLocksItsBox",
     0,
     1,
     [](Modell& M) {
         // A language as elective must be written in EF, so the box is checked but cannot be
         // changed.
         M.fach(R::Wa1) = FachTyp::E5;
         M.schriftlich(R::Wa1) = 1;
     },
     {{R::Wa1, 1, false, true}}},
    {"EFScienceAsFirstElectiveKeepsTheFlag",
     0,
     1,
     [](Modell& M) {
         // The counterpart to the language case: a science leaves the choice open, and the same
         // flag stays with an enabled box.
         M.fach(R::Wa1) = FachTyp::Bi;
         M.schriftlich(R::Wa1) = 1;
     },
     {{R::Wa1, 1, true, true}}},
    {"EFTwoDeepeningCoursesRemoveSecondElective",
     0,
     1,
     [](Modell& M) {
         // With this option Wa2 holds a deepening course, which is never written here: the flag
         // set below is cleared and the box hidden.
         M.VK10Ent = model::EFKurse::zweiVKs;
         M.fach(R::Wa2) = FachTyp::VKD;
         M.schriftlich(R::Wa2) = 1;
     },
     {{R::Wa2, 0, false, false}, {R::VK1, 0, false, false}}},
    {"EFThirdElectiveLanguagesAreWritten",
     0,
     1,
     [](Modell& M) {
         // Neither flag is set by the case. Both end at 1 because the subjects are languages,
         // including the one in VK1, which serves as the third elective under this option.
         M.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher;
         M.fach(R::Wa2) = FachTyp::F6, M.fach(R::VK1) = FachTyp::I0;
     },
     {{R::Wa2, 1, false, true}, {R::VK1, 1, false, true}}},
    {"EFThirdElectiveChosenFreely",
     0,
     1,
     [](Modell& M) {
         // With three electives VK1 is an ordinary elective, so its box becomes visible and free,
         // unlike in the start state.
         M.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher;
         M.fach(R::VK1) = FachTyp::Ku;
     },
     {{R::VK1, 0, true, true}}},
    {"EFSecondElectiveEndedAfterEF1KeepsItsFlag",
     0,
     2,
     [](Modell& M) {
         // The elective ended after EF.1 and it is now EF.2, so the box is hidden. The flag is
         // left at 1 rather than cleared.
         M.AbwEF = 1;
         M.fach(R::Wa2) = FachTyp::Ge;
         M.schriftlich(R::Wa2) = 1;
     },
     {{R::Wa2, 1, true, false}}},
    {"EFThirdElectiveEndedAfterEF1",
     0,
     2,
     [](Modell& M) {
         // With three electives AbwEF ends the third one. Wa2 keeps its box and VK1 loses it, the
         // reverse of a plan with two electives.
         M.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher, M.AbwEF = 1;
         M.fach(R::Wa2) = FachTyp::Ge, M.fach(R::VK1) = FachTyp::Ku;
     },
     {{R::Wa2, 0, true, true}, {R::VK1, 0, true, false}}},
    {"EFEndedElectiveStaysInFirstHalfYear", 0, 1, [](Modell& M) { M.AbwEF = 1; }, {{R::Wa2, 0, true, true}}},

    // ---- Q1
    {"Q1FlagsKeptFreeRowsEnabled",
     1,
     1,
     [](Modell& M) {
         // The 0 for FS1 stays, whereas in EF the same value is raised to 1. From Q1 on the rule
         // locks the box but does not correct the flag. The 1 in Wa2 also stays, though that row
         // has ended and its box is hidden.
         M.schriftlich(R::FS1) = 0, M.schriftlich(R::NW1) = 1, M.schriftlich(R::GW) = 1;
         M.schriftlich(R::Wa2) = 1;
     },
     {{R::FS1, 0, false, true},
      {R::FS2, 1, false, false},
      {R::NW1, 1, true, true},
      {R::NW2, 0, true, true},
      {R::De, 1, false, true},
      {R::Ma, 1, false, true},
      {R::Sp, 0, false, true},
      {R::GW, 1, true, true},
      {R::Et, 0, true, true},
      {R::KM, 0, true, true},
      {R::Wa1, 0, true, false},
      {R::Wa2, 1, false, false},
      {R::VK1, 0, false, false}}},
    {"Q1AbiturRowsBoldAndLocked",
     1,
     1,
     [](Modell& M) {
         // The index is the row number of abiZeile: 1 is De, 2 is FS1, 5 is NW1, 7 is GW and 10 is
         // Sp. Rows with a role become bold and locked; Ma is locked by rule but not bold, since
         // it has no role.
         M.AbiWahl[1] = model::AbiRolle::LKA, M.AbiWahl[2] = model::AbiRolle::LKB,
         M.AbiWahl[5] = model::AbiRolle::Drittes, M.AbiWahl[7] = model::AbiRolle::Viertes,
         M.AbiWahl[10] = model::AbiRolle::Viertes;
         // Sp is not set here and still ends at 1, whereas it ends at 0 in the preceding case
         // without a role, so the role itself makes the row written.
         M.schriftlich(R::NW1) = 1, M.schriftlich(R::GW) = 1;
     },
     {{R::De, 1, false, true, true},
      {R::FS1, 1, false, true, true},
      {R::NW1, 1, false, true, true},
      {R::GW, 1, false, true, true},
      {R::Sp, 1, false, true, true},
      {R::Ma, 1, false, true, false},
      {R::Et, 0, true, true, false}}},
    {"Q1SportSubstitute",
     1,
     2,
     [](Modell& M) {
         // Q1.2 is half-year 4. With start and end both at 4 the case shows that the two limits
         // belong to the range.
         M.ErsatzAktiv = 1, M.ErsatzStart = 4, M.ErsatzEnde = 4;
         M.schriftlich(R::Sp) = 1;
     },
     {{R::Sp, 1, true, true}}},
    {"Q1ContinuedElectiveDroppedAfterQ11",
     1,
     2,
     [](Modell& M) {
         // Q1.2 is the first half-year after this drop, so the box disappears. It stays enabled,
         // as hiding does not lock it.
         M.PKEnt = model::Q1Kurse::Wahlfach, M.AbwahlWa1 = model::Abwahl::nachQ11;
         M.fach(R::Wa1) = FachTyp::E5;
     },
     {{R::Wa1, 0, true, false}}},
    {"Q1ContinuedElectiveStillRunsInQ11",
     1,
     1,
     [](Modell& M) {
         // The drop takes effect after Q1.1, which is the current half-year, so the row is still
         // visible.
         M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.AbwahlWa1 = model::Abwahl::nachQ11;
         M.fach(R::Wa1) = FachTyp::E5;  // a language is no longer locked in Q1
     },
     {{R::Wa1, 0, true, true}}},
    {"Q1ArtisticReplacementOnlyMattersInQ2",
     1,
     1,
     [](Modell& M) { M.LitWahl = model::KMInQ2::Literatur; },
     {{R::KM, 0, true, true}}},
    {"Q1DropsAfterQ12StillRun",
     1,
     2,
     [](Modell& M) { M.AbwahlEt = model::Abwahl::nachQ12, M.AbwahlKM = model::Abwahl::nachQ21; },
     {{R::Et, 0, true, true}, {R::KM, 0, true, true}}},

    // ---- Q2
    {"Q21LiteratureLocksArtisticRow",
     2,
     1,
     [](Modell& M) {
         // Literatur replaces the artistic subject in Q2, which locks the row. The role at index 9
         // belongs to KM, yet the box is not bold, and the flag is kept at 1.
         M.LitWahl = model::KMInQ2::Literatur, M.AbiWahl[9] = model::AbiRolle::Viertes;
         M.schriftlich(R::KM) = 1;
     },
     {{R::KM, 1, false, true, false}}},
    {"Q21DropsAfterQ12Hidden",
     2,
     1,
     [](Modell& M) {
         // Q2.1 comes after Q1.2 but is itself the last half-year for nachQ21. Et and Wa1 are
         // therefore hidden while KM still runs.
         M.AbwahlEt = model::Abwahl::nachQ12, M.AbwahlKM = model::Abwahl::nachQ21, M.PKEnt = model::Q1Kurse::Wahlfach,
         M.AbwahlWa1 = model::Abwahl::nachQ12;
     },
     {{R::Et, 0, true, false}, {R::KM, 0, true, true}, {R::Wa1, 0, true, false}}},
    {"Q22ChoiceLocked",
     2,
     2,
     [](Modell& M) {
         M.AbwahlKM = model::Abwahl::nachQ21;
         M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach;  // a reserve that allows the drop
         // The substitute covers the whole course, yet the sport box is locked: in Q2.2 the
         // general lock outweighs a running substitute.
         M.ErsatzAktiv = 1, M.ErsatzStart = 1, M.ErsatzEnde = 6;
         // The role makes NW2 bold but does not raise its flag from 0, in contrast to the sport
         // row in Q1.
         M.AbiWahl[6] = model::AbiRolle::Viertes, M.schriftlich(R::NW2) = 0;
         M.schriftlich(R::GW) = 1;
         // Rows that are compulsory in EF are left at 0 as well. In Q2.2 the flags are shown as
         // they stand and none of them is corrected.
         M.schriftlich(R::FS1) = 0, M.schriftlich(R::De) = 0, M.schriftlich(R::Ma) = 0;
     },
     {{R::NW1, 0, false, true},
      {R::NW2, 0, false, true, true},
      {R::GW, 1, false, true},
      {R::Sp, 0, false, true},
      {R::KM, 0, false, false},
      {R::FS1, 0, false, true},
      {R::De, 0, false, true},
      {R::Ma, 0, false, true}}},
};

// Adds nothing of its own; TEST_P needs a class that carries the type of the parameter.
class Schriftlichkeit : public ::testing::TestWithParam<SchriftlichFall> {};

}  // namespace

TEST_P(Schriftlichkeit, FlagsAndBoxes) {
    const SchriftlichFall& fall = GetParam();
    Programm p;
    auto& M = p.M();
    auto& F = p.F1();
    // The half-year goes first so that the case's own changes come last and are not overwritten.
    // The calculation then runs once on the finished state.
    halbjahrSetzen(M, fall.stufe, fall.halbjahr);
    fall.wahl(M);
    planner::Pruefzugang::NeuBerechnen(F);

    for (const Box& b : fall.erwartet) {
        SCOPED_TRACE(model::RasterKennung(b.zeile));
        vcl::CheckBox* box = steuer(F).zeile(b.zeile).schriftlich;
        // Flag, check mark and caption are compared separately because they can drift apart: a box
        // could be redrawn without the model following, or the reverse.
        EXPECT_EQ(M.schriftlich(b.zeile), b.flag);
        EXPECT_EQ(box->checked(), b.flag == 1);
        EXPECT_EQ(box->caption, b.flag == 1 ? "schriftl." : "mündl.");
        EXPECT_EQ(box->enabled, b.aktiv);
        EXPECT_EQ(box->visible, b.sichtbar);
        EXPECT_EQ(box->font.bold, b.fett);
    }
    const char* stufe[] = {"EF", "Q1", "Q2"};
    // Level and half-year together, for example "Hj. Q1.2" for stufe 1 and halbjahr 2.
    EXPECT_EQ(steuer(F).StufentextLabel->caption, "Hj. " + std::string(stufe[fall.stufe]) + "." + std::to_string(fall.halbjahr));
}

// The case name becomes part of the test name, so it must be unique and consist of letters and
// digits; this is why the names above have no spaces.
INSTANTIATE_TEST_SUITE_P(Stufen, Schriftlichkeit, ::testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Schriftlich, EFShowsGermanAndMathsWrittenWhateverTheFlag) {
    // The rows are written by rule in EF; the boxes have no handler, so the flags stay as they are.
    Programm p;
    // The start value is 1, so the flag has to be cleared for a difference between model and box
    // to show.
    p.M().schriftlich(R::De) = 0;
    planner::Pruefzugang::NeuBerechnen(p.F1());
    EXPECT_TRUE(steuer(p.F1()).DeuBoxSchriftl->checked());
    EXPECT_EQ(steuer(p.F1()).DeuBoxSchriftl->caption, "schriftl.");
    EXPECT_EQ(p.M().schriftlich(R::De), 0);
}

TEST(Schriftlich, ClickingABoxChangesFlagAndCaptionAtOnce) {
    Programm p;
    auto& F = p.F1();
    // De and Ma are missing here because their boxes have no handler. The remaining rows go
    // through the same steps from whatever flag they start with.
    for (R r : {R::FS1, R::FS2, R::NW1, R::NW2, R::Sp, R::GW, R::Et, R::KM, R::Wa1, R::Wa2, R::VK1}) {
        SCOPED_TRACE(model::RasterKennung(r));
        vcl::CheckBox* box = steuer(F).zeile(r).schriftlich;
        int vorher = p.M().schriftlich(r);
        box->click();
        // 1 - vorher is the opposite flag, so the check holds for rows that start written as well
        // as for those that start oral.
        EXPECT_EQ(p.M().schriftlich(r), 1 - vorher);
        EXPECT_EQ(box->caption, vorher ? "mündl." : "schriftl.");
        box->setChecked(vorher == 1);  // from code, as the rules set it
        // Setting the box from code must reach the model just as a click does, and it also returns
        // the row to its first state.
        EXPECT_EQ(p.M().schriftlich(r), vorher);
        EXPECT_EQ(box->caption, vorher ? "schriftl." : "mündl.");
    }
    // German and mathematics have no handler: their flags do not follow the box.
    steuer(F).MaBoxSchriftl->click();
    EXPECT_EQ(p.M().schriftlich(R::Ma), 1);
}

TEST(Schriftlich, ZeileLaeuftByLevelAndPeriod) {
    struct Fall {
        int stufe, zeitraum, abwahl;
        bool laeuft;
    };
    // A row runs until the end of the half-year named by its drop. nachQ11 (1) still runs in Q1
    // with Zeitraum 2 and has ended with Zeitraum 3; nachQ21 (3) still runs in Q2 with Zeitraum 2
    // and has ended with 3. In EF a drop has no effect yet, and 0 means there is none.
    const Fall faelle[] = {
        {0, 1, 0, true},  {0, 3, 1, true},  {0, 3, 2, true},  {0, 3, 3, true},  {1, 2, 1, true},
        {1, 3, 1, false}, {1, 3, 2, true},  {1, 3, 3, true},  {2, 2, 0, true},  {2, 2, 1, false},
        {2, 2, 2, false}, {2, 2, 3, true},  {2, 3, 3, false}, {2, 1, 3, true},
    };
    Programm p;
    for (const auto& c : faelle) {
        // Halbjahr and HalbjahrNr are left alone here: level and period are enough to decide
        // whether the row runs.
        p.M().Stufe = model::Stufe(c.stufe), p.M().Zeitraum = model::Zeitraum(c.zeitraum);
        EXPECT_EQ(regeln::zeileLaeuft(p.M(), model::Abwahl(c.abwahl)), c.laeuft)
            << c.stufe << "/" << c.zeitraum << "/" << c.abwahl;
    }
}

TEST(Schriftlich, WahlFreiExceptInQ22) {
    Programm p;
    for (int stufe = 0; stufe <= 2; ++stufe)
        for (int halbjahr = 1; halbjahr <= 2; ++halbjahr) {
            halbjahrSetzen(p.M(), stufe, halbjahr);
            // Of the six half-years just Q2.2 gives false, which is the lock that the case
            // Q22ChoiceLocked sees on the boxes.
            EXPECT_EQ(regeln::schriftlichWahlFrei(p.M()), !(stufe == 2 && halbjahr == 2)) << stufe << "." << halbjahr;
        }
}
