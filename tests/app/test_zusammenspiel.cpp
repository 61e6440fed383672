// The windows of the program working together as the application wires them: the report window
// opens the grade window and prints the slip, and the grade window estimates the course list the
// report window built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "check/kursliste.h"
#include "grades/eingabe.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"

namespace {

// The grade window's table shows this text.
bool zeigt(grades::TForm4& F, const std::string& text) {
    auto texte = steuer(F).Zeichenflaeche->canvas.opsOf<vcl::TextOp>();
    return std::any_of(texte.begin(), texte.end(), [&](auto& t) { return t.text == text; });
}

}  // namespace

TEST(Zusammenspiel, ButtonsOfTheReportOpenTheGradeWindowAndTheNamePanel) {
    Programm p;
    plaene::gueltigeWahl(p.M());
    auto& F2 = *p.anwendung->Form2;
    F2.show();
    steuer(F2).NotenBerechnungBut->click();
    EXPECT_TRUE(p.anwendung->Form4->visible());
    EXPECT_EQ(p.M().Auswertung.KursAnzahl, 11);  // with one additional course
    steuer(F2).Wahlzetteldrucken->click();
    EXPECT_TRUE(steuer(F2).NameneingabePanel->visible);
    EXPECT_FALSE(steuer(F2).HilfeLab->visible);
    steuer(F2).OKButton->click();
    EXPECT_FALSE(F2.visible());
}

TEST(Zusammenspiel, ReportWindowPrintsTheSlipThroughItsHook) {
    Programm p;
    plaene::druckfertigeWahl(p.M());
    p.plattform.druckSeite = vcl::DruckSeite{2000, 2828, 240};
    ASSERT_TRUE(p.anwendung->Form2->WahlZettelDruck);
    p.anwendung->Form2->WahlZettelDruck();
    EXPECT_EQ(p.plattform.gedruckt.size(), 1u);
}

// The course list as the report window builds it from the grid, then entered and estimated.
TEST(Zusammenspiel, CourseListFromTheGridIsEstimatedInTheGradeWindow) {
    using model::FachTyp;
    using model::RasterTyp;
    Programm programm;
    model::Modell& M = programm.M();
    grades::TForm4& F = *programm.anwendung->Form4;
    M.SchwerpunktWahl = model::Schwerpunkt::Naturwissenschaften;
    M.fach(RasterTyp::FS1) = FachTyp::E5;
    M.fach(RasterTyp::NW1) = FachTyp::Bi;
    M.fach(RasterTyp::NW2) = FachTyp::Ch;
    M.fach(RasterTyp::GW) = FachTyp::Ge;
    M.fach(RasterTyp::Et) = FachTyp::kR;
    M.fach(RasterTyp::KM) = FachTyp::Ku;
    M.fach(RasterTyp::PK) = FachTyp::PKSF;
    M.PKEnt = model::Q1Kurse::Projektkurs;
    M.ZusatzkursZahl = 0;
    M.LitWahl = model::KMInQ2::bleibt;
    M.AbiWahl = plaene::rollen({0, 3, 0, 0, 2, 1, 0, 4, 0, 0, 0, 0});  // Bi and Ma LK, De third, Ge fourth
    check::kurslisteAufstellen(M);
    ASSERT_EQ(M.Auswertung.KursAnzahl, 10);

    F.show();
    steuer(F).EingabeStartBut->click();
    while (grades::FehlendeNotenZaehlen(M.Auswertung) > 0) steuer(F).NotenButtons[10]->click();
    steuer(F).AbiturNoteBerechnenBut->click();
    EXPECT_EQ(M.Auswertung.Block1Punkte, 400);
    EXPECT_EQ(M.Block2Punkte, 200);
    EXPECT_EQ(std::lround(M.AbiturNote * 10), 23);
    EXPECT_TRUE(steuer(F).FreudeImage->visible);
    EXPECT_TRUE(zeigt(F, "Abitur bestanden mit der Abiturnote (Numerus Clausus) 2,3  ,   insgesamt 600 Punkte"));
}
