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
        F.WahlWa2->choose(fall.eintrag);
        EXPECT_EQ(M.fach(RasterTyp::Wa2), fall.fach);
        EXPECT_EQ(F.Wa21->text(), fall.name);
        EXPECT_EQ(F.Wa21->color, fall.farbe);
    }
}

TEST_F(Wahlfaecher, FirstElectiveBesideAProjectCourseKeepsTheGrades) {
    notenEintragen();
    F.WahlWa1->choose("Englisch (ab 5)");
    EXPECT_EQ(M.fach(RasterTyp::Wa1), FachTyp::E5);
    EXPECT_EQ(F.Wa11->text(), "Englisch");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.Wa11, F.Wa12, F.Wa13, F.AbiWa1})
        EXPECT_EQ(c->color, f::red) << c->name;
    EXPECT_EQ(F.Wa12->text(), "");
    EXPECT_FALSE(F.Wa12->visible);
    EXPECT_FALSE(F.Wa13->visible);
    EXPECT_TRUE(verworfen().empty());
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(M.schriftlich(RasterTyp::Wa1), 1);
}

TEST_F(Wahlfaecher, ContinuedFirstElectiveIsCourseTen) {
    F.PKEntBox->choose("Wahlfach");
    notenEintragen();
    F.WahlWa1->choose("Geschichte");
    EXPECT_EQ(verworfen(), std::vector<int>{10});
    for (vcl::Edit* e : {F.Wa11, F.Wa12, F.Wa13}) EXPECT_EQ(e->text(), "Geschichte");
    EXPECT_EQ(F.Wa12->color, f::yellow);
}

TEST(WahlfaecherFaelle, ForeignLanguagesAreWrittenInEF) {
    struct Fall {
        const char* vk10Ent;
        vcl::ComboBox* planner::TForm1::*box;
        const char* eintrag;
        RasterTyp raster;
        int schriftlich;
    };
    const Fall faelle[] = {
        {"ein VTK+11 GKs (2 Wahlfächer)", &planner::TForm1::WahlWa1, "Italienisch (ab 8)", RasterTyp::Wa1, 1},
        {"ein VTK+11 GKs (2 Wahlfächer)", &planner::TForm1::WahlWa2, "Französisch (ab 6)", RasterTyp::Wa2, 1},
        {"kein VTK+12 GKs (3 Wahlfächer)", &planner::TForm1::WahlVK10, "Latein (ab 6)", RasterTyp::VK1, 1},
        {"ein VTK+11 GKs (2 Wahlfächer)", &planner::TForm1::WahlWa2, "Biologie", RasterTyp::Wa2, 0},
        {"kein VTK+12 GKs (3 Wahlfächer)", &planner::TForm1::WahlVK10, "Kunst", RasterTyp::VK1, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        Programm q;
        q.F1().VK10EntBox->choose(fall.vk10Ent);
        (q.F1().*fall.box)->choose(fall.eintrag);
        EXPECT_EQ(q.M().schriftlich(fall.raster), fall.schriftlich);
        EXPECT_EQ(q.F1().zeile(fall.raster).schriftlich->checked(), fall.schriftlich == 1);
    }
}

TEST_F(Wahlfaecher, TwoDeepeningCoursesOfferThemInTheSecondRow) {
    F.VK10EntBox->choose("zwei VTK+10 GKs (1 Wahlfach)");
    EXPECT_EQ(F.WahlWa2->items(), (std::vector<std::string>{"VK Deutsch", "VK Mathem.", "VK Englisch"}));
    F.WahlWa2->choose("VK Mathem.");
    EXPECT_EQ(M.fach(RasterTyp::Wa2), FachTyp::VKM);
    EXPECT_EQ(F.Wa21->text(), "VK Mathem.");
    EXPECT_EQ(F.Wa21->color, f::silver);
    F.WahlVK10->choose("VK Englisch");
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::VKE);
}

TEST_F(Wahlfaecher, ThirdElectiveIsChosenFromTheElectives) {
    F.VK10EntBox->choose("kein VTK+12 GKs (3 Wahlfächer)");
    EXPECT_EQ(F.WahlVK10->items().size(), 14u);
    F.WahlVK10->choose("Latein (ab 6)");
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::L6);
    EXPECT_EQ(F.VK11->text(), "Latein");
    EXPECT_EQ(F.VK11->color, f::red);
    EXPECT_EQ(M.schriftlich(RasterTyp::VK1), 1);
}

TEST_F(Wahlfaecher, DeepeningCourseRowOffersOnlyDeepeningCourses) {
    F.WahlVK10->choose("VK Deutsch");
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::VKD);
    EXPECT_EQ(F.VK11->color, f::silver);
}

TEST_F(Wahlfaecher, ProjectCourseShowsItsShortName) {
    notenEintragen();
    F.WahlPK->choose("Soziales Engagem.");
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::PKSO);
    EXPECT_EQ(F.PK1->text(), "Soz. Engagem.");
    EXPECT_EQ(verworfen(), std::vector<int>{10});
    EXPECT_EQ(M.NoteBerechnet, 0);
}

TEST_F(Wahlfaecher, ProjectCourseBesideTheContinuedElectiveIsCourseEleven) {
    F.PKEntBox->choose("Pro.ku. + Wa.fa.");
    notenEintragen();
    F.WahlPK->choose("Lerntraining");
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::PKLT);
    EXPECT_EQ(verworfen(), std::vector<int>{11});
}

TEST_F(Wahlfaecher, ProjectCourseBoxOutsideThePlanKeepsGradesAndEstimate) {
    F.PKEntBox->choose("Wahlfach");  // hides the box; the project course is no course now
    notenEintragen();
    F.WahlPK->choose("Lerntraining");
    EXPECT_TRUE(verworfen().empty());
    EXPECT_EQ(M.NoteBerechnet, 1);
}

TEST_F(Wahlfaecher, DeepeningCourseOfQ22) {
    F.VK12JNBox->choose("ja");
    notenEintragen();
    F.WahlVK30->choose("VK Englisch");
    EXPECT_EQ(M.fach(RasterTyp::VK3), FachTyp::VKE);
    EXPECT_EQ(F.VK33->text(), "VK Englisch");
    EXPECT_TRUE(verworfen().empty());
    EXPECT_EQ(M.NoteBerechnet, 0);
}
