/*
 * Checks which changes are proposed to students when a course is dropped, and that each proposal
 * really works. A test evaluates the year group, finds the course and collects the affected
 * students with their proposals. It then compares each proposed plan with the student's original
 * file and sends it through saving, loading and the course-path check.
 */
#include <gtest/gtest.h>

#include "check/kursliste.h"
#include "check/pruefung.h"
#include "stufe.h"
#include "uebersicht/ausfall.h"

using model::FachTyp;
using model::RasterTyp;
using uebersicht::Fachwechsel;
using uebersicht::Kursart;
using uebersicht::Rollentausch;

namespace {

// GoogleTest builds a new fixture for each test, so both student files are written anew every
// time.
class Ausfall : public ::testing::Test, protected stufe::Stufe {
protected:
    void SetUp() override {
        namensliste({{"Müller", "Annabell"}, {"Schmidt", "Lena"}});
        plan("Müller_Anna.abi");  // Biologie LK B, Chemie the second science
        // Deutsch and Biologie both LK B, no LK A: no change to Biologie or Chemie alone passes the check.
        plan("Schmidt_Lena.abi", [](plan::Plan& p) { p.rolleWaehlen(1, model::AbiRolle::LKB); });
    }

    // A missing course throws because the ASSERT macros only work in functions returning void;
    // GoogleTest reports the exception as a failure. The evaluation stays in a named variable,
    // since the row found in it is still needed for the last call.
    std::vector<uebersicht::Betroffener> bedenken(const std::string& kurs, Kursart art) {
        const model::Modell& M = lehrermodus();
        const auto u = uebersicht::jahrgangAuswerten(M);
        const auto* zeile = uebersicht::kursSuchen(u, kurs, art);
        if (!zeile) throw std::runtime_error("kein Kurs " + kurs);
        return uebersicht::ausfallBedenken(M, *zeile);
    }

    // The proposal written as a student file and opened again, as a teacher opens it.
    void bestehtGeoeffnet(const uebersicht::Vorschlag& v, const std::string& kurs, Kursart art) {
        // Written to the root directory, not to EF, where the students' files are.
        const auto datei = wurzel.pfad / "vorschlag.abi";
        ASSERT_TRUE(uebersicht::vorschlagSpeichern(v, datei));
        // A fresh plan, so whatever the check sees must have come through the file and not from
        // the proposal in memory.
        stufe::Gestartet g;
        ASSERT_TRUE(g.p.dateiLaden(datei, "vorschlag.abi"));
        EXPECT_TRUE(check::pruefen(g.M, ",").moeglich);
        check::kurslisteAufstellen(g.M);
        const auto& A = g.M.Auswertung;
        // The course list counts from 1. Name and kind must both match to be a failure: after a
        // role swap Biologie may still appear as GK, only the LK has to be gone.
        for (int p = 1; p <= A.KursAnzahl; ++p)
            EXPECT_FALSE(A.KursName[p] == kurs && uebersicht::kursart(A.FachArt[p]) == art) << p;
        EXPECT_FALSE(uebersicht::belegt(A, kurs, art));
    }
    model::Modell original() {
        stufe::Gestartet g;
        EXPECT_TRUE(g.p.dateiLaden(ef() / files::pfadAusText("Müller_Anna.abi"), "Müller_Anna.abi"));
        return g.M;
    }
};

}  // namespace

TEST_F(Ausfall, AnLKSwapsItsRoleWithAnotherAbiturSubject) {
    const auto betroffene = bedenken("Biologie", Kursart::LK);
    // Both students take Biologie as LK. Lena stays in the result although there is no proposal
    // for her.
    ASSERT_EQ(betroffene.size(), 2u);
    EXPECT_EQ(betroffene[0].schueler.name, "Annabell Müller");
    EXPECT_EQ(betroffene[1].schueler.name, "Lena Schmidt");
    EXPECT_TRUE(betroffene[1].vorschlaege.empty());

    const auto& vorschlaege = betroffene[0].vorschlaege;
    std::vector<std::string> texte;
    for (const auto& v : vorschlaege) texte.push_back(uebersicht::aenderungsText(v.aenderung));
    // Physik and Chemie as LK would be the second elective and the second science again.
    EXPECT_EQ(texte, (std::vector<std::string>{"1. Naturwiss.: Rolle als Abiturfach tauschen mit Mathematik",
                                               "1. Naturwiss.: Rolle als Abiturfach tauschen mit Gesell.wiss."}));
    // get_if gives null when the variant holds another kind of change, so the assertion has to
    // come before the fields are read.
    const auto* tausch = std::get_if<Rollentausch>(&vorschlaege[0].aenderung);
    ASSERT_TRUE(tausch);
    EXPECT_EQ(tausch->zeile, "1. Naturwiss.");
    EXPECT_EQ(tausch->tauschMit, "Mathematik");
    const model::Modell vorher = original();
    // In the order of the proposals. For the first, Biologie (box 5) takes over the third-subject
    // role of box 4, which becomes LK B; for the second it takes the fourth-subject role of box 7.
    const int getauscht[] = {4, 7};  // Mathematik, Geschichte
    for (std::size_t i = 0; i < vorschlaege.size(); ++i) {
        const model::Modell& nachher = vorschlaege[i].plan;
        EXPECT_EQ(nachher.FachWahl, vorher.FachWahl);
        EXPECT_EQ(nachher.AbiWahl[5], vorher.AbiWahl[getauscht[i]]);
        EXPECT_EQ(nachher.AbiWahl[getauscht[i]], model::AbiRolle::LKB);
        bestehtGeoeffnet(vorschlaege[i], "Biologie", Kursart::LK);
    }
}

TEST_F(Ausfall, AGKTakesAnotherSubjectOfItsRowsList) {
    const auto betroffene = bedenken("Chemie", Kursart::GK);
    ASSERT_EQ(betroffene.size(), 2u);
    EXPECT_TRUE(betroffene[1].vorschlaege.empty());
    const auto& vorschlaege = betroffene[0].vorschlaege;
    ASSERT_EQ(vorschlaege.size(), 1u);
    // Biologie and Physik are the first science and the second elective already.
    const auto* wechsel = std::get_if<Fachwechsel>(&vorschlaege[0].aenderung);
    ASSERT_TRUE(wechsel);
    EXPECT_EQ(wechsel->zeile, "2. Naturwiss.");
    EXPECT_EQ(wechsel->fach, "Informatik");
    EXPECT_EQ(uebersicht::aenderungsText(vorschlaege[0].aenderung), "2. Naturwiss.: Informatik");
    // The expected plan is the original with a single row changed, so comparing the whole arrays
    // also catches a proposal that alters any other row or role.
    model::Modell vorher = original();
    vorher.fach(RasterTyp::NW2) = FachTyp::Inf;
    EXPECT_EQ(vorschlaege[0].plan.FachWahl, vorher.FachWahl);
    EXPECT_EQ(vorschlaege[0].plan.AbiWahl, vorher.AbiWahl);
    bestehtGeoeffnet(vorschlaege[0], "Chemie", Kursart::GK);
}

// A proposal's file stays in the directory it is written to, whatever the student file's name.
TEST(Vorschlagsdatei, IsTheStudentsFileNumberedInTheDirectory) {
    const std::filesystem::path dir = "/ausgabe";
    // Only the last extension goes, in upper or lower case, and leading directories are dropped:
    // "../fremd.abi" with number 1 becomes "fremd__1.abi" inside dir.
    const std::tuple<const char*, int, const char*> faelle[] = {
        {"Müller_Anna.abi", 1, "/ausgabe/Müller_Anna__1.abi"},
        {"GROSS.ABI", 12, "/ausgabe/GROSS__12.abi"},
        {"zwei.punkte.abi", 2, "/ausgabe/zwei.punkte__2.abi"},
        {"../fremd.abi", 1, "/ausgabe/fremd__1.abi"},
    };
    for (auto [datei, n, pfad] : faelle)
        EXPECT_EQ(files::textAusPfad(uebersicht::vorschlagsDatei(dir, datei, n)), pfad) << datei;
}
