/*
 * Prints the slip through a fake platform and compares the recorded drawing operations with the
 * texts, fonts and lines expected at layout positions. The fixture builds one complete EF plan in
 * M; a test changes the fields it is about and calls drucken, which hands M to
 * check::WahlZettelDruck and returns the recorded page. Positions are written in layout units and
 * converted by px, so the lookups depend on the page width that SetUp gives the platform. A test
 * that prints again has to empty plattform.gedruckt first, because drucken expects exactly one
 * page there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "check/wahlzettel.h"
#include "files/zettelcode.h"
#include "testkit/fake_plattform.h"
#include "testkit/plaene.h"

using model::FachArtTyp;
using model::FachTyp;
using model::RasterTyp;
using model::Stufe;
using model::Zeitraum;
using model::Halbjahr;
using model::Laufbahnhalbjahr;
using model::ZaehlartTyp;

namespace {

// Indexes into M.AbiWahl, counted from 1: De is 1, Ma 4, NW1 5 and GW 7. They are separate from
// the RasterTyp enumerators of the same names, which go through M.fach and M.schriftlich. A name
// inserted in the middle would move the Abitur roles set in SetUp to other subjects.
enum { De = 1, FS1, FS2, Ma, NW1, NW2, GW, Et, KM, Sp, Wa1 };

// A page 2000 device units wide: one layout unit is 100 units.
constexpr int Breite = 2000;
// Rounds to the nearest device unit, so 5.35 becomes 535. Sums such as 5.9 + 0.55 * 9 are not
// exact in binary; cutting off the fraction could give 1084 instead of 1085, and the exact
// comparisons in the lookups would then miss the text.
int px(double c) { return int(std::lround(c * Breite / 20)); }

// A plan for EF subject choice with one VK and a project course, as in February.
class Wahlzettel : public ::testing::Test {
protected:
    // Answers the print dialog with druckSeite, supplies the date and collects the printed pages
    // in gedruckt.
    FakePlattform plattform;
    model::Modell M;

    // The expected texts of the tests are derived from these values, so a change here shows up in
    // several tests at once.
    void SetUp() override {
        using enum FachTyp;
        // Has to run first: the assignments below replace parts of the plan it fills in.
        plaene::abiturjahrgang(M);
        M.Stufe = Stufe::EF, M.Zeitraum = Zeitraum::Faecherwahl;
        M.Halbjahr = Halbjahr::erstes, M.HalbjahrNr = Laufbahnhalbjahr::EF1;
        M.Abgabetag = "Freitag", M.Abgabedatum = "23. April";
        // One subject for each grid slot. Sp holds the substitute for sport, not sport itself: the
        // sheet still prints Sport in that row, and Bi stays unseen until a test sets ErsatzAktiv.
        M.fach(RasterTyp::FS1) = E5, M.fach(RasterTyp::NW1) = Bi, M.fach(RasterTyp::NW2) = Ch;
        M.fach(RasterTyp::Sp) = Bi, M.fach(RasterTyp::GW) = Ge, M.fach(RasterTyp::Et) = kR;
        M.fach(RasterTyp::KM) = Ku, M.fach(RasterTyp::Wa1) = Inf, M.fach(RasterTyp::Wa2) = Ph;
        M.fach(RasterTyp::VK1) = VKD, M.fach(RasterTyp::PK) = PKSE, M.AlternativPK = PKSF;
        // The elective and the deepening course end with the EF under these choices, and Ku ends
        // after Q1.2, which gives the drop note in the plan section.
        M.SchwerpunktWahl = model::Schwerpunkt::Naturwissenschaften, M.VK10Ent = model::EFKurse::einVK,
        M.PKEnt = model::Q1Kurse::Projektkurs, M.AbwahlKM = model::Abwahl::nachQ12, M.Sek1Fremdsprachen = 1;
        M.ZusatzkursZahl = 0;
        // Cleared before the four roles are set, so that no role from the basic plan survives as a
        // fifth Abitur subject.
        M.AbiWahl = {};
        M.AbiWahl[De] = model::AbiRolle::LKA, M.AbiWahl[NW1] = model::AbiRolle::LKB,
        M.AbiWahl[Ma] = model::AbiRolle::Drittes, M.AbiWahl[GW] = model::AbiRolle::Viertes;
        // Cleared for the same reason. Slots missing from the list below, such as KM, Wa2 and VK1,
        // are therefore printed as "mündl.".
        M.Schriftlich = {};
        for (auto r : {RasterTyp::FS1, RasterTyp::NW1, RasterTyp::NW2, RasterTyp::De, RasterTyp::Ma, RasterTyp::GW,
                       RasterTyp::Et, RasterTyp::Wa1})
            M.schriftlich(r) = 1;
        M.Nachname = "Müller", M.Vorname = "Jo";
        // The sheet prints these three and their sum with a decimal comma: 34 + 34.5 + 33 gives
        // 101,5.
        M.Stunden45EF = 34, M.Stunden45Q1 = 34.5, M.Stunden45Q2 = 33;
        // Indexed by half-year from 1 to 6, with element 0 as a filler. Elements 3 and 4 become
        // "Q1: (26/25)", elements 5 and 6 become "Q2: (25/23)", while the EF, with 26 in both
        // halves, shows a single number.
        M.Stunden60 = {0, 26, 26, 26, 25, 25, 23};
        M.KurszahlQ = 39;
        M.Kennung1 = "K1", M.Kennung2 = "K2";
        // The width has to be Breite, the value px calculates with; otherwise no position in the
        // tests would match.
        plattform.druckSeite = vcl::DruckSeite{Breite, 2828, 240};
        // Day, month, year, hour and minute. The date gives the time stamp on the sheet and also
        // the school year 2021/22 and the Abitur year 2024 in its heading.
        plattform.datum = {5, 3, 2021, 9, 41};
    }

    // Prints M once and returns the page. The reference points into plattform.gedruckt, so it must
    // not be used after a later clear(); tests that print in a loop fetch a new one each round.
    const vcl::Canvas& drucken() {
        check::WahlZettelDruck(M, plattform);
        EXPECT_EQ(plattform.gedruckt.size(), 1u);
        return plattform.gedruckt.back();
    }

    // The text written at a layout position, or "" when there is none.
    static std::string text(const vcl::Canvas& c, double x, double y) {
        // The comparison is exact in device units and the first match in drawing order wins. An
        // empty result also stands for "nothing printed here", which the tests use to check that a
        // line is absent.
        for (const auto& op : c.opsOf<vcl::TextOp>())
            if (op.x == px(x) && op.y == px(y)) return op.text;
        return "";
    }
    // Like text, but returns the whole operation so that font and background can be checked. Here
    // a missing text is a failure of its own, since an empty operation would only give a puzzling
    // font mismatch.
    static vcl::TextOp textOp(const vcl::Canvas& c, double x, double y) {
        for (const auto& op : c.opsOf<vcl::TextOp>())
            if (op.x == px(x) && op.y == px(y)) return op;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and an empty operation returned.
        ADD_FAILURE() << "no text at " << x << ", " << y;
        return {};
    }
    // Looks for a whole text at any position. A search for "Fach" finds the heading of the course
    // table but not a longer line that contains the word.
    static bool hatText(const vcl::Canvas& c, const std::string& gesucht) {
        for (const auto& op : c.opsOf<vcl::TextOp>())
            if (op.text == gesucht) return true;
        return false;
    }
    // Direction counts: a line drawn from the other end does not match. The last side of the
    // hand-in box, for example, runs upwards from 10.6 to 7.1.
    static bool hatLinie(const vcl::Canvas& c, double x1, double y1, double x2, double y2) {
        for (const auto& op : c.opsOf<vcl::LineOp>())
            if (op.x1 == px(x1) && op.y1 == px(y1) && op.x2 == px(x2) && op.y2 == px(y2)) return true;
        return false;
    }
    // Height of a row in the upper section. The subject list starts at zeile(3) = 7.55, and
    // zeile(15) = 14.15 is where the note on changing the written choice stands in the basic plan.
    static double zeile(int n) { return 5.9 + 0.55 * n; }
    // Height of a row in the plan section below: planZeile(0) is its heading at 15.5 and
    // planZeile(7) is 19.35.
    static double planZeile(int k) { return 15.5 + 0.55 * k; }
};

}  // namespace

// Calls the print function directly, because drucken would report the missing page as a failure.
// The dialog must still have been opened once, with the value 1.
TEST_F(Wahlzettel, CancelledPrintDialogPrintsNothing) {
    plattform.druckSeite.reset();
    check::WahlZettelDruck(M, plattform);
    EXPECT_EQ(plattform.druckDialogKopien, std::vector<int>{1});
    EXPECT_TRUE(plattform.gedruckt.empty());
}

TEST_F(Wahlzettel, LogoAndBarcodeComeBeforeAnyText) {
    const auto& c = drucken();
    const auto& ops = c.ops();
    // One picture and 93 bars make 94 operations. Requiring more than that keeps the indexes below
    // in range and proves that something follows them.
    ASSERT_GT(ops.size(), 94u);
    EXPECT_EQ(std::get<vcl::PictureOp>(ops[0]), (vcl::PictureOp{{1670, 100, 300, 300}, "logo"}));
    for (size_t i = 1; i <= 93; ++i) EXPECT_TRUE(std::holds_alternative<vcl::FillRectOp>(ops[i])) << i;
    // The line under the bars must spell out the code calculated from the same plan, so a person
    // can read what the bars carry.
    EXPECT_EQ(text(c, 5, 26.35), files::Codefolge(files::ZettelCodeBilden(M)));
}

TEST_F(Wahlzettel, SubjectChoiceForEF) {
    const auto& c = drucken();
    // Each entry is a position and the full text expected there. The subject rows follow the grid
    // order and are numbered from 1 to 12, so a lost or additional subject shows up in every later
    // number.
    struct Erwartet {
        double x, y;
        std::string text;
    } zeilen[] = {
        {2, 1, "Weidenauer Gymnasium Eschwald"},
        {2, 1.8, "Wahlzettel für die Fächer der kommenden Jahrgangsstufe EF (10)"},
        {2, 2.6, "gültig für das kommende Schuljahr 2021/22  Abiturjahrgang 2024"},
        {2, 3.4, "Name :    Jo Müller"},
        {13, 3.4, "Klasse :"},
        {2, 4.2, "Schule :"},
        {4, 4.8, "(nur für Schüler anderer Schulen)"},
        {2, 5.35, "Die angegebene Klausurwahl gilt für das 1. Halbjahr der EF:"},
        {2, 5.9, "Naturwissenschaftlicher Schwerpunkt"},
        {2, 7.0, "Gewählte Fächer in der EF:"},
        {2, 7.55, "1. Englisch (ab 5) (schriftl.)"},
        {2, 8.1, "2. Biologie (schriftl.)"},
        {2, 8.65, "3. Chemie (schriftl.)"},
        {2, 9.2, "4. Deutsch (schriftl.)"},
        {2, 9.75, "5. Mathematik (schriftl.)"},
        {2, 10.3, "6. Sport (mündl.)"},
        {2, zeile(9), "7. Geschichte (schriftl.)"},
        {2, zeile(10), "8. kath. Religion (schriftl.)"},
        {2, zeile(11), "9. Kunst (mündl.)"},
        {2, zeile(12), "10. Informatik  (schriftl., wird am Ende der EF abgewählt)"},
        {2, zeile(13), "11. Physik (mündl., wird am Ende der EF abgewählt)"},
        {2, zeile(14), "12. Vertiefungskurs Deutsch (mündl., wird am Ende der EF abgewählt)"},
        {2, 14.15, "Die Klausurwahl kann in der 1. Woche des kommenden Halbjahres auf Wunsch umgewählt werden."},
        {2, planZeile(0), "Für die Jahrgangsstufe Q1 und Q2 sind folgende Kurse unverbindlich geplant:"},
        {2, planZeile(1), "Leistungskurs Block A: Deutsch"},
        {2, planZeile(2), "Leistungskurs Block B: Biologie"},
        {2, planZeile(3), "drittes Abiturfach (GK mit schriftl. Abiturprüf.): Mathematik"},
        {2, planZeile(4), "viertes Abiturfach (GK mit mündl. Abiturprüf.): Geschichte"},
        {2, planZeile(5), "Projektkurs: Schüler experimentieren (JgSt Q1)"},
        {2, planZeile(6), "Alternativwahl für den Projektkurs : Schülerfirma"},
        {2, planZeile(9), "Kunst wird am Ende der  Q1, 2. Hj. abgewählt."},
        {2, 22.6,
         "Damit haben Sie in 45-Minuten-Stunden gerechnet insgesamt 101,5 Wochenstunden (EF: 34, Q1: 34,5, "
         "Q2: 33) belegt."},
        {2, 23.15, "Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt 39 Kurse belegt."},
        {2, 24.25, "JgSt EF: 26 Stunden  JgSt Q1: (26/25) Stunden  JgSt Q2: (25/23) Stunden."},
        {14.6, 24.25, "05. 03. 2021, 09. 41 Uhr"},
        {2, 25.2, "Unterschrift eines Erziehungsberechtigten :"},
        {2, 25.75, "bzw. volljährigen Schülers"},
        {10, 25.75, "Kurslotse Version 21.2a"},
        {7.8, 7.2, "Abgabe bis Freitag, "},
        {7.8, 7.75, "23. April, beim"},
        {7.8, 8.3, "Klassenlehrer bzw."},
        {7.8, 8.85, "für Schüler"},
        {7.8, 9.4, "anderer Schulen "},
        {7.8, 9.95, "im Sekretariat."},
        {9, 10.7, "Prüfkennung:"},
        {9, 11.1, "K1"},
        {9, 11.5, "K2"},
    };
    // EXPECT lets the loop go on after a mismatch, and the position in the message tells which row
    // is wrong.
    for (const auto& z : zeilen) EXPECT_EQ(text(c, z.x, z.y), z.text) << "at " << z.x << ", " << z.y;
    EXPECT_EQ(text(c, 2, 6.45), "");             // no open focus
    // The drop note still stands at planZeile(9): an absent Zusatzkurs leaves its row empty and
    // does not pull up the lines below.
    EXPECT_EQ(text(c, 2, planZeile(7)), "");     // no Zusatzkurs
    EXPECT_FALSE(hatText(c, "Fach"));            // no course table without an estimate
    EXPECT_TRUE(hatLinie(c, 14.8, 4, 16.5, 4));  // where the class is written
    EXPECT_TRUE(hatLinie(c, 4, 4.8, 12, 4.8));
    EXPECT_TRUE(hatLinie(c, 9.5, 25.7, 18, 25.7));  // signature
    EXPECT_TRUE(hatLinie(c, 7.5, 7.1, 12.9, 7.1));  // hand-in box, first and last side
    EXPECT_TRUE(hatLinie(c, 7.5, 10.6, 7.5, 7.1));

    // The last member is bold. The hand-in box uses the same font as the title, so both are
    // compared with this one value.
    const vcl::Font titel{"Times New Roman", 14, 0, vcl::farbe::black, true};
    EXPECT_EQ(textOp(c, 2, 1.8).font, titel);
    EXPECT_EQ(textOp(c, 2, 7.55).font, (vcl::Font{"Times New Roman", 12, 0, vcl::farbe::black, false}));
    EXPECT_EQ(textOp(c, 2, 14.15).font.size, 10);
    EXPECT_EQ(textOp(c, 14.6, 24.25).font, (vcl::Font{"Times New Roman", 10, 0, vcl::farbe::black, true}));
    EXPECT_EQ(textOp(c, 7.8, 7.2).font, titel);
    EXPECT_EQ(textOp(c, 9, 10.7).font.size, 8);
}

TEST_F(Wahlzettel, WrittenChoiceForEF2WithElectiveEndingAfterEF1) {
    // Period, half and half-year number are separate fields and have to be changed together to
    // describe the second half of the EF.
    M.Zeitraum = Zeitraum::KlausurwahlHj2, M.Halbjahr = Halbjahr::zweites, M.HalbjahrNr = Laufbahnhalbjahr::EF2;
    // Ends the second elective after EF.1. In EF.2 it is already gone: its row stays, but in
    // smaller type and without a number, so the deepening course moves from 12 to 11.
    M.AbwEF = 1;
    M.Abgabetag = "Mittwoch", M.Abgabedatum = "22. Dezember";
    const auto& c = drucken();
    EXPECT_EQ(text(c, 2, 1.8), "Klausurwahlzettel für die Fächer der Jahrgangsstufe EF (10), 2. Hj.");
    EXPECT_EQ(text(c, 2, 2.6), "gültig für das  Schuljahr 2021/22  Abiturjahrgang 2024");
    EXPECT_EQ(text(c, 13, 3.4), "Stufe EF (10)");
    EXPECT_FALSE(hatLinie(c, 14.8, 4, 16.5, 4));
    EXPECT_EQ(text(c, 2, 5.35), "Die angegebene Klausurwahl gilt für das 2. Halbjahr der EF:");
    const auto wa2 = textOp(c, 2, zeile(13));
    EXPECT_EQ(wa2.text, "Physik (wird am Ende des 1. Halbjahres der EF abgewählt)");
    EXPECT_EQ(wa2.font.size, 10);
    EXPECT_EQ(text(c, 2, zeile(14)), "11. Vertiefungskurs Deutsch (mündl., wird am Ende der EF abgewählt)");
    EXPECT_EQ(text(c, 2, zeile(15)), "");  // no note about changing the written choice
    // Inside this loop zeile is the expected text and hides the fixture's function of the same
    // name, which is why the heights are written as numbers.
    for (auto [y, zeile] : {std::pair{7.2, "Abgabe bis Mittwoch, "},
                            {7.75, "22. Dezember, im"},
                            {8.3, "Oberstufenbriefkasten"},
                            {8.85, "oder bei den"},
                            {9.4, "Beratungslehrern"}})
        EXPECT_EQ(text(c, 7.8, y), zeile);
    // This hand-in text has five lines, one fewer than the text for the subject choice.
    EXPECT_EQ(text(c, 7.8, 9.95), "");

    // In the subject-choice period the same option is still a plan.
    plattform.gedruckt.clear();
    // AbwEF stays 1. With the period set back, the subject has its number 11 again and the wording
    // changes to "voraussichtlich".
    M.Zeitraum = Zeitraum::Faecherwahl, M.HalbjahrNr = Laufbahnhalbjahr::EF1;
    EXPECT_EQ(text(drucken(), 2, zeile(13)),
              "11. Physik (mündl., wird voraussichtlich am Ende des 1. Halbjahres der EF abgewählt)");
}

TEST_F(Wahlzettel, SportSubstituteMovesTheLaterLinesDown) {
    // Half-years run from 1 for EF.1 to 6 for Q2.2, so 3 is Q1.1. When start and end are equal,
    // the text names a single half-year without "bis".
    struct Fall {
        int start, ende;
        FachTyp ersatz;
        std::string sport, ersatzZeile;
    } faelle[] = {
        {1, 6, FachTyp::Bi, "6. Sport (in JgSt EF.1 bis Q2.2", "  Erstzfach Biologie, mündl.)"},
        {3, 3, FachTyp::Ku, "6. Sport (in JgSt Q1.1", "  Erstzfach Kunst)"},
        {1, 2, FachTyp::leer, "6. Sport (in JgSt EF.1 bis EF.2", "kein weiteres Ersatzfach gewählt)"},
    };
    for (const auto& f : faelle) {
        plattform.gedruckt.clear();
        M.ErsatzAktiv = 1, M.ErsatzStart = f.start, M.ErsatzEnde = f.ende, M.fach(RasterTyp::Sp) = f.ersatz;
        const auto& c = drucken();
        EXPECT_EQ(text(c, 2, 10.3), f.sport);
        EXPECT_EQ(text(c, 2, 10.85), f.ersatzZeile);
        // Sport now takes two rows, 10.3 and 10.85. Everything after it moves down by one row,
        // from zeile(9) to zeile(10) here, but keeps its number because both rows belong to one
        // subject.
        EXPECT_EQ(text(c, 2, zeile(10)), "7. Geschichte (schriftl.)");
        EXPECT_EQ(text(c, 2, zeile(15)), "12. Vertiefungskurs Deutsch (mündl., wird am Ende der EF abgewählt)");
        EXPECT_EQ(text(c, 2, zeile(16)),
                  "Die Klausurwahl kann in der 1. Woche des kommenden Halbjahres auf Wunsch umgewählt werden.");
    }
}

TEST_F(Wahlzettel, ZusatzkurseAndDeepeningCourseInQ22) {
    // Both courses share one line at planZeile(7) = 19.35.
    M.ZusatzkursZahl = 2, M.ZusatzFach1 = FachTyp::Ge, M.ZusatzFach2 = FachTyp::Sw;
    M.VK12 = 1, M.fach(RasterTyp::VK3) = FachTyp::VKM;
    M.LitWahl = model::KMInQ2::Literatur;
    const auto& c = drucken();
    EXPECT_EQ(text(c, 2, 19.35), "In JgSt Q2 werden die Zusatzkurse Geschichte und Sozialwissenschaften belegt.");
    EXPECT_EQ(text(c, 2, 20.45), "In JgSt Q2.2 ist der Vertiefungskurs Mathematik geplant.");
    // The deepening course takes planZeile(9) = 20.45, so the drop note moves from row 9 to row 10
    // and the Literatur line follows in row 11.
    EXPECT_EQ(text(c, 2, planZeile(10)), "Kunst wird am Ende der  Q1, 2. Hj. abgewählt.");
    EXPECT_EQ(text(c, 2, planZeile(11)), "In JgSt Q2 soll statt Kunst das Fach Literatur gewählt werden.");

    plattform.gedruckt.clear();
    // ZusatzFach2 still holds Sw, but the count of 1 keeps it off the sheet. Without VK12 the drop
    // note returns to row 9.
    M.ZusatzkursZahl = 1, M.PKEnt = model::Q1Kurse::Wahlfach, M.VK12 = 0;
    const auto& ohne = drucken();
    EXPECT_EQ(text(ohne, 2, 19.35), "In JgSt Q2 wird der Zusatzkurs Geschichte belegt.");
    EXPECT_EQ(text(ohne, 2, planZeile(5)), "");  // no project course
    EXPECT_EQ(text(ohne, 2, planZeile(9)), "Kunst wird am Ende der  Q1, 2. Hj. abgewählt.");
}

TEST_F(Wahlzettel, DropNotesOfEthicalAndArtisticSubject) {
    // The numbers are Abwahl values: 0 for no drop, 2 for the end of Q1.2 and 3 for the end of
    // Q2.1. Equal ends are joined into one sentence with "werden", as in 3/3, while 2/3 gives two
    // clauses and 0/0 no line at all.
    struct Fall {
        int et, km;
        std::string text;
    } faelle[] = {
        {0, 3, "Kunst wird am Ende der  Q2, 1. Hj. abgewählt."},
        {2, 0, "kath. Religion wird am Ende der  Q1, 2. Hj. abgewählt."},
        {3, 3, "kath. Religion und Kunst werden am Ende der Q2, 1. Hj. abgewählt."},
        {2, 3, "kath. Religion wird am Ende der  Q1, 2. Hj. und Kunst wird am Ende der Q2, 1. Hj. abgewählt."},
        {0, 0, ""},
    };
    for (const auto& f : faelle) {
        plattform.gedruckt.clear();
        M.AbwahlEt = model::Abwahl(f.et), M.AbwahlKM = model::Abwahl(f.km);
        EXPECT_EQ(text(drucken(), 2, planZeile(9)), f.text) << f.et << "/" << f.km;
    }
}

TEST_F(Wahlzettel, OpenFocusNote) {
    using enum FachTyp;
    // The numbers are cast to the model's enums in the loop. Without a first elective in the
    // qualification phase (pkEnt 0) the note ends with the EF, or with EF.1 if abwEF is 1.
    // Otherwise abwahlWa1 sets the end: 0 and 3 reach into Q2, 2 stays in Q1. The leading blank in
    // the EF texts is part of the comparison.
    struct Fall {
        int schwerpunkt, vk10, pkEnt, abwEF, abwahlWa1;
        FachTyp wa1, wa2;
        std::string text;
    } faelle[] = {
        {0, 2, 0, 0, 0, F6, Ph, " (fremdsprachlicher Schwerpunkt wird bis Ende der EF offengehalten)"},
        {0, 2, 0, 1, 0, Inf, I8, " (fremdsprachlicher Schwerpunkt wird bis Ende der EF.1 offengehalten)"},
        {0, 2, 0, 0, 0, Inf, I8, " (fremdsprachlicher Schwerpunkt wird bis Ende der EF offengehalten)"},
        {0, 3, 0, 0, 0, L6, VKD, ""},  // Latin keeps no language focus open
        {0, 2, 1, 0, 0, E5, Ph, "(fremdsprachlicher Schwerpunkt wird bis in JgSt Q2 offengehalten)"},
        {0, 2, 2, 0, 3, E5, Ph, "(fremdsprachlicher Schwerpunkt wird bis in JgSt Q2 offengehalten)"},
        {1, 2, 2, 0, 2, Ph, Ge, "(naturwissenschaftlicher Schwerpunkt wird bis in JgSt Q1 offengehalten)"},
        {1, 2, 0, 0, 0, Ge, Ch, " (naturwissenschaftlicher Schwerpunkt wird bis Ende der EF offengehalten)"},
    };
    for (const auto& f : faelle) {
        plattform.gedruckt.clear();
        M.SchwerpunktWahl = model::Schwerpunkt(f.schwerpunkt), M.VK10Ent = model::EFKurse(f.vk10);
        M.PKEnt = model::Q1Kurse(f.pkEnt), M.AbwEF = std::uint8_t(f.abwEF), M.AbwahlWa1 = model::Abwahl(f.abwahlWa1);
        M.fach(RasterTyp::Wa1) = f.wa1, M.fach(RasterTyp::Wa2) = f.wa2;
        const auto& c = drucken();
        EXPECT_EQ(text(c, 2, 6.45), f.text) << model::FachKennung(f.wa1) << "/" << model::FachKennung(f.wa2);
        // textOp reports a missing text as a failure, so the font is checked only where a note is
        // expected.
        if (!f.text.empty()) {
            EXPECT_EQ(textOp(c, 2, 6.45).font.size, 10);
        }
    }
}

TEST_F(Wahlzettel, FirstElectiveCarriedIntoQualificationPhase) {
    // The position in this array is the Abwahl value: 0 continues to the end, 1 to 3 name the
    // half-year after which the subject is dropped.
    const std::string ende[] = {"soll bis zum Ende der Q2 fortgeführt werden",
                                "soll am Ende des 1. Halbjahres der Q1 abgewählt werden",
                                "soll am Ende des 2. Halbjahres der Q1 abgewählt werden",
                                "soll am Ende des 1. Halbjahres der Q2 abgewählt werden"};
    // With the project course of the basic plan, Informatik would end with the EF and AbwahlWa1
    // would not show. Choosing the elective instead carries it on.
    M.PKEnt = model::Q1Kurse::Wahlfach;
    for (int abwahl = 0; abwahl <= 3; ++abwahl) {
        plattform.gedruckt.clear();
        M.AbwahlWa1 = model::Abwahl(abwahl);
        EXPECT_EQ(text(drucken(), 2, zeile(12)), "10. Informatik (schriftl., " + ende[abwahl] + ")");
    }
}

TEST_F(Wahlzettel, WrittenChoiceInQ2) {
    M.Stufe = Stufe::Q2, M.Zeitraum = Zeitraum::KlausurwahlHj2;
    M.Halbjahr = Halbjahr::zweites, M.HalbjahrNr = Laufbahnhalbjahr::Q22;
    // Drops religion and the first elective after Q1.2 and replaces Kunst by the vocal course.
    // Dropped subjects keep their rows but lose their numbers, so that course becomes number 8.
    M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.AbwahlWa1 = model::Abwahl::nachQ12,
    M.AbwahlEt = model::Abwahl::nachQ12, M.LitWahl = model::KMInQ2::vokalpraktisch, M.AbwahlKM = model::Abwahl::keine;
    M.ZusatzkursZahl = 2, M.ZusatzFach1 = FachTyp::Ge, M.ZusatzFach2 = FachTyp::Sw;
    M.VK12 = 1, M.fach(RasterTyp::VK3) = FachTyp::VKE;
    const auto& c = drucken();
    EXPECT_EQ(text(c, 13, 3.4), "Stufe Q2 (12)");
    EXPECT_EQ(text(c, 2, zeile(10)), "kath. Religion (abgewählt nach Q1.2)");
    EXPECT_EQ(text(c, 2, zeile(11)), "8. vokalpr. GK statt Kunst (mündl.)");
    EXPECT_EQ(text(c, 2, zeile(12)), "Informatik (wurde am Ende des 2. Halbjahres der Q1 abgewählt)");
    EXPECT_EQ(text(c, 2, zeile(13)), "Physik (wurde am Ende der EF abgewählt)");
    EXPECT_EQ(text(c, 2, planZeile(0)), "Für die Jahrgangsstufe Q1 und Q2 wurden folgende Kurse gewählt:");
    // In Q2 the order of the plan section differs from the EF sheet: the project course comes
    // first, in row 3, and the Abitur subjects follow further down.
    EXPECT_EQ(text(c, 2, planZeile(3)), "Projektkurs: Schüler experimentieren (JgSt Q1)");
    EXPECT_EQ(text(c, 2, planZeile(4)), "");  // no alternative any more
    // The numbering runs on from the subject list: 8 was the last subject there, the two
    // Zusatzkurse take 9 and 10 and the deepening course 11.
    EXPECT_EQ(text(c, 2, planZeile(5)),
              "9. und 10. In JgSt Q2 werden die Zusatzkurse Geschichte und Sozialwissenschaften belegt.");
    EXPECT_EQ(text(c, 2, planZeile(8)), "drittes Abiturfach (GK mit schriftl. Abiturprüf.): Mathematik");
    const auto vk = textOp(c, 2, planZeile(10));
    EXPECT_EQ(vk.text, "11. In JgSt Q2.2 wird der Vertiefungskurs Englisch belegt.");
    EXPECT_TRUE(vk.font.bold);
    EXPECT_EQ(text(c, 2, planZeile(11)), "kath. Religion wurde am Ende der  Q1, 2. Hj. abgewählt.");
    EXPECT_TRUE(hatText(c, "Fach"));  // the course table is printed from Q1 on
}

TEST_F(Wahlzettel, CourseTable) {
    // Courses count from 1. In KursZaehlArt and Noten the first index is the column, 1 to 4 for
    // Q1.1 to Q2.2 and 5 for the Abitur, and the second is the course.
    auto& A = M.Auswertung;
    A.KursAnzahl = 2;
    M.KursKuerzel[1] = "Eng", M.KursKuerzel[2] = "Ge";
    A.FachArt[1] = FachArtTyp::LKs, A.FachArt[2] = FachArtTyp::Gk;
    // Gives the grades 11, 12, 13 and 14, a different one in each column, so that swapped columns
    // would be noticed.
    for (int h = 1; h <= 4; ++h) A.KursZaehlArt[h][1] = ZaehlartTyp::LK, A.Noten[h][1] = 10 + h;
    A.KursZaehlArt[5][1] = ZaehlartTyp::Abi, A.Noten[5][1] = 9;
    // The kind of counting decides the form: Pflicht prints the bare grade 8, whereas Belegt and
    // Freiw put theirs in brackets as (7) and (4). Columns left unset stay empty.
    A.KursZaehlArt[1][2] = ZaehlartTyp::Pflicht, A.Noten[1][2] = 8;
    A.KursZaehlArt[2][2] = ZaehlartTyp::Belegt, A.Noten[2][2] = 7;
    A.KursZaehlArt[3][2] = ZaehlartTyp::Freiw, A.Noten[3][2] = 4;
    // NoteBerechnet brings the table onto the sheet although the plan is still in the EF. The two
    // flags after it select the title with the estimated grade.
    M.NoteBerechnet = 1, M.PruefungenAusreichend = 1, M.Zugelassen = 1, M.AbiturNote = 2.3L;

    const auto& c = drucken();
    EXPECT_EQ(text(c, 13.5, 4.5), "Geschätzter Abiturnotenschnitt (NC): 2,3");
    EXPECT_TRUE(textOp(c, 13.5, 4.5).font.bold);
    EXPECT_TRUE(hatLinie(c, 13.3, 4.3, 19.5, 4.3));
    // The box grows with the courses: two of them plus the title row and the heading row, each 0.5
    // high.
    EXPECT_TRUE(hatLinie(c, 19.5, 4.3, 19.5, 6.5));  // 4.5 + 0.5 · (2 + 2)
    const char* kopf[] = {"Fach", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abi"};
    const double spalteX[] = {13.5, 15.5, 16.3, 17.1, 17.9, 18.7};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(text(c, spalteX[i], 5.0), kopf[i]);
    const char* zeile1[] = {"LK Eng", "11", "12", "13", "14", "9"};
    const char* zeile2[] = {"Ge", "8", "(7)", "(4)", "", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text(c, spalteX[i], 5.5), zeile1[i]) << i;
        EXPECT_EQ(text(c, spalteX[i], 6.0), zeile2[i]) << i;
    }

    // Results that fall short.
    for (auto [pruefungen, zugelassen, titel] : {std::tuple{0, 1, "Nach eigener Schätztung: Abitur nicht bestanden"},
                                                 std::tuple{1, 0, "Nach eigener Schätztung: nicht zugelassen"}}) {
        plattform.gedruckt.clear();
        // One flag is lowered at a time while AbiturNote stays 2.3, which shows that the flags and
        // not the grade choose the title.
        M.PruefungenAusreichend = std::uint8_t(pruefungen), M.Zugelassen = std::uint8_t(zugelassen);
        EXPECT_EQ(text(drucken(), 13.5, 4.5), titel);
    }
}

TEST_F(Wahlzettel, CourseTableWithoutEstimateMarksTheWrittenCourses) {
    // Halbjahr is already erstes from SetUp. NoteBerechnet is not set here, so the cells show the
    // kind of course instead of grades.
    M.Stufe = Stufe::Q1, M.Zeitraum = Zeitraum::KlausurwahlHj1, M.HalbjahrNr = Laufbahnhalbjahr::Q11;
    auto& A = M.Auswertung;
    A.KursAnzahl = 2;
    M.KursKuerzel[1] = "Eng", M.KursKuerzel[2] = "Sch.ex.";
    // Ab3 appears as GK in the half-years and as Ab3 in the last column. Pjku puts PK before the
    // name and into the two half-years that are taken.
    A.FachArt[1] = FachArtTyp::Ab3, A.FachArt[2] = FachArtTyp::Pjku;
    for (int h = 1; h <= 4; ++h) A.KursZaehlArt[h][1] = ZaehlartTyp::Belegt;
    A.KursZaehlArt[5][1] = ZaehlartTyp::Abi;
    A.KursZaehlArt[1][2] = A.KursZaehlArt[2][2] = ZaehlartTyp::Belegt;
    // Marks the first course as written in the coming half-year, which is Q1.1 here, so one cell
    // is shaded and not the whole row.
    M.KursSchriftlich[1] = 1;

    const auto& c = drucken();
    EXPECT_EQ(text(c, 13.5, 4.5), "Schriftl. Fächer im kom. Hj. sind grau hinterlegt:");
    const char* zeile1[] = {"Eng", "GK", "GK", "GK", "GK", "Ab3"};
    const char* zeile2[] = {"PK Sch.ex.", "PK", "PK", "", "", ""};
    const double spalteX[] = {13.5, 15.5, 16.3, 17.1, 17.9, 18.7};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text(c, spalteX[i], 5.5), zeile1[i]) << i;
        EXPECT_EQ(text(c, spalteX[i], 6.0), zeile2[i]) << i;
    }
    // Only Q1.1 of the written course stands on grey.
    auto grau = c.opsOf<vcl::FillRectOp>();
    // The 93 bars are filled rectangles too and are drawn first, so the shading is the one after
    // them.
    ASSERT_EQ(grau.size(), 93u + 1);
    // The text of this cell stands at (1550, 550); the rectangle starts 5 device units above it so
    // that the shading covers the line.
    EXPECT_EQ(grau.back(), (vcl::FillRectOp{{1550, 545, 60, 40}, vcl::farbe::gray}));
    EXPECT_EQ(textOp(c, 15.5, 5.5).background, vcl::farbe::gray);
    EXPECT_EQ(textOp(c, 16.3, 5.5).background, vcl::transparent);

    EXPECT_EQ(text(c, 2, 1.8), "Klausurwahlzettel für die Fächer der Jahrgangsstufe Q1 (11), 1. Hj.");
    EXPECT_EQ(text(c, 13, 3.4), "Stufe Q1 (11)");
    EXPECT_EQ(text(c, 13.5, planZeile(8)), "Alternative : ___________________");
    // Nine subjects are still numbered in the list above, so the project course is number 10.
    EXPECT_EQ(text(c, 2, planZeile(3)), "10. Projektkurs: Schüler experimentieren (JgSt Q1)");
    EXPECT_EQ(text(c, 2, planZeile(7)), "Für die Jahrgangsstufe Q2 sind folgende Kurse unverbindlich geplant:");
    EXPECT_EQ(text(c, 2, 14.15), "Die Klausurwahl für das 2. Halbjahr kann auf Wunsch im 2. Quartal umgewählt werden.");
}
