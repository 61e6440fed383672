// Electives of EF, deepening courses and the project course.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/hauptfenster_test.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;
namespace f = vcl::farbe;

namespace {

class Wahlfaecher : public HauptfensterTest {};

}  // namespace

// The list entry can carry a suffix such as "(ab 5)", which tells apart variants of a language in
// the model; the grid field shows only the plain name. Languages are red, sciences lime, geography
// yellow and music fuchsia.
TEST_F(Wahlfaecher, ElectiveIsShownInTheColourOfItsGroup) {
    struct Fall {
        const char* eintrag;
        FachTyp fach;
        const char* name;
        vcl::Color farbe;
    };
    const Fall faelle[] = {
        {"Englisch (ab 5)", FachTyp::E5, "Englisch", f::red},   {"Latein (ab 6)", FachTyp::L6, "Latein", f::red},
        {"Informatik", FachTyp::Inf, "Informatik", f::lime},    {"Chemie", FachTyp::Ch, "Chemie", f::lime},
        {"Erdkunde", FachTyp::Erd, "Erdkunde", f::yellow},      {"Musik", FachTyp::Mu, "Musik", f::fuchsia},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        steuer(F).WahlWa2->choose(fall.eintrag);
        EXPECT_EQ(M.fach(RasterTyp::Wa2), fall.fach);
        EXPECT_EQ(steuer(F).Wa21->text(), fall.name);
        EXPECT_EQ(steuer(F).Wa21->color, fall.farbe);
    }
}

// Beside a project course the elective ends with EF, so it has no grades in Q to lose. The
// estimate is still reset to 0, because the plan itself has changed.
TEST_F(Wahlfaecher, FirstElectiveBesideAProjectCourseKeepsTheGrades) {
    notenEintragen();
    steuer(F).WahlWa1->choose("Englisch (ab 5)");
    EXPECT_EQ(M.fach(RasterTyp::Wa1), FachTyp::E5);
    EXPECT_EQ(steuer(F).Wa11->text(), "Englisch");
    // The later fields take the colour too, although they are hidden and without text.
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).Wa11, steuer(F).Wa12, steuer(F).Wa13, steuer(F).AbiWa1})
        EXPECT_EQ(c->color, f::red) << c->name;
    EXPECT_EQ(steuer(F).Wa12->text(), "");
    EXPECT_FALSE(steuer(F).Wa12->visible);
    EXPECT_FALSE(steuer(F).Wa13->visible);
    EXPECT_TRUE(verworfen().empty());
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(M.schriftlich(RasterTyp::Wa1), 1);
}

TEST_F(Wahlfaecher, ContinuedFirstElectiveIsCourseTen) {
    // The option is chosen before the grades are entered, so the list of discarded courses shows
    // only what the elective itself causes.
    steuer(F).PKEntBox->choose("Wahlfach");
    notenEintragen();
    steuer(F).WahlWa1->choose("Geschichte");
    // Once continued, the elective holds place ten among the graded courses. Changing its subject
    // discards the grades of that course and no others.
    EXPECT_EQ(verworfen(), std::vector<int>{10});
    for (vcl::Edit* e : {steuer(F).Wa11, steuer(F).Wa12, steuer(F).Wa13}) EXPECT_EQ(e->text(), "Geschichte");
    EXPECT_EQ(steuer(F).Wa12->color, f::yellow);
}

TEST(WahlfaecherFaelle, ForeignLanguagesAreWrittenInEF) {
    struct Fall {
        const char* vk10Ent;
        // A pointer to member, because each case creates its own program and the box does not
        // exist yet when the table is built.
        vcl::ComboBox* planner::Hauptfensterelemente::*box;
        const char* eintrag;
        RasterTyp raster;
        int schriftlich;
    };
    const Fall faelle[] = {
        {"ein VTK+11 GKs (2 Wahlfächer)", &planner::Hauptfensterelemente::WahlWa1, "Italienisch (ab 8)", RasterTyp::Wa1, 1},
        {"ein VTK+11 GKs (2 Wahlfächer)", &planner::Hauptfensterelemente::WahlWa2, "Französisch (ab 6)", RasterTyp::Wa2, 1},
        {"kein VTK+12 GKs (3 Wahlfächer)", &planner::Hauptfensterelemente::WahlVK10, "Latein (ab 6)", RasterTyp::VK1, 1},
        {"ein VTK+11 GKs (2 Wahlfächer)", &planner::Hauptfensterelemente::WahlWa2, "Biologie", RasterTyp::Wa2, 0},
        {"kein VTK+12 GKs (3 Wahlfächer)", &planner::Hauptfensterelemente::WahlVK10, "Kunst", RasterTyp::VK1, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        Programm q;
        // Must come before the choice of subject, since this option decides which entries the
        // elective rows offer.
        steuer(q.F1()).VK10EntBox->choose(fall.vk10Ent);
        (steuer(q.F1()).*fall.box)->choose(fall.eintrag);
        EXPECT_EQ(q.M().schriftlich(fall.raster), fall.schriftlich);
        // The check box must agree with the model, where 1 stands for written and 0 for not
        // written.
        EXPECT_EQ(steuer(q.F1()).zeile(fall.raster).schriftlich->checked(), fall.schriftlich == 1);
    }
}

TEST_F(Wahlfaecher, TwoDeepeningCoursesOfferThemInTheSecondRow) {
    steuer(F).VK10EntBox->choose("zwei VTK+10 GKs (1 Wahlfach)");
    // With two deepening courses only one real elective remains, so the second row offers the
    // three deepening courses instead of subjects.
    EXPECT_EQ(steuer(F).WahlWa2->items(), (std::vector<std::string>{"VK Deutsch", "VK Mathem.", "VK Englisch"}));
    steuer(F).WahlWa2->choose("VK Mathem.");
    EXPECT_EQ(M.fach(RasterTyp::Wa2), FachTyp::VKM);
    EXPECT_EQ(steuer(F).Wa21->text(), "VK Mathem.");
    EXPECT_EQ(steuer(F).Wa21->color, f::silver);
    steuer(F).WahlVK10->choose("VK Englisch");
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::VKE);
}

TEST_F(Wahlfaecher, ThirdElectiveIsChosenFromTheElectives) {
    steuer(F).VK10EntBox->choose("kein VTK+12 GKs (3 Wahlfächer)");
    // Without a deepening course this row changes its list to the electives, and the subject
    // chosen is then treated like one: plain name, group colour and written if it is a language.
    EXPECT_EQ(steuer(F).WahlVK10->items().size(), 14u);
    steuer(F).WahlVK10->choose("Latein (ab 6)");
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::L6);
    EXPECT_EQ(steuer(F).VK11->text(), "Latein");
    EXPECT_EQ(steuer(F).VK11->color, f::red);
    EXPECT_EQ(M.schriftlich(RasterTyp::VK1), 1);
}

TEST_F(Wahlfaecher, DeepeningCourseRowOffersOnlyDeepeningCourses) {
    // No option is chosen first: the start-up plan has one deepening course, and this row holds
    // it.
    steuer(F).WahlVK10->choose("VK Deutsch");
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::VKD);
    EXPECT_EQ(steuer(F).VK11->color, f::silver);
}

TEST_F(Wahlfaecher, ProjectCourseShowsItsShortName) {
    notenEintragen();
    // The list entry and the grid field use different texts for the same project course. On its
    // own it is course ten, so only those grades are discarded.
    steuer(F).WahlPK->choose("Soziales Engagem.");
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::PKSO);
    EXPECT_EQ(steuer(F).PK1->text(), "Soz. Engagem.");
    EXPECT_EQ(verworfen(), std::vector<int>{10});
    EXPECT_EQ(M.NoteBerechnet, 0);
}

TEST_F(Wahlfaecher, ProjectCourseBesideTheContinuedElectiveIsCourseEleven) {
    steuer(F).PKEntBox->choose("Pro.ku. + Wa.fa.");
    notenEintragen();
    steuer(F).WahlPK->choose("Lerntraining");
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::PKLT);
    // With both options the elective takes place ten and the project course moves to eleven. A
    // fixed number would discard the grades of the wrong course.
    EXPECT_EQ(verworfen(), std::vector<int>{11});
}

TEST_F(Wahlfaecher, ProjectCourseBoxOutsideThePlanKeepsGradesAndEstimate) {
    steuer(F).PKEntBox->choose("Wahlfach");  // hides the box; the project course is no course now
    notenEintragen();
    // The choice is made through the hidden box. As the project course has no place in this plan,
    // neither the grades nor the estimate may change, unlike in the two tests before.
    steuer(F).WahlPK->choose("Lerntraining");
    EXPECT_TRUE(verworfen().empty());
    EXPECT_EQ(M.NoteBerechnet, 1);
}

TEST_F(Wahlfaecher, DeepeningCourseOfQ22) {
    steuer(F).VK12JNBox->choose("ja");
    notenEintragen();
    steuer(F).WahlVK30->choose("VK Englisch");
    EXPECT_EQ(M.fach(RasterTyp::VK3), FachTyp::VKE);
    EXPECT_EQ(steuer(F).VK33->text(), "VK Englisch");
    // The deepening course has no grades of its own to discard, but it belongs to the plan, so the
    // estimate is reset all the same.
    EXPECT_TRUE(verworfen().empty());
    EXPECT_EQ(M.NoteBerechnet, 0);
}
