// The plan without any window: start-up, the commands a student gives, and a plan that arrives
// whole from a student file.
#include <gtest/gtest.h>

#include <tuple>

#include "files/satz.h"
#include "model/abifeld.h"
#include "model/kursplatz.h"
#include "plan/optionswahl.h"
#include "plan/plan.h"
#include "testkit/dateien.h"
#include "testkit/plaene.h"

using model::AbiRolle;
using model::FachTyp;
using model::RasterTyp;

namespace {

struct Gestartet {
    explicit Gestartet(plan::Datum heute = {1, 2, 2021}) { p.starten(heute); }
    model::Modell M;
    plan::Plan p{M, [] { return std::string(","); }};

    // Saves another plan into a file and loads it into this one.
    void ladenVon(Gestartet& quelle, const std::filesystem::path& datei) {
        ASSERT_TRUE(quelle.p.dateiSpeichern(datei));
        ASSERT_TRUE(p.dateiLaden(datei, datei.filename().string()));
    }
};

// The clean EF choice of the fixture, given as a student gives it.
void gueltigeWahlGeben(plan::Plan& p) {
    p.schwerpunktWaehlen(model::Schwerpunkt::Naturwissenschaften);
    for (auto [zeile, fach] : {std::pair{RasterTyp::FS1, FachTyp::E5}, {RasterTyp::NW1, FachTyp::Bi},
                               {RasterTyp::NW2, FachTyp::Ch}, {RasterTyp::GW, FachTyp::Ge}, {RasterTyp::Et, FachTyp::kR},
                               {RasterTyp::KM, FachTyp::Ku}, {RasterTyp::Wa1, FachTyp::Sw}, {RasterTyp::Wa2, FachTyp::Ph},
                               {RasterTyp::VK1, FachTyp::VKD}, {RasterTyp::PK, FachTyp::PKSE}})
        p.fachWaehlen(zeile, fach);
    p.vkInQ22Waehlen(true);
    p.fachWaehlen(RasterTyp::VK3, FachTyp::VKM);
    p.rolleWaehlen(1, AbiRolle::LKA);
    p.rolleWaehlen(5, AbiRolle::LKB);
    p.rolleWaehlen(4, AbiRolle::Drittes);
    p.rolleWaehlen(7, AbiRolle::Viertes);
    p.schriftlichWaehlen(RasterTyp::GW, true);
}

}  // namespace

TEST(Plan, StartUpFollowsTheDate) {
    using Z = model::Zeitraum;
    using H = model::Halbjahr;
    struct Fall {
        plan::Datum datum;
        model::Zeitraum zeitraum;
        model::Halbjahr halbjahr;
        const char* abgabe;
        bool veraltet;
        const char* ueberschrift;
    };
    const Fall faelle[] = {
        {{1, 2, 2021}, Z::Faecherwahl, H::erstes, "23. April", false, "Fächerwahlen für die kommende JgSt EF (10)"},
        {{15, 9, 2021}, Z::KlausurwahlHj1, H::erstes, "24. August", false, "Klausurwahlen für die JgSt EF (10), 1. Hj. "},
        {{20, 1, 2022}, Z::KlausurwahlHj2, H::zweites, "22. Dezember", false,
         "Klausurwahlen für die JgSt EF (10), 2. Hj. "},
        {{1, 3, 2022}, Z::Faecherwahl, H::erstes, "23. April", true, "Fächerwahlen für die kommende JgSt EF (10)"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ueberschrift);
        Gestartet g(fall.datum);
        EXPECT_EQ(g.M.Zeitraum, fall.zeitraum);
        EXPECT_EQ(g.M.Halbjahr, fall.halbjahr);
        EXPECT_EQ(g.M.Abgabedatum, fall.abgabe);
        EXPECT_EQ(g.M.Veraltet == 1, fall.veraltet);
        EXPECT_EQ(g.p.ansicht().veraltet, fall.veraltet);
        EXPECT_EQ(g.p.ansicht().ueberschrift, fall.ueberschrift);
        for (FachTyp f : g.M.FachWahl) EXPECT_TRUE(f == FachTyp::leer || f == FachTyp::Bi);
        // Every box shows the first item of its list while its row is still empty.
        EXPECT_EQ(g.p.ansicht().zeile(RasterTyp::FS1).wahl.text, "Englisch (ab 5)");
    }
}

// The tests below the plan layer take the year group from a fixture: it is the one the start-up writes.
TEST(Plan, StartUpWritesTheYearGroupOfTheFixtures) {
    Gestartet g;
    model::Modell erwartet;
    plaene::abiturjahrgang(erwartet);
    EXPECT_EQ(g.M.AbiJahrgang, erwartet.AbiJahrgang);
    EXPECT_EQ(g.M.Schuljahr, erwartet.Schuljahr);
    EXPECT_EQ(g.M.ProgrammVersion, erwartet.ProgrammVersion);
}

TEST(Plan, CommandsGiveTheHoursOfTheCleanChoice) {
    Gestartet g;
    gueltigeWahlGeben(g.p);
    model::Modell erwartet;
    plaene::gueltigeWahl(erwartet);
    EXPECT_EQ(g.M.FachWahl, erwartet.FachWahl);
    EXPECT_EQ(g.M.AbiWahl, erwartet.AbiWahl);
    EXPECT_EQ(g.M.Stunden60, erwartet.Stunden60);
    EXPECT_EQ(g.M.Stunden45EF, erwartet.Stunden45EF);
    EXPECT_EQ(g.M.Stunden45Q1, erwartet.Stunden45Q1);
    EXPECT_EQ(g.M.Stunden45Q2, erwartet.Stunden45Q2);
    EXPECT_EQ(g.M.KurszahlQ, erwartet.KurszahlQ);
    EXPECT_EQ(g.M.ZusatzFach1, erwartet.ZusatzFach1);
    const plan::Ansicht& a = g.p.ansicht();
    EXPECT_EQ(a.zeile(RasterTyp::Wa1).zellen[0].text, "Sozialwiss.");
    EXPECT_EQ(a.zeile(RasterTyp::Wa1).farbe, plan::Fachfarbe::Gesellschaft);
    EXPECT_EQ(a.zeile(RasterTyp::Wa2).zellen[2].text, "ZK Sozialwiss.");
    EXPECT_EQ(a.stunden.kurszahlen[1], "2 LKs + 7 GKs + 1 PK");
}

TEST(Plan, CommandsDiscardTheGradesOfTheCourseTheyChange) {
    Gestartet g;
    gueltigeWahlGeben(g.p);
    for (auto& zeile : g.M.Auswertung.Noten) zeile.fill(10);
    g.M.NoteBerechnet = 1;
    g.p.fachWaehlen(RasterTyp::GW, FachTyp::Erd);
    EXPECT_EQ(g.M.NoteBerechnet, 0);
    EXPECT_EQ(g.M.Auswertung.Noten[1][model::kursplatz::Gesellschaft], -1);
    EXPECT_EQ(g.M.Auswertung.Noten[1][model::kursplatz::ErsteSprache], 10);
}

// A plan saved and loaded again is the same plan, but the road leaves its marks on what the
// window shows: a loaded project-course plan shows a text of its own in its option box.
TEST(Plan, ALoadedPlanIsThePlanThatWasSaved) {
    TempVerzeichnis dir;
    Gestartet g;
    gueltigeWahlGeben(g.p);
    g.p.q1KurseWaehlen(model::Q1Kurse::Projektkurs);
    Gestartet geladen;
    ASSERT_NO_FATAL_FAILURE(geladen.ladenVon(g, dir.pfad / "berta.abi"));
    EXPECT_EQ(files::SatzBilden(geladen.M), files::SatzBilden(g.M));
    EXPECT_EQ(geladen.M.Stunden60, g.M.Stunden60);
    EXPECT_EQ(geladen.M.DateiName, "berta.abi");
    EXPECT_EQ(g.p.ansicht().q1Kurse.text, "Projektkurs");
    EXPECT_EQ(geladen.p.ansicht().q1Kurse.text, "Projekt");
    EXPECT_EQ(geladen.p.ansicht().zeile(RasterTyp::GW).wahl.text, g.p.ansicht().zeile(RasterTyp::GW).wahl.text);
}

TEST(Plan, AFileThatCannotBeLoadedChangesNothing) {
    TempVerzeichnis dir;
    dateiSchreiben(dir.pfad / "kurz.abi", std::string(10, 'x'));
    struct Fall {
        const char* datei;
        const char* grund;
    };
    for (auto [datei, grund] : {Fall{"fehlt.abi", "konnte nicht geöffnet werden"},
                                Fall{"kurz.abi", "Sie enthält keinen vollständigen Satz"}}) {
        SCOPED_TRACE(datei);
        Gestartet g;
        gueltigeWahlGeben(g.p);
        const auto vorher = files::SatzBilden(g.M);
        auto geladen = g.p.dateiLaden(dir.pfad / datei, datei);
        ASSERT_FALSE(geladen);
        EXPECT_NE(geladen.grund().find(grund), std::string::npos) << geladen.grund();
        EXPECT_EQ(files::SatzBilden(g.M), vorher);
    }
}

TEST(Plan, SavingIntoAMissingDirectorySaysWhy) {
    Gestartet g;
    auto gespeichert = g.p.dateiSpeichern("/nicht/da/berta.abi");
    ASSERT_FALSE(gespeichert);
    EXPECT_NE(gespeichert.grund().find("konnte nicht gespeichert werden"), std::string::npos);
}

// The road to a plan leaves marks beyond the plan itself: the same plan shows some texts
// differently when chosen by hand and when loaded, and a load derives whether the student kept the
// last elective of EF. Hours, written flags, the code line and the stored record never differ.
TEST(Plan, TheRoadToAPlanShowsInSomeTexts) {
    TempVerzeichnis dir;
    Gestartet hand;
    gueltigeWahlGeben(hand.p);
    hand.p.fachWaehlen(RasterTyp::Wa1, FachTyp::E5);
    hand.p.q1KurseWaehlen(model::Q1Kurse::Wahlfach);
    hand.p.kmInQ2Waehlen(model::KMInQ2::vokalpraktisch);
    Gestartet geladen;
    ASSERT_NO_FATAL_FAILURE(geladen.ladenVon(hand, dir.pfad / "weg.abi"));

    EXPECT_EQ(files::SatzBilden(geladen.M), files::SatzBilden(hand.M));
    EXPECT_EQ(geladen.M.Schriftlich, hand.M.Schriftlich);
    EXPECT_EQ(geladen.M.Stunden60, hand.M.Stunden60);
    EXPECT_EQ(geladen.M.Kennung1 + geladen.M.Kennung2, hand.M.Kennung1 + hand.M.Kennung2);

    const plan::Ansicht &h = hand.p.ansicht(), &g = geladen.p.ansicht();
    EXPECT_EQ(h.zeile(RasterTyp::KM).zellen[2].text, "vokalprak. GK");
    EXPECT_EQ(g.zeile(RasterTyp::KM).zellen[2].text, "vokalprakt. Kurs");
    // The option's list reload names the continued elective as the grid does.
    EXPECT_EQ(h.zeile(RasterTyp::Wa1).wahl.text, "Englisch");
    EXPECT_EQ(g.zeile(RasterTyp::Wa1).wahl.text, "Englisch (ab 5)");
}

// A load derives whether the student kept the second elective for the whole of EF from the
// languages that run on; a new language as the second elective itself does not, so a loaded plan
// that kept it drops it after EF.1 again with the next change.
TEST(Plan, ALoadDerivesWhetherTheLastElectiveOfEFWasKept) {
    TempVerzeichnis dir;
    Gestartet hand;
    hand.p.fachWaehlen(RasterTyp::Wa2, FachTyp::I0);  // a new language ends the second elective after EF.1
    hand.p.efAbwahlWaehlen(false);                    // unless the student keeps it
    ASSERT_TRUE(hand.M.AbwEF2Gewaehlt);
    ASSERT_TRUE(hand.p.dateiSpeichern(dir.pfad / "ef.abi"));
    hand.p.fachWaehlen(RasterTyp::Wa1, FachTyp::Ge);
    EXPECT_FALSE(hand.M.AbwEF);

    Gestartet geladen;
    ASSERT_TRUE(geladen.p.dateiLaden(dir.pfad / "ef.abi", "ef.abi"));
    EXPECT_FALSE(geladen.M.AbwEF);
    EXPECT_FALSE(geladen.M.AbwEF2Gewaehlt);
    geladen.p.fachWaehlen(RasterTyp::Wa1, FachTyp::Ge);
    EXPECT_TRUE(geladen.M.AbwEF);
}

// A written box the student clicks changes only the flag; the rules look at it again with the
// next change of the plan.
TEST(Plan, AWrittenChoiceWaitsForTheNextChangeToMeetTheRules) {
    Gestartet g;
    gueltigeWahlGeben(g.p);
    g.p.schriftlichWaehlen(RasterTyp::FS1, false);
    EXPECT_EQ(g.M.schriftlich(RasterTyp::FS1), 0);
    g.p.fachWaehlen(RasterTyp::GW, FachTyp::Sw);
    EXPECT_EQ(g.M.schriftlich(RasterTyp::FS1), 1);  // a language is written in EF
}

// The page passes item numbers from outside; one that is no item of the box runs no command.
TEST(Plan, AnOptionNumberThatIsNoItemChangesNothing) {
    Gestartet g;
    gueltigeWahlGeben(g.p);
    const auto optionen = [&] {
        const model::Modell& M = g.M;
        return std::tuple{M.SchwerpunktWahl, M.VK10Ent, M.AbwEF, M.PKEnt, M.LitWahl, M.VK12, M.AbwahlKM, M.AbwahlEt, M.AbwahlWa1};
    };
    const auto vorher = optionen();
    for (plan::Optionsbox box : plan::Optionsboxen) {
        const std::string text = plan::optionsfeld(g.p.ansicht(), box).text;
        for (int zahl : {-1, 4, 99}) {
            EXPECT_FALSE(plan::optionGibtEs(box, zahl)) << int(box) << ": " << zahl;
            plan::optionWaehlen(g.p, box, zahl);
        }
        EXPECT_TRUE(plan::optionGibtEs(box, 0)) << int(box);
        EXPECT_EQ(plan::optionsfeld(g.p.ansicht(), box).text, text) << int(box);
    }
    EXPECT_EQ(optionen(), vorher);
}
