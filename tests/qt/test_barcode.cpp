// The barcode of a printed slip reads back with a standard Code 128 reader.
#if __has_include(<ZXing/ReadBarcode.h>)

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "testkit/plaene.h"
#include "check/wahlzettel.h"
#include "check/barcode.h"
#include "qt/zeichnen.h"
#include "testkit/programm.h"

namespace {

// A4 at 300 dpi.
constexpr int Breite = 2480, Hoehe = 3508, Dpi = 300;

struct Name {
    std::string nachname, vorname;
};

class BarcodeLesen : public ::testing::TestWithParam<Name> {};

// A sample plan with a known slip code.
void beispielPlan(model::Modell& M) {
    using enum model::FachTyp;
    using R = model::RasterTyp;
    M.fach(R::FS1) = E5, M.fach(R::NW1) = Bi, M.fach(R::NW2) = Ch, M.fach(R::Sp) = Bi, M.fach(R::GW) = Ge;
    M.fach(R::Et) = kR, M.fach(R::KM) = Ku, M.fach(R::Wa1) = Inf, M.fach(R::Wa2) = Ph, M.fach(R::VK1) = VKD;
    M.fach(R::PK) = PKSE, M.AlternativPK = PKSF;
    M.VK10Ent = model::EFKurse::einVK, M.PKEnt = model::Q1Kurse::Projektkurs, M.AbwahlKM = model::Abwahl::nachQ12,
    M.Sek1Fremdsprachen = 1;
    M.AbiWahl = plaene::rollen({0, 1, 0, 0, 3, 2, 0, 4, 0, 0, 0, 0});
    M.Schriftlich = {};
    for (auto r : {R::FS1, R::NW1, R::NW2, R::GW, R::Et, R::Wa1}) M.schriftlich(r) = 1;
}

// Recovers the expected text by running BarCodeDrucken again on a canvas that nobody looks at. The
// values start at index 1, and adding 32 turns a Code 128 value into its set B character: value 33
// becomes 65, 'A'.
std::string gedruckterText(const model::Modell& M) {
    vcl::Canvas egal;
    std::string text;
    auto Z = check::BarCodeDrucken(egal, Breite, M);
    for (int i = 1; i <= files::ZettelCodeLaenge; ++i) text += char(Z[i] + 32);
    return text;
}

// Prints the slip of the given names and reads the barcode from a 300 dpi image of the page;
// returns the text read and the text printed.
std::pair<std::string, std::string> druckenUndLesen(const std::string& nachname, const std::string& vorname) {
    // A fresh program for each call, so the page count below concerns this one slip.
    Programm p;
    auto& M = p.M();
    beispielPlan(M);
    M.Nachname = nachname, M.Vorname = vorname;
    // The print page has the pixel size and resolution of the image below, so what was recorded
    // for the page is drawn without scaling.
    p.plattform.druckSeite = vcl::DruckSeite{Breite, Hoehe, Dpi};
    check::WahlZettelDruck(p.M(), p.plattform);
    // An empty pair would compare equal to itself; the callers' check for 27 characters is what
    // turns a missing page into a failure.
    if (p.plattform.gedruckt.size() != 1) return {};

    QImage seite(Breite, Hoehe, QImage::Format_Grayscale8);
    seite.setDotsPerMeterX(int(Dpi / 0.0254));
    seite.setDotsPerMeterY(int(Dpi / 0.0254));
    // A new QImage has undefined pixels, so the paper has to be painted white first.
    seite.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&seite);
        qtui::zeichne(painter, p.plattform.gedruckt.back());
    }
    ZXing::DecodeHints hinweise;
    hinweise.setFormats(ZXing::BarcodeFormat::Code128);
    // ImageView refers to the image's own pixels, so seite must outlive the call. The row length
    // is passed because QImage may pad its rows.
    auto ergebnis = ZXing::ReadBarcode(ZXing::ImageView(seite.constBits(), seite.width(), seite.height(),
                                                        ZXing::ImageFormat::Lum, int(seite.bytesPerLine())),
                                       hinweise);
    // The placeholder has 14 characters and so can't equal a printed code of 27.
    return {ergebnis.isValid() ? ergebnis.text() : "(nicht lesbar)", gedruckterText(M)};
}

}  // namespace

TEST_P(BarcodeLesen, PrintedSlipReadsBackAsItsCode) {
    auto [gelesen, gedruckt] = druckenUndLesen(GetParam().nachname, GetParam().vorname);
    EXPECT_EQ(gedruckt.size(), 27u);
    EXPECT_EQ(gelesen, gedruckt);
}

// Names made of every character of code set B put every data pattern on a slip.
TEST(Barcode, EveryValueOfCodeSetBReadsBack) {
    // Ten rounds, from 32 to 122. The last covers 122 to 131: six real characters, then four times
    // 'x' in place of 128 to 131.
    for (int erster = 32; erster < 128; erster += 10) {
        std::string zeichen;
        for (int c = erster; c < erster + 10; ++c) zeichen += char(c < 128 ? c : 'x');
        auto [gelesen, gedruckt] = druckenUndLesen(zeichen.substr(0, 5), zeichen.substr(5));
        EXPECT_EQ(gedruckt.size(), 27u);
        EXPECT_EQ(gelesen, gedruckt) << "characters from " << erster;
    }
}

INSTANTIATE_TEST_SUITE_P(Namen, BarcodeLesen,
                         ::testing::Values(Name{"Müller", "Jo"}, Name{"Gößé", "Ätna"}, Name{"Àlvarez", "Íñigo"},
                                           Name{"Öztürk", "Ümit"}, Name{"Lo", "Ùrsula-Òlga"}));

#endif
