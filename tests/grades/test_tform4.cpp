// The grade window driven as a user would: the marker, the buttons, the result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "grades/ergebnisseiten.h"
#include "grades/kurslisten.h"
#include "grades/tform4.h"
#include "testkit/fake_plattform.h"
#include "testkit/pruefzugang_noten.h"

using namespace kurslisten;
using grades::TForm4;

namespace {

// The grade window alone, made as the application makes it, on a faked platform with a model of its
// own.
struct Notenfenster : ::testing::Test {
    // The constructor body runs after the members below have been built, so F exists when OnCreate
    // is called on it.
    Notenfenster() { F.OnCreate(); }
    // F is constructed from references to plattform, desktop and M. These must stay declared
    // before it, so that they are built earlier and destroyed later than the window using them.
    FakePlattform plattform;
    vcl::Desktop desktop;
    model::Modell M;
    TForm4 F{desktop, M, plattform};
    // Stands in for a window the user turns to while the grade window stays open behind it.
    vcl::Form anderesFenster{desktop, "Form1", 1280, 800};

    // Opens the window on a course list, as the report window does.
    void oeffnen(model::AuswertungTyp liste) {
        // The list has to be in the model before show, because showing the window is what makes it
        // count the gaps and set its buttons. Calling this again within a test starts over with
        // the new list.
        M.Auswertung = std::move(liste);
        F.show();
    }
    // Every slot that expects a grade loses it.
    static model::AuswertungTyp ohneNoten(model::AuswertungTyp R) {
        // Only the grades are cleared. KursZaehlArt stays as it was, and it is what tells a slot
        // still waiting for a grade from a half-year not taken, since both hold -1 here.
        for (int p = 1; p <= R.KursAnzahl; ++p)
            for (int h = 1; h <= 5; ++h) R.Noten[h][p] = -1;
        return R;
    }
    grades::Stelle marke() const { return grades::Pruefzugang::marke(F); }
    // Compares with the complete text of one drawing operation, not with a part of it. A text cut
    // in two by a line break or drawn in separate pieces is therefore not found by its full
    // wording.
    bool zeigt(const std::string& text) {
        auto texte = steuer(F).Zeichenflaeche->canvas.opsOf<vcl::TextOp>();
        return std::any_of(texte.begin(), texte.end(), [&](auto& t) { return t.text == text; });
    }
    bool alle(bool (*pruefen)(const vcl::Button*), const std::vector<vcl::Button*>& knoepfe) {
        return std::all_of(knoepfe.begin(), knoepfe.end(), pruefen);
    }
    std::vector<vcl::Button*> infoKnoepfe() {
        const auto& s = steuer(F);
        return {s.GewerteteKurseBut, s.NichtGewerteteKurseBut, s.DefiziteBut, s.AbiturPruefungenBut};
    }
    // The index of a button is the number of points it enters, so NotenButtons[10] puts in 10
    // points at the marker.
    std::vector<vcl::Button*> notenKnoepfe() {
        const auto& knoepfe = steuer(F).NotenButtons;
        return {knoepfe.begin(), knoepfe.end()};
    }
    static bool aktiv(const vcl::Button* b) { return b->enabled; }
    static bool inaktiv(const vcl::Button* b) { return !b->enabled; }
};

}  // namespace

TEST_F(Notenfenster, EnteringGradesWalksEverySlotRowByRow) {
    oeffnen(ohneNoten(zehnKurse()));
    EXPECT_TRUE(steuer(F).EingabeStartBut->visible);
    EXPECT_FALSE(steuer(F).Zeichenflaeche->blickpunkt);
    steuer(F).EingabeStartBut->click();
    EXPECT_FALSE(steuer(F).EingabeStartBut->visible);
    EXPECT_TRUE(alle(aktiv, notenKnoepfe()));

    // The expected path goes through the courses in order and through the five columns within
    // each, skipping what is not taken. The plan gives 9 * 4 + 2 = 38 half-years plus 4
    // examinations, 42 slots.
    std::vector<grades::Stelle> erwartet;
    for (int p = 1; p <= 10; ++p)
        for (int h = 1; h <= 5; ++h)
            if (M.Auswertung.KursZaehlArt[h][p] != model::ZaehlartTyp::nichtbelegt) erwartet.push_back({h, p});
    ASSERT_EQ(grades::FehlendeNotenZaehlen(M.Auswertung), int(erwartet.size()));
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        ASSERT_EQ(marke(), erwartet[i]) << i;
        // A view that shows part of the table keeps the marker's slot in sight.
        const auto& blick = steuer(F).Zeichenflaeche->blickpunkt;
        ASSERT_TRUE(blick) << i;
        // One unit in from the corner of blickpunkt lies inside the slot, so StelleBei must map
        // the visible area back to the marker's own slot. A view scrolled by the previous slot
        // would fail here.
        EXPECT_EQ(grades::StelleBei(M.Auswertung, blick->left + 1, blick->top + 1), erwartet[i]) << i;
        // Checked before each click, the last one included: a single gap is enough to keep the
        // estimate locked.
        EXPECT_FALSE(steuer(F).AbiturNoteBerechnenBut->enabled);
        steuer(F).NotenButtons[10]->click();
    }
    // After the last slot the marker wraps to the first one instead of stopping or leaving the
    // table.
    EXPECT_EQ(marke(), (grades::Stelle{1, 1}));
    EXPECT_EQ(grades::FehlendeNotenZaehlen(M.Auswertung), 0);
    EXPECT_TRUE(steuer(F).AbiturNoteBerechnenBut->enabled);
    // Column 5 only for the four examination subjects; no Q2 slot of the project course.
    EXPECT_EQ(std::count_if(erwartet.begin(), erwartet.end(), [](auto s) { return s.Spalte == 5; }), 4);
    EXPECT_EQ(std::count_if(erwartet.begin(), erwartet.end(), [](auto s) { return s.Zeile == 10; }), 2);
}

TEST_F(Notenfenster, MouseMovesTheMarkerToASlotThatExpectsAGrade) {
    struct Fall {
        const char* was;
        bool vierzehn;
        int x, y;
        grades::Stelle erwartet;
    };
    // Each case starts from this slot, and none of the clicks aims at it. Finding the marker still
    // here afterwards means that the click was ignored.
    const grades::Stelle unveraendert{2, 3};
    // Grade columns are 60 apart starting at x = 322, and rows are 30 apart starting at y = 69.
    // The point (565, 105) is thus column 5, row 2. A click on a half-year not taken moves on to
    // the next slot row by row, but one in the examination column of a Grundkurs is ignored.
    const Fall faelle[] = {
        {"first slot", false, 325, 75, {1, 1}},
        {"examination of an LK", false, 565, 105, {5, 2}},
        {"examination column of a Grundkurs", false, 565, 75, unveraendert},
        {"left of the grade columns", false, 300, 75, unveraendert},
        {"right of the examination column", false, 625, 75, unveraendert},
        {"below the last course", false, 325, 370, unveraendert},
        {"Q2.1 of the project course wraps to course 1", false, 445, 345, {1, 1}},
        {"last of fourteen courses", true, 445, 465, {3, 14}},
        {"Q1.1 of Literatur moves on to Q2.1", true, 325, 465, {3, 14}},
        {"Q2.1 of the project course moves to the next course", true, 445, 375, {3, 12}},
    };
    for (const auto& f : faelle) {
        oeffnen(f.vierzehn ? vierzehnKurse() : zehnKurse());
        grades::Pruefzugang::setzeMarke(F, unveraendert);
        steuer(F).Zeichenflaeche->mouseDown(f.x, f.y);
        EXPECT_EQ(marke(), f.erwartet) << f.was;
    }
}

TEST_F(Notenfenster, ArrowKeysMoveTheMarkerOverSlotsThatExpectAGrade) {
    using vcl::Taste;
    struct Fall {
        grades::Stelle von;
        Taste taste;
        grades::Stelle nach;
    };
    // Left and right follow the row-by-row order of the entry, while up and down keep the column
    // and skip courses without a slot in it. Both wrap around: down from (5, 7) finds no
    // examination in rows 8 to 10 and returns to (5, 2).
    const Fall faelle[] = {
        {{4, 1}, Taste::Rechts, {1, 2}},   // a Grundkurs has no examination slot
        {{5, 2}, Taste::Rechts, {1, 3}},
        {{2, 10}, Taste::Rechts, {1, 1}},  // from the project course's last slot back to the first
        {{1, 1}, Taste::Links, {2, 10}},
        {{5, 2}, Taste::Runter, {5, 4}},   // down the examination column, LK to third subject
        {{5, 7}, Taste::Runter, {5, 2}},
        {{5, 2}, Taste::Hoch, {5, 7}},
        {{3, 9}, Taste::Runter, {3, 1}},   // the project course has no Q2.1
        {{1, 1}, Taste::Hoch, {1, 10}},
        {{5, 1}, Taste::Rechts, {5, 1}},   // a marker off the slots stays
    };
    oeffnen(zehnKurse());
    for (const auto& f : faelle) {
        // Sets the starting point anew for each case, so one wrong move does not spoil the cases
        // after it.
        grades::Pruefzugang::setzeMarke(F, f.von);
        steuer(F).Zeichenflaeche->keyDown(f.taste);
        EXPECT_EQ(marke(), f.nach) << f.von.Spalte << "/" << f.von.Zeile << " key " << int(f.taste);
    }
}

TEST(Punkteingabe, OnlyALeadingOneWaitsForASecondDigit) {
    using grades::Tippschritt;
    struct Fall {
        bool einsWartet;
        int ziffer;  // -1: Return
        std::vector<Tippschritt> schritte;
    };
    // A step is the points to enter and whether the marker then goes on. Grades end at 15, so
    // after a waiting 1 the digits 0 to 5 complete 10 to 15. A larger digit yields two steps: the
    // 1 is settled first and the digit belongs to the next slot.
    const Fall faelle[] = {
        {false, 0, {{0, true}}},
        {false, 7, {{7, true}}},
        {false, 1, {{1, false}}},            // may still become 10..15
        {true, 0, {{10, true}}},
        {true, 5, {{15, true}}},
        {true, 1, {{11, true}}},
        {true, 6, {{1, true}, {6, true}}},   // no grade 16: the 1 stands, the 6 is the next grade
        {true, 9, {{1, true}, {9, true}}},
        {true, -1, {{1, true}}},
        {false, -1, {}},
    };
    for (const auto& f : faelle) {
        // Return has a function of its own, and the -1 in the table merely selects it; it is not
        // passed on as a digit.
        auto schritte = f.ziffer < 0 ? grades::EingabeGetippt(f.einsWartet) : grades::ZifferGetippt(f.einsWartet, f.ziffer);
        EXPECT_EQ(schritte, f.schritte) << f.einsWartet << " " << f.ziffer;
    }
}

namespace {

// Keys as typed on the table: digits, '\n' for Return, '>' for the right arrow.
void tippen(vcl::PaintBox& tabelle, const std::string& tasten) {
    // Digits reach the table through ziffer, other keys through keyDown. Anything besides the two
    // special characters must be a digit, because it is turned into a number by subtracting '0'.
    for (char t : tasten) {
        if (t == '\n') tabelle.keyDown(vcl::Taste::Eingabe);
        else if (t == '>') tabelle.keyDown(vcl::Taste::Rechts);
        else tabelle.ziffer(t - '0');
    }
}

}  // namespace

TEST_F(Notenfenster, TypedPointsGoInAtTheMarkerAsTheGradeButtonsPutThem) {
    oeffnen(ohneNoten(zehnKurse()));
    auto& tabelle = *steuer(F).Zeichenflaeche;
    const auto& N = M.Auswertung.Noten;
    tippen(tabelle, "5");
    EXPECT_EQ(N[1][1], -1) << "typed before the entry started";

    steuer(F).EingabeStartBut->click();
    EXPECT_TRUE(tabelle.focused) << "the keys go to the table";
    // Three keys give two grades: the 1 waits, the 2 makes it 12 and moves on, and the 7 stands
    // alone in the second slot. The marker ends on the third.
    tippen(tabelle, "127");
    EXPECT_EQ(N[1][1], 12);
    EXPECT_EQ(N[2][1], 7);
    EXPECT_EQ(marke(), (grades::Stelle{3, 1}));

    // The 1 is stored before it is clear whether a second digit follows. Closing the window or
    // leaving the entry at this moment would otherwise lose a grade the user has already typed.
    tippen(tabelle, "1");
    EXPECT_EQ(N[3][1], 1) << "a lone 1 is entered at once";
    EXPECT_EQ(marke(), (grades::Stelle{3, 1})) << "and the marker waits on it";
    EXPECT_TRUE(zeigt("1"));
    tippen(tabelle, "\n");
    EXPECT_EQ(marke(), (grades::Stelle{4, 1}));
    EXPECT_EQ(N[3][1], 1);

    // 19 is no grade, so the 1 stays in (4, 1) and the 9 goes to the next slot. Englisch has no
    // examination, which makes that slot (1, 2).
    tippen(tabelle, "19");
    EXPECT_EQ(N[4][1], 1);
    EXPECT_EQ(N[1][2], 9);
    EXPECT_EQ(marke(), (grades::Stelle{2, 2}));

    // Whatever else happens ends the wait: a digit then counts alone.
    tippen(tabelle, "1>3");
    EXPECT_EQ(N[2][2], 1);
    EXPECT_EQ(N[3][2], 3);
    // The 1 waits in (4, 2) until the button replaces it with 5 and moves on. The following 4 must
    // be a plain 4 in (5, 2): had the wait survived the click, it would become 14.
    tippen(tabelle, "1");
    steuer(F).NotenButtons[5]->click();
    tippen(tabelle, "4");
    EXPECT_EQ(N[4][2], 5);
    EXPECT_EQ(N[5][2], 4);
    EXPECT_EQ(marke(), (grades::Stelle{1, 3}));
    tippen(tabelle, "\n");
    EXPECT_EQ(marke(), (grades::Stelle{1, 3})) << "Return with nothing waiting";
    EXPECT_EQ(N[1][3], -1);
}

TEST_F(Notenfenster, TypingTheLastGradeEnablesTheEstimateWhichTakesTheFocusOnToItsExplanations) {
    auto liste = zehnKurse();
    liste.Noten[2][10] = -1;  // the project course's Q1.2, its last slot
    oeffnen(liste);
    auto& tabelle = *steuer(F).Zeichenflaeche;
    steuer(F).NotenAendernBut->click();
    grades::Pruefzugang::setzeMarke(F, {2, 10});
    // The waiting 1 already fills the last gap, so the estimate is unlocked although a second
    // digit may follow. The 4 then turns the stored 1 into 14 in the same slot.
    tippen(tabelle, "1");
    EXPECT_TRUE(steuer(F).AbiturNoteBerechnenBut->enabled);
    tippen(tabelle, "4");
    EXPECT_EQ(M.Auswertung.Noten[2][10], 14);

    steuer(F).AbiturNoteBerechnenBut->click();
    // The button just pressed is disabled by the estimate, so the focus needs a new place. It must
    // not land on the button that deletes the grades, where the next key press could trigger it.
    EXPECT_TRUE(steuer(F).GewerteteKurseBut->focused);
    EXPECT_FALSE(steuer(F).NotenLoeschenBut->focused || steuer(F).SchliessBut->focused);
    // The result shows: typing changes nothing, as the grade buttons cannot be pressed.
    tippen(tabelle, "3\n");
    EXPECT_EQ(M.Auswertung.Noten[2][10], 14);
    // Entering a grade resets NoteBerechnet to 0. Its staying at 1 shows that the keys were not
    // treated as an entry at all, not merely that this one slot was spared.
    EXPECT_EQ(M.NoteBerechnet, 1);
}

TEST_F(Notenfenster, SystemPaintResetsToTheNotice) {
    oeffnen(ohneNoten(zehnKurse()));
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(F), 4);
    // The one rectangle is the frame around the notice, which the other pages checked here do
    // without.
    EXPECT_EQ(steuer(F).Zeichenflaeche->canvas.opsOf<vcl::RectangleOp>().size(), 1u);
    EXPECT_TRUE(steuer(F).EingabeStartBut->visible);
    EXPECT_FALSE(steuer(F).NotenLoeschenBut->enabled);
    EXPECT_FALSE(steuer(F).AbiturNoteBerechnenBut->enabled);
    EXPECT_FALSE(steuer(F).NotenAendernBut->enabled);
    EXPECT_TRUE(alle(inaktiv, infoKnoepfe()));
    EXPECT_TRUE(alle(inaktiv, notenKnoepfe()));

    // The same window with a complete list: deleting, changing and estimating become available,
    // and the start button is no longer needed. No face may show before an estimate has been made.
    oeffnen(zehnKurse());
    EXPECT_FALSE(steuer(F).EingabeStartBut->visible);
    EXPECT_TRUE(steuer(F).NotenLoeschenBut->enabled);
    EXPECT_TRUE(steuer(F).AbiturNoteBerechnenBut->enabled);
    EXPECT_TRUE(steuer(F).NotenAendernBut->enabled);
    EXPECT_FALSE(steuer(F).FreudeImage->visible || steuer(F).TrauerImage->visible);
}

// The course list changes while another window is in front. Coming back to the front recounts
// without any paint from a window system, and no path estimates over the new gaps.
TEST_F(Notenfenster, CourseListChangedBehindTheWindowIsRecountedWhenItComesBack) {
    // Shown first, so that opening the grade window afterwards puts that one in front.
    anderesFenster.show();
    oeffnen(zehnKurse());
    steuer(F).AbiturNoteBerechnenBut->click();
    ASSERT_EQ(M.NoteBerechnet, 1);

    desktop.activate(anderesFenster);
    auto R = zehnKurse();
    R.Noten[2][3] = -1;
    // Replaces the list directly in the model while the window is behind, so the window gets no
    // call that would tell it about the new gap.
    M.Auswertung = R;
    M.NoteBerechnet = 0;
    steuer(F).NotenAendernBut->click();  // a click on the window behind reaches it before its activation
    EXPECT_FALSE(steuer(F).AbiturNoteBerechnenBut->enabled);
    // Enables the button by force so that the click gets through. The handler has to count the
    // gaps itself; relying on the button's state would compute a grade over the missing one in
    // Q1.2 of Chemie.
    steuer(F).AbiturNoteBerechnenBut->enabled = true;
    steuer(F).AbiturNoteBerechnenBut->click();
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_TRUE(steuer(F).Zeichenflaeche->focused) << "back to the table for the missing grade";

    // Activation alone has to bring the window back to the notice with the new count. Buttons set
    // for the complete list would otherwise stay usable.
    desktop.activate(F);
    EXPECT_EQ(grades::FehlendeNotenZaehlen(M.Auswertung), 1);
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(F), 4);
    EXPECT_TRUE(steuer(F).EingabeStartBut->visible);
    EXPECT_FALSE(steuer(F).AbiturNoteBerechnenBut->enabled);
    EXPECT_FALSE(steuer(F).NotenAendernBut->enabled);
}

TEST_F(Notenfenster, DeletingAllGradesAsksFirst) {
    oeffnen(zehnKurse());
    // Set by hand so that both outcomes can be seen: a refused deletion must leave the 1 alone, a
    // confirmed one must reset it.
    M.NoteBerechnet = 1;
    steuer(F).NotenLoeschenBut->click();  // no answer queued: No
    ASSERT_EQ(plattform.fragen, std::vector<std::string>{"Information: Wollen Sie wirklich alle Noten löschen ?"});
    EXPECT_EQ(M.Auswertung.Noten[1][1], 9);
    EXPECT_EQ(M.NoteBerechnet, 1);

    plattform.jaNeinAntworten.push_back(true);
    steuer(F).NotenLoeschenBut->click();
    EXPECT_EQ(M.Auswertung.Noten[1][1], -1);
    // (5, 2) is the examination of Biologie, which shows that deleting covers the fifth column as
    // well as the four half-years.
    EXPECT_EQ(M.Auswertung.Noten[5][2], -1);
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_FALSE(steuer(F).AbiturNoteBerechnenBut->enabled);
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(F), 5);
    EXPECT_TRUE(zeigt("Noch 42 fehlende Noten"));
    // Starting the entry again must not offer the estimate on the emptied slots.
    steuer(F).EingabeStartBut->click();
    EXPECT_FALSE(steuer(F).AbiturNoteBerechnenBut->enabled);
}

TEST_F(Notenfenster, ProjectCourseTakesItsSecondGrade) {
    struct Fall {
        int q11, q12;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {9, 12, {"Information: Die Note aus Q1.1 des Projektkurses wurde an das zweite Halbjahr angepasst."}},
        {12, 12, {}},
    };
    for (const auto& f : faelle) {
        // The fake platform lives through the whole test, so messages of the previous case have to
        // go before the next is compared.
        plattform.informationen.clear();
        auto R = zehnKurse();
        R.Noten[1][10] = f.q11, R.Noten[2][10] = f.q12;
        oeffnen(R);
        steuer(F).AbiturNoteBerechnenBut->click();
        // The estimate copies Q1.2 over Q1.1, 12 over 9, and says so. If both are equal already,
        // nothing is changed and no message may appear.
        EXPECT_EQ(M.Auswertung.Noten[1][10], 12);
        EXPECT_EQ(plattform.informationen, f.meldungen);
    }
}

TEST_F(Notenfenster, EstimateShowsTheResultAndMarksItComputed) {
    oeffnen(zehnKurse());
    steuer(F).AbiturNoteBerechnenBut->click();
    EXPECT_EQ(M.NoteBerechnet, 1);
    EXPECT_TRUE(M.Zugelassen);
    EXPECT_TRUE(M.PruefungenAusreichend);
    EXPECT_TRUE(steuer(F).FreudeImage->visible);
    EXPECT_FALSE(steuer(F).TrauerImage->visible);
    EXPECT_TRUE(grades::Pruefzugang::AuswertungAngezeigt(F));
    EXPECT_FALSE(steuer(F).Zeichenflaeche->blickpunkt);
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(F), 0);
    EXPECT_TRUE(alle(aktiv, infoKnoepfe()));
    // While the result shows, the grade buttons are locked; the way back to entering leads through
    // NotenAendernBut. This keeps the coloured result from standing over grades it was not
    // computed from.
    EXPECT_TRUE(alle(inaktiv, notenKnoepfe()));
    EXPECT_TRUE(steuer(F).NotenAendernBut->enabled);
    EXPECT_FALSE(steuer(F).AbiturNoteBerechnenBut->enabled);

    steuer(F).DefiziteBut->click();
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(F), 2);

    steuer(F).NotenAendernBut->click();
    EXPECT_FALSE(steuer(F).FreudeImage->visible);
    EXPECT_FALSE(grades::Pruefzugang::AuswertungAngezeigt(F));
    // A single new grade makes the computed result invalid, so NoteBerechnet drops to 0 until the
    // estimate is run again.
    steuer(F).NotenButtons[12]->click();
    EXPECT_EQ(M.NoteBerechnet, 0);
    steuer(F).AbiturNoteBerechnenBut->click();
    EXPECT_EQ(M.NoteBerechnet, 1);
}

TEST_F(Notenfenster, AdmittedButExaminationsTooWeakShowsTheSadFace) {
    auto R = zehnKurse();
    // Rows 2 and 5 are the two Leistungskurse. Deutsch with 10 and Geschichte with 12 still supply
    // two subjects with at least 5 points, so it is the Leistungskurs condition that fails.
    // Admission rests on the half-years and is unaffected.
    R.Noten[5][2] = R.Noten[5][5] = 4;  // no LK examination with 5 points
    oeffnen(R);
    steuer(F).AbiturNoteBerechnenBut->click();
    EXPECT_TRUE(M.Zugelassen);
    EXPECT_FALSE(M.PruefungenAusreichend);
    EXPECT_TRUE(steuer(F).TrauerImage->visible);
    EXPECT_FALSE(steuer(F).FreudeImage->visible);
}

TEST_F(Notenfenster, DeletedGradesCannotBeEstimatedAfterChanging) {
    oeffnen(zehnKurse());
    steuer(F).AbiturNoteBerechnenBut->click();
    plattform.jaNeinAntworten.push_back(true);
    steuer(F).NotenLoeschenBut->click();
    // Changing normally follows a complete result and reopens the estimate. After a deletion the
    // slots are empty, so it has to look at the gaps instead of assuming complete grades.
    steuer(F).NotenAendernBut->click();
    EXPECT_FALSE(steuer(F).AbiturNoteBerechnenBut->enabled);
}

TEST_F(Notenfenster, TableGeometryAndDeficitMarks) {
    auto R = zehnKurse();
    R.Noten[4][9] = 4;  // Kunst Q2.2: a deficit, left uncounted
    oeffnen(R);
    steuer(F).EingabeStartBut->click();
    auto& c = steuer(F).Zeichenflaeche->canvas;
    EXPECT_TRUE(zeigt("Insgesamt 10 Fächer in Q1 und Q2  -  Prüfungsordnung APO-GOSt(B)10/G8"));
    EXPECT_TRUE(zeigt("Q2.2"));
    auto fuellungen = c.opsOf<vcl::FillRectOp>();
    // The marker's slot (1, 1) is red; the entry view's other slots light green.
    EXPECT_NE(std::find(fuellungen.begin(), fuellungen.end(), vcl::FillRectOp{{322, 69, 57, 28}, vcl::farbe::red}),
              fuellungen.end());
    EXPECT_NE(std::find(fuellungen.begin(), fuellungen.end(),
                        vcl::FillRectOp{{382, 69, 57, 28}, vcl::rgb(180, 250, 170)}),
              fuellungen.end());
    // Reads the canvas again on each call, so the same helper serves the entry view and the result
    // view drawn after it. The width of 5 sets a deficit mark apart from the thinner lines of the
    // table.
    auto dick = [&] {
        std::vector<vcl::LineOp> l;
        for (auto& op : c.opsOf<vcl::LineOp>())
            if (op.width == 5) l.push_back(op);
        return l;
    };
    ASSERT_EQ(dick().size(), 1u);
    // Slot (4, 9) starts at x = 322 + 3 * 60 = 502 and y = 69 + 8 * 30 = 309, so the mark lies
    // under the grade inside it. It is the only mark because the plan's other grades are all 5
    // points or more.
    EXPECT_EQ(dick()[0], (vcl::LineOp{505, 333, 518, 333, vcl::farbe::black, 5}));

    steuer(F).AbiturNoteBerechnenBut->click();
    // The brackets and the shifted mark below belong to a grade that is not counted. If the
    // evaluation chose Kunst Q2.2 after all, the test should stop here and not at a puzzling
    // coordinate.
    ASSERT_EQ(M.Auswertung.KursZaehlArt[4][9], model::ZaehlartTyp::Freiw);
    auto texte = c.opsOf<vcl::TextOp>();
    auto note = std::find_if(texte.begin(), texte.end(), [](auto& t) { return t.text == "(4) "; });
    ASSERT_NE(note, texte.end());
    EXPECT_EQ(note->x, 503);
    EXPECT_EQ(note->y, 310);
    EXPECT_EQ(note->font.size, 14);
    EXPECT_TRUE(note->font.bold);
    ASSERT_EQ(dick().size(), 1u);
    EXPECT_EQ(dick()[0], (vcl::LineOp{514, 335, 526, 335, vcl::farbe::black, 5}));
}

// What the colours and marks of the table say, in words, with the page below it.
TEST_F(Notenfenster, TableInWordsSaysDeficitsHowSlotsCountAndWhereTheMarkerIs) {
    using ::testing::HasSubstr;
    using ::testing::Not;
    auto R = zehnKurse();
    R.Noten[4][9] = 4;   // Kunst Q2.2: a deficit, left uncounted
    R.Noten[2][1] = -1;  // Englisch Q1.2 still missing
    oeffnen(R);
    steuer(F).EingabeStartBut->click();
    auto zeilen = [&] {
        std::vector<std::string> z;
        std::string text = steuer(F).Zeichenflaeche->inWorten();
        for (std::size_t a = 0, e; a <= text.size(); a = e + 1) {
            // The last line has no line break after it, so npos is cut down to the text length.
            // For "a\nb" the pieces start at 0 and 2, and the next start, 4, ends the loop.
            e = std::min(text.find('\n', a), text.size());
            z.push_back(text.substr(a, e - a));
        }
        return z;
    };
    auto eingabe = zeilen();
    ASSERT_GE(eingabe.size(), 12u);
    EXPECT_EQ(eingabe[0], "Insgesamt 10 Fächer in Q1 und Q2  -  Prüfungsordnung APO-GOSt(B)10/G8");
    // Index 0 is the heading, so course p is found at index p. The marker stands on the first
    // slot, not on the gap in Q1.2, which is named as a missing grade.
    EXPECT_EQ(eingabe[1], "Englisch (ab 5) (GK): Q1.1 9 (Eingabemarke), Q1.2 keine Note, Q2.1 9, Q2.2 11");
    EXPECT_EQ(eingabe[9], "Kunst (GK): Q1.1 7, Q1.2 8, Q2.1 9, Q2.2 4 Defizit");
    EXPECT_EQ(eingabe[10], "Schülerfirma (PJK): Q1.1 11, Q1.2 11");
    EXPECT_EQ(eingabe.back(), "Noch eine fehlende Note");

    // The point lies in column 2, from 382 to 439, and row 1, from 69 to 97: the missing Q1.2 of
    // Englisch. Filling it is what unlocks the estimate.
    steuer(F).Zeichenflaeche->mouseDown(400, 85);
    steuer(F).NotenButtons[10]->click();
    steuer(F).AbiturNoteBerechnenBut->click();
    auto ergebnis = zeilen();
    ASSERT_GE(ergebnis.size(), 12u);
    EXPECT_THAT(ergebnis[2], HasSubstr("Q1.1 11 (Leistungskurs, gewertet)"));
    EXPECT_THAT(ergebnis[2], HasSubstr("Abiturprüfung 11 (Abiturprüfung, gewertet); Durchschnitt "));
    EXPECT_THAT(ergebnis[9], HasSubstr("Q2.2 4 Defizit (freiwillig, nicht gewertet)"));
    for (const auto& z : ergebnis) EXPECT_THAT(z, Not(HasSubstr("Eingabemarke")));
    // The heading and ten courses take indexes 0 to 10, so the page below the table starts at 11
    // and this is its second line. The 8 LKs are two Leistungskurse over four half-years.
    EXPECT_EQ(ergebnis[12], "Laut APOGOSt müssen bei Ihnen 27-32 GKs und alle 8 LKs der Q1 und Q2 in die Abiturwertung eingehen.");
}

// The goal question is a what-if over the grades as they stand: its answer takes the page below the
// table and goes with the next grade entered.
TEST_F(Notenfenster, GoalQuestionAnswersOnThePageUntilAGradeChanges) {
    const std::string bisZwei =
        "Mit mindestens 11 Punkten in jedem der 42 offenen Kurse und Prüfungen erreichen Sie die Note 2,0.";
    oeffnen(ohneNoten(zehnKurse()));
    steuer(F).EingabeStartBut->click();
    // Typed with a point, the goal is understood just as with a comma; the answer writes it as 2,0
    // either way.
    steuer(F).ZielnoteEdit->setText("2.0");
    steuer(F).ZielnoteBut->click();
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(F), grades::Zielfrage);
    EXPECT_TRUE(zeigt(bisZwei));
    EXPECT_FALSE(zeigt("Noch 42 fehlende Noten"));
    EXPECT_NE(steuer(F).Zeichenflaeche->inWorten().find(bisZwei), std::string::npos);
    // The question tries out grades without storing them: the 42 gaps, the marker and
    // NoteBerechnet must be the same as before.
    EXPECT_EQ(grades::FehlendeNotenZaehlen(M.Auswertung), 42);
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(marke(), (grades::Stelle{1, 1}));

    // One grade entered takes the answer away, since it spoke of 42 open slots and now 41 are
    // left.
    steuer(F).NotenButtons[10]->click();
    EXPECT_FALSE(zeigt(bisZwei));
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(F), grades::Eingabehilfe);
    EXPECT_TRUE(zeigt("Noch 41 fehlende Noten"));

    // A goal that is no grade is told in red, in the same place.
    steuer(F).ZielnoteEdit->setText("5");
    steuer(F).ZielnoteBut->click();
    auto texte = steuer(F).Zeichenflaeche->canvas.opsOf<vcl::TextOp>();
    auto grund = std::find_if(texte.begin(), texte.end(), [](auto& t) { return t.text.starts_with("Die Zielnote 5 "); });
    ASSERT_NE(grund, texte.end());
    EXPECT_EQ(grund->text, "Die Zielnote 5 liegt nicht im Bereich der Abiturnoten von 1,0 bis 4,0.");
    EXPECT_EQ(grund->font.color, vcl::farbe::red);
    EXPECT_EQ(grund->y, 385);

    // With every grade in and the result shown, the answer is about the present grade; the table
    // keeps its result colours and the info buttons bring their pages back.
    oeffnen(zehnKurse());
    steuer(F).AbiturNoteBerechnenBut->click();
    steuer(F).ZielnoteEdit->setText("2,5");
    steuer(F).ZielnoteBut->click();
    // A lower figure is the better grade, so 2,1 reaches a goal of 2,5.
    EXPECT_TRUE(zeigt("Es ist keine Note mehr offen: Mit der Abiturnote 2,1 erreichen Sie die Note 2,5."));
    EXPECT_TRUE(grades::Pruefzugang::AuswertungAngezeigt(F));
    steuer(F).GewerteteKurseBut->click();
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(F), grades::GewerteteKurse);
}

// Where the window would run off the screen it shrinks, and the table with it: the drawing keeps
// its design units, the mouse is read in them.
TEST(NotenfensterBildschirm, FitsEveryScreenOfAtLeast1024x768) {
    struct Fall {
        vcl::Groesse screen;
        int clientBreite, clientHoehe;
    };
    const Fall faelle[] = {{{1024, 768}, 889, 624}, {{1280, 800}, 1112, 651}, {{1920, 1080}, 1112, 651}};
    for (const auto& f : faelle) {
        FakePlattform plattform;
        // The screen size has to be set before the window is created, because OnCreate already
        // fits the window to it.
        plattform.screen = f.screen;
        vcl::Desktop desktop;
        model::Modell M;
        TForm4 F{desktop, M, plattform};
        F.OnCreate();
        EXPECT_EQ(F.clientWidth, f.clientBreite) << f.screen.breite;
        EXPECT_EQ(F.clientHeight, f.clientHoehe) << f.screen.breite;
        EXPECT_LE(F.left + F.width(), f.screen.breite);
        EXPECT_LE(F.top + F.height(), f.screen.hoehe);
        for (const auto& c : F.controls()) {
            vcl::Rect r = c->rect;
            // A control's rectangle is relative to its parent, so the offsets of all parents are
            // added before comparing with the client area. Without this a control inside a panel
            // could stick out unnoticed.
            for (const vcl::Control* p = c->parent; p; p = p->parent) r.left += p->rect.left, r.top += p->rect.top;
            EXPECT_GE(r.left, 0) << c->name;
            EXPECT_GE(r.top, 0) << c->name;
            EXPECT_LE(r.left + r.width, F.clientWidth) << c->name << " at " << f.screen.breite;
            EXPECT_LE(r.top + r.height, F.clientHeight) << c->name << " at " << f.screen.breite;
        }

        auto& tafel = *steuer(F).Zeichenflaeche;
        EXPECT_EQ(tafel.flaeche(), (vcl::Rect{0, 0, 849, 635})) << f.screen.breite;
        M.Auswertung = zehnKurse();
        F.show();
        // The mouse arrives in screen units, so the design point is scaled first. With a factor of
        // 0.8, (565, 105) becomes (452, 84), which the table must turn back into column 5, row 2.
        const double s = tafel.massstab.faktor();
        grades::Pruefzugang::setzeMarke(F, {2, 3});
        tafel.mouseDown(int(565 * s), int(105 * s));
        EXPECT_EQ(grades::Pruefzugang::marke(F), (grades::Stelle{5, 2})) << f.screen.breite;
        auto flaechen = tafel.canvas.opsOf<vcl::FillRectOp>();
        ASSERT_FALSE(flaechen.empty());
        // The first fill is the background and covers the full design area on each screen. Drawing
        // in shrunken units here would scale the table twice.
        EXPECT_EQ(flaechen.front().rect, (vcl::Rect{0, 0, 849, 635})) << f.screen.breite;
    }
}
