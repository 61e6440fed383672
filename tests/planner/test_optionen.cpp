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

// These texts have to match the entries of VK10EntBox letter for letter, abbreviations included,
// because the tests select an entry by its text.
constexpr const char* KeinVK2Wa = "kein VTK+11 GKs (2 Wa.fä., nur m. It10/F10)";
constexpr const char* KeinVK3Wa = "kein VTK+12 GKs (3 Wahlfächer)";
constexpr const char* EinVK = "ein VTK+11 GKs (2 Wahlfächer)";
constexpr const char* ZweiVK = "zwei VTK+10 GKs (1 Wahlfach)";

// Expected content of an elective box, compared as a whole vector, so order counts as well as
// wording. The same fourteen entries are expected in WahlWa1, in WahlWa2 and, with three
// electives, in WahlVK10.
const std::vector<std::string> elektive = {"Biologie",       "Chemie",        "Physik",
                                           "Informatik",     "Englisch (ab 5)", "Französisch (ab 6)",
                                           "Latein (ab 6)",  "Italienisch (ab 8)", "Italienisch (ab 10)",
                                           "Geschichte",     "Sozialwiss.",   "Erdkunde",
                                           "Kunst",          "Musik"};
const std::vector<std::string> vertiefungskurse = {"VK Deutsch", "VK Mathem.", "VK Englisch"};

class Optionen : public HauptfensterTest {
protected:
    void vk1Sichtbar(bool sichtbar) {
        // Label, choice box and grid field form one row and must appear or vanish together. The
        // list type is spelled out because a plain braced list of different pointer types gives
        // the loop no common type to deduce.
        for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).VK10, steuer(F).WahlVK10, steuer(F).VK11})
            EXPECT_EQ(c->visible, sichtbar) << c->name;
    }
};

}  // namespace

// ---- electives and deepening courses of EF

TEST_F(Optionen, BackFromTwoDeepeningCoursesEmptiesBothRowsAndReloadsTheElectives) {
    // With two deepening courses the Wa2 row changes its role: it takes the first course and the
    // VK1 row the second, so both captions change and WahlWa2 offers "VK Deutsch".
    steuer(F).VK10EntBox->choose(ZweiVK);
    EXPECT_EQ(M.VK10Ent, model::EFKurse::zweiVKs);
    EXPECT_EQ(steuer(F).Wa20->caption, "1.Vertief.k. Jg10");
    EXPECT_EQ(steuer(F).VK10->caption, "2.Vertief.k. Jg10");
    steuer(F).WahlWa2->choose("VK Deutsch");
    steuer(F).WahlVK10->choose("VK Mathem.");
    notenEintragen();

    steuer(F).VK10EntBox->choose(EinVK);

    EXPECT_EQ(M.VK10Ent, model::EFKurse::einVK);
    // Wa2 held a deepening course, which is no elective, so the row has to be emptied before it
    // serves as second elective again.
    EXPECT_EQ(M.fach(RasterTyp::Wa2), FachTyp::leer);
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::leer);
    EXPECT_EQ(steuer(F).Wa21->text(), "");
    EXPECT_EQ(steuer(F).VK11->text(), "");
    EXPECT_EQ(steuer(F).Wa21->color, f::silver);
    EXPECT_EQ(steuer(F).WahlWa2->items(), elektive);
    // Reloading the list puts its first entry in the box, but that does not count as a choice: the
    // model's Wa2 is still leer, as checked above.
    EXPECT_EQ(steuer(F).WahlWa2->text(), "Biologie");
    EXPECT_EQ(steuer(F).WahlVK10->items(), vertiefungskurse);
    EXPECT_EQ(steuer(F).Wa20->caption, "2. Wahlfach");
    EXPECT_EQ(steuer(F).VK10->caption, "Vertief.k. Jg10");
    vk1Sichtbar(true);
    // Unlike the PKEntBox changes further down, this one discards no marks, yet NoteBerechnet
    // still has to be 0 afterwards.
    EXPECT_TRUE(verworfen().empty());
    EXPECT_EQ(M.NoteBerechnet, 0);
}

// Counterpart to the test above: Wa2 was not used for a deepening course here, so choosing EinVK
// leaves Physik in place. The VK1 row is emptied in both tests.
TEST_F(Optionen, OneDeepeningCourseKeepsTheSecondElective) {
    steuer(F).WahlWa2->choose("Physik");
    steuer(F).WahlVK10->choose("VK Englisch");
    steuer(F).VK10EntBox->choose(EinVK);
    EXPECT_EQ(M.fach(RasterTyp::Wa2), FachTyp::Ph);
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::leer);
}

TEST_F(Optionen, ThreeElectivesEndTheThirdAfterEF1UnlessKept) {
    steuer(F).VK10EntBox->choose(KeinVK3Wa);
    EXPECT_EQ(M.VK10Ent, model::EFKurse::keinVKDreiWahlfaecher);
    EXPECT_EQ(steuer(F).VK10->caption, "3. Wahlfach");
    EXPECT_EQ(steuer(F).WahlVK10->items(), elektive);
    vk1Sichtbar(true);
    EXPECT_TRUE(steuer(F).AbwEFLab->visible);
    EXPECT_TRUE(steuer(F).AbwEFBox->visible);
    EXPECT_EQ(steuer(F).AbwEFLab->caption, "Abwahl 3. Wahlfa:");
    EXPECT_EQ(steuer(F).AbwEFBox->text(), "nach 1. Hj. EF");
    // The field's width shows how long the subject runs: 145 is the full width at screen scale
    // 1.0, 81 the shortened one for a subject that ends after EF.1. With three electives the drop
    // concerns VK11, so Wa21 stays at 145.
    EXPECT_EQ(steuer(F).VK11->rect.width, 81);
    EXPECT_EQ(steuer(F).Wa21->rect.width, 145);
    EXPECT_EQ(M.AbwEF, 1);

    steuer(F).AbwEFBox->choose("nach 2. Hj. EF");
    EXPECT_EQ(steuer(F).VK11->rect.width, 145);
    EXPECT_EQ(steuer(F).Wa21->rect.width, 145);
    // AbwEF is 0 when the elective runs to the end of EF; AbwEF2Gewaehlt records separately that
    // this was picked in the box. Picking the first half-year again has to turn both round.
    EXPECT_EQ(M.AbwEF, 0);
    EXPECT_EQ(M.AbwEF2Gewaehlt, 1);

    steuer(F).AbwEFBox->choose("nach 1. Hj. EF");
    EXPECT_EQ(steuer(F).VK11->rect.width, 81);
    EXPECT_EQ(M.AbwEF, 1);
    EXPECT_EQ(M.AbwEF2Gewaehlt, 0);
}

TEST_F(Optionen, NoDeepeningCourseHidesTheThirdRow) {
    steuer(F).VK10EntBox->choose(KeinVK3Wa);
    steuer(F).WahlVK10->choose("Kunst");
    steuer(F).VK10EntBox->choose(KeinVK2Wa);
    EXPECT_EQ(M.VK10Ent, model::EFKurse::keinVKZweiWahlfaecher);
    vk1Sichtbar(false);
    EXPECT_EQ(steuer(F).VK10->caption, "");
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::leer);
    EXPECT_EQ(steuer(F).VK11->text(), "");
    EXPECT_FALSE(steuer(F).AbwEFBox->visible);
    // The box is hidden, but its state must be reset all the same. Text, AbwEF and field width
    // have to agree, or an earlier drop would remain in the model unseen.
    EXPECT_EQ(steuer(F).AbwEFBox->text(), "nach 2. Hj. EF");
    EXPECT_EQ(M.AbwEF, 0);
    EXPECT_EQ(steuer(F).VK11->rect.width, 145);
}

TEST_F(Optionen, OneDeepeningCourseStartsTheEFDropAfresh) {
    steuer(F).WahlFS1->choose("Italienisch (ab 10)");
    steuer(F).AbwEFBox->choose("nach 2. Hj. EF");
    ASSERT_EQ(M.AbwEF2Gewaehlt, 1);
    steuer(F).VK10EntBox->choose(KeinVK3Wa);
    steuer(F).VK10EntBox->choose(EinVK);
    EXPECT_EQ(M.AbwEF, 1);
    EXPECT_EQ(M.AbwEF2Gewaehlt, 0);
    EXPECT_EQ(steuer(F).AbwEFBox->text(), "nach 1. Hj. EF");
    // The drop moves back to the second elective: Wa21 is now the narrow field and VK11 the full
    // one, the reverse of the three-elective test.
    EXPECT_EQ(steuer(F).AbwEFLab->caption, "Abwahl 2. Wahlfa:");
    EXPECT_EQ(steuer(F).Wa21->rect.width, 81);
    EXPECT_EQ(steuer(F).VK11->rect.width, 145);
}

// ---- project course or continued elective in Q1

TEST_F(Optionen, ContinuedElectiveReplacesTheProjectCourse) {
    steuer(F).WahlGW->choose("Geschichte");
    steuer(F).WahlPK->choose("Schülerfirma");
    steuer(F).WahlWa1->choose("Geschichte");
    notenEintragen();

    steuer(F).PKEntBox->choose("Wahlfach");

    EXPECT_EQ(M.PKEnt, model::Q1Kurse::Wahlfach);
    // Braces make this a list holding the single position 10; round brackets would create ten
    // zeros.
    EXPECT_EQ(verworfen(), std::vector<int>{10});
    EXPECT_EQ(M.NoteBerechnet, 0);
    for (vcl::Edit* e : {steuer(F).Wa11, steuer(F).Wa12, steuer(F).Wa13}) EXPECT_EQ(e->text(), "Geschichte");
    EXPECT_TRUE(steuer(F).Wa12->visible);
    EXPECT_TRUE(steuer(F).Wa13->visible);
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::leer);
    EXPECT_EQ(steuer(F).PK1->text(), "");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).PK0, steuer(F).WahlPK, steuer(F).PK1}) EXPECT_FALSE(c->visible);
    EXPECT_EQ(steuer(F).WahlWa1->items(), elektive);
    EXPECT_EQ(steuer(F).WahlWa1->text(), "Geschichte");
    EXPECT_TRUE(steuer(F).AbwWa1Box->enabled);  // the elective in Q1/Q2 can be dropped now
}

TEST_F(Optionen, ReloadedBoxesShowTheirSubjectsAsTheGridNamesThem) {
    steuer(F).WahlWa1->choose("Italienisch (ab 10)");
    steuer(F).WahlPK->choose("Soziales Engagem.");
    for (const char* pkEnt : {"Wahlfach", "Pro.ku. + Wa.fa.", "Projektkurs"}) {
        SCOPED_TRACE(pkEnt);
        steuer(F).PKEntBox->choose(pkEnt);
        // The box now shows the name without "(ab 10)". That text is no entry of the elective
        // list, whose two Italian entries both carry a suffix, so the count of 14 also checks that
        // it was not added as a new one.
        EXPECT_EQ(steuer(F).WahlWa1->text(), "Italienisch");
        EXPECT_EQ(steuer(F).WahlWa1->items().size(), 14u);
    }
    steuer(F).PKEntBox->choose("Pro.ku. + Wa.fa.");
    EXPECT_EQ(steuer(F).Wa13->text(), "Italienisch");
}

TEST_F(Optionen, ProjectCourseAndElectiveDiscardBothPositions) {
    steuer(F).WahlPK->choose("Soziales Engagem.");
    steuer(F).WahlWa1->choose("Physik");
    notenEintragen();

    steuer(F).PKEntBox->choose("Pro.ku. + Wa.fa.");

    EXPECT_EQ(M.PKEnt, model::Q1Kurse::ProjektkursUndWahlfach);
    // Position 11 goes as well as 10 here, whereas 10 alone is discarded when an elective replaces
    // the project course. The outer brackets keep the macro from splitting its arguments at the
    // comma.
    EXPECT_EQ(verworfen(), (std::vector<int>{10, 11}));
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).PK0, steuer(F).WahlPK, steuer(F).PK1, steuer(F).Wa12, steuer(F).Wa13})
        EXPECT_TRUE(c->visible) << c->name;
    // The project course survives because this option keeps its row, while "Wahlfach" empties it.
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::PKSO);
    EXPECT_EQ(steuer(F).WahlPK->text(), "Soz. Engagem.");
    EXPECT_EQ(steuer(F).PK1->text(), "Soz. Engagem.");
    for (vcl::Edit* e : {steuer(F).Wa11, steuer(F).Wa12, steuer(F).Wa13}) EXPECT_EQ(e->text(), "Physik");
}

TEST_F(Optionen, ContinuedElectiveWithAnAbiturRoleIsWritten) {
    steuer(F).WahlWa1->choose("Erdkunde");
    // The role goes straight into the model, at the index of the Wa1 row, so the choice in
    // PKEntBox below has to pick it up from there.
    M.AbiWahl[11] = model::AbiRolle::Viertes;
    steuer(F).PKEntBox->choose("Wahlfach");
    EXPECT_EQ(M.schriftlich(RasterTyp::Wa1), 1);
}

TEST_F(Optionen, BackToTheProjectCourseUndoesTheElectivesDrop) {
    steuer(F).WahlWa1->choose("Englisch (ab 5)");
    // This option provides the hour reserve for the drop chosen next. Without a reserve a drop is
    // taken back, as the last test here shows.
    steuer(F).PKEntBox->choose("Pro.ku. + Wa.fa.");
    steuer(F).AbwWa1Box->choose("nach Q1.1");
    ASSERT_EQ(M.AbwahlWa1, model::Abwahl::nachQ11) << "needs an hour reserve that allows a drop";
    notenEintragen();

    steuer(F).PKEntBox->choose("Projektkurs");

    EXPECT_EQ(M.PKEnt, model::Q1Kurse::Projektkurs);
    EXPECT_EQ(M.AbwahlWa1, model::Abwahl::keine);
    EXPECT_EQ(verworfen(), std::vector<int>{10});
    EXPECT_FALSE(steuer(F).Wa12->visible);
    EXPECT_FALSE(steuer(F).Wa13->visible);
    EXPECT_EQ(steuer(F).Wa12->text(), "");
    EXPECT_TRUE(steuer(F).PK1->visible);
    EXPECT_FALSE(steuer(F).AbwWa1Box->enabled);
    EXPECT_FALSE(steuer(F).AbwWa1Lab->enabled);
    // The handler writes "keine Abwahl", which is no item of the box; the recomputation that
    // follows puts the box's own "keine Abw." in its place.
    EXPECT_EQ(steuer(F).AbwWa1Box->text(), "keine Abw.");
    EXPECT_EQ(steuer(F).AbwWa1Box->itemIndex(), 0);
    EXPECT_EQ(steuer(F).WahlWa1->text(), "Englisch");
}

// ---- artistic subject in Q2, deepening course in Q2.2

TEST_F(Optionen, ReplacementOfTheArtisticSubjectInQ2) {
    struct Fall {
        const char* text;
        // Converted to model::KMInQ2 in the loop: 0 is bleibt, 1 is Literatur. The grid text in
        // km3 can differ from the box entry, as "vok.prak. GK" becomes "vokalprak. GK".
        int litWahl;
        const char* km3;
    };
    const Fall faelle[] = {
        {"Literatur", 1, "Literatur"},
        {"vok.prak. GK", 2, "vokalprak. GK"},
        {"Ku./Mu. bleibt", 0, "Musik"},
    };
    steuer(F).WahlKM->choose("Musik");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // A round discards position 12, so marks are entered anew to give the next round something
        // to discard. "Ku./Mu. bleibt" comes last, so Musik has to be brought back after two
        // replacements.
        notenEintragen();
        steuer(F).LitJNBox->choose(fall.text);
        EXPECT_EQ(M.LitWahl, model::KMInQ2(fall.litWahl));
        EXPECT_EQ(steuer(F).KM3->text(), fall.km3);
        EXPECT_TRUE(steuer(F).KM3->visible);
        EXPECT_EQ(verworfen(), std::vector<int>{12});
        EXPECT_EQ(M.NoteBerechnet, 0);
    }
}

TEST_F(Optionen, ReplacedArtisticSubjectCannotBeDropped) {
    steuer(F).WahlWa1->choose("Englisch (ab 5)");
    steuer(F).PKEntBox->choose("Pro.ku. + Wa.fa.");
    steuer(F).AbwKMBox->choose("nach Q2.1");
    ASSERT_EQ(M.AbwahlKM, model::Abwahl::nachQ21) << "needs an hour reserve that allows a drop";
    // A replacement and a drop exclude each other, and the later choice wins: here Literatur
    // cancels the drop, in the next test the drop cancels Literatur.
    steuer(F).LitJNBox->choose("Literatur");
    EXPECT_EQ(M.AbwahlKM, model::Abwahl::keine);
    EXPECT_EQ(steuer(F).AbwKMBox->text(), "keine Abw.");
}

TEST_F(Optionen, DroppedArtisticSubjectGivesUpLiteratur) {
    steuer(F).WahlKM->choose("Kunst");
    steuer(F).LitJNBox->choose("Literatur");
    ASSERT_EQ(M.LitWahl, model::KMInQ2::Literatur);
    steuer(F).AbwKMBox->choose("nach Q1.2");
    EXPECT_EQ(M.LitWahl, model::KMInQ2::bleibt);
    EXPECT_EQ(steuer(F).LitJNBox->text(), "Ku./Mu. bleibt");
    EXPECT_EQ(steuer(F).KM3->text(), "Kunst");
}

TEST_F(Optionen, DeepeningCourseInQ22ShowsAndHidesItsRow) {
    steuer(F).VK12JNBox->choose("ja");
    EXPECT_EQ(M.VK12, 1);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).VK30, steuer(F).VK33, steuer(F).WahlVK30}) EXPECT_TRUE(c->visible);
    EXPECT_EQ(steuer(F).WahlVK30->items(), vertiefungskurse);
    steuer(F).WahlVK30->choose("VK Mathem.");
    ASSERT_EQ(M.fach(RasterTyp::VK3), FachTyp::VKM);

    // Hiding the row is not enough: its subject must be emptied too, or VKM would stay chosen in a
    // row that is no longer visible.
    steuer(F).VK12JNBox->choose("nein");
    EXPECT_EQ(M.VK12, 0);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).VK30, steuer(F).VK33, steuer(F).WahlVK30}) EXPECT_FALSE(c->visible);
    EXPECT_EQ(M.fach(RasterTyp::VK3), FachTyp::leer);
    EXPECT_EQ(steuer(F).VK33->text(), "");
}

// ---- drops in the qualification phase

TEST_F(Optionen, DropBoxesSetTheirVariableByText) {
    struct Fall {
        // Pointers to members let one table name both the box to operate and the model variable it
        // must change; the loop applies them to steuer(F) and M.
        vcl::ComboBox* planner::Hauptfensterelemente::*box;
        const char* text;
        model::Abwahl Modell::*wert;
        model::Abwahl erwartet;
    };
    const Fall faelle[] = {
        {&planner::Hauptfensterelemente::AbwEtBox, "nach Q1.2", &Modell::AbwahlEt, model::Abwahl::nachQ12},
        {&planner::Hauptfensterelemente::AbwEtBox, "nach Q2.1", &Modell::AbwahlEt, model::Abwahl::nachQ21},
        {&planner::Hauptfensterelemente::AbwKMBox, "nach Q1.2", &Modell::AbwahlKM, model::Abwahl::nachQ12},
        {&planner::Hauptfensterelemente::AbwWa1Box, "nach Q1.1", &Modell::AbwahlWa1, model::Abwahl::nachQ11},
        {&planner::Hauptfensterelemente::AbwWa1Box, "nach Q2.1", &Modell::AbwahlWa1, model::Abwahl::nachQ21},
        {&planner::Hauptfensterelemente::AbwWa1Box, "keine Abw.", &Modell::AbwahlWa1, model::Abwahl::keine},
    };
    // A continued elective beside the project course leaves room for one drop.
    steuer(F).WahlWa1->choose("Englisch (ab 5)");
    steuer(F).PKEntBox->choose("Pro.ku. + Wa.fa.");
    // A round ends by setting its box back to "keine Abw.", which frees the room for the next
    // drop. With AbwahlEt still at nachQ21, the AbwKMBox row after it would be a second drop.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        notenEintragen();
        (steuer(F).*fall.box)->choose(fall.text);
        EXPECT_EQ(M.*fall.wert, fall.erwartet);
        EXPECT_TRUE(verworfen().empty());
        EXPECT_EQ(M.NoteBerechnet, 0);
        (steuer(F).*fall.box)->choose("keine Abw.");
    }
}

TEST_F(Optionen, DropIsUndoneWithoutHourReserve) {
    // The same choice holds in the table test above. Here no elective continues beside the project
    // course, so the drop is taken back in both the model and the box.
    steuer(F).AbwEtBox->choose("nach Q1.2");
    EXPECT_EQ(M.AbwahlEt, model::Abwahl::keine);
    EXPECT_EQ(steuer(F).AbwEtBox->text(), "keine Abw.");
}
