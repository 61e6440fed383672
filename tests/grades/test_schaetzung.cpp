// The whole estimate as a function of the model, without the grade window.
#include <gtest/gtest.h>

#include <functional>

#include "grades/kurslisten.h"
#include "grades/schaetzung.h"

using namespace kurslisten;
using grades::abiturnoteSchaetzen;

TEST(Schaetzung, RunsOverTheCourseListAndLeavesTheResultInTheModel) {
    struct Fall {
        const char* name;
        std::function<void(model::AuswertungTyp&)> aendern;  // applied to the ten courses
        bool zugelassen, ausreichend;
        int angeglichen;
    };
    // Admission and examinations are judged apart, so each failing row switches off one flag and
    // leaves the other true.
    const Fall faelle[] = {
        {"passed", [](auto&) {}, true, true, 0},
        {"LK examinations too weak", [](auto& R) { R.Noten[5][2] = R.Noten[5][5] = 4; }, true, false, 0},
        {"too many deficits",
         [](auto& R) {
             // Five courses with four half-years each give 20 slots at 2 points. The examinations
             // in Noten[5] stay as they were, so their condition still holds.
             for (int p : {1, 3, 6, 8, 9})
                 for (int h = 1; h <= 4; ++h) R.Noten[h][p] = 2;
         },
         false, true, 0},
        {"project course's first grade differs", [](auto& R) { R.Noten[1][10] = 7; }, true, true, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        model::Modell M;
        M.Auswertung = zehnKurse();
        f.aendern(M.Auswertung);
        auto s = abiturnoteSchaetzen(M);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(M.Zugelassen == 1, f.zugelassen);
        EXPECT_EQ(M.PruefungenAusreichend == 1, f.ausreichend);
        EXPECT_EQ(s->bestanden, f.zugelassen && f.ausreichend);
        EXPECT_EQ(s->angeglicheneProjektkurse, f.angeglichen);
        // The first half-year takes the grade of the second, so the 7 of the last row is gone
        // after the run. Rows with equal grades pass here with a count of 0.
        EXPECT_EQ(M.Auswertung.Noten[1][10], M.Auswertung.Noten[2][10]);
        EXPECT_EQ(M.NoteBerechnet, 1);
        EXPECT_GT(M.Auswertung.WertungsKursZahl, 0);
    }
}

TEST(Schaetzung, AMissingGradeComputesNothing) {
    model::Modell M;
    M.Auswertung = zehnKurse();
    M.Auswertung.Noten[3][4] = fehlt;
    // A run that went on would level this differing first grade. Finding it unchanged afterwards
    // shows that a gap stops the estimate before it alters the list.
    M.Auswertung.Noten[1][10] = 7;
    const auto vorher = M.Auswertung;
    EXPECT_FALSE(abiturnoteSchaetzen(M).has_value());
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(M.Auswertung.Noten, vorher.Noten);
    EXPECT_EQ(M.Auswertung.KursZaehlArt, vorher.KursZaehlArt);
}

// Running again over the classified list of the last run gives the same estimate.
TEST(Schaetzung, ASecondRunStartsFromTheTakenHalfYears) {
    model::Modell M;
    M.Auswertung = zehnKurse();
    ASSERT_TRUE(abiturnoteSchaetzen(M));
    // This has to be a copy, because the second run works on the same M.Auswertung.
    const auto erste = M.Auswertung;
    const int gesamt = M.Gesamtpunkte;
    ASSERT_TRUE(abiturnoteSchaetzen(M));
    EXPECT_EQ(M.Auswertung.KursZaehlArt, erste.KursZaehlArt);
    EXPECT_EQ(M.Auswertung.Block1Punkte, erste.Block1Punkte);
    EXPECT_EQ(M.Gesamtpunkte, gesamt);
}
