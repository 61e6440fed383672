// The slip code drawn as a Code 128 symbol: the values as printed, what a scan of them reads back,
// and where the bars stand.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "check/barcode.h"
#include "files/beispielzettel.h"
#include "files/code128.h"
#include "files/zettelcode.h"

using namespace beispielzettel;
using files::ZettelCode;

namespace {

// What the scanning side restores before decoding: the three values printed as stand-ins, and in
// the names the accented letters.
ZettelCode wieGescannt(ZettelCode Z) {
    static const std::map<int, int> stellvertreter = {{92, 29}, {93, 11}, {94, 64}};
    for (int i = 1; i <= 27; ++i)
        if (auto it = stellvertreter.find(Z[i]); it != stellvertreter.end()) Z[i] = std::uint8_t(it->second);
    static const std::map<int, int> zurueck = {{1, 193},  {2, 201},  {3, 205},  {4, 211},  {5, 218},  {6, 192},
                                               {7, 200},  {8, 204},  {9, 210},  {11, 217}, {20, 164}, {21, 182},
                                               {22, 188}, {23, 196}, {24, 214}, {25, 220}, {26, 191}};
    for (int i = 17; i <= 27; ++i)
        if (auto it = zurueck.find(Z[i]); it != zurueck.end()) Z[i] = std::uint8_t(it->second);
    return Z;
}

ZettelCode gedruckt(const model::Modell& M) {
    vcl::Canvas canvas;
    return check::BarCodeDrucken(canvas, 2000, M);
}

}  // namespace

// The sample plan's code (see the codec's tests) is printed as it is, but for its ü.
TEST(Barcode, SamplePlanPrintsItsCodeWithAStandInForTheUmlaut) {
    auto M = beispielPlan();
    ZettelCode druck = files::ZettelCodeBilden(M);
    druck[18] = 25;  // ü
    EXPECT_EQ(gedruckt(M), druck);
    EXPECT_EQ(check::Code128Pruefwert(druck), 78);
}

TEST(Barcode, PrintedSamplePlanScansBackAsThePlan) {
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
    EXPECT_EQ(M.Nachname, "Mülle");
    EXPECT_EQ(M.Vorname, "Jo");
    EXPECT_EQ(files::Speichername(files::ZettelNamenLesen(code)), "Mülle_Jo");
}

TEST(Barcode, NamesComeBackAsFarAsThePrintedCodeCarriesThem) {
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
        for (int i = 1; i <= files::ZettelCodeLaenge; ++i) EXPECT_LE(druck[i], 95) << f.nachname << " position " << i;
        auto M = gelesen(wieGescannt(druck));
        EXPECT_EQ(M.Nachname, f.zurueckNach) << f.nachname;
        EXPECT_EQ(M.Vorname, f.zurueckVor) << f.vorname;
    }
}

TEST(Barcode, GarbageInTheModelStillPrintsAValidSymbol) {
    model::Modell M;
    M.VK10Ent = model::EFKurse(255), M.PKEnt = model::Q1Kurse(200), M.AbwahlKM = model::Abwahl(255);
    M.AbwahlEt = model::Abwahl(255), M.LitWahl = model::KMInQ2(255), M.Sek1Fremdsprachen = 255;
    M.ErsatzStart = std::numeric_limits<int>::min(), M.ErsatzEnde = std::numeric_limits<int>::max();
    M.AbiWahl.fill(model::AbiRolle(-1));
    M.Nachname = "\xff\xfe李", M.Vorname = std::string("\x01\t", 2);
    auto druck = gedruckt(M);
    for (int i = 1; i <= files::ZettelCodeLaenge; ++i) EXPECT_LE(druck[i], 95) << i;
}

TEST(Barcode, SymbolGeometry) {
    vcl::Canvas canvas;
    auto Z = check::BarCodeDrucken(canvas, 2000, beispielPlan());
    auto rechtecke = canvas.opsOf<vcl::FillRectOp>();
    ASSERT_EQ(rechtecke.size(), 31u * 3);
    EXPECT_EQ(canvas.ops().size(), rechtecke.size());
    // u = 100, module 4: start code from 320 + 4, bars 26.6 to 28 page widths / 20 down.
    EXPECT_EQ(rechtecke[0].rect, (vcl::Rect{324, 2660, 8, 140}));
    EXPECT_EQ(rechtecke[0].color, vcl::farbe::black);
    EXPECT_EQ(rechtecke.back().rect, (vcl::Rect{320 + 331 * 4, 2660, 8, 140}));
    // The check value's bars stand at symbol 28.
    auto pruef = files::Code128Einlesen()[check::Code128Pruefwert(Z)];
    EXPECT_EQ(rechtecke[28 * 3].rect.left, 320 + (11 * 28 + pruef[0].erstes) * 4);
    EXPECT_EQ(canvas.brushColor, vcl::farbe::window);

    // Module 2.5 units: halves round to the even neighbour (1 · 2.5 → 2, 3 · 2.5 → 8).
    vcl::Canvas schmal;
    check::BarCodeDrucken(schmal, 1250, beispielPlan());
    auto erstes = schmal.opsOf<vcl::FillRectOp>()[0].rect;
    EXPECT_EQ(erstes.left, 200 + 2);
    EXPECT_EQ(erstes.width, 8 - 2);
}
