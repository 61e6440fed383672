// The goal question: the least points in every open grade that reach a final grade.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "grades/bestehen.h"
#include "grades/kurslisten.h"
#include "grades/schaetzung.h"
#include "grades/zielnote.h"

using namespace kurslisten;
using grades::Zielantwort;

namespace {

// Every slot that expects a grade and has none gets these points, as a student would type them.
model::Modell vonHand(model::Modell M, int punkte) {
    // M is a copy, so the caller's grades stay open and the same model can be filled again with
    // other points.
    auto& R = M.Auswertung;
    // Courses and rows count from 1, and row 5 holds the examination grade. A negative grade
    // stands for a missing one, so grades already entered keep their value, and slots marked
    // nichtbelegt are passed over because no grade is expected there.
    for (int p = 1; p <= R.KursAnzahl; ++p)
        for (int h = 1; h <= 5; ++h)
            if (R.KursZaehlArt[h][p] != ZaehlartTyp::nichtbelegt && R.Noten[h][p] < 0) R.Noten[h][p] = punkte;
    return M;
}

struct Ergebnis {
    bool bestanden;
    int note;  // tenths
};
// Works on a copy because the estimate leaves its total in Gesamtpunkte, which has to be read
// after the call. An estimate without a result counts as not passed.
Ergebnis schaetzen(model::Modell M) {
    auto s = grades::abiturnoteSchaetzen(M);
    return {s && s->bestanden, grades::AbiturNoteZehntel(M.Gesamtpunkte)};
}

// Clears the rows von to bis, both included, for all courses, even in slots that expect no grade.
// Such slots do not count as open: ten courses over four half-years make 40 slots, yet the cases
// below expect 38.
void allesOffen(model::AuswertungTyp& R, int von, int bis) {
    for (int p = 1; p <= R.KursAnzahl; ++p)
        for (int h = von; h <= bis; ++h) R.Noten[h][p] = fehlt;
}

}  // namespace

// Checks the search against a second calculation. The points it finds are put into the open slots
// and must reach the goal, and one point less must miss it.
TEST(Zielnote, LeastPointsInEveryOpenGradeAgreeWithFillingThemByHand) {
    struct Fall {
        const char* name;
        std::function<void(model::AuswertungTyp&)> aendern;  // applied to the ten courses
        // In tenths like the grades, so 21 means 2,1. A smaller number is the better grade, which
        // is why reaching the goal is tested with <=.
        int ziel;
        int kurse, pruefungen;
        // Empty in two situations: nothing is open, or even 15 points are not enough. The counts
        // of open grades tell them apart.
        std::optional<int> punkte;
        bool erreichbar;
        int note;
    };
    const Fall faelle[] = {
        {"nothing open, the present grade reaches the goal", [](auto&) {}, 21, 0, 0, std::nullopt, true, 21},
        {"nothing open, the present grade misses the goal", [](auto&) {}, 20, 0, 0, std::nullopt, false, 21},
        {"everything open", [](auto& R) { allesOffen(R, 1, 5); }, 20, 38, 4, 11, true, 20},
        {"open examinations only", [](auto& R) { allesOffen(R, 5, 5); }, 18, 0, 4, 13, true, 18},
        {"out of reach with 15 points", [](auto& R) { allesOffen(R, 5, 5); }, 10, 0, 4, std::nullopt, false, 16},
        // Kunst's worst half-year need not count: 0 points there still reach 4,0.
        {"reached at 0", [](auto& R) { R.Noten[4][9] = fehlt; }, 40, 1, 0, 0, true, 21},
        // Below 5 points everywhere the grade would do, but no admission.
        {"admission decides",
         [](auto& R) {
             // With 15 points in the four examinations the grade alone would already do at 4
             // points per course. Admission asks for 5, and those 5 points then give 2,8, well
             // above the goal of 4,0.
             allesOffen(R, 1, 4);
             for (int p : {2, 4, 5, 7}) R.Noten[5][p] = 15;
         },
         40, 38, 0, 5, true, 28},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        model::Modell M;
        M.Auswertung = zehnKurse();
        f.aendern(M.Auswertung);
        // Copied after the case has made its changes, so that the comparison below shows what the
        // search itself altered.
        const auto vorher = M.Auswertung;

        const Zielantwort a = grades::ZielnoteSuchen(M, f.ziel);
        EXPECT_EQ(a.ziel, f.ziel);
        EXPECT_EQ(a.offeneKurse, f.kurse);
        EXPECT_EQ(a.offenePruefungen, f.pruefungen);
        EXPECT_EQ(a.punkte, f.punkte);
        EXPECT_EQ(a.erreichbar, f.erreichbar);
        EXPECT_EQ(a.note, f.note);
        // A what-if: the grades and the estimate stay as they were.
        EXPECT_EQ(M.Auswertung.Noten, vorher.Noten);
        EXPECT_EQ(M.Auswertung.KursZaehlArt, vorher.KursZaehlArt);
        // The model is new and has not been estimated, so a value other than 0 would mean that the
        // search had written a trial result into it.
        EXPECT_EQ(M.NoteBerechnet, 0);

        // The same with the points typed in by hand.
        if (a.offen() == 0) {
            Ergebnis jetzt = schaetzen(M);
            EXPECT_EQ(jetzt.note, a.note);
            EXPECT_EQ(jetzt.bestanden && jetzt.note <= f.ziel, a.erreichbar);
        } else if (a.punkte) {
            Ergebnis mit = schaetzen(vonHand(M, *a.punkte));
            EXPECT_TRUE(mit.bestanden && mit.note <= f.ziel);
            EXPECT_EQ(mit.note, a.note);
            // At 0 there is no lower grade to try, and -1 would read as a grade that is still
            // missing.
            if (*a.punkte > 0) {
                Ergebnis weniger = schaetzen(vonHand(M, *a.punkte - 1));
                EXPECT_FALSE(weniger.bestanden && weniger.note <= f.ziel);
            }
        } else {
            // 15 is the highest number of points, so if it misses the goal, nothing lower needs
            // trying. The answer then carries the grade that 15 points would give, for example 1,6
            // for the goal 1,0.
            Ergebnis hoechstens = schaetzen(vonHand(M, 15));
            EXPECT_FALSE(hoechstens.bestanden && hoechstens.note <= f.ziel);
            EXPECT_EQ(hoechstens.note, a.note);
        }
    }

    // One point less in the case admission decides: the grade would do, the admission does not.
    model::Modell M;
    M.Auswertung = zehnKurse();
    allesOffen(M.Auswertung, 1, 4);
    for (int p : {2, 4, 5, 7}) M.Auswertung.Noten[5][p] = 15;
    Ergebnis vier = schaetzen(vonHand(M, 4));
    // Without this check the case could fail on the grade instead, and would prove nothing about
    // admission.
    EXPECT_LE(vier.note, 40);
    EXPECT_FALSE(vier.bestanden);
}

TEST(Zielnote, GoalIsReadWithCommaOrPointAndOtherwiseTellsWhy) {
    struct Gut {
        const char* text;
        int zehntel;
    };
    // The result is in tenths, so a bare "2" has to become 20 and not 2. Blanks around the number
    // are ignored, and the point is accepted although the comma is passed as separator.
    for (auto [text, zehntel] : {Gut{"2,0", 20}, Gut{"2.0", 20}, Gut{"2", 20}, Gut{" 1,7 ", 17}, Gut{"1,0", 10},
                                 Gut{"4,0", 40}, Gut{"4", 40}}) {
        auto ziel = grades::ZielnoteLesen(text, ",");
        ASSERT_TRUE(ziel) << text;
        EXPECT_EQ(*ziel, zehntel) << text;
    }
    struct Schlecht {
        const char* text;
        const char* grund;
    };
    // There are two kinds of refusal. Text that has not the form of a grade is told the form,
    // while a well-formed number outside 1,0 to 4,0 is told the range. The negative number and the
    // one too large for 32 bits belong to the second kind.
    const Schlecht schlecht[] = {
        {"", "Geben Sie eine Zielnote von 1,0 bis 4,0 ein, zum Beispiel 2,0."},
        {"gut", "„gut“ ist keine Zielnote: Geben Sie eine Note von 1,0 bis 4,0 mit höchstens einer Nachkommastelle ein, zum Beispiel 2,0."},
        {"2,05", "„2,05“ ist keine Zielnote: Geben Sie eine Note von 1,0 bis 4,0 mit höchstens einer Nachkommastelle ein, zum Beispiel 2,0."},
        {"2,", "„2,“ ist keine Zielnote: Geben Sie eine Note von 1,0 bis 4,0 mit höchstens einer Nachkommastelle ein, zum Beispiel 2,0."},
        {"4,1", "Die Zielnote 4,1 liegt nicht im Bereich der Abiturnoten von 1,0 bis 4,0."},
        {"0,9", "Die Zielnote 0,9 liegt nicht im Bereich der Abiturnoten von 1,0 bis 4,0."},
        {"-2", "Die Zielnote -2 liegt nicht im Bereich der Abiturnoten von 1,0 bis 4,0."},
        {"99999999999", "Die Zielnote 99999999999 liegt nicht im Bereich der Abiturnoten von 1,0 bis 4,0."},
    };
    for (const auto& s : schlecht) {
        auto ziel = grades::ZielnoteLesen(s.text, ",");
        ASSERT_FALSE(ziel) << s.text;
        EXPECT_EQ(ziel.grund(), s.grund);
    }
}

TEST(Zielnote, AnswerSaysWhatIsOpenAndHowManyPoints) {
    struct Fall {
        Zielantwort antwort;
        const char* satz;
    };
    // The values are goal, open courses, open examinations, points, reachable and grade. In the
    // first case 8 and 4 add up to the 12 in the sentence. The wording changes with one or several
    // open grades and with courses, examinations or both.
    const Fall faelle[] = {
        {{20, 8, 4, 9, true, 20}, "Mit mindestens 9 Punkten in jedem der 12 offenen Kurse und Prüfungen erreichen Sie die Note 2,0."},
        {{35, 1, 0, 1, true, 35}, "Mit mindestens 1 Punkt im offenen Kurs erreichen Sie die Note 3,5."},
        {{40, 3, 0, 0, true, 21}, "Mit mindestens 0 Punkten in jedem der 3 offenen Kurse erreichen Sie die Note 4,0."},
        {{20, 0, 1, 12, true, 20}, "Mit mindestens 12 Punkten in der offenen Prüfung erreichen Sie die Note 2,0."},
        {{10, 0, 4, std::nullopt, false, 16}, "Auch mit 15 Punkten in jeder der 4 offenen Prüfungen erreichen Sie die Note 1,0 nicht."},
        {{25, 0, 0, std::nullopt, true, 21}, "Es ist keine Note mehr offen: Mit der Abiturnote 2,1 erreichen Sie die Note 2,5."},
        {{20, 0, 0, std::nullopt, false, 21}, "Es ist keine Note mehr offen: Mit Ihren Noten erreichen Sie die Note 2,0 nicht."},
    };
    for (const auto& f : faelle) EXPECT_EQ(grades::ZielantwortSatz(f.antwort, ","), f.satz);
    EXPECT_EQ(grades::ZielantwortSatz({20, 0, 0, std::nullopt, false, 21}, "."),
              "Es ist keine Note mehr offen: Mit Ihren Noten erreichen Sie die Note 2.0 nicht.");
}
