/*
 * Checks what the program holds right after start-up and what two planner calls do to the choice
 * fields. Tests build their own Programm, by default or with a given date and screen, then compare
 * the model from M() with the window's controls from steuer(). The date and scale tests do this
 * once per table row. The last two tests call planner::Pruefzugang directly and separate the
 * fields that follow a change from those that must stay as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/programm.h"

using model::FachTyp;
using model::RasterTyp;

TEST(Start, EmptyGridAfterStartUp) {
    Programm p;
    auto& M = p.M();
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::Bi);
    EXPECT_EQ(M.fach(RasterTyp::FS1), FachTyp::leer);
    EXPECT_EQ(M.VK10Ent, model::EFKurse::einVK);
    EXPECT_EQ(steuer(p.F1()).WahlFS1->text(), "Englisch (ab 5)");
    EXPECT_EQ(steuer(p.F1()).VersionsLab->caption, "Abiturjahrgang 2024 G8 - Version 21.2a");

    // The options as start-up leaves them, shown without running their handlers.
    auto& F = p.F1();
    EXPECT_EQ(steuer(F).VK10EntBox->text(), "ein VTK+11 GKs (2 Wahlfächer)");
    EXPECT_EQ(steuer(F).LitJNBox->text(), "Ku./Mu. bleibt");
    EXPECT_EQ(steuer(F).VK12JNBox->text(), "nein");
    EXPECT_EQ(steuer(F).ErsatzFachEndeBox->text(), "Q2.2");
    EXPECT_EQ(steuer(F).WahlErsatzfach->text(), "Biologie");
    // abi can be null for a row, so it is tested before itemIndex() is read.
    for (auto& z : steuer(F).zeilen)
        if (z.abi) {
            EXPECT_EQ(z.abi->itemIndex(), 0) << z.abi->name;
        }
    // Naming the list's element type lets controls of different classes share one loop; bare
    // braces would need identical pointer types.
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).Deu1, steuer(F).Deu2, steuer(F).Deu3, steuer(F).AbiDeu})
        EXPECT_EQ(c->color, vcl::farbe::orange) << c->name;
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).Wa12, steuer(F).Wa13, steuer(F).VK30, steuer(F).WahlVK30, steuer(F).VK33})
        EXPECT_FALSE(c->visible) << c->name;
    EXPECT_EQ(M.VK12, 0);
    EXPECT_EQ(M.ErsatzAktiv, 0);
    EXPECT_EQ(M.ErsatzEnde, 6);
    EXPECT_EQ(M.Auswertung.Noten[5][15], -1);
    EXPECT_EQ(M.NoteBerechnet, 0);
}

namespace {

// What start-up derives from today's date.
struct DatumFall {
    vcl::DatumZeit datum;
    int zeitraum, halbjahr;
    bool veraltet;
    const char *abgabedatum, *abgabetag, *stufenLabel, *caption, *datumLab, *halbjahrText;
};

const char* const Kopf = "Kurslotse Weidenauer Gymnasium Eschwald - Immer gut beraten für die ";

// The rows sit on the period edges: 31 January still gives period 3 and the December deadline,
// while 1 and 28 February give period 1 and the one in April. They also fix the end of validity:
// 28. 2. 2022 is still valid, 1. 3. 2022 is outdated. The weekday does not follow the start year:
// 23. April is Freitag for starts in 2021 and in 2022.
const DatumFall datumFaelle[] = {
    {{1, 2, 2021}, 1, 1, false, "23. April", "Freitag", "Fächerwahlen für die kommende JgSt EF (10)",
     "kommende JgSt EF (10)", "1. 2. 2021", "Hj. EF.1"},
    {{31, 1, 2022}, 3, 2, false, "22. Dezember", "Mittwoch", "Klausurwahlen für die JgSt EF (10), 2. Hj. ",
     "JgSt EF (10)", "31. 1. 2022", "Hj. EF.2"},
    {{28, 2, 2022}, 1, 1, false, "23. April", "Freitag", "Fächerwahlen für die kommende JgSt EF (10)",
     "kommende JgSt EF (10)", "28. 2. 2022", "Hj. EF.1"},
    {{1, 3, 2022}, 1, 1, true, "23. April", "Freitag", "Fächerwahlen für die kommende JgSt EF (10)",
     "kommende JgSt EF (10)", "1. 3. 2022", "Hj. EF.1"},
    {{15, 9, 2021}, 2, 1, false, "24. August", "Dienstag", "Klausurwahlen für die JgSt EF (10), 1. Hj. ",
     "JgSt EF (10)", "15. 9. 2021", "Hj. EF.1"},
    {{5, 1, 2023}, 3, 2, true, "22. Dezember", "Mittwoch", "Klausurwahlen für die JgSt EF (10), 2. Hj. ",
     "JgSt EF (10)", "5. 1. 2023", "Hj. EF.2"},
};

}  // namespace

TEST(Start, DateSelectsPeriodDeadlineAndValidity) {
    for (const auto& c : datumFaelle) {
        SCOPED_TRACE(c.datumLab);
        Programm p(c.datum);
        auto& M = p.M();
        auto& F = p.F1();
        EXPECT_EQ(model::ord(M.Zeitraum), c.zeitraum);
        EXPECT_EQ(model::ord(M.Halbjahr), c.halbjahr);
        EXPECT_EQ(model::ord(M.HalbjahrNr), c.halbjahr);  // EF
        EXPECT_EQ(M.Abgabedatum, c.abgabedatum);
        EXPECT_EQ(M.Abgabetag, c.abgabetag);
        EXPECT_EQ(M.Veraltet, c.veraltet ? 1 : 0);
        EXPECT_EQ(steuer(F).VeraltertPanel->visible, c.veraltet);
        EXPECT_EQ(steuer(F).StufenLabel->caption, c.stufenLabel);
        EXPECT_EQ(steuer(F).DatumLab->caption, c.datumLab);
        EXPECT_EQ(steuer(F).StufentextLabel->caption, c.halbjahrText);

        // The window caption is compared only after starten(), whereas the labels above must
        // already be right once the Programm is built.
        p.anwendung->starten();
        EXPECT_EQ(F.caption, std::string(Kopf) + c.caption);
    }
}

TEST(Start, DateTextHasTwoDigitDayAndMonth) {
    Programm p({5, 3, 2021});
    EXPECT_EQ(p.M().DatumText, "05. 03. 2021");
    EXPECT_EQ(steuer(p.F1()).DatumLab->caption, "5. 3. 2021");
}

TEST(Start, ScreenScaleIsTheSmallerRatio) {
    struct Fall {
        vcl::Groesse screen;
        double skalierung;
        int clientBreite, clientHoehe, editBreite;
    };
    // Edit widths use the common scale and are rounded: 145 * 1.35 = 195.75 gives 196. The client
    // area follows the ratio of each side instead, and its expected values drop the fraction: 1276
    // * 1920 / 1280 = 1914, and 756 * 1080 / 800 = 1020.6 gives 1020.
    const Fall faelle[] = {
        {{1280, 800}, 1.0, 1276, 756, 145},
        {{1920, 1080}, 1.35, 1914, 1020, 196},  // 1080/800 < 1920/1280
        {{1024, 768}, 0.8, 1020, 725, 116},     // 1024/1280 < 768/800
    };
    for (const auto& c : faelle) {
        Programm p({1, 2, 2021}, c.screen);
        auto& F = p.F1();
        EXPECT_DOUBLE_EQ(p.M().Skalierung, c.skalierung) << c.screen.breite;
        EXPECT_EQ(F.clientWidth, c.clientBreite) << c.screen.breite;
        EXPECT_EQ(F.clientHeight, c.clientHoehe) << c.screen.breite;
        EXPECT_EQ(steuer(F).FS11->rect.width, c.editBreite) << c.screen.breite;
        // Widths the window sets later use the same factor.
        EXPECT_EQ(steuer(F).Et3->rect.width, c.editBreite) << c.screen.breite;
    }
}

TEST(Start, FachSetzenColoursTheFirstElective) {
    namespace f = vcl::farbe;
    Programm p;
    auto& F = p.F1();
    // The continuation fields hold a text from when the elective ran on into Q1.
    p.M().PKEnt = model::Q1Kurse::Wahlfach;
    // This call must run while PKEnt is Wahlfach: it puts "Sozialwiss." into Wa12 and Wa13, the
    // text the loop below expects to survive.
    planner::Pruefzugang::FachSetzen(F, RasterTyp::Wa1, FachTyp::Sw);
    p.M().PKEnt = model::Q1Kurse::Projektkurs;
    struct Fall {
        FachTyp fach;
        vcl::Color farbe;
    };
    // Different subjects can share a colour, as Bi and Inf do with lime, and clearing the elective
    // recolours the fields too, to silver.
    for (auto [fach, farbe] : {Fall{FachTyp::Mu, f::fuchsia}, Fall{FachTyp::leer, f::silver},
                               Fall{FachTyp::Bi, f::lime}, Fall{FachTyp::E5, f::red}, Fall{FachTyp::Erd, f::yellow},
                               Fall{FachTyp::Inf, f::lime}}) {
        SCOPED_TRACE(model::FachKennung(fach));
        planner::Pruefzugang::FachSetzen(F, RasterTyp::Wa1, fach);
        EXPECT_EQ(p.M().fach(RasterTyp::Wa1), fach);
        EXPECT_EQ(steuer(F).Wa11->text(), model::Basisname(fach));
        // The colour reaches all four fields whatever PKEnt says; only the text of Wa12 and Wa13
        // depends on it.
        for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).Wa11, steuer(F).Wa12, steuer(F).Wa13, steuer(F).AbiWa1})
            EXPECT_EQ(c->color, farbe) << c->name;
        // Without the elective in Q1/Q2 its continuation fields keep their text.
        EXPECT_EQ(steuer(F).Wa12->text(), "Sozialwiss.");
        EXPECT_EQ(steuer(F).Wa13->text(), "Sozialwiss.");
    }
    p.M().PKEnt = model::Q1Kurse::Wahlfach;
    planner::Pruefzugang::FachSetzen(F, RasterTyp::Wa1, FachTyp::Ku);
    EXPECT_EQ(steuer(F).Wa12->text(), "Kunst");
    EXPECT_EQ(steuer(F).Wa13->text(), "Kunst");
}

TEST(Start, LoadingAnOfferShowsItsFirstItemAndLeavesTheChoiceAlone) {
    Programm p;
    auto& F = p.F1();
    // Ge goes straight into the model and is second in the offer, so a load that copied the box's
    // first item into the model would show up as Erd.
    p.M().fach(RasterTyp::Wa1) = FachTyp::Ge;
    const FachTyp angebot[] = {FachTyp::Erd, FachTyp::Ge};
    planner::Pruefzugang::WahlSpalteSetzen(F, RasterTyp::Wa1, angebot);
    EXPECT_EQ(steuer(F).WahlWa1->items(), (std::vector<std::string>{"Erdkunde", "Geschichte"}));
    EXPECT_EQ(steuer(F).WahlWa1->text(), "Erdkunde");
    EXPECT_EQ(p.M().fach(RasterTyp::Wa1), FachTyp::Ge);

    // Sport's offer is the substitute box; German has no box at all.
    planner::Pruefzugang::WahlSpalteSetzen(F, RasterTyp::Sp, model::angebot::Kunst);
    EXPECT_EQ(steuer(F).WahlErsatzfach->items(), (std::vector<std::string>{"Kunst", "Musik"}));
    EXPECT_EQ(steuer(F).WahlErsatzfach->text(), "Kunst");
    // No expectation follows, because for a row without a box the call only has to return.
    planner::Pruefzugang::WahlSpalteSetzen(F, RasterTyp::De, model::angebot::Kunst);
}
