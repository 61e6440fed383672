// The core-subject rows, the focus, the focus hint and the EF drop of the second elective.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/hauptfenster_test.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;

namespace {

// These texts have to match the entries of the Schwerpunkt box, since choose selects by text.
constexpr const char* Naturwiss = "Naturwissenschaftlicher Schwerpunkt";
constexpr const char* Sprachen = "Fremdsprachlicher Schwerpunkt";

// For tests that need one program; the table tests below use plain TEST and build a new program
// for each row.
class Kernzeilen : public HauptfensterTest {
protected:
    // Grade points of course position pos are pos, in every half-year and the examination.
    void notenNachPosition() {
        // A different value at each position makes a move visible: if position 3 reads 2
        // afterwards, its grades came from position 2.
        notenEintragen([](int pos) { return pos; });
    }
};

// What noten(pos) returns for a position without grades: five entries, with -1 standing for no
// grade.
const std::vector<int> alleMinusEins(5, -1);

}  // namespace

// Choosing a subject must void the grades of its own course position and leave the other positions
// alone. The position of a row can depend on the focus, which is why the table carries both.
TEST(KernzeilenFaelle, ChoosingASubjectFillsTheRowAndDiscardsOnlyItsCoursePosition) {
    struct Fall {
        const char* schwerpunkt;
        // A pointer to member lets the table name a box before a form exists; it is applied to the
        // form of the current row with .* further down.
        vcl::ComboBox* planner::Hauptfensterelemente::*box;
        const char* eintrag;
        RasterTyp raster;
        FachTyp fach;
        const char* name;
        int position;
    };
    // WahlNW1 appears twice on purpose: the first science sits at position 2 with the science
    // focus and at position 3 with the language focus, where the second language takes position 2.
    const Fall faelle[] = {
        {Naturwiss, &planner::Hauptfensterelemente::WahlFS1, "Italienisch (ab 8)", RasterTyp::FS1, FachTyp::I8, "Italienisch", 1},
        {Sprachen, &planner::Hauptfensterelemente::WahlFS2, "Französisch (ab 6)", RasterTyp::FS2, FachTyp::F6, "Französisch", 2},
        {Naturwiss, &planner::Hauptfensterelemente::WahlNW1, "Physik", RasterTyp::NW1, FachTyp::Ph, "Physik", 2},
        {Sprachen, &planner::Hauptfensterelemente::WahlNW1, "Informatik", RasterTyp::NW1, FachTyp::Inf, "Informatik", 3},
        {Naturwiss, &planner::Hauptfensterelemente::WahlNW2, "Chemie", RasterTyp::NW2, FachTyp::Ch, "Chemie", 3},
        {Naturwiss, &planner::Hauptfensterelemente::WahlGW, "Sozialwiss.", RasterTyp::GW, FachTyp::Sw, "Sozialwiss.", 7},
        {Sprachen, &planner::Hauptfensterelemente::WahlEt, "evan. Religion", RasterTyp::Et, FachTyp::eR, "evan. Religion", 8},
        {Naturwiss, &planner::Hauptfensterelemente::WahlKM, "Musik", RasterTyp::KM, FachTyp::Mu, "Musik", 9},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        Programm q;
        auto& G = q.F1();
        auto& N = q.M();
        // The focus comes before the grades are filled in, because changing it moves and voids
        // grades itself.
        steuer(G).Schwerpunkt->choose(fall.schwerpunkt);
        for (int k = 1; k <= model::NotenZeilen; ++k)
            for (int pos = 1; pos <= model::MaxKurse; ++pos) N.Auswertung.Noten[k][pos] = 10;
        // Set to 1 by hand so that the 0 expected below can only come from the choice.
        N.NoteBerechnet = 1;

        (steuer(G).*fall.box)->choose(fall.eintrag);

        EXPECT_EQ(N.fach(fall.raster), fall.fach);
        const planner::Zeile& z = steuer(G).zeile(fall.raster);
        // The cells show the subject without its starting year, so "Italienisch (ab 8)" becomes
        // "Italienisch".
        for (vcl::Edit* e : {z.ef, z.q1, z.q2}) EXPECT_EQ(e->text(), fall.name);
        // For Physik at position 2 this expects -1 there and 10 elsewhere in the first grade row.
        // The check after the loop looks at the last of the five rows, so a void that stops early
        // is noticed.
        for (int pos = 1; pos <= model::MaxKurse; ++pos)
            EXPECT_EQ(N.Auswertung.Noten[1][pos], pos == fall.position ? -1 : 10) << "position " << pos;
        EXPECT_EQ(N.Auswertung.Noten[5][fall.position], -1);
        EXPECT_EQ(N.NoteBerechnet, 0);
    }
}

TEST_F(Kernzeilen, BoxThatLostItsSelectionFallsBackToTheFirstSubject) {
    // Starts from a subject other than the first entry; otherwise the fallback to Geschichte could
    // not be told from no change at all.
    steuer(F).WahlGW->choose("Erdkunde");
    ASSERT_EQ(M.fach(RasterTyp::GW), FachTyp::Erd);
    steuer(F).WahlGW->choose(-1);
    EXPECT_EQ(steuer(F).WahlGW->itemIndex(), 0);
    EXPECT_EQ(M.fach(RasterTyp::GW), FachTyp::Ge);
    EXPECT_EQ(steuer(F).GW2->text(), "Geschichte");
}

TEST_F(Kernzeilen, LanguageFocusMovesTheFirstScienceToPositionThree) {
    steuer(F).WahlNW1->choose("Physik");
    steuer(F).WahlNW2->choose("Chemie");
    // The box and the model are set separately here, so the two values must describe the same
    // role: index 2 goes with LKB. AbiWahl[6] belongs to the second science and AbiWahl[3] to the
    // second language.
    steuer(F).AbiNW2->setItemIndex(2), M.AbiWahl[6] = model::AbiRolle::LKB;
    notenNachPosition();

    steuer(F).Schwerpunkt->choose(Sprachen);

    EXPECT_EQ(M.SchwerpunktWahl, model::Schwerpunkt::Sprachen);
    // The 2s of the first science have moved here and replaced the 3s of the second science, whose
    // row is about to disappear. Position 2 is then empty for the second language.
    EXPECT_EQ(noten(3), std::vector<int>(5, 2));
    EXPECT_EQ(noten(2), alleMinusEins);
    EXPECT_EQ(noten(1), std::vector<int>(5, 1));
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(M.fach(RasterTyp::NW1), FachTyp::Ph);
    EXPECT_EQ(M.fach(RasterTyp::NW2), FachTyp::leer);
    EXPECT_EQ(M.AbiWahl[3], model::AbiRolle::keine);
    EXPECT_EQ(M.AbiWahl[6], model::AbiRolle::keine);
    EXPECT_EQ(M.schriftlich(RasterTyp::NW2), 0);
    // The element type is spelled out because the list mixes labels, edits and combo boxes, from
    // which no common type could be deduced.
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).NW20, steuer(F).WahlNW2, steuer(F).NW21, steuer(F).NW22, steuer(F).NW23, steuer(F).AbiNW2})
        EXPECT_FALSE(c->visible) << c->name;
    for (vcl::Edit* e : {steuer(F).NW21, steuer(F).NW22, steuer(F).NW23}) EXPECT_EQ(e->text(), "");
    EXPECT_EQ(steuer(F).AbiNW2->itemIndex(), 0);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).FS20, steuer(F).WahlFS2, steuer(F).FS21, steuer(F).FS22, steuer(F).FS23, steuer(F).AbiFS2})
        EXPECT_TRUE(c->visible) << c->name;
    // The second language row becomes visible without a subject; the student still has to choose
    // one.
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::leer);

    // The first science's grades now belong to position 3.
    steuer(F).WahlNW1->choose("Biologie");
    EXPECT_EQ(noten(3), alleMinusEins);
}

TEST_F(Kernzeilen, ScienceFocusMovesTheFirstScienceBackAndHidesTheSecondLanguage) {
    steuer(F).Schwerpunkt->choose(Sprachen);
    steuer(F).WahlFS2->choose("Italienisch (ab 8)");
    // Index 4 goes with Viertes, and AbiWahl[3] is the entry of the second language, so the role
    // has to vanish together with that row.
    steuer(F).AbiFS2->setItemIndex(4), M.AbiWahl[3] = model::AbiRolle::Viertes;
    notenNachPosition();

    steuer(F).Schwerpunkt->choose(Naturwiss);

    EXPECT_EQ(M.SchwerpunktWahl, model::Schwerpunkt::Naturwissenschaften);
    // The reverse move: the 3s of the first science return to position 2 and replace the grades of
    // Italienisch, which leaves position 3 empty for the second science.
    EXPECT_EQ(noten(2), std::vector<int>(5, 3));
    EXPECT_EQ(noten(3), alleMinusEins);
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::leer);
    for (vcl::Edit* e : {steuer(F).FS21, steuer(F).FS22, steuer(F).FS23}) EXPECT_EQ(e->text(), "");
    EXPECT_FALSE(steuer(F).WahlFS2->visible);
    EXPECT_FALSE(steuer(F).AbiFS2->visible);
    EXPECT_EQ(M.AbiWahl[3], model::AbiRolle::keine);
    // The written flag of the hidden second language ends at 1, whereas the hidden second science
    // in the previous test ends at 0.
    EXPECT_EQ(M.schriftlich(RasterTyp::FS2), 1);
    EXPECT_TRUE(steuer(F).WahlNW2->visible);
    EXPECT_TRUE(steuer(F).NW21->visible);
}

TEST_F(Kernzeilen, SameFocusAgainKeepsGradesButDropsTheSecondRowsAbiturRole) {
    steuer(F).WahlNW1->choose("Physik");
    steuer(F).WahlNW2->choose("Chemie");
    steuer(F).AbiNW2->setItemIndex(1), M.AbiWahl[6] = model::AbiRolle::LKA;
    notenNachPosition();

    steuer(F).Schwerpunkt->choose(Naturwiss);

    // Choosing the current focus again must not repeat the move; a second run would bring the 3s
    // to position 2.
    for (int pos = 1; pos <= model::MaxKurse; ++pos) EXPECT_EQ(noten(pos), std::vector<int>(5, pos)) << pos;
    EXPECT_EQ(M.fach(RasterTyp::NW2), FachTyp::Ch);  // the shown row keeps its subject
    EXPECT_EQ(M.AbiWahl[6], model::AbiRolle::keine);
    EXPECT_EQ(steuer(F).AbiNW2->itemIndex(), 0);
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::leer);
    // The Abitur role is gone, so an earlier estimate is stale.
    EXPECT_EQ(M.NoteBerechnet, 0);
}

TEST_F(Kernzeilen, NewlyStartedLanguageEndsTheSecondElectiveAfterEF1) {
    // The early end of the second elective depends on having exactly one deepening course, so the
    // test stops here if the start state differs.
    ASSERT_EQ(M.VK10Ent, model::EFKurse::einVK);
    steuer(F).WahlFS1->choose("Italienisch (ab 10)");
    EXPECT_TRUE(steuer(F).AbwEFBox->visible);
    EXPECT_TRUE(steuer(F).AbwEFLab->visible);
    EXPECT_EQ(steuer(F).AbwEFLab->caption, "Abwahl 2. Wahlfa:");
    EXPECT_EQ(steuer(F).AbwEFBox->text(), "nach 1. Hj. EF");
    // 81 is the shortened cell of an elective that ends after EF.1; 145 is the full width.
    EXPECT_EQ(steuer(F).Wa21->rect.width, 81);
    EXPECT_EQ(M.AbwEF, 1);

    // The student keeps the elective for the whole of EF; later choices respect that.
    steuer(F).AbwEFBox->choose("nach 2. Hj. EF");
    EXPECT_EQ(M.AbwEF, 0);
    // Records that the student asked for the whole of EF. The two unrelated choices that follow
    // would otherwise be free to bring the early end back.
    EXPECT_EQ(M.AbwEF2Gewaehlt, 1);
    EXPECT_EQ(steuer(F).Wa21->rect.width, 145);
    steuer(F).WahlGW->choose("Geschichte");
    steuer(F).WahlWa1->choose("Chemie");
    EXPECT_EQ(M.AbwEF, 0);
    EXPECT_EQ(steuer(F).AbwEFBox->text(), "nach 2. Hj. EF");
    EXPECT_TRUE(steuer(F).AbwEFBox->visible);

    // Without the new language the box goes and its choice is forgotten.
    steuer(F).WahlFS1->choose("Englisch (ab 5)");
    EXPECT_FALSE(steuer(F).AbwEFBox->visible);
    EXPECT_FALSE(steuer(F).AbwEFLab->visible);
    EXPECT_EQ(M.AbwEF, 0);
    // If the flag survived, a later new language would inherit a decision made for the earlier
    // one.
    EXPECT_EQ(M.AbwEF2Gewaehlt, 0);
    EXPECT_EQ(steuer(F).Wa21->rect.width, 145);
}

TEST(KernzeilenFaelle, WhereANewLanguageCountsForTheEFDrop) {
    struct Fall {
        const char* schwerpunkt;
        vcl::ComboBox* planner::Hauptfensterelemente::*box;
        const char* eintrag;
        bool abwahl;
    };
    // A language from year 10 counts as new in any of the language or elective rows tried here,
    // while one begun in year 8 or 6 does not.
    const Fall faelle[] = {
        {Sprachen, &planner::Hauptfensterelemente::WahlFS2, "Italienisch (ab 10)", true},
        {Naturwiss, &planner::Hauptfensterelemente::WahlWa1, "Italienisch (ab 10)", true},
        {Naturwiss, &planner::Hauptfensterelemente::WahlWa2, "Italienisch (ab 10)", true},
        {Naturwiss, &planner::Hauptfensterelemente::WahlFS1, "Italienisch (ab 8)", false},
        {Naturwiss, &planner::Hauptfensterelemente::WahlWa1, "Latein (ab 6)", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        Programm q;
        // The focus has to be set first, because the WahlFS2 row is hidden under the science
        // focus.
        steuer(q.F1()).Schwerpunkt->choose(fall.schwerpunkt);
        (steuer(q.F1()).*fall.box)->choose(fall.eintrag);
        EXPECT_EQ(q.M().AbwEF, fall.abwahl ? 1 : 0);
        EXPECT_EQ(steuer(q.F1()).AbwEFBox->visible, fall.abwahl);
    }
}

TEST_F(Kernzeilen, NewLanguageIsIgnoredWithoutExactlyOneDeepeningCourse) {
    // With two deepening courses just one elective is left, so there is no second one to end
    // early.
    steuer(F).VK10EntBox->choose("zwei VTK+10 GKs (1 Wahlfach)");
    steuer(F).WahlFS1->choose("Italienisch (ab 10)");
    EXPECT_FALSE(steuer(F).AbwEFBox->visible);
    EXPECT_EQ(M.AbwEF, 0);
}

TEST(KernzeilenSkaliert, ShortCellIsScaledWithTheWindow) {
    // The height ratio 1080 / 800 = 1.35 sets the scale here, not the width ratio 1920 / 1280 =
    // 1.5.
    Programm p({1, 2, 2021, 10, 0}, {1920, 1080});
    steuer(p.F1()).WahlFS1->choose("Italienisch (ab 10)");
    // 81 × 1.35 is 109.35 and 145 × 1.35 is 195.75, so 109 and 196 together show rounding to the
    // nearest pixel; cutting off would give 195.
    EXPECT_EQ(steuer(p.F1()).Wa21->rect.width, 109);  // 81 × 1.35
    steuer(p.F1()).WahlFS1->choose("Englisch (ab 5)");
    EXPECT_EQ(steuer(p.F1()).Wa21->rect.width, 196);  // 145 × 1.35
}

// The hint appears when an elective belongs to the focus that was not chosen, and its third line
// tells how long that elective runs.
TEST(KernzeilenFaelle, FocusHintNamesHowLongTheOtherFocusStaysOpen) {
    struct Fall {
        const char* name;
        const char* schwerpunkt;
        const char* vk10Ent;  // nullptr: as at start-up
        vcl::ComboBox* planner::Hauptfensterelemente::*box;
        const char* eintrag;
        const char* zeile1;  // nullptr: no hint
        const char* zeile2;
        const char* zeile3;
    };
    // Latin and computer science give no hint. The third of three electives ends after EF.1, and
    // so does a language from year 10 taken as second elective beside one deepening course; the
    // other electives run to the end of EF.
    const Fall faelle[] = {
        {"language elective", Naturwiss, nullptr, &planner::Hauptfensterelemente::WahlWa1, "Englisch (ab 5)", "Offenhaltung fremd-",
         "sprachl. Schwerpunkt", "bis Ende JgSt EF"},
        {"Latin is no modern language", Naturwiss, nullptr, &planner::Hauptfensterelemente::WahlWa1, "Latein (ab 6)", nullptr,
         nullptr, nullptr},
        {"science elective", Sprachen, nullptr, &planner::Hauptfensterelemente::WahlWa2, "Physik", "Offenhaltung natur-",
         "wiss. Schwerpunkt", "bis Ende JgSt EF"},
        {"computer science is no science here", Sprachen, nullptr, &planner::Hauptfensterelemente::WahlWa1, "Informatik", nullptr,
         nullptr, nullptr},
        {"new language ends after EF.1", Naturwiss, nullptr, &planner::Hauptfensterelemente::WahlWa2, "Italienisch (ab 10)",
         "Offenhaltung fremd-", "sprachl. Schwerpunkt", "bis Ende JgSt EF.1"},
        {"third elective ends after EF.1", Naturwiss, "kein VTK+12 GKs (3 Wahlfächer)", &planner::Hauptfensterelemente::WahlVK10,
         "Französisch (ab 6)", "Offenhaltung fremd-", "sprachl. Schwerpunkt", "bis Ende JgSt EF.1"},
        {"second elective of three runs through EF", Naturwiss, "kein VTK+12 GKs (3 Wahlfächer)",
         &planner::Hauptfensterelemente::WahlWa2, "Englisch (ab 5)", "Offenhaltung fremd-", "sprachl. Schwerpunkt",
         "bis Ende JgSt EF"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Programm q;
        auto& G = q.F1();
        steuer(G).Schwerpunkt->choose(fall.schwerpunkt);
        // Has to precede the choice in the box: WahlVK10 offers deepening courses at start-up and
        // takes an elective such as Französisch once three electives are set.
        if (fall.vk10Ent) steuer(G).VK10EntBox->choose(fall.vk10Ent);
        (steuer(G).*fall.box)->choose(fall.eintrag);
        // Captions are compared for visible labels only, so old text in a hidden label does not
        // matter.
        bool sichtbar = fall.zeile1 != nullptr;
        for (vcl::Label* l : {steuer(G).Offenhaltung1, steuer(G).Offenhaltung2, steuer(G).Offenhaltung3}) EXPECT_EQ(l->visible, sichtbar);
        if (sichtbar) {
            EXPECT_EQ(steuer(G).Offenhaltung1->caption, fall.zeile1);
            EXPECT_EQ(steuer(G).Offenhaltung2->caption, fall.zeile2);
            EXPECT_EQ(steuer(G).Offenhaltung3->caption, fall.zeile3);
        }
    }
}

TEST_F(Kernzeilen, FocusHintFollowsTheContinuedElectiveIntoQ1AndQ2) {
    steuer(F).WahlWa1->choose("Englisch (ab 5)");
    // Carries the first elective on beyond EF, which moves the end of the hint from EF to Q2.
    steuer(F).PKEntBox->choose("Wahlfach");
    EXPECT_EQ(steuer(F).Offenhaltung3->caption, "bis in JgSt Q2");

    // Dropping the continued elective after Q1.2 keeps the focus open only into Q1.
    steuer(F).AbwWa1Box->choose("nach Q1.2");
    // An assertion rather than an expectation, because the captions below mean nothing if the drop
    // was refused.
    ASSERT_EQ(M.AbwahlWa1, model::Abwahl::nachQ12) << "needs an hour reserve that allows a drop";
    EXPECT_EQ(steuer(F).Offenhaltung1->caption, "Offenhaltung fremd-");
    EXPECT_EQ(steuer(F).Offenhaltung2->caption, "sprachl. Schwerpunkt");
    EXPECT_EQ(steuer(F).Offenhaltung3->caption, "bis in JgSt Q1");
    // An elective dropped after Q2.1 has still reached Q2, so the hint reads as it does without a
    // drop.
    steuer(F).AbwWa1Box->choose("nach Q2.1");
    EXPECT_EQ(steuer(F).Offenhaltung3->caption, "bis in JgSt Q2");
}
