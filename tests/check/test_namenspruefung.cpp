// What the name panel decides before the slip is printed, as functions of the model.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "check/namenspruefung.h"
#include "testkit/plaene.h"

using check::Sprachhinweis;
using model::FachTyp;
using model::Modell;
using model::RasterTyp;

namespace {

// Languages of lower secondary school as the panel's two boxes set them.
constexpr std::uint8_t keine = 0, zweiteFS = 1, i8 = 2, beide = 3;

}  // namespace

// Compares what was learnt before with what the plan chooses. I8 chosen without Italian from 8 is
// reported as a wrong choice even if the second language is missing too, so that hint takes
// precedence over keineZweiteFS.
TEST(Namenspruefung, LanguagesOfLowerSecondarySchoolAgainstTheLanguagesChosen) {
    using enum Sprachhinweis;
    struct Fall {
        const char* name;
        std::uint8_t sek1;
        std::function<void(Modell&)> aendern;  // applied to the valid plan (English, no Italian)
        Sprachhinweis hinweis;
    };
    // Italian from 8 must be chosen and kept: I8 in Wa2 with AbwEF set to 1 still gives keinI8.
    // New Italian makes up for a missing second language, but is a wrong choice for someone who
    // already has Italian from 8.
    const Fall faelle[] = {
        {"second language, no Italian", zweiteFS, [](Modell&) {}, keiner},
        {"no second language and no new one", keine, [](Modell&) {}, keineZweiteFS},
        {"no second language, new Italian", keine, [](Modell& M) { M.fach(RasterTyp::FS1) = FachTyp::I0; }, keiner},
        {"no second language, Italian from 8 chosen", keine, [](Modell& M) { M.fach(RasterTyp::Wa1) = FachTyp::I8; },
         I8falschGewaehlt},
        {"Italian from 8 not continued", i8, [](Modell&) {}, keinI8},
        {"Italian from 8 continued", i8, [](Modell& M) { M.fach(RasterTyp::Wa1) = FachTyp::I8; }, keiner},
        {"Italian from 8 ends after EF.1", i8,
         [](Modell& M) { M.fach(RasterTyp::Wa2) = FachTyp::I8, M.AbwEF = 1; }, keinI8},
        {"second language, Italian from 8 chosen", zweiteFS,
         [](Modell& M) { M.fach(RasterTyp::Wa1) = FachTyp::I8; }, I8falschGewaehlt},
        {"both, new Italian chosen", beide, [](Modell& M) { M.fach(RasterTyp::FS1) = FachTyp::I0; }, I0falschGewaehlt},
        {"both, no Italian", beide, [](Modell&) {}, keiner},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new model for each row keeps one row's changes out of the next.
        Modell M;
        plaene::gueltigeWahl(M);
        M.Sek1Fremdsprachen = f.sek1;
        f.aendern(M);
        EXPECT_EQ(check::sprachhinweis(M), f.hinweis);
        // Ties the hint to its text: keiner has no lines, and the other hints must have at least
        // one, or the panel would block without an explanation.
        EXPECT_EQ(check::hinweisZeilen(f.hinweis).empty(), f.hinweis == keiner);
    }
}

// One error at most is returned, and std::nullopt means that the slip may be printed. The names
// are passed as arguments, so they are judged before they are stored in the model.
TEST(Namenspruefung, NamesAndTheAlternativeProjectCourse) {
    struct Fall {
        const char* name;
        std::string vorname, nachname;
        std::function<void(Modell&)> aendern;  // applied to the print-ready plan
        std::optional<std::string> fehler;
    };
    // Used by the rows in which only the names matter. The print-ready plan passes the project
    // course checks unchanged, as the row "fine" shows, so an error there comes from the names.
    const auto nichts = [](Modell&) {};
    // PKSE is the plan's own first choice, hence the error when it is the alternative as well.
    // Leaving the alternative empty is an error in the unchanged plan but not in Q2. The capital
    // rule looks at the start of the whole surname, so "von Schmidt" fails despite its later
    // capital.
    const Fall faelle[] = {
        {"fine", "Lena", "Schmidt", nichts, std::nullopt},
        {"umlaut and hyphen", "Ülkü", "Müller-Lüdenscheidt", nichts, std::nullopt},
        {"no first name", "", "Schmidt", nichts, "Es wurde kein Vorname eingegeben."},
        {"no surname", "Lena", "", nichts, "Es wurde kein Nachname eingegeben."},
        {"no alternative", "Lena", "Schmidt", [](Modell& M) { M.AlternativPK = FachTyp::leer; },
         "Es wurde kein alternativer Projektkurs gewählt."},
        {"alternative is the first choice", "Lena", "Schmidt", [](Modell& M) { M.AlternativPK = FachTyp::PKSE; },
         "Erstwahl nund Alternativwahl für den Projektkurs sind identisch."},
        {"alternative without Kunst", "Lena", "Schmidt",
         [](Modell& M) { M.AlternativPK = FachTyp::PKKG, M.fach(RasterTyp::KM) = FachTyp::Mu; },
         "Es fehlt ein Referenzfach zum alternativen Projektkurs."},
        {"no alternative asked in Q2", "Lena", "Schmidt",
         [](Modell& M) { M.AlternativPK = FachTyp::leer, M.Stufe = model::Stufe::Q2; }, std::nullopt},
        {"outdated program", "Lena", "Schmidt", [](Modell& M) { M.Veraltet = 1; },
         "Das Programm ist nicht mehr aktuell !"},
        {"digit", "Lena2", "Schmidt", nichts, "Vor- und Nachnamen dürfen nur Buchstaben, Leerzeichen oder - enthalten !"},
        {"small letter", "Lena", "von Schmidt", nichts, "Vor- und Nachnamen müssen mit Großbuchstaben beginnen !"},
        {"trailing space", "Lena ", "Schmidt", nichts, "Vor- und Nachnamen dürfen nicht mit Leerzeichen enden !"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell M;
        plaene::druckfertigeWahl(M);
        f.aendern(M);
        EXPECT_EQ(check::namensfehler(M, f.vorname, f.nachname), f.fehler);
    }
}

TEST(Namenspruefung, PreparingTheSlipKeepsTheNamesAndTheEvaluatedList) {
    // With the leading "Ä" the name has 61 characters. The cut at 50 keeps "Ä" and 49 letters,
    // which are 51 bytes, so a cut counted in bytes would end one letter too early.
    const std::string lang(60, 'a');
    for (bool berechnet : {false, true}) {
        SCOPED_TRACE(berechnet);
        Modell M;
        plaene::druckfertigeWahl(M);
        M.NoteBerechnet = berechnet;
        M.Auswertung.KursAnzahl = 3;  // a list evaluated earlier
        check::zettelVorbereiten(M, "Ä" + lang, "Öz");
        EXPECT_EQ(M.Vorname, "Ä" + lang.substr(0, 49));
        EXPECT_EQ(M.Nachname, "Öz");
        // The earlier 3 survives only if NoteBerechnet is set; otherwise the list is built anew
        // from the plan and has 11 courses.
        EXPECT_EQ(M.Auswertung.KursAnzahl, berechnet ? 3 : 11);
    }
}
