// The course-path check as a function of the model, without the report window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "check/pruefung.h"
#include "testkit/plaene.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;
using model::Zeitraum;
using Zeilen = std::vector<std::string>;

namespace {

const std::string Kopf = "Prüfung der eingegebenen Wahlen:";
// The last line of a confirmation of the valid plan: half-years with different hours in brackets.
const std::string Stunden60 = "JgSt EF: (27/26) Stunden  JgSt Q1: (26/25) Stunden  JgSt Q2: (26/26,5) Stunden.";
// These lines end the report of a choice that is possible but cannot be printed yet. The empty
// first line is part of the comparison.
const Zeilen NotePerDruck = {
    "", "Zum Ausdruck des Wahlzettels muss zuerst die geschätzte Abiturnote berechnet werden.",
    "Die eingegebenen Noten können im Hauptmenü mit den gewählten Fächern gespeichert werden."};

// A Q2.2 choice made in the given period.
void q22(Modell& M, Zeitraum z) { M.Stufe = model::Stufe::Q2, M.Halbjahr = model::Halbjahr::zweites, M.Zeitraum = z; }

// The limit to z.size() keeps the start iterator inside the vector. With n = 3 and a report of two
// lines both are returned, and the comparison fails normally.
Zeilen ende(const Zeilen& z, std::size_t n) { return {z.end() - std::ptrdiff_t(std::min(n, z.size())), z.end()}; }

}  // namespace

TEST(Pruefung, PossibleAndPrintableFollowTheRulesAndTheLevel) {
    struct Fall {
        const char* name;
        std::function<void(Modell&)> aendern;  // applied to the valid plan
        bool moeglich, drucken;
        Zeilen ende;  // the report's last lines
    };
    // KurszahlQ = 30 breaks a rule by itself, yet with the language missing too, only the language
    // is reported, directly after Kopf. In Q2.2 the Faecherwahl period needs NoteBerechnet or
    // Lehrermodus before printing, while a later period needs neither.
    const Fall faelle[] = {
        {"valid EF plan", [](Modell&) {}, true, true,
         {Stunden60}},
        {"an incomplete plan is not checked further",
         [](Modell& M) { M.fach(RasterTyp::FS1) = FachTyp::leer, M.KurszahlQ = 30; }, false, false,
         {Kopf, "Es wurde keine erste Fremdsprache gewählt."}},
        {"a combination rule", [](Modell& M) { M.KurszahlQ = 30; }, false, false,
         {Kopf, "Sie haben ohne Zählung von Vertiefungskursen weniger als 38 Kurse in der Qualifikationsphase belegt."}},
        {"Q2 choice needs the estimate before printing",
         [](Modell& M) { q22(M, Zeitraum::Faecherwahl); }, true, false, NotePerDruck},
        {"Q2 choice with the estimate", [](Modell& M) { q22(M, Zeitraum::Faecherwahl), M.NoteBerechnet = 1; },
         true, true, {Stunden60}},
        {"Q2 choice in teacher mode", [](Modell& M) { q22(M, Zeitraum::Faecherwahl), M.Lehrermodus = 1; },
         true, true, {Stunden60}},
        {"Q2 choice later in the year", [](Modell& M) { q22(M, Zeitraum::KlausurwahlHj1); }, true, true,
         {Stunden60}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell M;
        plaene::gueltigeWahl(M);
        f.aendern(M);
        check::Pruefung p = check::pruefen(M, ",");
        EXPECT_EQ(p.moeglich, f.moeglich);
        EXPECT_EQ(p.druckenMoeglich, f.drucken);
        // Stops the row here if the report is empty, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(p.meldungen.empty());
        EXPECT_EQ(p.meldungen.front(), Kopf);
        // Each row compares as many closing lines as it lists, so the confirmation text before
        // them is left open.
        EXPECT_EQ(ende(p.meldungen, f.ende.size()), f.ende);
    }
}

TEST(Pruefung, HoursAreWrittenWithTheGivenSeparator) {
    Modell M;
    plaene::gueltigeWahl(M);
    // Two halves make both the separator and the sum visible: 34.5 + 33 + 35.5 = 103. Whole
    // numbers are written without a separator, so the total reads the same for both.
    M.Stunden45EF = 34.5, M.Stunden45Q2 = 35.5;
    for (std::string trenner : {",", "."}) {
        Zeilen z = check::pruefen(M, trenner).meldungen;
        // Fixes the report's length before z[9] and z[10] are read; a shorter one would be indexed
        // past its end.
        ASSERT_EQ(z.size(), 16u);
        EXPECT_EQ(z[9], "JgSt EF: 34" + trenner + "5 Stunden   JgSt Q1: 33 Stunden   JgSt Q2: 35" + trenner + "5 Stunden");
        EXPECT_EQ(z[10], "Damit haben Sie insgesamt 103 Wochenstunden belegt.");
    }
}
