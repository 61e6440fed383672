/*
 * Drives the panel that replaces Sport with another subject for a span of half-years, and checks
 * what reaches the model and the Sport row. waehlen operates the controls as a student would, and
 * sportzeile reads the row back as three comparable cells. Half-years count from 1 (EF.1) to 6
 * (Q2.2) in the model, while the combo box indexes start at 0. Picking a subject changes the model
 * at once, but the row waits for the confirming click on Button4.
 */
#include <gtest/gtest.h>

#include "testkit/programm.h"

using model::FachTyp;
using model::RasterTyp;

namespace {

// What one year level of the Sport row shows: the full edit, and the half edit when it is visible.
struct Stufenanzeige {
    std::string voll;
    std::string halb;  // empty: the half edit is hidden and the full edit has its full width
    bool operator==(const Stufenanzeige&) const = default;
};

// Found by googletest through the namespace of Stufenanzeige; without it a failed comparison would
// print raw bytes. A split level prints as "Musik" | "Sport".
std::ostream& operator<<(std::ostream& os, const Stufenanzeige& a) {
    return os << '"' << a.voll << '"' << (a.halb.empty() ? "" : " | \"" + a.halb + '"');
}

class ErsatzfachTest : public ::testing::Test {
protected:
    // The window size has to arrive through the constructor, because p is built before a test body
    // or SetUp could set it.
    explicit ErsatzfachTest(vcl::Groesse screen = {1280, 800}) : p({1, 2, 2021, 10, 0}, screen) {}
    // Must stay declared before M and F, whose initialisers call into it.
    Programm p;
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    // The student opens the panel, picks subject and period and confirms.
    void waehlen(const std::string& fach, const std::string& von, const std::string& bis) {
        steuer(F).ErsatzfachBut->click();
        steuer(F).WahlErsatzfach->choose(fach);
        steuer(F).ErsatzFachStartBox->choose(von);
        steuer(F).ErsatzFachEndeBox->choose(bis);
        steuer(F).Button4->click();
    }
    // Reads one year level and checks the width that goes with its state. Text left in a hidden
    // half edit is ignored. A wrong width is reported with the control's name, but the texts are
    // still returned for comparison.
    Stufenanzeige stufe(vcl::Edit* voll, vcl::Edit* halb, int volleBreite = 145, int halbeBreite = 70) {
        if (!halb->visible) {
            EXPECT_EQ(voll->rect.width, volleBreite) << voll->name;
            return {voll->text(), ""};
        }
        EXPECT_EQ(voll->rect.width, halbeBreite) << voll->name;
        return {voll->text(), halb->text()};
    }
    std::array<Stufenanzeige, 3> sportzeile(int volleBreite = 145, int halbeBreite = 70) {
        return {stufe(steuer(F).SP1, steuer(F).Sp1a, volleBreite, halbeBreite), stufe(steuer(F).Sp2, steuer(F).SP2a, volleBreite, halbeBreite),
                stufe(steuer(F).Sp3, steuer(F).Sp3a, volleBreite, halbeBreite)};
    }
};

// start and ende are the values expected in the model after confirming, which can differ from the
// chosen von and bis.
struct ZeitraumFall {
    const char* fach;
    const char* von;
    const char* bis;
    int start, ende;
    std::array<Stufenanzeige, 3> anzeige;
};

// A split cell lists its first half-year first: Musik in half-year 1 alone gives "Musik" and
// "Sport" in EF. Physik is chosen with end 3 before start 4, so 4 to 4 is stored and just the
// second half of Q1 changes.
const ZeitraumFall zeitraumFaelle[] = {
    {"Kunst", "EF.1", "Q2.2", 1, 6, {{{"Kunst", ""}, {"Kunst", ""}, {"Kunst", ""}}}},
    {"Physik", "Q1.2", "Q1.1", 4, 4, {{{"Sport", ""}, {"Sport", "Physik"}, {"Sport", ""}}}},
    {"kein weiteres Ersatzfach", "EF.2", "Q1.1", 2, 3,
     {{{"Sport", "fällt weg"}, {"fällt weg", "Sport"}, {"Sport", ""}}}},
    {"Musik", "EF.1", "EF.1", 1, 1, {{{"Musik", "Sport"}, {"Sport", ""}, {"Sport", ""}}}},
    {"Chemie", "Q1.1", "Q2.1", 3, 5, {{{"Sport", ""}, {"Chemie", ""}, {"Chemie", "Sport"}}}},
    {"Latein (ab 6)", "EF.2", "Q2.2", 2, 6, {{{"Sport", "Latein"}, {"Latein", ""}, {"Latein", ""}}}},
};

}  // namespace

TEST_F(ErsatzfachTest, PanelOpensWithTheCurrentPeriod) {
    steuer(F).ErsatzfachBut->click();
    EXPECT_TRUE(steuer(F).ErsatzfachPanel->visible);
    EXPECT_EQ(steuer(F).ErsatzFachStartBox->text(), "EF.1");
    EXPECT_EQ(steuer(F).ErsatzFachEndeBox->text(), "Q2.2");

    waehlen("Biologie", "Q1.1", "Q1.2");
    EXPECT_FALSE(steuer(F).ErsatzfachPanel->visible);
    // Moves the box away from the stored period, so the next check passes only if opening the
    // panel fills it from the model again.
    steuer(F).ErsatzFachStartBox->setItemIndex(0);
    steuer(F).ErsatzfachBut->click();
    EXPECT_EQ(steuer(F).ErsatzFachStartBox->text(), "Q1.1");
    EXPECT_EQ(steuer(F).ErsatzFachEndeBox->text(), "Q1.2");
}

TEST_F(ErsatzfachTest, SportRowShowsThePeriod) {
    // The rows share one program, so each confirmation must also clear what the previous period
    // left in the cells.
    for (const auto& fall : zeitraumFaelle) {
        SCOPED_TRACE(std::string(fall.fach) + " " + fall.von + ".." + fall.bis);
        waehlen(fall.fach, fall.von, fall.bis);
        EXPECT_EQ(M.ErsatzAktiv, 1);
        EXPECT_EQ(M.ErsatzStart, fall.start);
        EXPECT_EQ(M.ErsatzEnde, fall.ende);
        EXPECT_EQ(steuer(F).ErsatzFachEndeBox->itemIndex(), fall.ende - 1) << "an end before the start moves to the start";
        EXPECT_EQ(sportzeile(), fall.anzeige);
    }
}

TEST_F(ErsatzfachTest, SubjectTakesEffectOnConfirmation) {
    M.Auswertung.Noten[2][6] = 9;
    // A grade at the neighbouring position shows that the void is limited to position 6.
    M.Auswertung.Noten[2][5] = 11;
    M.NoteBerechnet = 1;
    steuer(F).ErsatzfachBut->click();
    steuer(F).WahlErsatzfach->choose("Erdkunde");
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::Erd);
    EXPECT_EQ(M.Auswertung.Noten[2][6], -1) << "the substitute's grades are void";
    EXPECT_EQ(M.Auswertung.Noten[2][5], 11);
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(steuer(F).SP1->text(), "Sport") << "the grid changes only on confirmation";

    steuer(F).WahlErsatzfach->choose("kein weiteres Ersatzfach");
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::leer);
    // An emptied box falls back to its first entry, Biologie, and not to the entry without a
    // substitute.
    steuer(F).WahlErsatzfach->choose(-1);
    EXPECT_EQ(steuer(F).WahlErsatzfach->text(), "Biologie");
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::Bi);
}

TEST_F(ErsatzfachTest, DeletingRestoresSportAndKeepsThePeriod) {
    auto stunden = M.Stunden60;
    waehlen("kein weiteres Ersatzfach", "EF.2", "Q1.1");
    EXPECT_LT(M.Stunden60[2], stunden[2]);
    EXPECT_LT(M.Stunden60[3], stunden[3]);
    // Half-years outside the period 2 to 3 must not lose hours.
    for (int hj : {1, 4, 5, 6}) EXPECT_EQ(M.Stunden60[hj], stunden[hj]) << hj;
    M.NoteBerechnet = 1;

    steuer(F).ErsatzfachBut->click();
    steuer(F).ErsatzfachLoeschen->click();

    EXPECT_EQ(M.ErsatzAktiv, 0);
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(M.Stunden60, stunden);
    EXPECT_EQ(sportzeile(), (std::array<Stufenanzeige, 3>{{{"Sport", ""}, {"Sport", ""}, {"Sport", ""}}}));
    EXPECT_FALSE(steuer(F).ErsatzfachPanel->visible);
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::leer);
    // Deleting clears ErsatzAktiv but leaves the subject and the period 2 to 3 in the model.
    EXPECT_EQ(M.ErsatzStart, 2);
    EXPECT_EQ(M.ErsatzEnde, 3);
}

TEST_F(ErsatzfachTest, DamagedPeriodSelectsNothingAndConfirmsAsFirstHalfYear) {
    M.ErsatzStart = 9, M.ErsatzEnde = 0;  // as a damaged file may hold
    steuer(F).ErsatzfachBut->click();
    EXPECT_EQ(steuer(F).ErsatzFachStartBox->itemIndex(), -1);
    EXPECT_EQ(steuer(F).ErsatzFachEndeBox->itemIndex(), -1);
    // With index -1 in both boxes, a plain index + 1 would store 0, which is outside 1 to 6;
    // half-year 1 is expected instead.
    steuer(F).Button4->click();
    EXPECT_EQ(M.ErsatzStart, 1);
    EXPECT_EQ(M.ErsatzEnde, 1);
}

class ErsatzfachSkaliert : public ErsatzfachTest {
protected:
    ErsatzfachSkaliert() : ErsatzfachTest({2560, 1600}) {}
};

TEST_F(ErsatzfachSkaliert, WidthsFollowTheWindowScale) {
    ASSERT_DOUBLE_EQ(M.Skalierung, 2.0);
    waehlen("Kunst", "Q1.2", "Q2.1");
    // Half-years 4 and 5 are the second of Q1 and the first of Q2, so both levels split. The
    // widths are 145 × 2 = 290 and 70 × 2 = 140.
    EXPECT_EQ(sportzeile(290, 140),
              (std::array<Stufenanzeige, 3>{{{"Sport", ""}, {"Sport", "Kunst"}, {"Kunst", "Sport"}}}));
}
