/*
 * Drives the report window's name panel through its real controls and checks what reaches the
 * model, the labels and the print step. The fixture prepares a plan, applies a test's change,
 * shows the window and opens the panel; tests then type names, tick boxes or pick an alternative
 * project course and press a button. Printing is replaced by a counter, so a test can tell a
 * stopped attempt from one that got through. Changes that the controls must show have to be in the
 * model before the window is shown, because showing it is what fills them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "check/berichtfenster.h"
#include "testkit/plaene.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;
using model::Stufe;
using model::Zeitraum;
using model::Halbjahr;

namespace {

// The report window on a printable plan, changed as given, with the name panel open.
struct Namenseingabe {
    // Must stay the first member: F2 and B are references into it, and members are initialised in
    // the order of declaration.
    Berichtfenster b;
    check::TForm2& F2 = b.F2;
    check::Berichtelemente& B = steuer(F2);
    int gedruckt = 0;

    // The order matters: the change comes after the plan so that it can override it, and before
    // show() so that the controls take it over. The click on Wahlzetteldrucken comes last and
    // opens the panel.
    explicit Namenseingabe(const std::function<void(Modell&)>& aendern = [](Modell&) {}) {
        plaene::druckfertigeWahl(b.M);
        aendern(b.M);
        // Stands in for the real print step. The lambda holds this, so the fixture must not be
        // copied or moved away while the window is in use.
        F2.WahlZettelDruck = [this] { ++gedruckt; };
        F2.show();
        B.Wahlzetteldrucken->click();
    }
    // Enters the names and presses "Drucken"; the help text shown, or empty when printing started.
    std::string drucken(const std::string& vorname, const std::string& nachname) {
        B.VornameEdit->setText(vorname);
        B.NachnameEdit->setText(nachname);
        B.OKBut->click();
        // The caption counts only while the label is visible, so an old text in a hidden label is
        // not taken for an error.
        return B.HilfeLab->visible ? B.HilfeLab->caption : std::string();
    }
    // The one explanation memo shown, or empty.
    std::string memo() const {
        std::string name;
        // The names of all visible memos are joined, so two shown at once give a string that
        // equals no single expected name and the test fails.
        for (vcl::Memo* m : {B.keinezweiteFSMemo, B.keinI8Memo, B.I0falschgewaehltMemo, B.I8falschgewaehltMemo})
            if (m->visible) name += m->name;
        return name;
    }
};

const std::string keinAlternativerPK = "Es wurde kein alternativer Projektkurs gewählt.";
const std::string identisch = "Erstwahl nund Alternativwahl für den Projektkurs sind identisch.";
const std::string keinReferenzfach = "Es fehlt ein Referenzfach zum alternativen Projektkurs.";
const std::string veraltet = "Das Programm ist nicht mehr aktuell !";
const std::string nurBuchstaben = "Vor- und Nachnamen dürfen nur Buchstaben, Leerzeichen oder - enthalten !";
const std::string grossAnfang = "Vor- und Nachnamen müssen mit Großbuchstaben beginnen !";
const std::string leerzeichenEnde = "Vor- und Nachnamen dürfen nicht mit Leerzeichen enden !";

}  // namespace

TEST(Namenseingabe, NameRules) {
    // One name is wrong at a time in most rows, but with both empty the missing first name is
    // reported. A leading space is an allowed character, so " Lena" passes the letter rule and
    // fails at the capital; "Lena " passes both and fails only at its end.
    struct {
        const char *vorname, *nachname;
        std::string hilfe;
    } const faelle[] = {
        {"Anna-Lena", "Müller", ""},
        {"Lena", "Groß", ""},
        {"René", "Çelik", nurBuchstaben},
        {"", "", "Es wurde kein Vorname eingegeben."},
        {"Lena", "", "Es wurde kein Nachname eingegeben."},
        {"lena", "Schmidt", grossAnfang},
        {"Lena", "schmidt", grossAnfang},
        {"élodie", "Schmidt", grossAnfang},
        // É is none of the letters a name may contain, so the letter rule answers first.
        {"Élodie", "Schmidt", nurBuchstaben},
        {"Ömer", "Über", ""},
        {"Lena ", "Schmidt", leerzeichenEnde},
        {"Lena", "Schmidt ", leerzeichenEnde},
        {"Lena2", "Schmidt", nurBuchstaben},
        {"Lena", "Sch*midt", nurBuchstaben},
        {" Lena", "Schmidt", grossAnfang},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.vorname) + " " + fall.nachname);
        Namenseingabe n;
        EXPECT_EQ(n.drucken(fall.vorname, fall.nachname), fall.hilfe);
        // A new window for each row starts the counter at 0, so 1 means that exactly this attempt
        // printed.
        EXPECT_EQ(n.gedruckt, fall.hilfe.empty() ? 1 : 0);
        // The panel closes after a successful print and stays open after an error, so that the
        // names can be corrected.
        EXPECT_EQ(n.B.NameneingabePanel->visible, !fall.hilfe.empty());
    }
}

TEST(Namenseingabe, AlternativeProjectCourseRules) {
    using enum RasterTyp;
    // The rows also fix the order of the checks: with Veraltet set and no alternative chosen, the
    // missing project course is reported; Veraltet shows only once the project course is in order.
    // An alternative is not demanded without a project course as first choice, nor in the second
    // half-year of Q1.
    struct {
        const char* name;
        std::function<void(Modell&)> aendern;
        const char* auswahl;  // picked in the alternative box, or none
        std::string hilfe;
    } const faelle[] = {
        {"untouched box", [](Modell& M) { M.AlternativPK = FachTyp::leer; }, nullptr, keinAlternativerPK},
        {"same as first choice", [](Modell&) {}, "Schüler experi.", identisch},
        {"art project without Kunst", [](Modell& M) { M.fach(KM) = FachTyp::Mu; }, "Künstl. Gestalten",
         keinReferenzfach},
        {"art project with Kunst", [](Modell&) {}, "Künstl. Gestalten", ""},
        {"Israel project without reference",
         [](Modell& M) {
             // The subjects are swapped along with the alternative, so that none of those chosen
             // can serve PKIA as reference subject.
             M.AlternativPK = FachTyp::PKIA, M.fach(GW) = FachTyp::Sw, M.fach(FS1) = FachTyp::F6;
             M.fach(Wa1) = FachTyp::Erd;
         },
         nullptr, keinReferenzfach},
        {"Asia project with English", [](Modell& M) { M.AlternativPK = FachTyp::PKAP; }, nullptr, ""},
        {"no project course", [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.AlternativPK = FachTyp::leer; },
         nullptr, ""},
        {"Q1 after the first half-year",
         [](Modell& M) {
             M.Stufe = Stufe::Q1, M.Zeitraum = Zeitraum::KlausurwahlHj2, M.Halbjahr = Halbjahr::zweites;
             M.AlternativPK = FachTyp::leer;
         },
         nullptr, ""},
        {"outdated after the project course", [](Modell& M) { M.Veraltet = 1, M.AlternativPK = FachTyp::leer; },
         nullptr, keinAlternativerPK},
        {"outdated", [](Modell& M) { M.Veraltet = 1; }, nullptr, veraltet},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Namenseingabe n(fall.aendern);
        // A null auswahl leaves the box alone, so the alternative set in the model before opening
        // is what gets checked.
        if (fall.auswahl) n.B.AlternativPKCombo->choose(fall.auswahl);
        EXPECT_EQ(n.drucken("Lena", "Schmidt"), fall.hilfe);
    }
}

// Both names break a rule here, the small first letter and the trailing space, yet neither is
// reported while Veraltet is set.
TEST(Namenseingabe, OutdatedRuleSetStopsBeforeTheLetterRules) {
    Namenseingabe n([](Modell& M) { M.Veraltet = 1; });
    EXPECT_EQ(n.drucken("lena", "Schmidt "), veraltet);
}

TEST(Namenseingabe, AlternativeProjectCourseBox) {
    Namenseingabe n([](Modell& M) { M.AlternativPK = FachTyp::leer; });
    auto& F2 = n.F2;
    auto& B = n.B;
    EXPECT_TRUE(B.AlternativPKCombo->visible);
    EXPECT_EQ(B.AlternativPKCombo->items(), (std::vector<std::string>{"Schüler experi.", "Schülerfirma",
                                                                       "Künstl. Gestalten", "Lerntraining",
                                                                       "Soziales Engagem."}));
    // The box displays its first entry although nothing has been chosen. The label and the empty
    // PKEdit tell the difference, and printing in this state is refused as a missing alternative.
    EXPECT_EQ(B.AlternativPKCombo->text(), "Schüler experi.");
    EXPECT_EQ(B.PKLab2->caption, "überbelegt ist: bisher keine Alternativwahl getroffen");
    EXPECT_EQ(B.PKEdit->text(), "");

    // Picking an entry writes to the model at once, without waiting for the print button.
    B.AlternativPKCombo->choose("Soziales Engagem.");
    EXPECT_EQ(n.b.M.AlternativPK, FachTyp::PKSO);
    EXPECT_EQ(B.PKEdit->text(), "Soz. Engagem.");
    EXPECT_EQ(B.PKLab2->caption, "überbelegt ist (Erstwahl für den Projektkurs ist Schüler experi.):");

    // Coming back shows the stored alternative.
    n.b.hauptfenster.show();
    F2.show();
    EXPECT_EQ(B.AlternativPKCombo->text(), "Soziales Engagem.");
    // Showing the window again fills PKEdit with the full entry, while picking it had written the
    // shorter "Soz. Engagem.".
    EXPECT_EQ(B.PKEdit->text(), "Soziales Engagem.");
    EXPECT_EQ(B.PKLab2->caption, "überbelegt ist (Erstwahl für den Projektkurs ist Schüler experi.):");
}

TEST(Namenseingabe, AlternativeControlsOnlyWhileTheProjectCourseCanChange) {
    // Numbers are cast to the enums below. PKEnt 0 and 2 show the controls and 1 hides them; at
    // Stufe 1 they show in Zeitraum 2 but no longer in 3, and at Stufe 2 they are hidden.
    struct {
        int PKEnt, Stufe, Zeitraum;
        bool sichtbar;
    } const faelle[] = {{0, 0, 1, true}, {2, 0, 3, true}, {1, 0, 1, false},
                        {0, 1, 2, true}, {0, 1, 3, false}, {0, 2, 1, false}};
    for (auto fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.PKEnt << " " << fall.Stufe << " " << fall.Zeitraum);
        Namenseingabe n([&](Modell& M) {
            M.PKEnt = model::Q1Kurse(fall.PKEnt), M.Stufe = Stufe(fall.Stufe), M.Zeitraum = Zeitraum(fall.Zeitraum);
        });
        // The element type is spelled out because a bare braced list cannot deduce one common type
        // from pointers to different control classes.
        for (vcl::Control* c : std::initializer_list<vcl::Control*>{n.B.AlternativPKCombo, n.B.PKUebLab,
                                                                    n.B.PKLab1, n.B.PKLab2, n.B.PKEdit})
            EXPECT_EQ(c->visible, fall.sichtbar) << c->name;
    }
}

TEST(Namenseingabe, LanguagesOfLowerSecondarySchool) {
    using enum RasterTyp;
    using enum FachTyp;
    // In sek1, 1 stands for the second language, 2 for Italian from 8 and 3 for both. An empty
    // memo goes with an enabled print button in every row. Without a second language, I0 in Wa1
    // alone counts as EF only and blocks printing; together with PKEnt set to Wahlfach it counts
    // as continued.
    struct {
        const char* name;
        int sek1;
        std::function<void(Modell&)> wahl;
        std::string memo;
        bool drucken;
    } const faelle[] = {
        {"both, Italian from 10", 3, [](Modell& M) { M.fach(Wa2) = I0; }, "I0falschgewaehltMemo", false},
        {"both", 3, [](Modell&) {}, "", true},
        {"second language, Italian from 8", 1, [](Modell& M) { M.fach(Wa1) = I8; }, "I8falschgewaehltMemo", false},
        {"second language", 1, [](Modell&) {}, "", true},
        {"Italian from 8, continued", 2, [](Modell& M) { M.fach(Wa1) = I8; }, "", true},
        {"Italian from 8, not continued", 2, [](Modell&) {}, "keinI8Memo", false},
        {"Italian from 8 ends after EF.1", 2, [](Modell& M) { M.fach(Wa2) = I8, M.AbwEF = 1; }, "keinI8Memo", false},
        {"none, Italian from 8", 0, [](Modell& M) { M.fach(Wa1) = I8; }, "I8falschgewaehltMemo", false},
        {"none, new language continued", 0, [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.fach(Wa1) = I0; }, "",
         true},
        {"none, new language in EF only", 0, [](Modell& M) { M.fach(Wa1) = I0; }, "keinezweiteFSMemo", false},
        {"none", 0, [](Modell&) {}, "keinezweiteFSMemo", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Namenseingabe n([&](Modell& M) {
            M.Sek1Fremdsprachen = std::uint8_t(fall.sek1);
            fall.wahl(M);
        });
        EXPECT_EQ(n.memo(), fall.memo);
        EXPECT_EQ(n.B.OKBut->enabled, fall.drucken);
        // Filling the two boxes from the model while the window opens must not write a changed
        // value back.
        EXPECT_EQ(n.b.M.Sek1Fremdsprachen, fall.sek1);
        EXPECT_EQ(n.B.ZweiteFSSek1Box->checked(), fall.sek1 == 1 || fall.sek1 == 3);
        EXPECT_EQ(n.B.I8Sek1Box->checked(), fall.sek1 == 2 || fall.sek1 == 3);
        // The button is clicked in the blocked rows too: being disabled, it must not start
        // printing.
        n.drucken("Lena", "Schmidt");
        EXPECT_EQ(n.gedruckt, fall.drucken ? 1 : 0);
    }
}

// The stored value runs 0, 1, 3, 2 through the three clicks, and memo and button follow each time
// without reopening the panel.
TEST(Namenseingabe, TickingTheLanguageBoxesUpdatesThePanel) {
    Namenseingabe n([](Modell& M) { M.Sek1Fremdsprachen = 0; });
    EXPECT_EQ(n.memo(), "keinezweiteFSMemo");
    n.B.ZweiteFSSek1Box->click();
    EXPECT_EQ(n.memo(), "");
    EXPECT_TRUE(n.B.OKBut->enabled);
    EXPECT_EQ(n.b.M.Sek1Fremdsprachen, 1);
    n.B.I8Sek1Box->click();
    EXPECT_EQ(n.b.M.Sek1Fremdsprachen, 3);
    // Takes the second language away from 3 and leaves 2. The plan does not continue Italian, so
    // printing is blocked again.
    n.B.ZweiteFSSek1Box->click();
    EXPECT_EQ(n.memo(), "keinI8Memo");
    EXPECT_FALSE(n.B.OKBut->enabled);
    EXPECT_EQ(n.b.M.Sek1Fremdsprachen, 2);
}

TEST(Namenseingabe, ActivationTakesTheStoredStudent) {
    Namenseingabe n([](Modell& M) { M.Sek1Fremdsprachen = 3; });
    auto& F2 = n.F2;
    auto& B = n.B;
    EXPECT_EQ(B.VornameEdit->text(), "Lena");
    EXPECT_EQ(B.NachnameEdit->text(), "Schmidt");
    // The memos share one position, which works because no more than one of them is shown at a
    // time.
    for (vcl::Memo* m : {B.keinI8Memo, B.I0falschgewaehltMemo, B.I8falschgewaehltMemo}) {
        EXPECT_EQ(m->rect.left, B.keinezweiteFSMemo->rect.left);
        EXPECT_EQ(m->rect.top, B.keinezweiteFSMemo->rect.top);
    }
    // A student loaded meanwhile replaces names and languages; the panel is closed again.
    n.b.hauptfenster.show();
    // The model is changed while the other window is in front, so the controls still hold the old
    // student until F2 is shown again.
    n.b.M.Vorname = "Tom", n.b.M.Sek1Fremdsprachen = 0;
    F2.show();
    EXPECT_FALSE(B.NameneingabePanel->visible);
    EXPECT_EQ(B.VornameEdit->text(), "Tom");
    EXPECT_FALSE(B.ZweiteFSSek1Box->checked());
    EXPECT_FALSE(B.I8Sek1Box->checked());
    // Both boxes were ticked before. Clearing them must leave the newly loaded 0 untouched.
    EXPECT_EQ(n.b.M.Sek1Fremdsprachen, 0);
}

TEST(Namenseingabe, PrintingStoresTheNamesAndBuildsTheCourseList) {
    Namenseingabe n;
    // Reset so that the 11 expected below can come only from this print.
    n.b.M.Auswertung.KursAnzahl = 0;
    EXPECT_EQ(n.drucken("Anna", "Meier"), "");
    EXPECT_EQ(n.b.M.Vorname, "Anna");
    EXPECT_EQ(n.b.M.Nachname, "Meier");
    EXPECT_EQ(n.b.M.Auswertung.KursAnzahl, 11);
    EXPECT_EQ(n.gedruckt, 1);
}

TEST(Namenseingabe, AnEstimatedCourseListIsPrintedUnchanged) {
    Namenseingabe n([](Modell& M) { M.NoteBerechnet = 1; });
    // A rebuilt list would have 11 courses, as in the test above, so 12 proves that the list was
    // left alone when NoteBerechnet is set.
    n.b.M.Auswertung.KursAnzahl = 12;
    EXPECT_EQ(n.drucken("Anna", "Meier"), "");
    EXPECT_EQ(n.b.M.Auswertung.KursAnzahl, 12);
    EXPECT_EQ(n.gedruckt, 1);
}

// Names go into the model only after the checks have passed; a refused attempt leaves the earlier
// student as it was.
TEST(Namenseingabe, FailedChecksKeepTheStoredNames) {
    Namenseingabe n;
    EXPECT_EQ(n.drucken("anna", "Meier"), grossAnfang);
    EXPECT_EQ(n.b.M.Vorname, "Lena");
    EXPECT_EQ(n.b.M.Nachname, "Schmidt");
}

TEST(Namenseingabe, BackKeepsTypedNamesCutToFiftyCharacters) {
    Namenseingabe n;
    std::string lang;
    // Gives 60 characters in 120 bytes. A cut at 50 bytes would keep only 25 of them, so the test
    // tells counting characters from counting bytes.
    for (int i = 0; i < 60; ++i) lang += "ä";
    // Would fail both the capital rule and the trailing space rule, but going back stores names
    // without checking them.
    n.B.VornameEdit->setText("anna ");
    n.B.NachnameEdit->setText(lang);
    n.B.ZurueckBut->click();
    EXPECT_EQ(n.b.M.Vorname, "anna ");
    EXPECT_EQ(n.b.M.Nachname, lang.substr(0, 100));  // 50 characters of two bytes
    EXPECT_FALSE(n.F2.visible());
    EXPECT_EQ(n.gedruckt, 0);
}
