/*
 * Drives the information centre from the buttons of the main window and checks which text its
 * window Form3 then shows. The table themen pairs a button with the control it should reveal, and
 * the helpers pick out the visible text controls and read their lines, whatever their kind. The
 * fixture starts the program before a test clicks anything. The tests of size and scaling build
 * their own program instead, because the screen size is handed over at construction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testkit/programm.h"

using vcl::Control;

namespace {

// One row of the expected contents. The first line and the number of lines together reveal a text
// that was cut short, extended or put into the wrong control.
struct Thema {
    const char* button;
    const char* control;
    vcl::Kind art;
    const char* ersteZeile;
    std::size_t zeilen;
};

// The texts are compared to the letter, including a blank at the end of a line. The order matters
// too, since a test below picks a topic by its index.
const Thema themen[] = {
    {"VertiefungsKurseBut", "MemoVertiefungskurse", vcl::Kind::Memo, "Informationen zu den Vertiefungskursen:", 28},
    {"ProjektkurseBut", "MemoProjektkurse", vcl::Kind::Memo, "Informationen zu den Projektkursen:", 111},
    {"ErlaubteDefiziteBut", "ListBoxDefizite", vcl::Kind::ListBox,
     "Informationen zu der Zahl der erlaubten Defizite in der Qulifikationsphase:", 21},
    {"LeistungsKurseBut", "ListBoxLeistungskurse", vcl::Kind::ListBox, "Informationen zu den Leistungskursen:", 21},
    {"VersetzungBut", "MemoVersetzung", vcl::Kind::Memo, "Informationen zur Versetzung am Ende der JgSt EF (10):", 24},
    {"ZentralePruefungBut", "ListBoxZentralePruefungen", vcl::Kind::ListBox,
     "Informationen zu den zentral gestellten Klausuren in der JgSt EF und zum Zentralabitur:", 14},
    {"AbiturfaecherBut", "MemoAbiturfaecher", vcl::Kind::Memo, "Informationen zur Wahl der Abiturfächer:", 32},
    {"SchwerpunktBut", "MemoSchwerpunkt", vcl::Kind::Memo, "Informationen zur Wahl des Schwerpunktes:", 29},
    {"StundenzahlBut", "MemoStundenzahlen", vcl::Kind::Memo,
     "Die APoGost (Prüfungsordnung der Oberstufe) gibt die Stundenzahlen grundsätzlich in 45-Minuten-Stunden ", 77},
    {"ZusatzkurseBut", "ListBoxZusatzkurse", vcl::Kind::ListBox, "Der Zusatzkurs in der JgSt Q2:", 40},
    {"Button8", "MemoKlausurwahlen", vcl::Kind::Memo, "Informationen zu den Klausurwahlen:", 23},
};

// Memos and list boxes keep their text in different members. The cast to a reference throws
// std::bad_cast for a control of another kind, so only these two may be passed. The result refers
// into the control and must not outlive it.
const std::vector<std::string>& zeilen(const Control& c) {
    if (auto* memo = dynamic_cast<const vcl::Memo*>(&c)) return memo->lines;
    return dynamic_cast<const vcl::ListBox&>(c).items;
}

// The text controls of the information centre that the reader sees.
std::vector<const Control*> sichtbareTexte(const info::TForm3& f) {
    std::vector<const Control*> sichtbar;
    for (const auto& c : f.controls())
        if ((c->kind() == vcl::Kind::Memo || c->kind() == vcl::Kind::ListBox) && c->showing())
            sichtbar.push_back(c.get());
    return sichtbar;
}

class InfoCenter : public ::testing::Test {
protected:
    Programm p;
    info::TForm3& F3() { return *p.anwendung->Form3; }
    void oeffnen(const Thema& t) { p.F1().get<vcl::Button>(t.button).click(); }
    // Each test gets its own started program, so no window or focus is carried over from another
    // test.
    void SetUp() override { p.anwendung->starten(); }
};

}  // namespace

TEST_F(InfoCenter, EveryTopicShowsItsOwnTextAndNothingElse) {
    for (const Thema& t : themen) {
        SCOPED_TRACE(t.button);
        oeffnen(t);
        ASSERT_TRUE(F3().visible());
        EXPECT_EQ(p.anwendung->desktop.active(), &F3());
        // Collecting all the visible texts, rather than looking up the expected one, also catches
        // a text of an earlier topic that was not hidden.
        auto sichtbar = sichtbareTexte(F3());
        // Has to stop the test on failure, because the next line takes the first element.
        ASSERT_EQ(sichtbar.size(), 1u);
        const Control& feld = *sichtbar[0];
        EXPECT_EQ(feld.name, t.control);
        EXPECT_EQ(feld.kind(), t.art);
        ASSERT_FALSE(zeilen(feld).empty());
        EXPECT_EQ(zeilen(feld).front(), t.ersteZeile);
        EXPECT_EQ(zeilen(feld).size(), t.zeilen);
        EXPECT_EQ(feld.rect.top, 8);
        EXPECT_TRUE(feld.focused);
        // Closing the window here makes the next topic begin from the main window, so the check
        // that the window is visible tests a new opening.
        steuer(F3()).OKButton->click();
        EXPECT_FALSE(F3().visible());
        EXPECT_EQ(p.anwendung->desktop.active(), &p.F1());
    }
}

TEST_F(InfoCenter, TwoTextsNameTheSchool) {
    const auto& zk = steuer(F3()).ListBoxZusatzkurse->items;
    const std::string erste =
        "Fähigkeiten im Hinblick auf eine Präsentation innerhalb des Schullebens am Weidenauer Gymnasiums ";
    const std::string zweite =
        "Eschwald. Neben Basiskompetenzen wie Dirigat, Partiturlesen etc. wird der Fokus auf die Ausbildung ";
    // The sentence runs over two entries of the list. Finding the first and then comparing its
    // neighbour proves that they follow each other, which two separate searches would not.
    auto it = std::find(zk.begin(), zk.end(), erste);
    // Both checks have to end the test, since the line after them reads the entry behind the one
    // found.
    ASSERT_NE(it, zk.end());
    ASSERT_NE(it + 1, zk.end());
    EXPECT_EQ(*(it + 1), zweite);
    const auto& st = steuer(F3()).MemoStundenzahlen->lines;
    EXPECT_NE(std::find(st.begin(), st.end(),
                        "Zum Schuljahr 2010/11 wurde am Weidenauer Gymnasium Eschwald ein 60-Minuten-Stunden-Raster "),
              st.end());
}

TEST_F(InfoCenter, ChoosingAnotherTopicWhileOpenReplacesTheText) {
    oeffnen(themen[7]);  // Schwerpunkt
    ASSERT_EQ(sichtbareTexte(F3()).front()->name, "MemoSchwerpunkt");
    // The main window still takes clicks while the information window is open, so a topic can
    // change without OK being pressed. Then the old text has to be hidden and has to lose the
    // focus.
    p.F1().get<vcl::Button>("Button8").click();  // Klausurwahl, window still open
    auto sichtbar = sichtbareTexte(F3());
    ASSERT_EQ(sichtbar.size(), 1u);
    EXPECT_EQ(sichtbar[0]->name, "MemoKlausurwahlen");
    EXPECT_TRUE(sichtbar[0]->focused);
    EXPECT_FALSE(steuer(F3()).MemoSchwerpunkt->focused);
}

TEST(InfoCenterLage, WindowFollowsTheScreenWithHalvesRoundedToEven) {
    struct Fall {
        vcl::Groesse screen;
        int left, top, breite, hoehe;
    };
    // The window takes nine tenths of the screen in both directions. The expected left is half the
    // height that remains and top half the width that remains: for 1920 by 1080 these are 108 / 2
    // = 54 and 192 / 2 = 96.
    const Fall faelle[] = {
        {{1920, 1080}, 54, 96, 1728, 972},
        {{1280, 800}, 40, 64, 1152, 720},
        {{1330, 810}, 40, 66, 1197, 729},  // 40.5 and 66.5 round down to the even neighbour
        {{1290, 830}, 42, 64, 1161, 747},  // 41.5 rounds up to 42, 64.5 down to 64
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.screen.breite) + "x" + std::to_string(f.screen.hoehe));
        Programm p({1, 2, 2021, 10, 0}, f.screen);
        p.anwendung->starten();
        steuer(p.F1()).SchwerpunktBut->click();
        auto& F3 = *p.anwendung->Form3;
        EXPECT_EQ(F3.left, f.left);
        EXPECT_EQ(F3.top, f.top);
        EXPECT_EQ(F3.width(), f.breite);
        EXPECT_EQ(F3.height(), f.hoehe);
    }
}

TEST(InfoCenterLage, ControlsAndFontsScaleByTheWidthRatio) {
    // The program is not started here: the sizes are already scaled once it has been constructed.
    // The ratio is 1.5, so the memo's width of 1070 becomes 1605 and the font height 21 becomes
    // 31.5, rounded to 32.
    Programm gross({1, 2, 2021, 10, 0}, {1920, 1080});
    auto& memo = *steuer(*gross.anwendung->Form3).MemoSchwerpunkt;
    EXPECT_EQ(memo.rect.width, 1605);
    EXPECT_EQ(memo.rect.height, 848);  // 565 · 1.5 = 847.5, halves away from zero as the library scales
    EXPECT_EQ(memo.font.height, 32);
    EXPECT_EQ(steuer(*gross.anwendung->Form3).OKButton->rect.top, 869);

    // The default screen leaves the sizes unscaled and so supplies the base values for the numbers
    // above.
    Programm design;
    EXPECT_EQ(steuer(*design.anwendung->Form3).MemoSchwerpunkt->rect.width, 1070);
    EXPECT_EQ(steuer(*design.anwendung->Form3).MemoSchwerpunkt->font.height, 21);
}
