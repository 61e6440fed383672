#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "check/barcode.h"
#include "files/code128.h"
#include "files/zettelcode.h"

using files::ZettelCode;
using model::FachTyp;
using model::RasterTyp;

namespace {

// The options a slip carries both ways.
void optionenGleich(const model::Modell& M, const model::Modell& plan) {
    // Names and the substitute period are left to the tests themselves, as a name may come back
    // shortened.
    EXPECT_EQ(M.VK10Ent, plan.VK10Ent);
    EXPECT_EQ(M.VK12, plan.VK12);
    EXPECT_EQ(M.LitWahl, plan.LitWahl);
    EXPECT_EQ(M.AbwEF, plan.AbwEF);
    EXPECT_EQ(M.AbwahlWa1, plan.AbwahlWa1);
    EXPECT_EQ(M.AbwahlEt, plan.AbwahlEt);
    EXPECT_EQ(M.AbwahlKM, plan.AbwahlKM);
    EXPECT_EQ(M.Sek1Fremdsprachen, plan.Sek1Fremdsprachen);
}

// AbiWahl positions of the Abitur boxes.
enum { De = 1, FS1, FS2, Ma, NW1, NW2, GW, Et, KM, Sp, Wa1 };

// A sample plan with a known slip code.
model::Modell beispielPlan() {
    model::Modell M;
    using enum FachTyp;
    // Only rows that the code carries under the options below are filled: FS2 and VK3 stay empty,
    // so the whole FachWahl can be compared after decoding.
    M.fach(RasterTyp::FS1) = E5, M.fach(RasterTyp::NW1) = Bi, M.fach(RasterTyp::NW2) = Ch;
    M.fach(RasterTyp::Sp) = Bi, M.fach(RasterTyp::GW) = Ge, M.fach(RasterTyp::Et) = kR;
    M.fach(RasterTyp::KM) = Ku, M.fach(RasterTyp::Wa1) = Inf, M.fach(RasterTyp::Wa2) = Ph;
    M.fach(RasterTyp::VK1) = VKD, M.fach(RasterTyp::PK) = PKSE, M.AlternativPK = PKSF;
    M.SchwerpunktWahl = model::Schwerpunkt::Naturwissenschaften, M.VK10Ent = model::EFKurse::einVK,
    M.PKEnt = model::Q1Kurse::Projektkurs, M.VK12 = 0, M.LitWahl = model::KMInQ2::bleibt, M.AbwEF = 0;
    // The period is encoded although the substitute is inactive: 1 to 6 makes value 16 of the code
    // 43.
    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;
    M.AbwahlWa1 = model::Abwahl::keine, M.AbwahlEt = model::Abwahl::keine, M.AbwahlKM = model::Abwahl::nachQ12,
    M.Sek1Fremdsprachen = 1;
    M.AbiWahl[De] = model::AbiRolle::LKA, M.AbiWahl[NW1] = model::AbiRolle::LKB,
    M.AbiWahl[Ma] = model::AbiRolle::Drittes, M.AbiWahl[GW] = model::AbiRolle::Viertes;
    for (auto r : {RasterTyp::FS1, RasterTyp::NW1, RasterTyp::NW2, RasterTyp::GW, RasterTyp::Et, RasterTyp::Wa1})
        M.schriftlich(r) = 1;
    M.Nachname = "Müller", M.Vorname = "Jo";
    return M;
}

// Fills the entries from 1 on, as the code counts them. Entry 0 and those after the end of the
// list stay 0, which matters because codes are compared as whole arrays. The list must not hold
// more values than the code has places.
ZettelCode werte(std::initializer_list<int> liste) {
    ZettelCode Z{};
    int i = 1;
    for (int v : liste) Z[i++] = std::uint8_t(v);
    return Z;
}

// What the scanning side restores before decoding: the three values printed as stand-ins, and in
// the names the accented letters.
ZettelCode wieGescannt(ZettelCode Z) {
    // This pass has to come first: a 93 in a name becomes 11 here, and the second pass makes 217,
    // ù, of it. The other way round it would stop at 11.
    static const std::map<int, int> stellvertreter = {{92, 29}, {93, 11}, {94, 64}};
    for (int i = 1; i <= 27; ++i)
        if (auto it = stellvertreter.find(Z[i]); it != stellvertreter.end()) Z[i] = std::uint8_t(it->second);
    // Values in a name are Latin-1 codes less 32: ü is 252, so 220, and is printed as 25. The
    // digit 9 is 57 and thus 25 as well, so it also comes back as ü.
    static const std::map<int, int> zurueck = {{1, 193},  {2, 201},  {3, 205},  {4, 211},  {5, 218},  {6, 192},
                                               {7, 200},  {8, 204},  {9, 210},  {11, 217}, {20, 164}, {21, 182},
                                               {22, 188}, {23, 196}, {24, 214}, {25, 220}, {26, 191}};
    // Position 27 is the format marker, not part of a name; its 34 is a key of neither table and
    // passes unchanged.
    for (int i = 17; i <= 27; ++i)
        if (auto it = zurueck.find(Z[i]); it != zurueck.end()) Z[i] = std::uint8_t(it->second);
    return Z;
}

// EXPECT_TRUE only records the failure: after a refused code the caller still gets a model and
// goes on comparing.
model::Modell gelesen(const ZettelCode& Z) {
    model::Modell M;
    EXPECT_TRUE(files::ZettelCodeLesen(Z, M));
    return M;
}

ZettelCode gedruckt(const model::Modell& M) {
    vcl::Canvas canvas;
    return check::BarCodeDrucken(canvas, 2000, M);
}

}  // namespace

TEST(ZettelCode, SamplePlanEncodes) {
    // Positions 17 to 21 hold the last name, with M as 77 − 32 = 45. Positions 22 to 26 hold the
    // first name, where Jo is filled up with 10, the asterisk. The marker 34 closes the code.
    const ZettelCode erwartet =
        werte({0, 78, 13, 0, 8, 0, 4, 37, 4, 7, 4, 46, 32, 1, 22, 43, 45, 220, 76, 76, 69, 42, 79, 10, 10, 10, 34});
    auto M = beispielPlan();
    EXPECT_EQ(files::ZettelCodeBilden(M), erwartet);
    EXPECT_EQ(files::Codefolge(erwartet),
              "0, 78, 13, 0, 8, 0, 4, 37, 4, 7, 4, 46, 32, 1, 22, 43, 45, 220, 76, 76, 69, 42, 79, 10, 10, 10, 34");

    ZettelCode druck = erwartet;
    druck[18] = 25;  // ü
    EXPECT_EQ(gedruckt(M), druck);
    // Code 128 adds 104 for start code B to each value times its position: 104 + 12746 = 12850,
    // and 12850 mod 103 = 78. The printed 25 enters this sum at position 18, not the 220 of the
    // code before printing.
    EXPECT_EQ(check::Code128Pruefwert(druck), 78);
}

TEST(ZettelCode, SamplePlanDecodes) {
    const auto plan = beispielPlan();
    const auto code = wieGescannt(gedruckt(plan));
    auto M = gelesen(code);

    EXPECT_EQ(M.FachWahl, plan.FachWahl);
    EXPECT_EQ(M.AlternativPK, plan.AlternativPK);
    EXPECT_EQ(M.Schriftlich, plan.Schriftlich);
    EXPECT_EQ(M.AbiWahl, plan.AbiWahl);  // NW1, the later LK box, is "LK B" again
    EXPECT_EQ(M.SchwerpunktWahl, plan.SchwerpunktWahl);
    EXPECT_EQ(M.PKEnt, plan.PKEnt);
    EXPECT_EQ(M.ErsatzAktiv, plan.ErsatzAktiv);
    optionenGleich(M, plan);
    EXPECT_EQ(M.ErsatzStart, 1);
    EXPECT_EQ(M.ErsatzEnde, 6);
    // Five letters, not five bytes: ü takes two bytes in UTF-8.
    EXPECT_EQ(M.Nachname, "Mülle");
    EXPECT_EQ(M.Vorname, "Jo");
    EXPECT_EQ(files::Speichername(files::ZettelNamenLesen(code)), "Mülle_Jo");
}

TEST(ZettelCode, WrongFormatMarkerLeavesModelAlone) {
    auto Z = files::ZettelCodeBilden(beispielPlan());
    // The other values would still decode, with Bi in Sp. The old name and the empty row show that
    // a refusal leaves no half-read plan behind.
    Z[27] = 33;
    model::Modell M;
    M.Nachname = "Alt";
    EXPECT_FALSE(files::ZettelCodeLesen(Z, M));
    EXPECT_EQ(M.Nachname, "Alt");
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::leer);
}

TEST(ZettelCode, NamesComeBackAsFarAsTheCodeCarriesThem) {
    struct Fall {
        std::string nachname, vorname, zurueckNach, zurueckVor;
    } faelle[] = {
        {"Li", "A", "Li", "A"},                              // short: padded and unpadded
        {"Schmidt-Rottluff", "Annegret", "Schmi", "Anneg"},  // long: first five characters
        {"Ölçek", "Ådne", "Öl?ek", "?dne"},                  // ç and Å have no stand-in in code set B
        {"Gößé", "Zoë", "Gößé", "Zo?"},                      // ë has none either
        // Characters whose values the stand-ins of the accented letters share.
        {"O'Hara", "Ann 7", "OèHar", "Ann ä"},
        {"X(4)", "Y+~!", "XìÄò", "Yù`á"},
        {"D\"#$%", "E&:", "Déíóú", "Eàß"},
        {"K5689", "Bo", "KÖÜöü", "Bo"},
    };
    for (const auto& f : faelle) {
        auto plan = beispielPlan();
        plan.Nachname = f.nachname, plan.Vorname = f.vorname;
        auto druck = gedruckt(plan);
        // Code set B has characters for 0 to 95 only, so a value such as 220 must not reach the
        // symbol.
        for (int i = 1; i <= files::ZettelCodeLaenge; ++i) EXPECT_LE(druck[i], 95) << f.nachname << " position " << i;
        auto M = gelesen(wieGescannt(druck));
        EXPECT_EQ(M.Nachname, f.zurueckNach) << f.nachname;
        EXPECT_EQ(M.Vorname, f.zurueckVor) << f.vorname;
    }
}

TEST(ZettelCode, SportSubstitutePeriodAndEmptyRows) {
    struct Fall {
        // wert is start + 7 · ende: 3 + 7 · 5 = 38 and 1 + 7 · 6 = 43.
        int start, ende, wert;
    } perioden[] = {{1, 6, 43}, {1, 1, 8}, {3, 5, 38}};
    for (auto [start, ende, wert] : perioden) {
        auto plan = beispielPlan();
        plan.ErsatzAktiv = 1, plan.ErsatzStart = start, plan.ErsatzEnde = ende;
        auto Z = files::ZettelCodeBilden(plan);
        EXPECT_EQ(Z[16], wert);
        auto M = gelesen(Z);
        EXPECT_EQ(M.ErsatzAktiv, 1);
        EXPECT_EQ(M.ErsatzStart, start);
        EXPECT_EQ(M.ErsatzEnde, ende);
    }

    // "kein weiteres Ersatzfach" and an empty first elective are code 14 and come back empty.
    auto plan = beispielPlan();
    plan.fach(RasterTyp::Sp) = FachTyp::leer, plan.fach(RasterTyp::Wa1) = FachTyp::leer;
    auto Z = files::ZettelCodeBilden(plan);
    // The subject code is multiplied by 6 and shares its value with a remainder of 0 to 5, so an
    // empty row gives 84 to 89.
    EXPECT_EQ(Z[1] / 6, 14);
    EXPECT_EQ(Z[2] / 6, 14);
    auto M = gelesen(Z);
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::leer);
    EXPECT_EQ(M.fach(RasterTyp::Wa1), FachTyp::leer);
    EXPECT_EQ(M.fach(RasterTyp::FS1), FachTyp::E5);

    // A period that no slip can carry is read as the whole course path.
    Z[16] = 0;
    // By the formula above, 0 would be start 0 and end 0, which is no period from 1 to 6.
    M = gelesen(Z);
    EXPECT_EQ(M.ErsatzStart, 1);
    EXPECT_EQ(M.ErsatzEnde, 6);
}

TEST(ZettelCode, FocusDecidesWhichThirdRowIsCarried) {
    // Language focus: the third value carries FS2 and its Abitur box; NW2 comes back empty.
    auto plan = beispielPlan();
    plan.SchwerpunktWahl = model::Schwerpunkt::Sprachen;
    plan.fach(RasterTyp::FS2) = FachTyp::I0, plan.schriftlich(RasterTyp::FS2) = 1,
    plan.AbiWahl[FS2] = model::AbiRolle::Drittes;
    // FS2 has taken over the role of third subject, so Ma has to give it up.
    plan.AbiWahl[Ma] = model::AbiRolle::keine;
    auto Z = files::ZettelCodeBilden(plan);
    EXPECT_EQ(Z[3], 3 + 6 * 2);
    EXPECT_EQ(Z[9], 2 + 4);
    // Bit 0 is 1 in the sample plan with its science focus. Decoding depends on it, as the third
    // value alone doesn't tell whether it belongs to FS2 or NW2.
    EXPECT_EQ(Z[14] & 1, 0);
    auto M = gelesen(Z);
    EXPECT_EQ(M.SchwerpunktWahl, model::Schwerpunkt::Sprachen);
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::I0);
    EXPECT_EQ(M.fach(RasterTyp::NW2), FachTyp::leer);
    EXPECT_EQ(M.AbiWahl[FS2], model::AbiRolle::Drittes);
    EXPECT_EQ(M.AbiWahl[NW2], model::AbiRolle::keine);
    EXPECT_EQ(M.schriftlich(RasterTyp::NW2), 0);

    // Science focus: the reverse, even when the model still holds a second language.
    plan.SchwerpunktWahl = model::Schwerpunkt::Naturwissenschaften;
    M = gelesen(files::ZettelCodeBilden(plan));
    EXPECT_EQ(M.fach(RasterTyp::NW2), FachTyp::Ch);
    EXPECT_EQ(M.fach(RasterTyp::FS2), FachTyp::leer);
    EXPECT_EQ(M.AbiWahl[FS2], model::AbiRolle::keine);
}

TEST(ZettelCode, ProjectCourseOptions) {
    auto plan = beispielPlan();
    plan.PKEnt = model::Q1Kurse::Wahlfach;  // elective instead of the project course
    auto Z = files::ZettelCodeBilden(plan);
    // Both fields are 0 although the model still holds PKSE and PKSF. PKSE gives 0 in value 6 of
    // the sample plan too, so value 15 has to tell the two apart: 2 means the elective here, and
    // the sample's 22 / 4 % 4 = 1 the project course.
    EXPECT_EQ(Z[5] / 8, 0);
    EXPECT_EQ(Z[6] / 4 % 8, 0);
    EXPECT_EQ(Z[15] / 4 % 4, 2);
    auto M = gelesen(Z);
    EXPECT_EQ(M.PKEnt, model::Q1Kurse::Wahlfach);
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::leer);
    EXPECT_EQ(M.AlternativPK, FachTyp::leer);

    // Both: project course and its alternative come back; no alternative yet is code 7.
    plan.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, plan.fach(RasterTyp::PK) = FachTyp::PKSO,
    plan.AlternativPK = FachTyp::leer;
    Z = files::ZettelCodeBilden(plan);
    EXPECT_EQ(Z[5] / 8, 7);
    M = gelesen(Z);
    EXPECT_EQ(M.PKEnt, model::Q1Kurse::ProjektkursUndWahlfach);
    EXPECT_EQ(M.fach(RasterTyp::PK), FachTyp::PKSO);
    EXPECT_EQ(M.AlternativPK, FachTyp::leer);
}

TEST(ZettelCode, OptionsAndRowsThatDependOnThem) {
    auto plan = beispielPlan();
    // Each row set here depends on an option: with two deepening courses Wa2 holds one of them,
    // and VK3 goes with VK12 = 1. All of them must survive, since the whole FachWahl is compared.
    plan.VK10Ent = model::EFKurse::zweiVKs, plan.fach(RasterTyp::Wa2) = FachTyp::VKF,
    plan.fach(RasterTyp::VK1) = FachTyp::VKL;
    plan.VK12 = 1, plan.fach(RasterTyp::VK3) = FachTyp::VKE;
    plan.LitWahl = model::KMInQ2::instrumentalpraktisch, plan.AbwEF = 1, plan.AbwahlWa1 = model::Abwahl::nachQ21,
    plan.AbwahlEt = model::Abwahl::nachQ12, plan.AbwahlKM = model::Abwahl::nachQ21;
    plan.Sek1Fremdsprachen = 3;
    plan.fach(RasterTyp::Et) = FachTyp::Pl, plan.fach(RasterTyp::KM) = FachTyp::Mu;
    plan.schriftlich(RasterTyp::Wa2) = 1, plan.schriftlich(RasterTyp::VK1) = 1;
    auto M = gelesen(files::ZettelCodeBilden(plan));
    EXPECT_EQ(M.FachWahl, plan.FachWahl);
    EXPECT_EQ(M.Schriftlich, plan.Schriftlich);
    optionenGleich(M, plan);

    // No deepening course in EF: VK1 is not carried and comes back empty.
    plan.VK10Ent = model::EFKurse::keinVKZweiWahlfaecher, plan.fach(RasterTyp::Wa2) = FachTyp::Ph;
    // The model still holds VKL in VK1, so the empty row comes from the option and not from the
    // input.
    M = gelesen(files::ZettelCodeBilden(plan));
    EXPECT_EQ(M.fach(RasterTyp::VK1), FachTyp::leer);
    EXPECT_EQ(M.fach(RasterTyp::Wa2), FachTyp::Ph);
}

TEST(ZettelCode, LeistungskursBlocksBothWays) {
    struct Fall {
        // L is 1 when LK A stands in the later box. FS1 is position 2 and Ma position 4, so LK A
        // on FS1 gives 0 and LK A on Ma gives 1.
        int lkA, lkB, L;
    } faelle[] = {{FS1, Ma, 0}, {Ma, FS1, 1}, {Wa1, De, 1}, {De, Wa1, 0}};
    for (auto [lkA, lkB, L] : faelle) {
        auto plan = beispielPlan();
        plan.AbiWahl = {};
        plan.AbiWahl[lkA] = model::AbiRolle::LKA, plan.AbiWahl[lkB] = model::AbiRolle::LKB,
        plan.AbiWahl[GW] = model::AbiRolle::Drittes, plan.AbiWahl[Et] = model::AbiRolle::Viertes;
        auto Z = files::ZettelCodeBilden(plan);
        EXPECT_EQ(Z[6] >> 5 & 1, L) << lkA << "/" << lkB;
        EXPECT_EQ(gelesen(Z).AbiWahl, plan.AbiWahl) << lkA << "/" << lkB;
    }

    // A single LK comes back as it was, whichever block it was in.
    for (int rolle : {1, 2}) {
        auto plan = beispielPlan();
        plan.AbiWahl = {};
        plan.AbiWahl[Sp] = model::AbiRolle(rolle);
        EXPECT_EQ(gelesen(files::ZettelCodeBilden(plan)).AbiWahl, plan.AbiWahl) << rolle;
    }
}

TEST(ZettelCode, GarbageInTheModelStillPrintsAValidSymbol) {
    model::Modell M;
    M.VK10Ent = model::EFKurse(255), M.PKEnt = model::Q1Kurse(200), M.AbwahlKM = model::Abwahl(255);
    M.AbwahlEt = model::Abwahl(255), M.LitWahl = model::KMInQ2(255), M.Sek1Fremdsprachen = 255;
    // These limits have to be brought into range before the period is computed, because 7 times
    // the largest int would overflow.
    M.ErsatzStart = std::numeric_limits<int>::min(), M.ErsatzEnde = std::numeric_limits<int>::max();
    M.AbiWahl.fill(model::AbiRolle(-1));
    M.Nachname = "\xff\xfe李", M.Vorname = std::string("\x01\t", 2);
    auto druck = gedruckt(M);
    for (int i = 1; i <= files::ZettelCodeLaenge; ++i) EXPECT_LE(druck[i], 95) << i;

    model::Modell gelesenesModell;
    ZettelCode Z;
    Z.fill(255);
    // A valid marker gets the code past the format check, so that the 255 everywhere else reaches
    // the decoding. Options must then end within their ranges, and each of the five letters of the
    // last name becomes a question mark.
    Z[27] = files::FormatKennung;
    ASSERT_TRUE(files::ZettelCodeLesen(Z, gelesenesModell));
    EXPECT_LE(gelesenesModell.AbwahlKM, model::Abwahl::nachQ21);
    EXPECT_LE(gelesenesModell.Sek1Fremdsprachen, 3);
    EXPECT_EQ(gelesenesModell.Nachname, "?????");
}

TEST(Code128, PatternsAreTheStandardsShapes) {
    std::set<std::string_view> verschieden;
    for (int wert = 0; wert < 107; ++wert) {
        auto muster = files::Code128Muster[wert];
        verschieden.insert(muster);
        ASSERT_EQ(muster.size(), wert == files::Code128Stopp ? 13u : 11u) << wert;
        // Three bars and three spaces (four bars for stop), each one to four modules wide.
        int laeufe = 1;
        // There is one run more than there are changes between neighbours, hence the count from 1.
        // The two searches below rule out a run of five modules.
        for (size_t i = 1; i < muster.size(); ++i) laeufe += muster[i] != muster[i - 1];
        EXPECT_EQ(laeufe, wert == files::Code128Stopp ? 7 : 6) << wert;
        EXPECT_EQ(muster.front(), '1');
        EXPECT_EQ(muster.find("11111"), std::string_view::npos);
        EXPECT_EQ(muster.find("00000"), std::string_view::npos);
    }
    // Two equal patterns would make their values indistinguishable to a scanner.
    EXPECT_EQ(verschieden.size(), 107u);
    EXPECT_EQ(files::Code128Muster[files::Code128StartB], "11010010000");
}

TEST(Code128, BarsFromPatterns) {
    using B = files::Balken;
    auto balken = files::Code128Einlesen();
    // A bar is given by its first and last module, counted from 1 within the symbol, so B{4, 5} is
    // two modules wide.
    EXPECT_EQ(balken[0], (std::array<B, 3>{B{1, 2}, B{4, 5}, B{8, 9}}));      // 11011001100
    EXPECT_EQ(balken[104], (std::array<B, 3>{B{1, 2}, B{4, 4}, B{7, 7}}));    // 11010010000
    EXPECT_EQ(balken[106], (std::array<B, 3>{B{1, 2}, B{6, 8}, B{10, 10}}));  // 1100011101011
    // The stop code's fourth bar fills modules 12 and 13, beyond the 11 of a symbol. It is kept as
    // an entry of its own, at modules 1 and 2 of the next place, and repeated to make up three
    // bars.
    EXPECT_EQ(balken[107], (std::array<B, 3>{B{1, 2}, B{1, 2}, B{1, 2}}));
}

TEST(Code128, SymbolGeometry) {
    vcl::Canvas canvas;
    auto Z = check::BarCodeDrucken(canvas, 2000, beispielPlan());
    auto rechtecke = canvas.opsOf<vcl::FillRectOp>();
    // Start code, 27 values, check value and stop code make 30 symbols, and the stop code's last
    // bar counts as the 31st. Its three equal bars lie on top of one another.
    ASSERT_EQ(rechtecke.size(), 31u * 3);
    EXPECT_EQ(canvas.ops().size(), rechtecke.size());
    // u = 100, module 4: start code from 320 + 4, bars 26.6 to 28 page widths / 20 down.
    EXPECT_EQ(rechtecke[0].rect, (vcl::Rect{324, 2660, 8, 140}));
    EXPECT_EQ(rechtecke[0].color, vcl::farbe::black);
    // Thirty symbols of 11 modules precede the closing bar, which therefore begins at module 30 ·
    // 11 + 1 = 331.
    EXPECT_EQ(rechtecke.back().rect, (vcl::Rect{320 + 331 * 4, 2660, 8, 140}));
    // The check value's bars stand at symbol 28.
    auto pruef = files::Code128Einlesen()[check::Code128Pruefwert(Z)];
    EXPECT_EQ(rechtecke[28 * 3].rect.left, 320 + (11 * 28 + pruef[0].erstes) * 4);
    EXPECT_EQ(canvas.brushColor, vcl::farbe::window);

    // Module 2.5 units: halves round to the even neighbour (1 · 2.5 → 2, 3 · 2.5 → 8).
    vcl::Canvas schmal;
    // A width of 1250 gives u = 62.5, and the left edge moves from 320 to 200 in proportion.
    check::BarCodeDrucken(schmal, 1250, beispielPlan());
    auto erstes = schmal.opsOf<vcl::FillRectOp>()[0].rect;
    EXPECT_EQ(erstes.left, 200 + 2);
    // The edges are rounded, not the width: from 2 to 8 gives 6, while two modules of 2.5 would be
    // 5.
    EXPECT_EQ(erstes.width, 8 - 2);
}
