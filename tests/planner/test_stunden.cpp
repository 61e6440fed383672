// Course counts, weekly hours, the hours panel and the option code line of the main window.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "planner/hauptfenster_test.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;
namespace f = vcl::farbe;

namespace {

// The program after start-up; a case changes the model and recomputes as the handlers do.
class Stunden : public HauptfensterTest {
protected:
    // Writing to the model alone changes no figure or control; NeuBerechnen brings both up to
    // date. Repeated calls in one test work on the same model, so earlier choices stay in force
    // unless the new one overwrites them or the recalculation resets them.
    void rechnen(const std::function<void(Modell&)>& wahl) {
        wahl(M);
        planner::Pruefzugang::NeuBerechnen(F);
    }
};

// An exemption is an active substitute period with an empty Sp row; a subject in that row makes it
// a substitution, which costs no hours. Both ends count, in half-years from 1 (EF.1) to 6 (Q2.2):
// the period 1 to 2 lowers Stunden60 from 27 and 26 to 25 and 24.
void sportBefreit(Modell& M, int von, int bis) {
    M.ErsatzAktiv = 1;
    M.fach(RasterTyp::Sp) = FachTyp::leer;
    M.ErsatzStart = von, M.ErsatzEnde = bis;
}

}  // namespace

TEST_F(Stunden, EmptyGridAfterStartUp) {
    EXPECT_EQ(M.Stunden45EF, 35);
    EXPECT_EQ(M.Stunden45Q1, 33);
    EXPECT_EQ(M.Stunden45Q2, 34);
    // The reserve is the sum of both Q years less 68, here 33 + 34 - 68 = -1.
    EXPECT_EQ(M.StundenDifferenzQ, -1);
    // Indexes 1 to 6 are the half-years EF.1 to Q2.2; index 0 belongs to none and stays 0.
    EXPECT_EQ(M.Stunden60, (std::array<int, 7>{0, 27, 26, 26, 25, 26, 24}));
    EXPECT_EQ(M.KurszahlQ, 40);
    EXPECT_EQ(M.ZusatzkursZahl, 1);

    // The panel shows the amount without its sign. That the reserve is negative can be seen from
    // the red colour and from "zu wenig", whereas TestEdit below keeps the sign and one decimal.
    EXPECT_EQ(steuer(F).StuDiffQualiEdit->text(), "1");
    EXPECT_EQ(steuer(F).StuDiffQualiEdit->color, f::red);
    EXPECT_EQ(steuer(F).StundenLabel->caption, "Stunde");
    EXPECT_EQ(steuer(F).VielWenigLabel->caption, "zu wenig");
    EXPECT_EQ(steuer(F).KursAbwahlLabel->caption, "kein Kurs mehr");
    EXPECT_EQ(steuer(F).TestEdit->text(), "-1,0");
    EXPECT_EQ(steuer(F).FaecherEdit->text(), "40");

    EXPECT_EQ(steuer(F).ListBox1->items, (std::vector<std::string>{
                                     "Stundenzahlen:", "in 45-Minuten-Stunden: insges. 102", "EF: 35, Q1: 33, Q2: 34",
                                     "in 60-Minuten-Stunden:", "EF.1: 27, EF.2: 26", "Q1.1: 26, Q1.2: 25",
                                     "Q2.1: 26, Q2.2: 24"}));
    EXPECT_EQ(steuer(F).StundenzahlLabelEF->caption, "27 / 26 Stunden (60´)");
    EXPECT_EQ(steuer(F).StundenzahlLabelQ1->caption, "26 / 25 Stunden (60´)");
    EXPECT_EQ(steuer(F).StundenzahlLabelQ2->caption, "26 / 24 Stunden (60´)");

    EXPECT_EQ(steuer(F).KurszahlEFLab->caption, "11 GKs + 1 VK");
    EXPECT_EQ(steuer(F).KurszahlQ1Lab->caption, "2 LKs + 7 GKs + 1 PK");
    EXPECT_EQ(steuer(F).KurszahlQ2Lab->caption, "2 LKs + 8 GKs");

    // The sum at the end of the code line reads: reserve before drops, minus the hours dropped,
    // equals the rest.
    EXPECT_EQ(M.Kennung1 + M.Kennung2, "P8(PK,1 ZK, keine Abwahlkurse) -1-0 = -1 St.");
    EXPECT_EQ(steuer(F).KennungsLab->caption, M.Kennung1 + M.Kennung2);

    // No reserve: nothing can be dropped; with the social science row empty its additional course is
    // shown as an empty field.
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).AbwEtBox, steuer(F).AbwEtLab, steuer(F).AbwKMBox, steuer(F).AbwKMLab,
                                                                 steuer(F).AbwWa1Box, steuer(F).AbwWa1Lab})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_TRUE(steuer(F).ZK13->visible);
    EXPECT_EQ(steuer(F).ZK13->text(), "");
    EXPECT_FALSE(steuer(F).ZK23->visible);
}

// A choice through the model and every figure it must give.
struct StundenFall {
    // The name becomes part of the test's name, so it must be unique in the table and hold no
    // spaces or punctuation.
    const char* name;
    std::function<void(Modell&)> wahl;
    // Halves occur because dropping an ordinary course for one half-year costs 1.5.
    double reserve;
    std::array<int, 7> stunden60;
    int kurszahlQ;
    const char *anzeige, *stundenWort, *vielWenig, *abwaehlbar;
    bool abwahlMoeglich;  // Et and KM drop boxes
    // nullptr means that the code line is not compared for this case.
    const char* kennung;
};

const StundenFall stundenFaelle[] = {
    {"ElectiveInsteadOfProjectCourseCoversBothSocialSciences",
     [](Modell& M) {
         // Ge in the GW row and Sw as continued elective leave no additional course to take, hence
         // "0 ZK". A reserve of exactly 0 already counts as enough: it shows green and "zu viel",
         // yet allows no drop.
         M.PKEnt = model::Q1Kurse::Wahlfach;
         M.fach(RasterTyp::GW) = FachTyp::Ge, M.fach(RasterTyp::Wa1) = FachTyp::Sw;
     },
     0,
     {0, 27, 26, 26, 26, 26, 24},
     40,
     "0",
     "Stunden",
     "zu viel",
     "kein Kurs mehr",
     false,
     "W12(WF,0 ZK, keine Abwahlkurse) 0-0 = 0 St."},
    {"BothOptionsWithTwoAdditionalCourses",
     [](Modell& M) {
         // Erd covers neither history nor social science, so two additional courses are needed.
         // The reserve of 8 holds five courses of 1.5, since 8 / 1.5 is 5.33 and the fraction is
         // lost.
         M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach;
         M.fach(RasterTyp::GW) = FachTyp::Erd, M.fach(RasterTyp::Wa1) = FachTyp::Bi;
     },
     8,
     {0, 27, 26, 28, 27, 30, 28},
     46,
     "8",
     "Stunden",
     "zu viel",
     "fünf Kurse noch",
     true,
     "B4(PK+WF,2 ZK, keine Abwahlkurse) 8-0 = 8 St."},
    {"SportExemptFromQ11ToQ22",
     [](Modell& M) { sportBefreit(M, 3, 6); },
     -7,
     {0, 27, 26, 24, 23, 24, 22},
     36,
     "7",
     "Stunden",
     "zu wenig",
     "kein Kurs mehr",
     false,
     "P8(PK,1 ZK, keine Abwahlkurse) -1-0 = -1 St."},
    {"SportExemptInEFLowersOnlyEF",
     [](Modell& M) { sportBefreit(M, 1, 2); },
     -1,
     {0, 25, 24, 26, 25, 26, 24},
     40,
     "1",
     "Stunde",
     "zu wenig",
     "kein Kurs mehr",
     false,
     nullptr},
    {"ReserveOfExactlyOneCourseKeepsTheDrop",
     [](Modell& M) {
         M.PKEnt = model::Q1Kurse::Wahlfach;
         M.fach(RasterTyp::GW) = FachTyp::Ge, M.fach(RasterTyp::Wa1) = FachTyp::Bi;
         // The reserve before drops is 3, and the exemption in Q2.2 takes 1.5, which leaves
         // exactly the 1.5 needed to allow a drop. Dropping Et after Q1.2 then removes two
         // courses: 1.5 - 3 = -1.5. The code line shows 3-3 because the sport exemption does not
         // enter it.
         sportBefreit(M, 6, 6);
         M.AbwahlEt = model::Abwahl::nachQ12;
     },
     -1.5,
     {0, 27, 26, 26, 26, 26, 22},
     39,
     "1,5",
     "Stunden",
     "zu wenig",
     "kein Kurs mehr",
     true,
     "W8(WF,1 ZK, Abwahl 2 Kurse) 3-3 = 0 St."},
    {"ReserveOfOneHourClearsEveryDrop",
     [](Modell& M) {
         // The new language raises the reserve from -1 to 1, which is still below the 1.5 of one
         // course. Both drops are therefore cleared before they can count: KurszahlQ stays at 40
         // and the code line subtracts 0.
         M.fach(RasterTyp::FS1) = FachTyp::I0;
         M.AbwahlKM = model::Abwahl::nachQ12, M.AbwahlEt = model::Abwahl::nachQ21;
     },
     1,
     {0, 28, 27, 27, 26, 27, 25},
     40,
     "1",
     "Stunde",
     "zu viel",
     "kein Kurs mehr",
     false,
     "P6(PK,FS10,1 ZK, keine Abwahlkurse) 1-0 = 1 St."},
    {"HalfHourShortfallShowsOneDecimal",
     [](Modell& M) {
         M.fach(RasterTyp::FS1) = FachTyp::I0;
         // One exempt half-year takes 1.5 from the reserve of 1. The resulting half hour is shown
         // with the plural "Stunden"; the singular appears for an amount of exactly 1.
         sportBefreit(M, 6, 6);
     },
     -0.5,
     {0, 28, 27, 27, 26, 27, 23},
     39,
     "0,5",
     "Stunden",
     "zu wenig",
     "kein Kurs mehr",
     false,
     nullptr},
    {"NewLanguageAsContinuedElectiveDroppedAfterQ11",
     [](Modell& M) {
         M.PKEnt = model::Q1Kurse::Wahlfach;
         M.fach(RasterTyp::GW) = FachTyp::Ge, M.fach(RasterTyp::Wa1) = FachTyp::I0;
         // A dropped half-year of the new language costs 2 instead of 1.5. Leaving after Q1.1
         // removes three of them, so 5 - 6 = -1. The drop boxes stay enabled although the result
         // is negative, because the reserve before drops decides.
         M.AbwahlWa1 = model::Abwahl::nachQ11;
     },
     -1,
     {0, 28, 27, 27, 24, 26, 24},
     39,
     "1",
     "Stunde",
     "zu wenig",
     "kein Kurs mehr",
     true,
     "W6(WF,FS10,1 ZK, Abwahl 3 FS0 Kurse) 5-6 = -1 St."},
    {"NewLanguageDropAndArtisticDrop",
     [](Modell& M) {
         M.PKEnt = model::Q1Kurse::Wahlfach;
         M.fach(RasterTyp::GW) = FachTyp::Ge, M.fach(RasterTyp::Wa1) = FachTyp::I0;
         // Two rates meet here: three language courses at 2 and one artistic course at 1.5 make
         // 7.5, so 5 - 7.5 = -2.5. The code line counts the two kinds separately, as "1 + 3 FS0".
         M.AbwahlWa1 = model::Abwahl::nachQ11, M.AbwahlKM = model::Abwahl::nachQ21;
     },
     -2.5,
     {0, 28, 27, 27, 24, 26, 22},
     38,
     "2,5",
     "Stunden",
     "zu wenig",
     "kein Kurs mehr",
     true,
     "W6(WF,FS10,1 ZK, Abwahl 1 + 3 FS0 Kurse) 5-7,5 = -2,5 St."},
    {"DeepeningCourseInQ22AndThreeElectivesInEF",
     [](Modell& M) {
         // VK12 adds 1 to the reserve, from -1 to 0, and raises only Q2.2 in Stunden60, from 24 to
         // 26. KurszahlQ stays at 40, so the deepening course is not counted there. The EF choices
         // change EF hours but not the reserve.
         M.VK12 = 1, M.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher, M.AbwEF = 1;
         M.fach(RasterTyp::VK1) = FachTyp::F0;
     },
     0,
     {0, 28, 26, 26, 25, 26, 26},
     40,
     "0",
     "Stunden",
     "zu viel",
     "kein Kurs mehr",
     false,
     "P7(PK,VKQ2,1 ZK, keine Abwahlkurse) 0-0 = 0 St."},
};

class StundenTabelle : public Stunden, public ::testing::WithParamInterface<StundenFall> {};

TEST_P(StundenTabelle, HoursReserveAndCodeLine) {
    const StundenFall& fall = GetParam();
    rechnen(fall.wahl);
    // An exact comparison is sound for these figures, since whole and half hours have exact binary
    // values.
    EXPECT_EQ(M.StundenDifferenzQ, fall.reserve);
    // Ties the reserve to its two sources, so a case cannot pass with a right difference and
    // yearly hours that do not fit it.
    EXPECT_EQ(M.StundenDifferenzQ, M.Stunden45Q1 + M.Stunden45Q2 - 68);
    EXPECT_EQ(M.Stunden60, fall.stunden60);
    EXPECT_EQ(M.KurszahlQ, fall.kurszahlQ);
    EXPECT_EQ(steuer(F).StuDiffQualiEdit->text(), fall.anzeige);
    EXPECT_EQ(steuer(F).StuDiffQualiEdit->color, fall.reserve >= 0 ? f::green : f::red);
    EXPECT_EQ(steuer(F).StundenLabel->caption, fall.stundenWort);
    EXPECT_EQ(steuer(F).VielWenigLabel->caption, fall.vielWenig);
    EXPECT_EQ(steuer(F).KursAbwahlLabel->caption, fall.abwaehlbar);
    EXPECT_EQ(steuer(F).AbwEtBox->enabled, fall.abwahlMoeglich);
    EXPECT_EQ(steuer(F).AbwKMLab->enabled, fall.abwahlMoeglich);
    if (fall.kennung) {
        EXPECT_EQ(steuer(F).KennungsLab->caption, fall.kennung);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, StundenTabelle, ::testing::ValuesIn(stundenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stunden, ShortReserveResetsDropsAndTheirBoxes) {
    rechnen([](Modell& M) {
        M.fach(RasterTyp::FS1) = FachTyp::I0;
        // All three drops must fall together, since the reserve of 1 is short of one course. The
        // boxes are checked as well, because a drop cleared only in the model would leave the old
        // choice on screen.
        M.AbwahlKM = model::Abwahl::nachQ12, M.AbwahlEt = model::Abwahl::nachQ21, M.AbwahlWa1 = model::Abwahl::nachQ12;
    });
    EXPECT_EQ(M.AbwahlKM, model::Abwahl::keine);
    EXPECT_EQ(M.AbwahlEt, model::Abwahl::keine);
    EXPECT_EQ(M.AbwahlWa1, model::Abwahl::keine);
    for (vcl::ComboBox* box : {steuer(F).AbwEtBox, steuer(F).AbwKMBox, steuer(F).AbwWa1Box}) {
        EXPECT_EQ(box->text(), "keine Abw.") << box->name;
        EXPECT_EQ(box->itemIndex(), 0) << box->name;
    }
}

TEST_F(Stunden, FirstElectiveDropNeedsTheElectiveInQ) {
    // The reserve of 2 is enough for a drop, so Et is enabled. The first elective stays barred for
    // another reason: it does not run on into Q.
    rechnen([](Modell& M) {
        M.fach(RasterTyp::GW) = FachTyp::Erd, M.AbwahlWa1 = model::Abwahl::nachQ11;
    });  // reserve 2, PKEnt 0
    EXPECT_TRUE(steuer(F).AbwEtBox->enabled);
    EXPECT_FALSE(steuer(F).AbwWa1Box->enabled);
    EXPECT_FALSE(steuer(F).AbwWa1Lab->enabled);
    EXPECT_EQ(M.AbwahlWa1, model::Abwahl::keine);

    // GW is still Erd from the first call, but the drop has to be set again because that call
    // cleared it.
    rechnen([](Modell& M) { M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.AbwahlWa1 = model::Abwahl::nachQ11; });
    EXPECT_TRUE(steuer(F).AbwWa1Box->enabled);
    EXPECT_EQ(M.AbwahlWa1, model::Abwahl::nachQ11);
}

TEST(StundenPanel, ReserveNamesTheCoursesStillDroppable) {
    // Each course that can still be dropped is worth 1.5 hours of the reserve after the drops.
    const std::pair<std::function<void(Modell&)>, const char*> faelle[] = {
        {[](Modell& M) { M.fach(RasterTyp::FS1) = FachTyp::I0, M.VK12 = 1; }, "ein Kurs noch"},    // 2
        {[](Modell& M) { M.fach(RasterTyp::GW) = FachTyp::Erd, M.VK12 = 1; }, "zwei Kurse noch"},  // 3
        {[](Modell& M) {
             // Et after Q1.2 drops two courses: 8 - 3 = 5, which holds three more.
             M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.fach(RasterTyp::GW) = FachTyp::Erd,
             M.AbwahlEt = model::Abwahl::nachQ12;
         },
         "drei Kurse noch"},
        {[](Modell& M) {
             // Et after Q2.1 drops one course: 8 - 1.5 = 6.5, which holds four more.
             M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.fach(RasterTyp::GW) = FachTyp::Erd,
             M.AbwahlEt = model::Abwahl::nachQ21;
         },
         "vier Kurse noch"},
        {[](Modell& M) { M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.fach(RasterTyp::GW) = FachTyp::Erd; },
         "fünf Kurse noch"},  // 8
        {[](Modell& M) {
             // VK12 lifts the reserve from 8 to 9, exactly six times 1.5, so a full last course
             // must count.
             M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.fach(RasterTyp::GW) = FachTyp::Erd, M.VK12 = 1;
         },
         "sechs Kurse noch"},
        {[](Modell& M) {
             M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.fach(RasterTyp::GW) = FachTyp::Erd, M.VK12 = 1;
             M.fach(RasterTyp::FS1) = FachTyp::F0;
         },
         "sieben Kurse noch"},  // 11
    };
    for (const auto& [wahl, text] : faelle) {
        // A new Programm per row keeps VK12, a drop or a language of one row out of the next.
        Programm p;
        wahl(p.M());
        planner::Pruefzugang::NeuBerechnen(p.F1());
        EXPECT_EQ(steuer(p.F1()).KursAbwahlLabel->caption, text) << p.M().StundenDifferenzQ;
    }
}

struct ZusatzFall {
    const char* name;
    FachTyp gw, wa1;
    // Plain numbers that the test casts to the model's enums. With pkEnt 0 the elective ends with
    // EF, with 1 or 2 it runs on; abwahlWa1 0 means no drop.
    int pkEnt, abwahlWa1;
    FachTyp zusatz1, zusatz2;
    // The count can exceed the subjects named: with nothing chosen one course is due while both
    // subjects are still empty.
    int zahl;
    const char* zk13;  // nullptr: hidden
    const char* zk23;
};

TEST_F(Stunden, AdditionalCoursesForHistoryAndSocialScience) {
    // In these rows a continued elective replaces an additional course only if it lasts long
    // enough: dropped after Q1.1 (1) it does not, with the next later drop (2) it does. When both
    // subjects are missing, history takes the first place and social science the second.
    const ZusatzFall faelle[] = {
        {"nothing chosen", FachTyp::leer, FachTyp::leer, 0, 0, FachTyp::leer, FachTyp::leer, 1, "", nullptr},
        {"history", FachTyp::Ge, FachTyp::leer, 0, 0, FachTyp::Sw, FachTyp::leer, 1, "ZK Sozialwiss.", nullptr},
        {"social science", FachTyp::Sw, FachTyp::leer, 0, 0, FachTyp::Ge, FachTyp::leer, 1, "ZK Geschichte", nullptr},
        {"geography", FachTyp::Erd, FachTyp::leer, 0, 0, FachTyp::Ge, FachTyp::Sw, 2, "ZK Geschichte",
         "ZK Sozialwiss."},
        {"continued elective", FachTyp::Ge, FachTyp::Sw, 1, 0, FachTyp::leer, FachTyp::leer, 0, nullptr, nullptr},
        {"elective not continued", FachTyp::Ge, FachTyp::Sw, 0, 0, FachTyp::Sw, FachTyp::leer, 1, "ZK Sozialwiss.",
         nullptr},
        {"elective dropped after Q1.1", FachTyp::Ge, FachTyp::Sw, 2, 1, FachTyp::Sw, FachTyp::leer, 1,
         "ZK Sozialwiss.", nullptr},
        {"elective history", FachTyp::Erd, FachTyp::Ge, 2, 2, FachTyp::Sw, FachTyp::leer, 1, "ZK Sozialwiss.",
         nullptr},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        // The rows share one model, so all four inputs are written each time; a value left from
        // the row before would change the result.
        M.fach(RasterTyp::GW) = c.gw, M.fach(RasterTyp::Wa1) = c.wa1;
        M.PKEnt = model::Q1Kurse(c.pkEnt), M.AbwahlWa1 = model::Abwahl(c.abwahlWa1);
        planner::Pruefzugang::NeuBerechnen(F);
        EXPECT_EQ(M.ZusatzFach1, c.zusatz1);
        EXPECT_EQ(M.ZusatzFach2, c.zusatz2);
        EXPECT_EQ(M.ZusatzkursZahl, c.zahl);
        EXPECT_EQ(steuer(F).ZK13->visible, c.zk13 != nullptr);
        // The text matters only while the field is visible, so a hidden field is not compared.
        if (c.zk13) {
            EXPECT_EQ(steuer(F).ZK13->text(), c.zk13);
        }
        EXPECT_EQ(steuer(F).ZK23->visible, c.zk23 != nullptr);
        if (c.zk23) {
            EXPECT_EQ(steuer(F).ZK23->text(), c.zk23);
        }
    }
}

struct KurszahlFall {
    const char* name;
    std::function<void(Modell&)> wahl;
    // A slash in a caption separates the two half-years of a year when their counts differ, as in
    // "12/11 GKs".
    const char *ef, *q1, *q2;
};

TEST_F(Stunden, CourseCountsUnderTheGrid) {
    const KurszahlFall faelle[] = {
        {"three electives, last ends after EF.1",
         [](Modell& M) { M.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher, M.AbwEF = 1; }, "12/11 GKs",
         "2 LKs + 7 GKs + 1 PK", "2 LKs + 8 GKs"},
        {"no deepening course", [](Modell& M) { M.VK10Ent = model::EFKurse::keinVKZweiWahlfaecher; }, "11 GKs",
         "2 LKs + 7 GKs + 1 PK", "2 LKs + 8 GKs"},
        {"two deepening courses", [](Modell& M) { M.VK10Ent = model::EFKurse::zweiVKs; }, "10 GKs + 2 VKs",
         "2 LKs + 7 GKs + 1 PK", "2 LKs + 8 GKs"},
        {"second elective ends after EF.1", [](Modell& M) { M.AbwEF = 1; }, "11/10 GKs + 1 VK", "2 LKs + 7 GKs + 1 PK",
         "2 LKs + 8 GKs"},
        {"elective dropped after Q1.1",
         [](Modell& M) {
             // The elective takes the place of the project course and makes eight GKs in Q1.1;
             // dropped after that, it leaves seven in Q1.2, hence "8/7".
             M.PKEnt = model::Q1Kurse::Wahlfach, M.fach(RasterTyp::GW) = FachTyp::Ge,
             M.fach(RasterTyp::Wa1) = FachTyp::Bi;
             M.AbwahlWa1 = model::Abwahl::nachQ11;
         },
         "11 GKs + 1 VK", "2 LKs + 8/7 GKs", "2 LKs + 8 GKs"},
        {"both options, VK in Q2.2, art dropped after Q2.1",
         [](Modell& M) {
             // In Q1 only the elective is added to the seven GKs. In Q2 the elective and a second
             // additional course raise eight to ten, and the drop after Q2.1 leaves nine for Q2.2.
             M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.VK12 = 1, M.fach(RasterTyp::GW) = FachTyp::Erd;
             M.AbwahlKM = model::Abwahl::nachQ21;
         },
         "11 GKs + 1 VK", "2 LKs + 8 GKs + 1 PK", "2 LKs + 10/9 GKs + 1 VK"},
        {"Sport exempt in EF.2", [](Modell& M) { sportBefreit(M, 2, 2); }, "11/10 GKs + 1 VK", "2 LKs + 7 GKs + 1 PK",
         "2 LKs + 8 GKs"},
        {"Sport substituted: no exemption",
         [](Modell& M) {
             sportBefreit(M, 1, 6);
             // Must come after sportBefreit, which empties the Sp row. With a subject there the
             // period 1 to 6 lowers no count.
             M.fach(RasterTyp::Sp) = FachTyp::Bi;
         },
         "11 GKs + 1 VK", "2 LKs + 7 GKs + 1 PK", "2 LKs + 8 GKs"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        Programm frisch;
        c.wahl(frisch.M());
        planner::Pruefzugang::NeuBerechnen(frisch.F1());
        EXPECT_EQ(steuer(frisch.F1()).KurszahlEFLab->caption, c.ef);
        EXPECT_EQ(steuer(frisch.F1()).KurszahlQ1Lab->caption, c.q1);
        EXPECT_EQ(steuer(frisch.F1()).KurszahlQ2Lab->caption, c.q2);
    }
}

TEST_F(Stunden, SportPeriodOutsideTheSixHalfYearsIsClipped) {
    // A loaded file may hold any period; only the half-years that exist count.
    rechnen([](Modell& M) { sportBefreit(M, -3, 40); });
    EXPECT_EQ(M.Stunden60, (std::array<int, 7>{0, 25, 24, 24, 23, 24, 22}));
    EXPECT_EQ(steuer(F).KurszahlQ2Lab->caption, "2 LKs + 7 GKs");
}

TEST(ZahlText, WholeNumbersWithoutDecimalsOthersWithOne) {
    Programm p;
    struct Fall {
        double zahl;
        const char* trenner;
        const char* text;
    };
    const Fall faelle[] = {{1, ",", "1"},     {-1, ",", "-1"},       {0, ",", "0"},
                           {0.5, ",", "0,5"}, {-0.5, ",", "-0,5"},   {102.5, ".", "102.5"},
                           {7.5, ",", "7,5"}, {-14, ".", "-14"}};
    for (const auto& c : faelle) {
        // The separator is changed on the running program, so zahlText must use the current one at
        // each call and not one kept from start-up.
        p.plattform.trenner = c.trenner;
        EXPECT_EQ(p.anwendung->plan.zahlText(c.zahl), c.text) << c.zahl;
    }
}

TEST(Skalierung, WidthsSetAtRunTimeFollowTheScale) {
    struct Fall {
        vcl::Groesse screen;
        int voll, kurz;
    };
    // The short width scales like the full one: 81 * 1.35 = 109.35 gives 109.
    for (auto [screen, voll, kurz] : {Fall{{1280, 800}, 145, 81}, Fall{{1920, 1080}, 196, 109}}) {
        Programm p({1, 2, 2021, 10, 0}, screen);
        auto& F = p.F1();
        p.M().PKEnt = model::Q1Kurse::ProjektkursUndWahlfach;  // reserve 5: every drop possible
        // Each drop shows a different effect. Et runs until Q2.1, so its Q2 field is short; KM
        // ends with Q1, so its Q2 field is hidden at full width; the elective ends after Q1.1, so
        // its Q1 field is short and its Q2 field hidden.
        p.M().AbwahlEt = model::Abwahl::nachQ21, p.M().AbwahlKM = model::Abwahl::nachQ12,
        p.M().AbwahlWa1 = model::Abwahl::nachQ11;
        planner::Pruefzugang::NeuBerechnen(F);
        EXPECT_EQ(steuer(F).Et3->rect.width, kurz);
        EXPECT_TRUE(steuer(F).Et3->visible);
        EXPECT_EQ(steuer(F).KM3->rect.width, voll);
        EXPECT_FALSE(steuer(F).KM3->visible);
        EXPECT_EQ(steuer(F).Wa12->rect.width, kurz);
        EXPECT_TRUE(steuer(F).Wa12->visible);
        EXPECT_EQ(steuer(F).Wa13->rect.width, voll);
        EXPECT_FALSE(steuer(F).Wa13->visible);

        // Moving the drop to Q2.1 must undo the earlier state too: Wa12 gets its full width back,
        // and Wa13 reappears, now short.
        p.M().AbwahlWa1 = model::Abwahl::nachQ21;
        planner::Pruefzugang::NeuBerechnen(F);
        EXPECT_EQ(steuer(F).Wa12->rect.width, voll);
        EXPECT_EQ(steuer(F).Wa13->rect.width, kurz);
        EXPECT_TRUE(steuer(F).Wa13->visible);

        p.M().PKEnt = model::Q1Kurse::Projektkurs;
        planner::Pruefzugang::NeuBerechnen(F);
        EXPECT_FALSE(steuer(F).Wa12->visible);
        EXPECT_FALSE(steuer(F).Wa13->visible);
        // Without the elective in Q the short width must not linger in the hidden field.
        EXPECT_EQ(steuer(F).Wa13->rect.width, voll);
    }
}
