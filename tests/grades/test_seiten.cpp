// The text pages below the grade table.
#include <gtest/gtest.h>

#include "grades/ergebnisseiten.h"
#include "grades/kurslisten.h"
#include "grades/textbreite.h"

using grades::SeitenText;
using grades::SeiteZeichnen;
namespace f = vcl::farbe;

namespace {

// Hands hand-set result fields straight to SeitenText, so a page's wording can be checked without
// running an estimate. R is a reference into M.Auswertung: what a test writes to R is what the
// next SeitenText call on M reads, and assigning a whole course list to R replaces the figures
// from SetUp as well.
struct Seiten : ::testing::Test {
    model::Modell M;
    model::AuswertungTyp& R = M.Auswertung;

    void SetUp() override {
        R = kurslisten::zehnKurse();
        R.KandidatenZahl = 4;
        R.Zugelassen = true;
        M.PruefungenAusreichend = 1;
        R.GKZahl = 30;
        R.Block1Punkte = 440;
        R.Block1Schnitt = 11.0L;
        M.Block2Punkte = 250;
        M.AbiturNote = 1.9L;
    }
    // The whole text of line n, or "" when the page has no such line.
    std::string zeile(int seite, int n, int fehlend = 0) {
        for (const auto& z : SeitenText(seite, M, fehlend, ","))
            if (z.nummer == n) {
                std::string text;
                for (const auto& s : z.stuecke) text += s.text;
                return text;
            }
        return "";
    }
    // Returns a copy, since the page built in the loop header is gone once the function returns. A
    // missing line gives a default Stueck, while a piece index past the end of an existing line
    // throws through at().
    grades::Stueck stueck(int seite, int n, std::size_t i = 0) {
        for (const auto& z : SeitenText(seite, M, 0, ","))
            if (z.nummer == n) return z.stuecke.at(i);
        return {};
    }
};

}  // namespace

TEST_F(Seiten, PageStartsBelowTheTable) {
    // The text starts 30 units lower for each further course: 85 + 30 * 10 = 385 and 85 + 30 * 14
    // = 505. Text lines are 20 apart, which puts the fourth one at y0 + 60.
    for (auto [liste, y0] : {std::pair{kurslisten::zehnKurse(), 385}, std::pair{kurslisten::vierzehnKurse(), 505}}) {
        R = liste;
        vcl::Canvas c;
        SeiteZeichnen(c, grades::Eingabehilfe, R, SeitenText(grades::Eingabehilfe, M, 0, ","));
        auto texte = c.opsOf<vcl::TextOp>();
        ASSERT_EQ(texte.size(), 4u);
        EXPECT_EQ(texte[0].y, y0);
        EXPECT_EQ(texte[3].y, y0 + 60);
        EXPECT_EQ(texte[0].x, 20);
        EXPECT_EQ(texte[0].font.size, 12);
    }
}

TEST_F(Seiten, PassedResult) {
    // The total is the sum of both blocks, 440 + 250 = 690. Pages 0 and 3 word the sentence alike
    // except for the capital in "Insgesamt", so the two strings must not be merged.
    EXPECT_EQ(zeile(0, 0), "Abitur bestanden mit der Abiturnote (Numerus Clausus) 1,9  ,   insgesamt 690 Punkte");
    EXPECT_TRUE(stueck(0, 0).fett);
    EXPECT_EQ(zeile(3, 0), "Abitur bestanden mit der Abiturnote (Numerus Clausus) 1,9  ,   Insgesamt 690 Punkte");
    EXPECT_EQ(stueck(0, 3).hintergrund, f::red);
    EXPECT_EQ(stueck(0, 4).hintergrund, f::yellow);
}

TEST_F(Seiten, FailedResultNamesEveryReason) {
    // Page 0 lists both reasons side by side, while page 3 names one: weak examinations come
    // first, and the missing admission appears there only once PruefungenAusreichend is set again.
    R.Zugelassen = false;
    M.PruefungenAusreichend = 0;
    EXPECT_EQ(zeile(0, 0),
              "Abitur nicht bestanden ! (Zulassung nicht erreicht, Ergebnisse der Abiturprüfungen zu schlecht)");
    EXPECT_EQ(stueck(0, 0).farbe, f::red);
    EXPECT_EQ(zeile(3, 0), "Abitur nicht bestanden! (Ergebnisse der Abiturprüfungen zu schlecht)");
    M.PruefungenAusreichend = 1;
    EXPECT_EQ(zeile(0, 0), "Abitur nicht bestanden ! (Zulassung nicht erreicht)");
    EXPECT_EQ(zeile(3, 0), "Abitur nicht bestanden! (nicht zugelassen)");
}

TEST_F(Seiten, ElectableCountWording) {
    struct Fall {
        int n;
        const char* text;
    };
    for (auto fall : {Fall{2, "Die 2 gelb dargestellten Wahlkurse werden als Ihre weiteren besten GKs in die Abiturweretung einbezogen."},
                      Fall{1, "Der gelb dargestellte Wahlkurs wird als Ihr weiterer bester GK in die Abiturweretung einbezogen."},
                      Fall{0, "Kein weiterer Wahlkurs wird in die Abiturweretung einbezogen."}}) {
        R.WahlZahl = fall.n;
        EXPECT_EQ(zeile(0, 4), fall.text);
    }
}

TEST_F(Seiten, CoursesNotCounted) {
    R.ZeugnisKursZahl = 40;
    R.FreiwZahl = 3;
    R.NichtGewertetZahl = 4;
    EXPECT_EQ(zeile(1, 0), "Bei insgesamt 40 belegten Kursen müssen mind. 38 auf dem Abiturzeuignis erscheinen");
    EXPECT_EQ(zeile(1, 2), "Der einzige dunkelgrün dargestellten Pflichtkurs muss in jedem Fall auf dem Abiturzeugnis erscheinen.");
    EXPECT_EQ(zeile(1, 3), "Von den 3 hellgrün dargestellten freiwilligen GKs muss mindestens 1 GK auf dem Abiturzeugnis erscheinen.");
    EXPECT_EQ(zeile(1, 4), "Bis zu 2 der hellgrün markierten GKs können von Ihnen auf Wunsch auf dem Abiturzeugnis gestrichen werden.");
    EXPECT_EQ(stueck(1, 2).hintergrund, f::green);
    EXPECT_EQ(stueck(1, 3).hintergrund, vcl::rgb(180, 250, 170));

    R.FreiwZahl = 0;  // no light-green line 3; nothing can be struck
    EXPECT_EQ(zeile(1, 3), "");
    EXPECT_EQ(zeile(1, 4), "Kein GK kann von Ihnen auf dem Abiturzeugnis gestrichen werden.");
    R.FreiwZahl = 2;
    R.ZeugnisKursZahl = 36;  // fewer than 38 on the certificate: none may be struck
    EXPECT_EQ(zeile(1, 3), "Von den 2 hellgrün dargestellten freiwilligen GKs müssen mindestens 2 GKs auf dem Abiturzeugnis erscheinen.");
    EXPECT_EQ(zeile(1, 4), "Kein GK kann von Ihnen auf dem Abiturzeugnis gestrichen werden.");
}

TEST_F(Seiten, DeficitsAndAdmission) {
    // The 46 counted courses are the 30 Grundkurse plus 8 Leistungskurs half-years taken twice, 30
    // + 16. An average of 11 points gives the Vornote (17 - 11) / 3 = 2,0. The points of the two
    // ranges are printed as set and do not have to add up to the 440 of Block 1.
    R.GKPunkte = 300;
    R.LKPunkte = 160;
    EXPECT_EQ(zeile(2, 0), "Gesamtpunkte in Block 1: 440, Durchschnittspunktzahl in Block 1: 11,00 Punkte   Zugelassen");
    EXPECT_EQ(zeile(2, 1), "Vornote: 2,0 bei 46 Wertungskursen (LKs werden auch hier doppelt gezählt)");
    EXPECT_EQ(zeile(2, 2), "GK-Bereich: 300 Punkte,    keine GK-Defizite");
    EXPECT_EQ(zeile(2, 3), "LK-Bereich: 160 Punkte (dop. Wert.),  keine LK-Defizite");
    EXPECT_EQ(zeile(2, 4), "");

    R.GKDefizite = 3;
    R.GKDefiziteZaehlend = 1;
    R.LKDefizite = 1;
    R.DefiziteZaehlend = 2;
    EXPECT_EQ(zeile(2, 2), "GK-Bereich: 300 Punkte,  3 GK-Defizite , davon 1 zählendes GK-Defizit");
    EXPECT_EQ(stueck(2, 2, 1).farbe, f::orange);
    EXPECT_EQ(zeile(2, 3), "LK-Bereich: 160 Punkte (dop. Wert.),  1 LK-Defizit (max. 3 LK-Defizite erlaubt), ");
    EXPECT_EQ(zeile(2, 4), "2 zählende Defizite insgesamt (bei 30 gewerteten GKs max. 8 Defizite erlaubt)");

    // The second piece of a line is written right after the first.
    vcl::Canvas c;
    SeiteZeichnen(c, grades::Defizite, R, SeitenText(grades::Defizite, M, 0, ","));
    auto texte = c.opsOf<vcl::TextOp>();
    auto gk = std::find_if(texte.begin(), texte.end(), [](auto& t) { return t.text.starts_with(" 3 GK-Defizite"); });
    ASSERT_NE(gk, texte.end());
    EXPECT_GT(gk->x, 20 + 100);
    EXPECT_EQ(gk->y, 385 + 40);

    R.Zugelassen = false;
    R.Nullpunkte = 1;
    EXPECT_EQ(zeile(2, 0), "1 zählende Note 6, damit nicht zugelassen!");
    EXPECT_EQ(stueck(2, 0).farbe, f::red);
    EXPECT_EQ(stueck(2, 2).farbe, f::red);
    EXPECT_EQ(zeile(2, 1), "");
}

TEST_F(Seiten, DeficitLimitsAtTheirBoundaries) {
    // The page reads each figure on its own: counted deficits against the limit of the counted
    // Grundkurse, Leistungskurs deficits against theirs.
    struct {
        // Reaching a limit is still orange, passing it is red. Eight counted deficits are too many
        // with 29 Grundkurse, where 7 are allowed, but just fit with 30, where 8 are.
        // Leistungskurs deficits have a fixed limit of 3, so 4 is red.
        int gkZahl, zaehlend, lk;
        const char* gesamt;
        vcl::Color farbe, lkFarbe;
    } const faelle[] = {
        {29, 7, 3, "7 zählende Defizite insgesamt (bei 29 gewerteten GKs max. 7 Defizite erlaubt)", f::orange, f::orange},
        {29, 8, 4, "8 zählende Defizite insgesamt (bei 29 gewerteten GKs max. 7 Defizite erlaubt)", f::red, f::red},
        {30, 8, 3, "8 zählende Defizite insgesamt (bei 30 gewerteten GKs max. 8 Defizite erlaubt)", f::orange, f::orange},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gesamt);
        R.GKZahl = fall.gkZahl;
        R.GKDefizite = R.GKDefiziteZaehlend = R.DefiziteZaehlend = fall.zaehlend;
        R.LKDefizite = fall.lk;
        EXPECT_EQ(stueck(2, 2, 1).farbe, fall.farbe);
        EXPECT_EQ(stueck(2, 3, 1).farbe, fall.lkFarbe);
        EXPECT_EQ(zeile(2, 4), fall.gesamt);
        EXPECT_EQ(stueck(2, 4).farbe, fall.farbe);
    }
}

TEST_F(Seiten, Examinations) {
    // The same count of 1 meets the requirement for Leistungskurs subjects, where 1 is needed, and
    // misses the one for all subjects, where 2 are. That separates orange from red within one
    // page; 110 points against 100 is orange again.
    M.LKPruefungenAb5 = 1;
    M.PruefungenAb5 = 1;
    M.Block2Punkte = 110;
    M.AbweichZahl = 2;
    M.AbweichFaecher = "Mathematik, Deutsch";
    EXPECT_EQ(zeile(3, 1), "1 Leistungskursfach mit mind. ausreichender Note (5 Punkte) in der Abiturprüfung, (mind. 1 Fach notwendig)");
    EXPECT_EQ(stueck(3, 1).farbe, f::orange);
    EXPECT_EQ(zeile(3, 2), "1 Abiturfach mit mind. ausreichender Note (5 Punkte) in der Abiturprüfung, (mind. 2 Fächer notwendig)");
    EXPECT_EQ(stueck(3, 2).farbe, f::red);
    EXPECT_EQ(zeile(3, 3), "110 Punkte im Abiturbereich (mind. 100 Punkte notwendig)");
    EXPECT_EQ(stueck(3, 3).farbe, f::orange);
    EXPECT_EQ(zeile(3, 4), "2 Abweichprüfungen in den Fächern: Mathematik, Deutsch (Abw. um mehr als 3,75 Punkte)");
    M.AbweichZahl = 1;
    M.AbweichFaecher = "Biologie";
    EXPECT_EQ(zeile(3, 4), "eine Abweichprüfung im Fach Biologie (Abw. um mehr als 3,75 Punkte)");
}

TEST_F(Seiten, NoticeAndEntryHints) {
    vcl::Canvas c;
    SeiteZeichnen(c, grades::Hinweis, R, SeitenText(grades::Hinweis, M, 0, ","));
    auto rahmen = c.opsOf<vcl::RectangleOp>();
    ASSERT_EQ(rahmen.size(), 1u);
    // The frame starts at the first text line and is five lines of 20 high. Its right edge, 20 +
    // 810 = 830, is also the limit the goal answer has to keep to.
    EXPECT_EQ(rahmen[0].rect, (vcl::Rect{20, 385, 810, 100}));
    EXPECT_EQ(rahmen[0].brush, f::yellow);
    auto texte = c.opsOf<vcl::TextOp>();
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_EQ(texte[0].font.size, 10);
    EXPECT_EQ(texte[4].text,
              "Abiturnote erhalten Sie immer von Ihren Beratungslehrern oder dem Oberstufenkoordinator, die Ihnen gerne weiterhelfen.");

    EXPECT_EQ(zeile(5, 3, 0), "keine fehlenden Noten");
    EXPECT_EQ(zeile(5, 3, 1), "Noch eine fehlende Note");
    EXPECT_EQ(zeile(5, 3, 7), "Noch 7 fehlende Noten");
}

TEST_F(Seiten, WithoutACandidateNoFiguresAreShown) {
    // Zero candidates outweighs the passing figures that SetUp left in place: pages 0 to 3 shrink
    // to one line, so no stale grade or points can appear.
    R.KandidatenZahl = 0;
    for (int seite = 0; seite <= 3; ++seite) {
        auto z = SeitenText(seite, M, 0, ",");
        ASSERT_EQ(z.size(), 1u);
        EXPECT_TRUE(z[0].stuecke[0].text.starts_with("Keine Abiturwertung möglich")) << seite;
    }
}

// The goal question's answer fits the page: a sentence too long for one line breaks between words.
TEST_F(Seiten, GoalAnswerBreaksBetweenWordsWhereItWouldRunPastThePage) {
    const std::string kurz = "Mit mindestens 13 Punkten in jedem der 44 offenen Kurse und Prüfungen erreichen Sie die Note 1,0.";
    auto eine = grades::ZielfrageText(kurz, true);
    ASSERT_EQ(eine.size(), 1u);
    // A positive answer is one piece with nothing but its text set, so it keeps the default
    // colours. The flag false in the second call below is what turns the answer red.
    EXPECT_EQ(eine[0].stuecke, std::vector<grades::Stueck>{{kurz}});

    const std::string lang = "„eine ganz besonders gute Note bitte“ ist keine Zielnote: Geben Sie eine Note von 1,0 bis "
                             "4,0 mit höchstens einer Nachkommastelle ein, zum Beispiel 2,0.";
    vcl::Canvas c;
    SeiteZeichnen(c, grades::Zielfrage, R, grades::ZielfrageText(lang, false));
    auto texte = c.opsOf<vcl::TextOp>();
    ASSERT_EQ(texte.size(), 2u);
    // Breaking consumes the blank between two words, so joining both lines with one blank must
    // give back the sentence exactly. A lost or doubled word would show here.
    EXPECT_EQ(texte[0].text + " " + texte[1].text, lang);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(texte[i].y, 385 + 20 * i);
        EXPECT_EQ(texte[i].font.color, f::red);
        EXPECT_LE(texte[i].x + grades::TextBreite(texte[i].font, texte[i].text), 830);
    }
}
