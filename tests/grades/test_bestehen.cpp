// Examination block, pass conditions, final grade and deviation examinations.
#include <gtest/gtest.h>

#include <cmath>

#include "grades/bestehen.h"
#include "grades/kurslisten.h"

using grades::AbiturNoteZehntel;

// The pairs sit on either side of a step: 301 to 318 points give 3.9, and one point less or more
// changes the tenth. From 823 upwards the grade stays at 1.0.
TEST(Abiturnote, ConversionTablePoints) {
    struct Fall {
        int punkte, zehntel;
    };
    for (auto f : {Fall{300, 40}, Fall{301, 39}, Fall{318, 39}, Fall{319, 38}, Fall{804, 12}, Fall{805, 11},
                   Fall{822, 11}, Fall{823, 10}, Fall{900, 10}})
        EXPECT_EQ(AbiturNoteZehntel(f.punkte), f.zehntel) << f.punkte;
}

TEST(Abiturnote, WholeTableFollowsTheStepsOf18Points) {
    for (int g = 300; g <= 900; ++g) {
        // Integer division rounds the distance to 823 up to whole steps of 18. For 805 it is (18 +
        // 17) / 18 = 1, so 11; for 804 it is 36 / 18 = 2, so 12.
        int erwartet = g >= 823 ? 10 : 10 + (823 - g + 17) / 18;
        EXPECT_EQ(AbiturNoteZehntel(g), erwartet) << g;
    }
}

// Results are in tenths: 440 gives 2.0, 560 already reaches 1.0, and 600 must not go below it.
TEST(Abiturnote, Vornote) {
    EXPECT_EQ(grades::VornoteZehntel(440), 20);
    EXPECT_EQ(grades::VornoteZehntel(560), 10);
    EXPECT_EQ(grades::VornoteZehntel(600), 10);
}

namespace {
// The ten-course list: LK1 Biologie (2), LK2 Mathematik (5), Ab3 Deutsch (4), Ab4 Geschichte (7).
model::Modell mitPruefungen(int lk1, int lk2, int ab3, int ab4) {
    model::Modell M;
    M.Auswertung = kurslisten::zehnKurse();
    auto& R = M.Auswertung;
    R.Noten[5][2] = lk1, R.Noten[5][5] = lk2, R.Noten[5][4] = ab3, R.Noten[5][7] = ab4;
    R.Schnitt[2] = lk1, R.Schnitt[5] = lk2, R.Schnitt[4] = ab3;  // no deviation
    R.Block1Punkte = 400;
    return M;
}
}  // namespace

TEST(Bestehen, ExaminationConditions) {
    struct Fall {
        int lk1, lk2, ab3, ab4;
        int block2;
        bool ausreichend;
    };
    // Examination points count five times, so the first case gives 5 * 20 = 100 and just passes.
    // The second has 190 but no LK with 5 points; the third has a passed LK but only 5 * 19 = 95.
    for (auto f : {Fall{5, 0, 0, 15, 100, true}, Fall{4, 4, 15, 15, 190, false}, Fall{0, 5, 4, 10, 95, false},
                   Fall{15, 15, 15, 15, 300, true}}) {
        auto M = mitPruefungen(f.lk1, f.lk2, f.ab3, f.ab4);
        grades::Bestehensberechnung(M);
        EXPECT_EQ(M.Block2Punkte, f.block2);
        EXPECT_EQ(bool(M.PruefungenAusreichend), f.ausreichend) << f.lk1 << f.lk2 << f.ab3 << f.ab4;
        EXPECT_EQ(M.Gesamtpunkte, 400 + f.block2);
    }
    auto M = mitPruefungen(5, 0, 0, 15);
    grades::Bestehensberechnung(M);
    EXPECT_EQ(M.LKPruefungenAb5, 1);
    EXPECT_EQ(M.PruefungenAb5, 2);
    // (823 - 500 + 17) / 18 is 18, which makes 28 tenths. Rounding keeps a floating-point grade
    // from missing the integer.
    EXPECT_EQ(std::lround(M.AbiturNote * 10), 28);  // 500 points
}

TEST(Bestehen, DeviationExaminations) {
    struct Fall {
        double schnittLK1, schnittLK2, schnittAb3;
        int lk1, lk2, ab3;
        int zahl;
        const char* faecher;
    };
    // A deviation counts in either direction: in the last row Mathematik is 4.5 points above its
    // average of 9.5 and Deutsch 7.25 below 10.25.
    const Fall faelle[] = {
        {11.25, 9, 10, 7, 9, 10, 1, "Biologie"},  // 4.25 points
        {11.25, 9, 10, 8, 9, 10, 0, ""},          // 3.25 points
        {11, 9.5, 10.25, 11, 14, 3, 2, "Mathematik, Deutsch"},
    };
    for (const auto& f : faelle) {
        auto M = mitPruefungen(f.lk1, f.lk2, f.ab3, 15);
        auto& R = M.Auswertung;
        R.Schnitt[2] = f.schnittLK1, R.Schnitt[5] = f.schnittLK2, R.Schnitt[4] = f.schnittAb3;
        R.Schnitt[7] = 0;  // the oral fourth subject is never compared
        grades::Bestehensberechnung(M);
        EXPECT_EQ(M.AbweichZahl, f.zahl);
        EXPECT_EQ(M.AbweichFaecher, f.faecher);
    }
}

TEST(Bestehen, MissingExaminationSubjectBringsNoPoints) {
    model::Modell M;
    M.Auswertung = kurslisten::zehnKurse();
    // Geschichte loses its role as an examination subject, so the other three grades alone are
    // multiplied by five: 150 points.
    M.Auswertung.FachArt[7] = model::FachArtTyp::Gk;  // no fourth subject
    grades::Bestehensberechnung(M);
    EXPECT_EQ(M.Block2Punkte, 5 * (11 + 9 + 10));
}
