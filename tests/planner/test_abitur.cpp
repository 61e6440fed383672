/*
 * Checks how a student's Abitur roles, the level and the half-year decide whether a row's course
 * is written or oral. Some tests work the controls of the main window through steuer(F) and read
 * the result back from the model M; the later ones set fields of M directly and call the functions
 * in regeln, so no window handler takes part. Others follow which role boxes the window shows or
 * hides. Each test, and each case of a table, starts a fresh Programm, so no plan carries over.
 */
#include <gtest/gtest.h>

#include "regeln/schriftlichkeit.h"
#include "testkit/programm.h"

using model::FachTyp;
using model::RasterTyp;

namespace {

const char* const LKA = "LK A";
const char* const LKB = "LK B";
const char* const Abi3 = "3. Abifach, schriftlich";
const char* const Abi4 = "4. Abifach, mündlich";

// The choice concerns a level and half-year other than this edition's start.
void stufeSetzen(model::Modell& M, int stufe, int halbjahr) {
    // Levels count from 0 for EF to 2 for Q2, half-years from 1, so HalbjahrNr runs from 1 to 6:
    // Q2.2 gives 2 * 2 + 2 = 6. The three fields describe one moment and have to be set together.
    M.Stufe = model::Stufe(stufe);
    M.Halbjahr = model::Halbjahr(halbjahr);
    M.HalbjahrNr = model::Laufbahnhalbjahr(2 * stufe + halbjahr);
}

struct RollenFall {
    const char* name;
    int stufe, halbjahr;
    // Place in M.AbiWahl, 1 to 11, which is not a RasterTyp; model::abiZeile turns it into the
    // row, for example 7 into GW.
    int abiIndex;
    const char* rolle;
    int flagVorher, flagNachher;
};

// Written flag of the box's row before and after the student picks a role.
const RollenFall rollenFaelle[] = {
    {"EF: a role in GW leaves the oral flag", 0, 1, 7, LKA, 0, 0},
    {"EF: a role in GW leaves the written flag", 0, 1, 7, Abi4, 1, 1},
    {"EF: any role makes German written", 0, 1, 1, Abi4, 0, 1},
    {"EF: even no role makes mathematics written", 0, 1, 4, "", 0, 1},
    {"Q1: the third subject is written", 1, 1, 5, Abi3, 0, 1},
    {"Q1: the oral fourth subject is written too", 1, 2, 8, Abi4, 0, 1},
    {"Q1: no role leaves the flag", 1, 1, 7, "", 0, 0},
    {"Q2.1: a role makes Sport written", 2, 1, 10, Abi4, 0, 1},
    {"Q2.2: the fourth subject is oral", 2, 2, 5, Abi4, 1, 0},
    {"Q2.2: a Leistungskurs is written", 2, 2, 5, LKB, 0, 1},
    {"Q2.2: German as fourth subject is oral", 2, 2, 1, Abi4, 1, 0},
    {"Q2.2: no role is oral", 2, 2, 7, "", 1, 0},
};

}  // namespace

// The level and the old flag are set before the role is chosen, because the box's handler works
// from them. In the Q2.2 case of a fourth subject, a flag of 1 has to drop to 0 through the choice
// alone.
TEST(AbiturFaecher, RoleSetsWrittenFlagByLevel) {
    for (const auto& fall : rollenFaelle) {
        SCOPED_TRACE(fall.name);
        Programm p;
        auto& M = p.M();
        auto& F = p.F1();
        stufeSetzen(M, fall.stufe, fall.halbjahr);
        RasterTyp zeile = model::abiZeile(fall.abiIndex);
        M.schriftlich(zeile) = std::uint8_t(fall.flagVorher);
        auto vorher = M.Schriftlich;
        M.NoteBerechnet = 1;
        // A grade and a computed estimate are planted so that both effects show: the choice must
        // reset the estimate but leave the grade.
        M.Auswertung.Noten[1][7] = 12;

        steuer(F).zeile(zeile).abi->choose(fall.rolle);

        // The numbers of AbiRolle follow the order of the items in the box, so a reordered list
        // would store the wrong role.
        EXPECT_EQ(int(M.AbiWahl[fall.abiIndex]), steuer(F).zeile(zeile).abi->indexOf(fall.rolle));
        EXPECT_EQ(M.schriftlich(zeile), fall.flagNachher);
        // Only the chosen row is patched in the copy, so comparing the whole array also catches a
        // change in any other row.
        vorher[model::ord(zeile)] = std::uint8_t(fall.flagNachher);
        EXPECT_EQ(M.Schriftlich, vorher) << "another row's flag changed";
        EXPECT_EQ(M.NoteBerechnet, 0);
        EXPECT_EQ(M.Auswertung.Noten[1][7], 12) << "a role discards no grade";
    }
}

TEST(AbiturFaecher, RoleInQ1ChecksTheRowsWrittenBox) {
    Programm p;
    auto& F = p.F1();
    stufeSetzen(p.M(), 1, 1);
    // Without an unchecked box at the start, the check after the choice would prove nothing.
    ASSERT_FALSE(steuer(F).NW1BoxSchriftl->checked());
    steuer(F).AbiNW1->choose(Abi3);
    EXPECT_TRUE(steuer(F).NW1BoxSchriftl->checked());
    EXPECT_EQ(p.M().schriftlich(RasterTyp::NW1), 1);
}

TEST(AbiturFaecher, BoxWithoutSelectionFallsBackToNoRole) {
    Programm p;
    auto& F = p.F1();
    steuer(F).AbiKM->choose(LKA);
    // Item -1 means no selection. A role is chosen first so that the fallback has something to
    // remove, both in the box and in the model.
    steuer(F).AbiKM->choose(-1);
    EXPECT_EQ(steuer(F).AbiKM->itemIndex(), 0);
    EXPECT_EQ(p.M().AbiWahl[9], model::AbiRolle::keine);
}

TEST(AbiturFaecher, ClearingRolesKeepsWrittenFlags) {
    Programm p;
    auto& M = p.M();
    auto& F = p.F1();
    steuer(F).AbiDeu->choose(LKA);
    steuer(F).AbiGW->choose(LKB);
    steuer(F).AbiSp->choose(Abi4);
    M.schriftlich(RasterTyp::GW) = 1;
    // Copied after the three choices, which may set flags themselves, so the comparison measures
    // the button alone.
    auto flags = M.Schriftlich;
    M.NoteBerechnet = 1;

    steuer(F).Button1->click();

    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(M.AbiWahl[i], model::AbiRolle::keine);
        EXPECT_EQ(steuer(F).zeile(model::abiZeile(i)).abi->text(), "");
        EXPECT_EQ(steuer(F).zeile(model::abiZeile(i)).abi->itemIndex(), 0);
    }
    EXPECT_EQ(M.Schriftlich, flags);
    EXPECT_EQ(M.NoteBerechnet, 0);
}

// Three boxes hold a role and the others are empty, which gives the button both kinds to tell
// apart.
class AbiLeereVerbergen : public ::testing::Test {
protected:
    Programm p;
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    void SetUp() override {
        steuer(F).AbiDeu->choose(LKA);
        steuer(F).AbiMa->choose(LKB);
        steuer(F).AbiGW->choose(Abi3);
    }
    // Names come in the order of AbiWahl, and the tests compare them as ordered lists.
    std::vector<std::string> sichtbar() {
        std::vector<std::string> namen;
        for (int i = 1; i <= 11; ++i) {
            auto* box = steuer(F).zeile(model::abiZeile(i)).abi;
            if (box->visible) namen.push_back(box->name);
        }
        return namen;
    }
    // Ten of the eleven boxes: AbiFS2 is missing because the focus at the start hides it.
    const std::vector<std::string> alleNaturwiss = {"AbiDeu", "AbiFS1", "AbiMa", "AbiNW1", "AbiNW2",
                                                    "AbiGW",  "AbiEt",  "AbiKM", "AbiSp",  "AbiWa1"};
};

TEST_F(AbiLeereVerbergen, ButtonTogglesEmptyBoxes) {
    steuer(F).AufraeumenBut->click();
    EXPECT_EQ(sichtbar(), (std::vector<std::string>{"AbiDeu", "AbiMa", "AbiGW"}));
    EXPECT_EQ(M.AbiLeereVerborgen, 1);
    EXPECT_EQ(steuer(F).AufraeumenBut->caption, "alle Abiturfächer anzeigen");
    EXPECT_EQ(steuer(F).AufraeumenBut->hint, "stellt wieder alle Eingabemöglichkeiten für Abiturfächer dar");

    steuer(F).AufraeumenBut->click();
    EXPECT_EQ(sichtbar(), alleNaturwiss) << "the hidden second language stays hidden";
    EXPECT_EQ(M.AbiLeereVerborgen, 0);
    EXPECT_EQ(steuer(F).AufraeumenBut->caption, "leere Abiturfächer verbergen");
    EXPECT_EQ(steuer(F).AufraeumenBut->hint, "blendet nicht gewählte Abiturfächer aus");
}

TEST_F(AbiLeereVerbergen, ShowingAgainFollowsTheFocus) {
    steuer(F).AufraeumenBut->click();
    // The focus changes in the model while the boxes are hidden. The second click therefore has to
    // work out visibility from SchwerpunktWahl; restoring the earlier set would bring back AbiNW2
    // and leave out AbiFS2.
    M.SchwerpunktWahl = model::Schwerpunkt::Sprachen;
    steuer(F).AufraeumenBut->click();
    EXPECT_TRUE(steuer(F).AbiFS2->visible);
    EXPECT_FALSE(steuer(F).AbiNW2->visible);
}

TEST(AbiturFaecher, CheckPlacesReportWindowAndHidesEmptyBoxes) {
    Programm p({1, 2, 2021, 10, 0}, {1920, 1080});
    auto& F = p.F1();
    auto& form2 = *p.anwendung->Form2;
    steuer(F).AbiDeu->choose(LKA);
    // A marker text: the check changes the button's caption but must leave its hint alone.
    steuer(F).AufraeumenBut->hint = "unverändert";

    steuer(F).AbiFaecherPruefen->click();

    EXPECT_TRUE(form2.visible());
    EXPECT_EQ(form2.left, 54);
    EXPECT_EQ(form2.top, 58);
    // 1536 is four fifths of the 1920 and 972 nine tenths of the 1080 passed to Programm above.
    EXPECT_EQ(form2.width(), 1536);
    EXPECT_EQ(form2.height(), 972);
    EXPECT_TRUE(steuer(F).AbiDeu->visible);
    EXPECT_FALSE(steuer(F).AbiMa->visible);
    EXPECT_EQ(p.M().AbiLeereVerborgen, 1);
    EXPECT_EQ(steuer(F).AufraeumenBut->caption, "alle Abiturfächer anzeigen");
    EXPECT_EQ(steuer(F).AufraeumenBut->hint, "unverändert");

    // The check leaves the toggle in its hidden state, so a single click shows the boxes again.
    steuer(F).AufraeumenBut->click();
    EXPECT_TRUE(steuer(F).AbiMa->visible);
}

namespace {

struct HerleitFall {
    const char* name;
    int stufe, halbjahr;
    RasterTyp zeile;
    FachTyp fach;
    int rolle;  // of the row's Abitur box
    int flagVorher, flagNachher;
};

// German, mathematics and the second language are tested with an empty subject, since the row
// itself decides there. In Wa1 the subject decides: in EF, L6 becomes written, while Bi keeps 0
// even as third subject.
const HerleitFall herleitFaelle[] = {
    {"EF: a language is written", 0, 1, RasterTyp::Wa1, FachTyp::L6, 0, 0, 1},
    {"EF: a science keeps its flag", 0, 1, RasterTyp::Wa1, FachTyp::Bi, 3, 0, 0},
    {"EF: German is written", 0, 2, RasterTyp::De, FachTyp::leer, 0, 0, 1},
    {"Q1: the languages are written", 1, 1, RasterTyp::FS2, FachTyp::leer, 0, 0, 1},
    {"Q1: an Abitur subject is written", 1, 2, RasterTyp::Et, FachTyp::Pl, 4, 0, 1},
    {"Q1: no role never clears a flag", 1, 1, RasterTyp::Et, FachTyp::Pl, 0, 1, 1},
    {"Q2.1: an Abitur subject is written", 2, 1, RasterTyp::GW, FachTyp::Ge, 2, 0, 1},
    {"Q2.2: the fourth subject is oral", 2, 2, RasterTyp::GW, FachTyp::Ge, 4, 1, 0},
    {"Q2.2: even a language without role is oral", 2, 2, RasterTyp::FS1, FachTyp::E5, 0, 1, 0},
    {"Q2.2: the third subject is written", 2, 2, RasterTyp::Ma, FachTyp::leer, 3, 0, 1},
};

}  // namespace

TEST(AbiturFaecher, RowWrittenFlagIsDerivedFromLevelSubjectAndRole) {
    for (const auto& fall : herleitFaelle) {
        SCOPED_TRACE(fall.name);
        Programm p;
        auto& M = p.M();
        stufeSetzen(M, fall.stufe, fall.halbjahr);
        // Searches abiZeile backwards for the row's place in AbiWahl. A case needs a row with an
        // Abitur box; otherwise the index stays 0 and the role lands in a slot that belongs to no
        // row.
        int abiIndex = 0;
        for (int i = 1; i <= 11; ++i)
            if (model::abiZeile(i) == fall.zeile) abiIndex = i;
        M.fach(fall.zeile) = fall.fach;
        M.AbiWahl[abiIndex] = model::AbiRolle(fall.rolle);
        M.schriftlich(fall.zeile) = std::uint8_t(fall.flagVorher);
        regeln::zeileSchriftlichHerleiten(M, fall.zeile);
        EXPECT_EQ(M.schriftlich(fall.zeile), fall.flagNachher);
    }
}

TEST(AbiturFaecher, CompulsoryWrittenCoursesOfEF) {
    Programm p;
    auto& M = p.M();
    // Starting from zero shows that the ones below come from the derivation; Sport starts at 1
    // because it has to be cleared.
    M.Schriftlich.fill(0);
    M.schriftlich(RasterTyp::Sp) = 1;
    M.fach(RasterTyp::Wa2) = FachTyp::E5;
    M.fach(RasterTyp::VK1) = FachTyp::F6;  // a third elective only when VK10Ent = model::EFKurse::keinVKDreiWahlfaecher
    M.VK10Ent = model::EFKurse::einVK;
    regeln::pflichtklausurenHerleiten(M);
    for (RasterTyp r : {RasterTyp::De, RasterTyp::Ma, RasterTyp::FS1, RasterTyp::FS2, RasterTyp::Wa2})
        EXPECT_EQ(M.schriftlich(r), 1) << model::RasterKennung(r);
    EXPECT_EQ(M.schriftlich(RasterTyp::VK1), 0);
    EXPECT_EQ(M.schriftlich(RasterTyp::Sp), 0) << "Sport is oral without a substitute";

    M.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher;
    M.ErsatzAktiv = 1;
    M.schriftlich(RasterTyp::Sp) = 1;
    regeln::pflichtklausurenHerleiten(M);
    EXPECT_EQ(M.schriftlich(RasterTyp::VK1), 1);
    EXPECT_EQ(M.schriftlich(RasterTyp::Sp), 1) << "a written substitute keeps its flag";

    M.VK10Ent = model::EFKurse::zweiVKs;  // row Wa2 holds a deepening course
    // The first call set this flag, so it is cleared again. The row still holds E5, which leaves
    // VK10Ent as the only reason for it to stay 0.
    M.schriftlich(RasterTyp::Wa2) = 0;
    regeln::pflichtklausurenHerleiten(M);
    EXPECT_EQ(M.schriftlich(RasterTyp::Wa2), 0);
}

// Wa1 is the fourth subject in all three runs, yet with PKEnt 0 its flag stays 0 and with 1 or 2
// it becomes 1. GW as third subject is written each time, which shows that the derivation ran even
// where Wa1 is unchanged.
TEST(AbiturFaecher, ContinuedElectiveIsWrittenOnlyWhenItReachesQ1) {
    for (int pkEnt : {0, 1, 2}) {
        SCOPED_TRACE(pkEnt);
        Programm p;
        auto& M = p.M();
        stufeSetzen(M, 1, 1);
        M.PKEnt = model::Q1Kurse(pkEnt);
        M.fach(RasterTyp::Wa1) = FachTyp::Ge;
        M.AbiWahl[11] = model::AbiRolle::Viertes;
        M.schriftlich(RasterTyp::Wa1) = 0;
        M.AbiWahl[7] = model::AbiRolle::Drittes;
        regeln::pflichtklausurenHerleiten(M);
        EXPECT_EQ(M.schriftlich(RasterTyp::Wa1), pkEnt == 0 ? 0 : 1);
        EXPECT_EQ(M.schriftlich(RasterTyp::GW), 1);
    }
}
