// The core-subject rows, the focus, the focus hint and the EF drop of the second elective.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/hauptfenster_test.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;

namespace {

constexpr const char* Naturwiss = "Naturwissenschaftlicher Schwerpunkt";
constexpr const char* Sprachen = "Fremdsprachlicher Schwerpunkt";

class Kernzeilen : public HauptfensterTest {
protected:
    // Grade points of course position pos are pos, in every half-year and the examination.
    void notenNachPosition() {
        notenEintragen([](int pos) { return pos; });
    }
};

const std::vector<int> alleMinusEins(5, -1);

}  // namespace

TEST(KernzeilenFaelle, ChoosingASubjectFillsTheRowAndDiscardsOnlyItsCoursePosition) {
    struct Fall {
        const char* schwerpunkt;
        vcl::ComboBox* planner::TForm1::*box;
        const char* eintrag;
        RasterTyp raster;
        FachTyp fach;
        const char* name;
        int position;
    };
    const Fall faelle[] = {
        {Naturwiss, &planner::TForm1::WahlFS1, "Italienisch (ab 8)", RasterTyp::FS1, FachTyp::I8, "Italienisch", 1},
        {Sprachen, &planner::TForm1::WahlFS2, "Französisch (ab 6)", RasterTyp::FS2, FachTyp::F6, "Französisch", 2},
        {Naturwiss, &planner::TForm1::WahlNW1, "Physik", RasterTyp::NW1, FachTyp::Ph, "Physik", 2},
        {Sprachen, &planner::TForm1::WahlNW1, "Informatik", RasterTyp::NW1, FachTyp::Inf, "Informatik", 3},
        {Naturwiss, &planner::TForm1::WahlNW2, "Chemie", RasterTyp::NW2, FachTyp::Ch, "Chemie", 3},
        {Naturwiss, &planner::TForm1::WahlGW, "Sozialwiss.", RasterTyp::GW, FachTyp::Sw, "Sozialwiss.", 7},
        {Sprachen, &planner::TForm1::WahlEt, "evan. Religion", RasterTyp::Et, FachTyp::eR, "evan. Religion", 8},
        {Naturwiss, &planner::TForm1::WahlKM, "Musik", RasterTyp::KM, FachTyp::Mu, "Musik", 9},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        Programm q;
        auto& G = q.F1();
        auto& N = q.M();
        G.Schwerpunkt->choose(fall.schwerpunkt);
        for (int k = 1; k <= model::NotenZeilen; ++k)
            for (int pos = 1; pos <= model::MaxKurse; ++pos) N.Auswertung.Noten[k][pos] = 10;
        N.NoteBerechnet = 1;

        (G.*fall.box)->choose(fall.eintrag);

        EXPECT_EQ(N.fach(fall.raster), fall.fach);
        const planner::Zeile& z = G.zeile(fall.raster);
        for (vcl::Edit* e : {z.ef, z.q1, z.q2}) EXPECT_EQ(e->text(), fall.name);
        for (int pos = 1; pos <= model::MaxKurse; ++pos)
            EXPECT_EQ(N.Auswertung.Noten[1][pos], pos == fall.position ? -1 : 10) << "position " << pos;
        EXPECT_EQ(N.Auswertung.Noten[5][fall.position], -1);
        EXPECT_EQ(N.NoteBerechnet, 0);
    }
}

TEST_F(Kernzeilen, BoxThatLostItsSelectionFallsBackToTheFirstSubject) {
    F.WahlGW->choose("Erdkunde");
    ASSERT_EQ(M.fach(RasterTyp::GW), FachTyp::Erd);
    F.WahlGW->choose(-1);
    EXPECT_EQ(F.WahlGW->itemIndex(), 0);
    EXPECT_EQ(M.fach(RasterTyp::GW), FachTyp::Ge);
    EXPECT_EQ(F.GW2->text(), "Geschichte");
}

TEST_F(Kernzeilen, LanguageFocusMovesTheFirstScienceToPositionThree) {
    F.WahlNW1->choose("Physik");
    F.WahlNW2->choose("Chemie");
    F.AbiNW2->setItemIndex(2), M.AbiWahl[6] = model::AbiRolle::LKB;
    notenNachPosition();

    F.Schwerpunkt->choose(Sprachen);

    EXPECT_EQ(M.SchwerpunktWahl, model::Schwerpunkt::Sprachen);
    EXPECT_EQ(noten(3), std::vector<int>(5, 2));
    EXPECT_EQ(noten(2), alleMinusEins);
    EXPECT_EQ(noten(1), std::vector<int>(5, 1));
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(M.fach(RasterTyp::NW1), FachTyp::Ph);
    EXPECT_EQ(M.fach(RasterTyp::NW2), FachTyp::leer);
    EXPECT_EQ(M.AbiWahl[3], model::AbiRolle::keine);
    EXPECT_EQ(M.AbiWahl[6], model::AbiRolle::keine);
    EXPECT_EQ(M.schriftlich(RasterTyp::NW2), 0);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.NW20, F.WahlNW2, F.NW21, F.NW22, F.NW23, F.AbiNW2})
        EXPECT_FALSE(c->visible) << c->name;
    for (vcl::Edit* e : {F.NW21, F.NW22, F.NW23}) EXPECT_EQ(e->text(), "");
    EXPECT_EQ(F.AbiNW2->itemIndex(), 0);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.FS20, F.WahlFS2, F.FS21, F.FS22, F.FS23, F.AbiFS2})
        EXPECT_TRUE(c->visible) << c->name;
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::leer);

    // The first science's grades now belong to position 3.
    F.WahlNW1->choose("Biologie");
    EXPECT_EQ(noten(3), alleMinusEins);
}

TEST_F(Kernzeilen, ScienceFocusMovesTheFirstScienceBackAndHidesTheSecondLanguage) {
    F.Schwerpunkt->choose(Sprachen);
    F.WahlFS2->choose("Italienisch (ab 8)");
    F.AbiFS2->setItemIndex(4), M.AbiWahl[3] = model::AbiRolle::Viertes;
    notenNachPosition();

    F.Schwerpunkt->choose(Naturwiss);

    EXPECT_EQ(M.SchwerpunktWahl, model::Schwerpunkt::Naturwissenschaften);
    EXPECT_EQ(noten(2), std::vector<int>(5, 3));
    EXPECT_EQ(noten(3), alleMinusEins);
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::leer);
    for (vcl::Edit* e : {F.FS21, F.FS22, F.FS23}) EXPECT_EQ(e->text(), "");
    EXPECT_FALSE(F.WahlFS2->visible);
    EXPECT_FALSE(F.AbiFS2->visible);
    EXPECT_EQ(M.AbiWahl[3], model::AbiRolle::keine);
    EXPECT_EQ(M.schriftlich(RasterTyp::FS2), 1);
    EXPECT_TRUE(F.WahlNW2->visible);
    EXPECT_TRUE(F.NW21->visible);
}

TEST_F(Kernzeilen, SameFocusAgainKeepsGradesButDropsTheSecondRowsAbiturRole) {
    F.WahlNW1->choose("Physik");
    F.WahlNW2->choose("Chemie");
    F.AbiNW2->setItemIndex(1), M.AbiWahl[6] = model::AbiRolle::LKA;
    notenNachPosition();

    F.Schwerpunkt->choose(Naturwiss);

    for (int pos = 1; pos <= model::MaxKurse; ++pos) EXPECT_EQ(noten(pos), std::vector<int>(5, pos)) << pos;
    EXPECT_EQ(M.fach(RasterTyp::NW2), FachTyp::Ch);  // the shown row keeps its subject
    EXPECT_EQ(M.AbiWahl[6], model::AbiRolle::keine);
    EXPECT_EQ(F.AbiNW2->itemIndex(), 0);
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::leer);
    // The Abitur role is gone, so an earlier estimate is stale.
    EXPECT_EQ(M.NoteBerechnet, 0);
}

TEST_F(Kernzeilen, NewlyStartedLanguageEndsTheSecondElectiveAfterEF1) {
    ASSERT_EQ(M.VK10Ent, model::EFKurse::einVK);
    F.WahlFS1->choose("Italienisch (ab 10)");
    EXPECT_TRUE(F.AbwEFBox->visible);
    EXPECT_TRUE(F.AbwEFLab->visible);
    EXPECT_EQ(F.AbwEFLab->caption, "Abwahl 2. Wahlfa:");
    EXPECT_EQ(F.AbwEFBox->text(), "nach 1. Hj. EF");
    EXPECT_EQ(F.Wa21->rect.width, 81);
    EXPECT_EQ(M.AbwEF, 1);

    // The student keeps the elective for the whole of EF; later choices respect that.
    F.AbwEFBox->choose("nach 2. Hj. EF");
    EXPECT_EQ(M.AbwEF, 0);
    EXPECT_EQ(M.AbwEF2Gewaehlt, 1);
    EXPECT_EQ(F.Wa21->rect.width, 145);
    F.WahlGW->choose("Geschichte");
    F.WahlWa1->choose("Chemie");
    EXPECT_EQ(M.AbwEF, 0);
    EXPECT_EQ(F.AbwEFBox->text(), "nach 2. Hj. EF");
    EXPECT_TRUE(F.AbwEFBox->visible);

    // Without the new language the box goes and its choice is forgotten.
    F.WahlFS1->choose("Englisch (ab 5)");
    EXPECT_FALSE(F.AbwEFBox->visible);
    EXPECT_FALSE(F.AbwEFLab->visible);
    EXPECT_EQ(M.AbwEF, 0);
    EXPECT_EQ(M.AbwEF2Gewaehlt, 0);
    EXPECT_EQ(F.Wa21->rect.width, 145);
}

TEST(KernzeilenFaelle, WhereANewLanguageCountsForTheEFDrop) {
    struct Fall {
        const char* schwerpunkt;
        vcl::ComboBox* planner::TForm1::*box;
        const char* eintrag;
        bool abwahl;
    };
    const Fall faelle[] = {
        {Sprachen, &planner::TForm1::WahlFS2, "Italienisch (ab 10)", true},
        {Naturwiss, &planner::TForm1::WahlWa1, "Italienisch (ab 10)", true},
        {Naturwiss, &planner::TForm1::WahlWa2, "Italienisch (ab 10)", true},
        {Naturwiss, &planner::TForm1::WahlFS1, "Italienisch (ab 8)", false},
        {Naturwiss, &planner::TForm1::WahlWa1, "Latein (ab 6)", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        Programm q;
        q.F1().Schwerpunkt->choose(fall.schwerpunkt);
        (q.F1().*fall.box)->choose(fall.eintrag);
        EXPECT_EQ(q.M().AbwEF, fall.abwahl ? 1 : 0);
        EXPECT_EQ(q.F1().AbwEFBox->visible, fall.abwahl);
    }
}

TEST_F(Kernzeilen, NewLanguageIsIgnoredWithoutExactlyOneDeepeningCourse) {
    F.VK10EntBox->choose("zwei VTK+10 GKs (1 Wahlfach)");
    F.WahlFS1->choose("Italienisch (ab 10)");
    EXPECT_FALSE(F.AbwEFBox->visible);
    EXPECT_EQ(M.AbwEF, 0);
}

TEST(KernzeilenSkaliert, ShortCellIsScaledWithTheWindow) {
    Programm p({1, 2, 2021, 10, 0}, {1920, 1080});
    p.F1().WahlFS1->choose("Italienisch (ab 10)");
    EXPECT_EQ(p.F1().Wa21->rect.width, 109);  // 81 × 1.35
    p.F1().WahlFS1->choose("Englisch (ab 5)");
    EXPECT_EQ(p.F1().Wa21->rect.width, 196);  // 145 × 1.35
}

TEST(KernzeilenFaelle, FocusHintNamesHowLongTheOtherFocusStaysOpen) {
    struct Fall {
        const char* name;
        const char* schwerpunkt;
        const char* vk10Ent;  // nullptr: as at start-up
        vcl::ComboBox* planner::TForm1::*box;
        const char* eintrag;
        const char* zeile1;  // nullptr: no hint
        const char* zeile2;
        const char* zeile3;
    };
    const Fall faelle[] = {
        {"language elective", Naturwiss, nullptr, &planner::TForm1::WahlWa1, "Englisch (ab 5)", "Offenhaltung fremd-",
         "sprachl. Schwerpunkt", "bis Ende JgSt EF"},
        {"Latin is no modern language", Naturwiss, nullptr, &planner::TForm1::WahlWa1, "Latein (ab 6)", nullptr,
         nullptr, nullptr},
        {"science elective", Sprachen, nullptr, &planner::TForm1::WahlWa2, "Physik", "Offenhaltung natur-",
         "wiss. Schwerpunkt", "bis Ende JgSt EF"},
        {"computer science is no science here", Sprachen, nullptr, &planner::TForm1::WahlWa1, "Informatik", nullptr,
         nullptr, nullptr},
        {"new language ends after EF.1", Naturwiss, nullptr, &planner::TForm1::WahlWa2, "Italienisch (ab 10)",
         "Offenhaltung fremd-", "sprachl. Schwerpunkt", "bis Ende JgSt EF.1"},
        {"third elective ends after EF.1", Naturwiss, "kein VTK+12 GKs (3 Wahlfächer)", &planner::TForm1::WahlVK10,
         "Französisch (ab 6)", "Offenhaltung fremd-", "sprachl. Schwerpunkt", "bis Ende JgSt EF.1"},
        {"second elective of three runs through EF", Naturwiss, "kein VTK+12 GKs (3 Wahlfächer)",
         &planner::TForm1::WahlWa2, "Englisch (ab 5)", "Offenhaltung fremd-", "sprachl. Schwerpunkt",
         "bis Ende JgSt EF"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Programm q;
        auto& G = q.F1();
        G.Schwerpunkt->choose(fall.schwerpunkt);
        if (fall.vk10Ent) G.VK10EntBox->choose(fall.vk10Ent);
        (G.*fall.box)->choose(fall.eintrag);
        bool sichtbar = fall.zeile1 != nullptr;
        for (vcl::Label* l : {G.Offenhaltung1, G.Offenhaltung2, G.Offenhaltung3}) EXPECT_EQ(l->visible, sichtbar);
        if (sichtbar) {
            EXPECT_EQ(G.Offenhaltung1->caption, fall.zeile1);
            EXPECT_EQ(G.Offenhaltung2->caption, fall.zeile2);
            EXPECT_EQ(G.Offenhaltung3->caption, fall.zeile3);
        }
    }
}

TEST_F(Kernzeilen, FocusHintFollowsTheContinuedElectiveIntoQ1AndQ2) {
    F.WahlWa1->choose("Englisch (ab 5)");
    F.PKEntBox->choose("Wahlfach");
    EXPECT_EQ(F.Offenhaltung3->caption, "bis in JgSt Q2");

    // Dropping the continued elective after Q1.2 keeps the focus open only into Q1.
    F.AbwWa1Box->choose("nach Q1.2");
    ASSERT_EQ(M.AbwahlWa1, model::Abwahl::nachQ12) << "needs an hour reserve that allows a drop";
    EXPECT_EQ(F.Offenhaltung1->caption, "Offenhaltung fremd-");
    EXPECT_EQ(F.Offenhaltung2->caption, "sprachl. Schwerpunkt");
    EXPECT_EQ(F.Offenhaltung3->caption, "bis in JgSt Q1");
    F.AbwWa1Box->choose("nach Q2.1");
    EXPECT_EQ(F.Offenhaltung3->caption, "bis in JgSt Q2");
}
