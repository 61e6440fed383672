// The option boxes below the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planner/hauptfenster_test.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;
namespace f = vcl::farbe;

namespace {

constexpr const char* KeinVK2Wa = "kein VTK+11 GKs (2 Wa.fä., nur m. It10/F10)";
constexpr const char* KeinVK3Wa = "kein VTK+12 GKs (3 Wahlfächer)";
constexpr const char* EinVK = "ein VTK+11 GKs (2 Wahlfächer)";
constexpr const char* ZweiVK = "zwei VTK+10 GKs (1 Wahlfach)";

const std::vector<std::string> elektive = {"Biologie",       "Chemie",        "Physik",
                                           "Informatik",     "Englisch (ab 5)", "Französisch (ab 6)",
                                           "Latein (ab 6)",  "Italienisch (ab 8)", "Italienisch (ab 10)",
                                           "Geschichte",     "Sozialwiss.",   "Erdkunde",
                                           "Kunst",          "Musik"};
const std::vector<std::string> vertiefungskurse = {"VK Deutsch", "VK Mathem.", "VK Englisch"};

class Optionen : public HauptfensterTest {
protected:
    void vk1Sichtbar(bool sichtbar) {
        for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.VK10, F.WahlVK10, F.VK11})
            EXPECT_EQ(c->visible, sichtbar) << c->name;
    }
};

}  // namespace

// ---- electives and deepening courses of EF

TEST_F(Optionen, BackFromTwoDeepeningCoursesEmptiesBothRowsAndReloadsTheElectives) {
    F.VK10EntBox->choose(ZweiVK);
    EXPECT_EQ(M.VK10Ent, model::EFKurse::zweiVKs);
    EXPECT_EQ(F.Wa20->caption, "1.Vertief.k. Jg10");
    EXPECT_EQ(F.VK10->caption, "2.Vertief.k. Jg10");
    F.WahlWa2->choose("VK Deutsch");
    F.WahlVK10->choose("VK Mathem.");
    notenEintragen();

    F.VK10EntBox->choose(EinVK);

    EXPECT_EQ(M.VK10Ent, model::EFKurse::einVK);
    EXPECT_EQ(M.fach(RasterTyp::Wa2), FachTyp::leer);
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::leer);
    EXPECT_EQ(F.Wa21->text(), "");
    EXPECT_EQ(F.VK11->text(), "");
    EXPECT_EQ(F.Wa21->color, f::silver);
    EXPECT_EQ(F.WahlWa2->items(), elektive);
    EXPECT_EQ(F.WahlWa2->text(), "Biologie");
    EXPECT_EQ(F.WahlVK10->items(), vertiefungskurse);
    EXPECT_EQ(F.Wa20->caption, "2. Wahlfach");
    EXPECT_EQ(F.VK10->caption, "Vertief.k. Jg10");
    vk1Sichtbar(true);
    EXPECT_TRUE(verworfen().empty());
    EXPECT_EQ(M.NoteBerechnet, 0);
}

TEST_F(Optionen, OneDeepeningCourseKeepsTheSecondElective) {
    F.WahlWa2->choose("Physik");
    F.WahlVK10->choose("VK Englisch");
    F.VK10EntBox->choose(EinVK);
    EXPECT_EQ(M.fach(RasterTyp::Wa2), FachTyp::Ph);
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::leer);
}

TEST_F(Optionen, ThreeElectivesEndTheThirdAfterEF1UnlessKept) {
    F.VK10EntBox->choose(KeinVK3Wa);
    EXPECT_EQ(M.VK10Ent, model::EFKurse::keinVKDreiWahlfaecher);
    EXPECT_EQ(F.VK10->caption, "3. Wahlfach");
    EXPECT_EQ(F.WahlVK10->items(), elektive);
    vk1Sichtbar(true);
    EXPECT_TRUE(F.AbwEFLab->visible);
    EXPECT_TRUE(F.AbwEFBox->visible);
    EXPECT_EQ(F.AbwEFLab->caption, "Abwahl 3. Wahlfa:");
    EXPECT_EQ(F.AbwEFBox->text(), "nach 1. Hj. EF");
    EXPECT_EQ(F.VK11->rect.width, 81);
    EXPECT_EQ(F.Wa21->rect.width, 145);
    EXPECT_EQ(M.AbwEF, 1);

    F.AbwEFBox->choose("nach 2. Hj. EF");
    EXPECT_EQ(F.VK11->rect.width, 145);
    EXPECT_EQ(F.Wa21->rect.width, 145);
    EXPECT_EQ(M.AbwEF, 0);
    EXPECT_EQ(M.AbwEF2Gewaehlt, 1);

    F.AbwEFBox->choose("nach 1. Hj. EF");
    EXPECT_EQ(F.VK11->rect.width, 81);
    EXPECT_EQ(M.AbwEF, 1);
    EXPECT_EQ(M.AbwEF2Gewaehlt, 0);
}

TEST_F(Optionen, NoDeepeningCourseHidesTheThirdRow) {
    F.VK10EntBox->choose(KeinVK3Wa);
    F.WahlVK10->choose("Kunst");
    F.VK10EntBox->choose(KeinVK2Wa);
    EXPECT_EQ(M.VK10Ent, model::EFKurse::keinVKZweiWahlfaecher);
    vk1Sichtbar(false);
    EXPECT_EQ(F.VK10->caption, "");
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::leer);
    EXPECT_EQ(F.VK11->text(), "");
    EXPECT_FALSE(F.AbwEFBox->visible);
    EXPECT_EQ(F.AbwEFBox->text(), "nach 2. Hj. EF");
    EXPECT_EQ(M.AbwEF, 0);
    EXPECT_EQ(F.VK11->rect.width, 145);
}

TEST_F(Optionen, OneDeepeningCourseStartsTheEFDropAfresh) {
    F.WahlFS1->choose("Italienisch (ab 10)");
    F.AbwEFBox->choose("nach 2. Hj. EF");
    ASSERT_EQ(M.AbwEF2Gewaehlt, 1);
    F.VK10EntBox->choose(KeinVK3Wa);
    F.VK10EntBox->choose(EinVK);
    EXPECT_EQ(M.AbwEF, 1);
    EXPECT_EQ(M.AbwEF2Gewaehlt, 0);
    EXPECT_EQ(F.AbwEFBox->text(), "nach 1. Hj. EF");
    EXPECT_EQ(F.AbwEFLab->caption, "Abwahl 2. Wahlfa:");
    EXPECT_EQ(F.Wa21->rect.width, 81);
    EXPECT_EQ(F.VK11->rect.width, 145);
}

// ---- project course or continued elective in Q1

TEST_F(Optionen, ContinuedElectiveReplacesTheProjectCourse) {
    F.WahlGW->choose("Geschichte");
    F.WahlPK->choose("Schülerfirma");
    F.WahlWa1->choose("Geschichte");
    notenEintragen();

    F.PKEntBox->choose("Wahlfach");

    EXPECT_EQ(M.PKEnt, model::Q1Kurse::Wahlfach);
    EXPECT_EQ(verworfen(), std::vector<int>{10});
    EXPECT_EQ(M.NoteBerechnet, 0);
    for (vcl::Edit* e : {F.Wa11, F.Wa12, F.Wa13}) EXPECT_EQ(e->text(), "Geschichte");
    EXPECT_TRUE(F.Wa12->visible);
    EXPECT_TRUE(F.Wa13->visible);
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::leer);
    EXPECT_EQ(F.PK1->text(), "");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.PK0, F.WahlPK, F.PK1}) EXPECT_FALSE(c->visible);
    EXPECT_EQ(F.WahlWa1->items(), elektive);
    EXPECT_EQ(F.WahlWa1->text(), "Geschichte");
    EXPECT_TRUE(F.AbwWa1Box->enabled);  // the elective in Q1/Q2 can be dropped now
}

TEST_F(Optionen, ReloadedBoxesShowTheirSubjectsAsTheGridNamesThem) {
    F.WahlWa1->choose("Italienisch (ab 10)");
    F.WahlPK->choose("Soziales Engagem.");
    for (const char* pkEnt : {"Wahlfach", "Pro.ku. + Wa.fa.", "Projektkurs"}) {
        SCOPED_TRACE(pkEnt);
        F.PKEntBox->choose(pkEnt);
        EXPECT_EQ(F.WahlWa1->text(), "Italienisch");
        EXPECT_EQ(F.WahlWa1->items().size(), 14u);
    }
    F.PKEntBox->choose("Pro.ku. + Wa.fa.");
    EXPECT_EQ(F.Wa13->text(), "Italienisch");
}

TEST_F(Optionen, ProjectCourseAndElectiveDiscardBothPositions) {
    F.WahlPK->choose("Soziales Engagem.");
    F.WahlWa1->choose("Physik");
    notenEintragen();

    F.PKEntBox->choose("Pro.ku. + Wa.fa.");

    EXPECT_EQ(M.PKEnt, model::Q1Kurse::ProjektkursUndWahlfach);
    EXPECT_EQ(verworfen(), (std::vector<int>{10, 11}));
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.PK0, F.WahlPK, F.PK1, F.Wa12, F.Wa13})
        EXPECT_TRUE(c->visible) << c->name;
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::PKSO);
    EXPECT_EQ(F.WahlPK->text(), "Soz. Engagem.");
    EXPECT_EQ(F.PK1->text(), "Soz. Engagem.");
    for (vcl::Edit* e : {F.Wa11, F.Wa12, F.Wa13}) EXPECT_EQ(e->text(), "Physik");
}

TEST_F(Optionen, ContinuedElectiveWithAnAbiturRoleIsWritten) {
    F.WahlWa1->choose("Erdkunde");
    M.AbiWahl[11] = model::AbiRolle::Viertes;
    F.PKEntBox->choose("Wahlfach");
    EXPECT_EQ(M.schriftlich(RasterTyp::Wa1), 1);
}

TEST_F(Optionen, BackToTheProjectCourseUndoesTheElectivesDrop) {
    F.WahlWa1->choose("Englisch (ab 5)");
    F.PKEntBox->choose("Pro.ku. + Wa.fa.");
    F.AbwWa1Box->choose("nach Q1.1");
    ASSERT_EQ(M.AbwahlWa1, model::Abwahl::nachQ11) << "needs an hour reserve that allows a drop";
    notenEintragen();

    F.PKEntBox->choose("Projektkurs");

    EXPECT_EQ(M.PKEnt, model::Q1Kurse::Projektkurs);
    EXPECT_EQ(M.AbwahlWa1, model::Abwahl::keine);
    EXPECT_EQ(verworfen(), std::vector<int>{10});
    EXPECT_FALSE(F.Wa12->visible);
    EXPECT_FALSE(F.Wa13->visible);
    EXPECT_EQ(F.Wa12->text(), "");
    EXPECT_TRUE(F.PK1->visible);
    EXPECT_FALSE(F.AbwWa1Box->enabled);
    EXPECT_FALSE(F.AbwWa1Lab->enabled);
    // The handler writes "keine Abwahl", which is no item of the box; the recomputation that
    // follows puts the box's own "keine Abw." in its place.
    EXPECT_EQ(F.AbwWa1Box->text(), "keine Abw.");
    EXPECT_EQ(F.AbwWa1Box->itemIndex(), 0);
    EXPECT_EQ(F.WahlWa1->text(), "Englisch");
}

// ---- artistic subject in Q2, deepening course in Q2.2

TEST_F(Optionen, ReplacementOfTheArtisticSubjectInQ2) {
    struct Fall {
        const char* text;
        int litWahl;
        const char* km3;
    };
    const Fall faelle[] = {
        {"Literatur", 1, "Literatur"},
        {"vok.prak. GK", 2, "vokalprak. GK"},
        {"Ku./Mu. bleibt", 0, "Musik"},
    };
    F.WahlKM->choose("Musik");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        notenEintragen();
        F.LitJNBox->choose(fall.text);
        EXPECT_EQ(M.LitWahl, model::KMInQ2(fall.litWahl));
        EXPECT_EQ(F.KM3->text(), fall.km3);
        EXPECT_TRUE(F.KM3->visible);
        EXPECT_EQ(verworfen(), std::vector<int>{12});
        EXPECT_EQ(M.NoteBerechnet, 0);
    }
}

TEST_F(Optionen, ReplacedArtisticSubjectCannotBeDropped) {
    F.WahlWa1->choose("Englisch (ab 5)");
    F.PKEntBox->choose("Pro.ku. + Wa.fa.");
    F.AbwKMBox->choose("nach Q2.1");
    ASSERT_EQ(M.AbwahlKM, model::Abwahl::nachQ21) << "needs an hour reserve that allows a drop";
    F.LitJNBox->choose("Literatur");
    EXPECT_EQ(M.AbwahlKM, model::Abwahl::keine);
    EXPECT_EQ(F.AbwKMBox->text(), "keine Abw.");
}

TEST_F(Optionen, DroppedArtisticSubjectGivesUpLiteratur) {
    F.WahlKM->choose("Kunst");
    F.LitJNBox->choose("Literatur");
    ASSERT_EQ(M.LitWahl, model::KMInQ2::Literatur);
    F.AbwKMBox->choose("nach Q1.2");
    EXPECT_EQ(M.LitWahl, model::KMInQ2::bleibt);
    EXPECT_EQ(F.LitJNBox->text(), "Ku./Mu. bleibt");
    EXPECT_EQ(F.KM3->text(), "Kunst");
}

TEST_F(Optionen, DeepeningCourseInQ22ShowsAndHidesItsRow) {
    F.VK12JNBox->choose("ja");
    EXPECT_EQ(M.VK12, 1);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.VK30, F.VK33, F.WahlVK30}) EXPECT_TRUE(c->visible);
    EXPECT_EQ(F.WahlVK30->items(), vertiefungskurse);
    F.WahlVK30->choose("VK Mathem.");
    ASSERT_EQ(M.fach(RasterTyp::VK3), FachTyp::VKM);

    F.VK12JNBox->choose("nein");
    EXPECT_EQ(M.VK12, 0);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.VK30, F.VK33, F.WahlVK30}) EXPECT_FALSE(c->visible);
    EXPECT_EQ(M.fach(RasterTyp::VK3), FachTyp::leer);
    EXPECT_EQ(F.VK33->text(), "");
}

// ---- drops in the qualification phase

TEST_F(Optionen, DropBoxesSetTheirVariableByText) {
    struct Fall {
        vcl::ComboBox* planner::TForm1::*box;
        const char* text;
        model::Abwahl Modell::*wert;
        model::Abwahl erwartet;
    };
    const Fall faelle[] = {
        {&planner::TForm1::AbwEtBox, "nach Q1.2", &Modell::AbwahlEt, model::Abwahl::nachQ12},
        {&planner::TForm1::AbwEtBox, "nach Q2.1", &Modell::AbwahlEt, model::Abwahl::nachQ21},
        {&planner::TForm1::AbwKMBox, "nach Q1.2", &Modell::AbwahlKM, model::Abwahl::nachQ12},
        {&planner::TForm1::AbwWa1Box, "nach Q1.1", &Modell::AbwahlWa1, model::Abwahl::nachQ11},
        {&planner::TForm1::AbwWa1Box, "nach Q2.1", &Modell::AbwahlWa1, model::Abwahl::nachQ21},
        {&planner::TForm1::AbwWa1Box, "keine Abw.", &Modell::AbwahlWa1, model::Abwahl::keine},
    };
    // A continued elective beside the project course leaves room for one drop.
    F.WahlWa1->choose("Englisch (ab 5)");
    F.PKEntBox->choose("Pro.ku. + Wa.fa.");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        notenEintragen();
        (F.*fall.box)->choose(fall.text);
        EXPECT_EQ(M.*fall.wert, fall.erwartet);
        EXPECT_TRUE(verworfen().empty());
        EXPECT_EQ(M.NoteBerechnet, 0);
        (F.*fall.box)->choose("keine Abw.");
    }
}

TEST_F(Optionen, DropIsUndoneWithoutHourReserve) {
    F.AbwEtBox->choose("nach Q1.2");
    EXPECT_EQ(M.AbwahlEt, model::Abwahl::keine);
    EXPECT_EQ(F.AbwEtBox->text(), "keine Abw.");
}
