/*
 * Checks how the planner window shows a plan held in the model, and that a later display removes
 * what an earlier one left on the controls. The tests write fields of the model directly, call
 * LaufbahnDarstellen through Pruefzugang and then compare texts, captions, widths and visibility
 * of the controls reached through steuer. Program, model and window live as long as one test, so
 * several loads inside a test build on each other. Displaying can also change the model, for
 * instance the written flags, so some tests read the model back as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "testkit/plaene.h"
#include "testkit/programm.h"

using model::FachTyp;
using model::RasterTyp;

namespace {

// A program on which plans are put as a file load or a scan does: model first, then the grid.
class Darstellen : public ::testing::Test {
protected:
    // The default screen gives the unscaled control widths of 145 and 81 that the tables below
    // expect; a derived fixture passes a larger screen.
    explicit Darstellen(vcl::Groesse screen = {1280, 800}) : p({1, 2, 2021, 10, 0}, screen) {}
    Programm p;
    // M and F refer into p. Members are initialised in the order of declaration, so p has to stay
    // above both.
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    // Applies the change to the current model without resetting it first. Fields that the plan
    // function leaves alone keep the values of the previous load, which several tests below rely
    // on.
    void laden(std::function<void(model::Modell&)> plan) {
        plan(M);
        planner::Pruefzugang::LaufbahnDarstellen(F);
    }
};

// One row of the table for the EF course option: the state shown before, the state loaded next,
// and what the window must show afterwards. Numbers are used for the options because they are cast
// to the model's types in the test.
struct VK10Fall {
    const char* name;
    int vorher;  // VK10Ent of the plan shown before
    int vk10Ent, abwEF;
    FachTyp fs1, wa1, wa2;
    const char* boxText;
    const char* wa20;
    const char* vk10;
    // Shared visibility of the caption VK10, the choice box WahlVK10 and the grid field VK11; the
    // three appear and disappear together.
    bool vk1Zeile;
    const char* erstesWa2;  // first item of WahlWa2
    const char* erstesVK1;  // first item of WahlVK10, nullptr: not looked at
    // A row that runs through both half-years of EF is 145 wide, one that ends after EF.1 is 81
    // wide.
    int breiteVK11, breiteWa21;
    bool abwEFSichtbar;
    const char* abwEFText;  // nullptr: not looked at
    // Compared just when the label is expected to be visible, so the value in rows with a hidden
    // label has no effect.
    const char* abwEFLab;
    int abwEF2Gewaehlt;
};

const char* const Kein11 = "kein VTK+11 GKs (2 Wa.fä., nur mit It10/F10)";
const char* const Kein12 = "kein VTK+12 GKs (3 Wahlfächer)";
const char* const Ein = "ein VTK+11 GKs (2 Wahlfächer)";
const char* const Zwei = "zwei VTK+10 GKs (1 Wahlfach)";
const FachTyp leer = FachTyp::leer;

// The vk10Ent numbers run from 0 to 3 in the order of the texts above. In each row vorher differs
// from vk10Ent, so the display has to switch from one layout to another. AbwEF = 1 shortens the
// last elective that the option leaves: with three electives (option 1) VK11 shrinks to 81 and
// Wa21 stays at 145, with two electives (option 2) it is Wa21 that shrinks.
const VK10Fall vk10Faelle[] = {
    {"no deepening course after two", 3, 0, 0, leer, leer, leer, Kein11, "2. Wahlfach", "2. Wahlfach", false,
     "Biologie", nullptr, 145, 145, false, nullptr, "", 0},
    {"three electives, third ends after EF.1", 3, 1, 1, leer, leer, leer, Kein12, "2. Wahlfach", "3. Wahlfach", true,
     "Biologie", "Biologie", 81, 145, true, "nach 1. Hj. EF", "Abwahl 3. Wahlfa:", 0},
    {"three electives kept through EF", 3, 1, 0, leer, leer, leer, Kein12, "2. Wahlfach", "3. Wahlfach", true,
     "Biologie", "Biologie", 145, 145, true, "nach 2. Hj. EF", "Abwahl 3. Wahlfa:", 1},
    {"one deepening course, no new language", 3, 2, 0, FachTyp::E5, leer, leer, Ein, "2. Wahlfach",
     "Vertief.k. Jg10", true, "Biologie", "VK Deutsch", 145, 145, false, "nach 2. Hj. EF", "Abwahl 2. Wahlfa:", 0},
    {"one deepening course, Italian from 10 kept", 3, 2, 0, FachTyp::I0, leer, leer, Ein, "2. Wahlfach",
     "Vertief.k. Jg10", true, "Biologie", "VK Deutsch", 145, 145, true, "nach 2. Hj. EF", "Abwahl 2. Wahlfa:", 1},
    {"one deepening course, elective ends after EF.1", 3, 2, 1, leer, leer, FachTyp::F0, Ein, "2. Wahlfach",
     "Vertief.k. Jg10", true, "Biologie", "VK Deutsch", 145, 81, true, "nach 1. Hj. EF", "Abwahl 2. Wahlfa:", 0},
    {"new language as EF elective does not continue", 3, 2, 0, leer, FachTyp::I0, leer, Ein, "2. Wahlfach",
     "Vertief.k. Jg10", true, "Biologie", "VK Deutsch", 145, 145, true, "nach 2. Hj. EF", "Abwahl 2. Wahlfa:", 0},
    {"two deepening courses", 1, 3, 0, leer, leer, leer, Zwei, "1.Vertief.k. Jg10", "2.Vertief.k. Jg10", true,
     "VK Deutsch", "VK Deutsch", 145, 145, false, nullptr, "Abwahl 3. Wahlfa:", 0},
};

}  // namespace

TEST_F(Darstellen, DeepeningCourseOptionOfEF) {
    for (const auto& fall : vk10Faelle) {
        SCOPED_TRACE(fall.name);
        // A new program for each row keeps the starting state down to the one earlier display made
        // below, independent of the rows before it.
        Programm frisch;
        auto& m = frisch.M();
        auto& f = frisch.F1();
        // The first display runs with AbwEF = 1, so a field may already be shortened when the real
        // case arrives. A row that expects 145 therefore also proves that the full width comes
        // back.
        m.VK10Ent = model::EFKurse(fall.vorher);
        m.AbwEF = 1;
        planner::Pruefzugang::LaufbahnDarstellen(f);

        m.VK10Ent = model::EFKurse(fall.vk10Ent);
        m.AbwEF = std::uint8_t(fall.abwEF);
        m.fach(RasterTyp::FS1) = fall.fs1;
        m.fach(RasterTyp::Wa1) = fall.wa1;
        m.fach(RasterTyp::Wa2) = fall.wa2;
        planner::Pruefzugang::LaufbahnDarstellen(f);

        EXPECT_EQ(steuer(f).VK10EntBox->text(), fall.boxText);
        EXPECT_EQ(steuer(f).Wa20->caption, fall.wa20);
        EXPECT_EQ(steuer(f).VK10->caption, fall.vk10);
        // The list must name its element type because the three controls have different classes
        // and share just the base vcl::Control.
        for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(f).VK10, steuer(f).WahlVK10, steuer(f).VK11})
            EXPECT_EQ(c->visible, fall.vk1Zeile) << c->name;
        // The first item tells which list was loaded: "Biologie" for electives, "VK Deutsch" for
        // deepening courses. With two deepening courses the box WahlWa2 offers courses as well.
        EXPECT_EQ(steuer(f).WahlWa2->items().front(), fall.erstesWa2);
        if (fall.erstesVK1) { EXPECT_EQ(steuer(f).WahlVK10->items().front(), fall.erstesVK1); }
        EXPECT_EQ(steuer(f).VK11->rect.width, fall.breiteVK11);
        EXPECT_EQ(steuer(f).Wa21->rect.width, fall.breiteWa21);
        EXPECT_EQ(steuer(f).AbwEFBox->visible, fall.abwEFSichtbar);
        EXPECT_EQ(steuer(f).AbwEFLab->visible, fall.abwEFSichtbar);
        if (fall.abwEFText) { EXPECT_EQ(steuer(f).AbwEFBox->text(), fall.abwEFText); }
        if (fall.abwEFSichtbar) { EXPECT_EQ(steuer(f).AbwEFLab->caption, fall.abwEFLab); }
        // The test does not set this field, so the expectation covers what the display leaves in
        // the model. It is 1 for three electives with AbwEF = 0 and for Italian in FS1 with one
        // deepening course, but 0 for the same language in Wa1.
        EXPECT_EQ(m.AbwEF2Gewaehlt, fall.abwEF2Gewaehlt);
    }
}

TEST_F(Darstellen, UnknownOptionValuesLeaveTheirBoxes) {
    // Loads known values first, so that there are definite texts which the second load could
    // disturb.
    laden([](model::Modell& m) {
        m.VK10Ent = model::EFKurse::zweiVKs, m.PKEnt = model::Q1Kurse::Wahlfach,
        m.LitWahl = model::KMInQ2::vokalpraktisch, m.AbwahlEt = model::Abwahl::nachQ12;
    });
    // Copies of the texts are taken before the second load, since the boxes themselves are about
    // to be redrawn.
    const std::string vk10 = steuer(F).VK10EntBox->text(), pk = steuer(F).PKEntBox->text(), lit = steuer(F).LitJNBox->text();
    ASSERT_EQ(vk10, Zwei);
    // Decoded at the file's edge, a value outside an option's range keeps the model's value.
    laden([](model::Modell& m) {
        // The second argument is the fallback. 7, 9 and 4 lie outside the options, so the model
        // keeps its three values and the second display must give the same texts as the first.
        m.VK10Ent = model::optionAusZahl(7, m.VK10Ent), m.PKEnt = model::optionAusZahl(9, m.PKEnt);
        m.LitWahl = model::optionAusZahl(4, m.LitWahl);
    });
    EXPECT_EQ(steuer(F).VK10EntBox->text(), vk10);
    EXPECT_EQ(steuer(F).PKEntBox->text(), pk);
    EXPECT_EQ(steuer(F).LitJNBox->text(), lit);
    EXPECT_FALSE(steuer(F).PK0->visible) << "the project-course row stays as it was";
}

// Runs the three values of PKEnt through one window. Both the project-course row and the continued
// elective have to follow the option in either direction.
TEST_F(Darstellen, ProjectCourseOption) {
    struct Fall {
        int pkEnt;
        const char* text;
        bool projektkurs;
        const char* wa13;
    };
    // The option Wahlfach comes first and again last, so the project-course row is also checked
    // for vanishing after it was shown. The empty wa13 in the second row is not compared, because
    // Wa12 is hidden for option 0.
    const Fall faelle[] = {{1, "Wahlfach", false, "Erdkunde"},
                           {0, "Projekt", true, ""},
                           {2, "Pro.ku. + Wa.fa.", true, "Erdkunde"},
                           {1, "Wahlfach", false, "Erdkunde"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.pkEnt);
        laden([&](model::Modell& m) {
            m.PKEnt = model::Q1Kurse(fall.pkEnt);
            m.fach(RasterTyp::Wa1) = FachTyp::Erd;
            // The project course is emptied along with the option; otherwise the subject of the
            // previous round would remain in the model, as the loads build on each other.
            m.fach(RasterTyp::PK) = fall.projektkurs ? FachTyp::PKLT : FachTyp::leer;
        });
        EXPECT_EQ(steuer(F).PKEntBox->text(), fall.text);
        for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).PK0, steuer(F).WahlPK, steuer(F).PK1})
            EXPECT_EQ(c->visible, fall.projektkurs) << c->name;
        // The elective is chosen in EF in every round, so its choice box and Wa11 show it even
        // where it is not continued in Q1.
        EXPECT_EQ(steuer(F).WahlWa1->text(), "Erdkunde");
        EXPECT_EQ(steuer(F).Wa11->text(), "Erdkunde");
        EXPECT_EQ(steuer(F).Wa12->visible, fall.pkEnt != 0);
        if (fall.pkEnt != 0) { EXPECT_EQ(steuer(F).Wa13->text(), fall.wa13); }
        if (fall.projektkurs) {
            EXPECT_EQ(steuer(F).WahlPK->text(), "Lerntraining");
            EXPECT_EQ(steuer(F).PK1->text(), "Lerntraining");
        }
    }
}

// Choice boxes and grid fields use different names for the same subject: F6 reads "Französisch (ab
// 6)" in the box and "Französisch" in the grid, PKSO is shortened in the grid too.
TEST_F(Darstellen, RowsAndChoiceBoxesShowTheSubjects) {
    laden([](model::Modell& m) {
        m.fach(RasterTyp::FS1) = FachTyp::F6;
        m.fach(RasterTyp::Wa2) = FachTyp::Ch;
        m.fach(RasterTyp::KM) = FachTyp::Ku;
        m.fach(RasterTyp::PK) = FachTyp::PKSO;
    });
    EXPECT_EQ(steuer(F).WahlFS1->text(), "Französisch (ab 6)");
    EXPECT_EQ(steuer(F).FS13->text(), "Französisch");
    EXPECT_EQ(steuer(F).WahlPK->text(), "Soziales Engagem.");
    EXPECT_EQ(steuer(F).PK1->text(), "Soz. Engagem.");
    EXPECT_EQ(steuer(F).WahlKM->text(), "Kunst");
    EXPECT_EQ(steuer(F).WahlErsatzfach->text(), "Biologie");

    // Empties three rows of the plan just shown. The three boxes react differently: WahlFS1 keeps
    // its text, WahlWa2 falls to the first entry, and WahlErsatzfach has an entry of its own for
    // no subject.
    laden([](model::Modell& m) {
        m.fach(RasterTyp::FS1) = FachTyp::leer;
        m.fach(RasterTyp::Wa2) = FachTyp::leer;
        m.fach(RasterTyp::Sp) = FachTyp::leer;
    });
    EXPECT_EQ(steuer(F).WahlFS1->text(), "Französisch (ab 6)") << "an empty row keeps the box text";
    EXPECT_EQ(steuer(F).FS13->text(), "");
    EXPECT_EQ(steuer(F).WahlWa2->text(), "Biologie") << "the reloaded list shows its first entry";
    EXPECT_EQ(steuer(F).WahlErsatzfach->text(), "kein weiteres Ersatzfach");
}

TEST_F(Darstellen, DamagedSubjectShowsNoName) {
    // The cast puts the number straight into the row without any decoding, so the display itself
    // has to cope with a value that has no name.
    laden([](model::Modell& m) { m.fach(RasterTyp::GW) = FachTyp(200); });
    EXPECT_EQ(steuer(F).GW1->text(), "");
    EXPECT_EQ(M.fach(RasterTyp::GW), FachTyp(200)) << "showing does not change the plan";
}

TEST_F(Darstellen, OptionBoxesShowTheirValues) {
    // The index is the number of the KMInQ2 value, so the order of these texts must follow that
    // enumeration.
    const char* lit[] = {"Ku./Mu. bleibt", "Literatur", "vok.prak. GK", "inst.prak. GK"};
    for (int w = 0; w <= 3; ++w) {
        laden([&](model::Modell& m) { m.LitWahl = model::KMInQ2(w); });
        EXPECT_EQ(steuer(F).LitJNBox->text(), lit[w]);
    }
    laden([](model::Modell& m) { m.VK12 = 1, m.fach(RasterTyp::VK3) = FachTyp::VKM; });
    EXPECT_EQ(steuer(F).VK12JNBox->text(), "ja");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).VK30, steuer(F).VK33, steuer(F).WahlVK30}) EXPECT_TRUE(c->visible);
    EXPECT_EQ(steuer(F).WahlVK30->text(), "VK Mathem.");
    EXPECT_EQ(steuer(F).VK33->text(), "VK Mathem.");
    // Clears VK12 alone; VK3 is not touched by this load. The row has to disappear because of the
    // option, not because its subject is empty.
    laden([](model::Modell& m) { m.VK12 = 0; });
    EXPECT_EQ(steuer(F).VK12JNBox->text(), "nein");
    EXPECT_FALSE(steuer(F).VK30->visible);

    // The hours may undo a drop; the boxes show what the model holds afterwards.
    const std::map<int, std::string> abwahl = {{0, "keine Abw."}, {1, "nach Q1.1"}, {2, "nach Q1.2"}, {3, "nach Q2.1"}};
    // Compares with the model's value and not with w, because w may not survive the display.
    // Loading 0 last checks the way back from a drop to none.
    for (int w : {2, 3, 0}) {
        laden([&](model::Modell& m) { m.AbwahlEt = m.AbwahlKM = model::Abwahl(w), m.AbwahlWa1 = model::Abwahl(w); });
        EXPECT_EQ(steuer(F).AbwEtBox->text(), abwahl.at(int(M.AbwahlEt)));
        EXPECT_EQ(steuer(F).AbwKMBox->text(), abwahl.at(int(M.AbwahlKM)));
        EXPECT_EQ(steuer(F).AbwWa1Box->text(), abwahl.at(int(M.AbwahlWa1)));
    }
}

TEST_F(Darstellen, AbiturRolesAndFocus) {
    // Starting with hidden boxes makes the later checks meaningful: the display must bring them
    // back and reset both the marker and the button caption.
    steuer(F).AbiFaecherPruefen->click();  // hides the empty boxes
    laden([](model::Modell& m) {
        m.SchwerpunktWahl = model::Schwerpunkt::Sprachen;
        // The position in the list is the row number as used by abiZeile, with position 0 left
        // unused. Position 1 holds 1 and shows "LK A" for German, position 3 holds 4 and shows the
        // fourth subject for FS2, position 7 holds 3 for GW. The 99 at position 11 is no known
        // role and must leave AbiWa1 empty.
        m.AbiWahl = plaene::rollen({0, 1, 2, 4, 0, 0, 0, 3, 0, 0, 0, 99});
    });
    EXPECT_EQ(steuer(F).AbiDeu->text(), "LK A");
    EXPECT_EQ(steuer(F).AbiFS1->itemIndex(), 2);
    EXPECT_EQ(steuer(F).AbiFS2->text(), "4. Abifach, mündlich");
    EXPECT_EQ(steuer(F).AbiGW->text(), "3. Abifach, schriftlich");
    EXPECT_EQ(steuer(F).AbiWa1->text(), "") << "an unknown role is shown as none";
    EXPECT_EQ(steuer(F).Schwerpunkt->text(), "Fremdsprachlicher Schwerpunkt");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).AbiFS2, steuer(F).FS20, steuer(F).WahlFS2, steuer(F).FS21, steuer(F).FS22, steuer(F).FS23})
        EXPECT_TRUE(c->visible) << c->name;
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).AbiNW2, steuer(F).NW20, steuer(F).WahlNW2, steuer(F).NW21, steuer(F).NW22, steuer(F).NW23})
        EXPECT_FALSE(c->visible) << c->name;
    // NW2 is left out here because the language focus hides its whole row, including the Abitur
    // box.
    for (int i = 1; i <= 11; ++i)
        if (model::abiZeile(i) != RasterTyp::NW2) {
            EXPECT_TRUE(steuer(F).zeile(model::abiZeile(i)).abi->visible) << i;
        }
    EXPECT_EQ(M.AbiLeereVerborgen, 0);
    EXPECT_EQ(steuer(F).AufraeumenBut->caption, "leere Abiturfächer verbergen");

    // Changing the focus swaps the two rows: the second science returns and the second language
    // goes.
    laden([](model::Modell& m) { m.SchwerpunktWahl = model::Schwerpunkt::Naturwissenschaften; });
    EXPECT_EQ(steuer(F).Schwerpunkt->text(), "Naturwissenschaftlicher Schwerpunkt");
    EXPECT_TRUE(steuer(F).NW21->visible);
    EXPECT_FALSE(steuer(F).FS21->visible);
}

TEST_F(Darstellen, CompulsoryWrittenCoursesAndSportRow) {
    laden([](model::Modell& m) {
        // Clears every flag, so each 1 found below was put there by the display. Wa1 counts as
        // well because it holds a language, Latin.
        m.Schriftlich.fill(0);
        m.schriftlich(RasterTyp::Sp) = 1;
        m.fach(RasterTyp::Wa1) = FachTyp::L6;
        m.fach(RasterTyp::Sp) = FachTyp::Mu;
        // Half-years are numbered from 1 for EF.1 to 6 for Q2.2. With a start of 2 the first half
        // of EF still shows Sport in SP1, while Sp1a and Sp3 show the substitute.
        m.ErsatzAktiv = 1, m.ErsatzStart = 2, m.ErsatzEnde = 6;
    });
    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::De, RasterTyp::Ma, RasterTyp::Wa1})
        EXPECT_EQ(M.schriftlich(r), 1) << model::RasterKennung(r);
    EXPECT_EQ(steuer(F).SP1->text(), "Sport");
    EXPECT_EQ(steuer(F).Sp1a->text(), "Musik");
    EXPECT_EQ(steuer(F).Sp3->text(), "Musik");
    EXPECT_EQ(steuer(F).WahlErsatzfach->text(), "Musik");
}

TEST_F(Darstellen, Headline) {
    // An unchanged load outside teacher mode: the year group and the version share one label and
    // the second label stays hidden.
    laden([](model::Modell&) {});
    EXPECT_EQ(steuer(F).VersionsLab->caption, "Abiturjahrgang 2024 G8 - Version 21.2a");
    EXPECT_FALSE(steuer(F).LehrerVersionsLab->visible);

    struct Fall {
        const char* name;
        bool stufenModus;
        int aktSchueler;
        bool erkannt;
        const char* kopf;
    };
    // The name appears if year-group mode is on, the entry lies within the table and the student
    // is recognised. Without recognition the file name takes its place but the position "(2 von
    // 2)" remains. Without the mode, or with entry 0 or 3 in a table of two, just the file name is
    // left.
    const Fall faelle[] = {
        {"recognised student of the year group", true, 2, true, "Erika Beispiel, Abi 2024 (2 von 2)"},
        {"unrecognised student", true, 2, false, "Beisp_Erika.abi (2 von 2)"},
        {"file of another directory", false, 2, true, "Beisp_Erika.abi"},
        {"no current entry", true, 0, true, "Beisp_Erika.abi"},
        {"entry beyond the table", true, 3, true, "Beisp_Erika.abi"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        laden([&](model::Modell& m) {
            m.Lehrermodus = 1;
            m.StufenModus = fall.stufenModus;
            m.StufenDateien = {{"Anders", "Max", "Ander_Max.abi", 1, true},
                               {"Beispiel", "Erika", "Beisp_Erika.abi", 2, fall.erkannt}};
            // Counts from 1, with 0 for no entry; 2 therefore means the second line of the table,
            // whose recognition flag varies.
            m.AktSchueler = fall.aktSchueler;
            m.DateiName = "Beisp_Erika.abi";
        });
        EXPECT_EQ(steuer(F).VersionsLab->caption, fall.kopf);
        // In teacher mode the headline is taken up by the student, so the version moves to this
        // separate label.
        EXPECT_EQ(steuer(F).LehrerVersionsLab->caption, " G8 - Version 21.2a");
        EXPECT_TRUE(steuer(F).LehrerVersionsLab->visible);
    }
}

// The same fixture on a screen of twice the width and height.
class DarstellenSkaliert : public Darstellen {
protected:
    DarstellenSkaliert() : Darstellen({2560, 1600}) {}
};

TEST_F(DarstellenSkaliert, WidthsFollowTheWindowScale) {
    laden([](model::Modell& m) { m.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher, m.AbwEF = 1; });
    // Twice the unscaled widths: 81 becomes 162 for the elective that ends after EF.1, and 145
    // becomes 290. A width set as a fixed number of pixels would fail here.
    EXPECT_EQ(steuer(F).VK11->rect.width, 162);
    EXPECT_EQ(steuer(F).Wa21->rect.width, 290);
}
