/*
 * Tests the fixed binary record that stores a model: SatzBilden writes it, SatzFehler checks its
 * ranges and SatzUebernehmen reads it into a model. Random models make the round trip, while
 * single fields are checked at fixed byte positions, so an error made alike in writing and reading
 * still shows. Two helpers read and write the record's four-byte integers independently of the
 * tested code. The ten-byte floating-point format and the Windows-1252 conversion that the record
 * uses are tested on their own as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "files/extended.h"
#include "files/satz.h"
#include "files/windows1252.h"
#include "model/utf8.h"

using files::SatzBytes;
using model::FachTyp;

namespace {

// Lowest byte first. The top byte is widened to unsigned before the shift, since 0x80 or more
// shifted by 24 does not fit an int; memcpy then keeps the bits, so FF FF FF FF reads as -1.
std::int32_t zahlBei(const SatzBytes& s, int pos) {
    std::uint32_t u = s[pos] | s[pos + 1] << 8 | s[pos + 2] << 16 | std::uint32_t(s[pos + 3]) << 24;
    std::int32_t z;
    std::memcpy(&z, &u, 4);
    return z;
}

// Counterpart of zahlBei; going through unsigned gives negative values their two's complement
// bytes.
void zahlSetzen(SatzBytes& s, int pos, std::int32_t wert) {
    auto u = std::uint32_t(wert);
    for (int i = 0; i < 4; ++i) s[pos + i] = std::uint8_t(u >> (8 * i));
}

// A model whose every stored field holds a random value of its range.
model::Modell zufallsModell(std::mt19937& zufall) {
    // Both ends are included, so wuerfel(0, 1) gives either flag value.
    auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    // Builds the text from whole code points, so maxLaenge counts characters, not UTF-8 bytes. All
    // letters offered exist in Windows-1252; another one would come back as "?" and break the
    // round trip.
    auto text = [&](int maxLaenge) {
        static const std::u32string zeichen = U"abcXYZ äöüÄÖÜß€Šœ'-.0129é";
        std::u32string t;
        for (int n = wuerfel(0, maxLaenge); n > 0; --n) t += zeichen[wuerfel(0, int(zeichen.size()) - 1)];
        return model::utf8Kodieren(t);
    };
    model::Modell M;
    for (auto& f : M.FachWahl) f = FachTyp(wuerfel(0, model::FachAnzahl - 1));
    for (int i = 1; i <= 11; ++i) M.AbiWahl[i] = model::AbiRolle(wuerfel(0, 4));
    M.SchwerpunktWahl = model::Schwerpunkt(wuerfel(0, 1)), M.AlternativPK = FachTyp(wuerfel(0, 36)),
    M.LitWahl = model::KMInQ2(wuerfel(0, 3));
    M.VK12 = wuerfel(0, 1), M.AbwEF = wuerfel(0, 1), M.ErsatzAktiv = wuerfel(0, 1);
    M.Sek1Fremdsprachen = wuerfel(0, 3), M.AbwahlWa1 = model::Abwahl(wuerfel(0, 3));
    // The value 1 is left out because SatzFehler rejects it for these two fields, though AbwahlWa1
    // may hold it.
    const int abwahl[] = {0, 2, 3};
    M.AbwahlEt = model::Abwahl(abwahl[wuerfel(0, 2)]), M.AbwahlKM = model::Abwahl(abwahl[wuerfel(0, 2)]);
    M.PKEnt = model::Q1Kurse(wuerfel(0, 2)), M.VK10Ent = model::EFKurse(wuerfel(0, 3));
    auto& A = M.Auswertung;
    for (int h = 1; h <= 5; ++h)
        for (int k = 1; k <= 15; ++k) {
            A.Noten[h][k] = wuerfel(-1, 15);
            A.KursZaehlArt[h][k] = model::ZaehlartTyp(wuerfel(0, 6));
        }
    A.KursAnzahl = wuerfel(0, 15);
    M.ErsatzStart = wuerfel(1, 6), M.ErsatzEnde = wuerfel(1, 6);
    for (int k = 1; k <= 15; ++k) {
        A.FachArt[k] = model::FachArtTyp(wuerfel(0, 5));
        M.KursKuerzel[k] = text(20);
    }
    M.NoteBerechnet = wuerfel(0, 1), M.PruefungenAusreichend = wuerfel(0, 1), M.Zugelassen = wuerfel(0, 1);
    // An integer of at most 31 bits scaled by a power of two is exact even where long double is no
    // wider than double, so the round trip can be compared with ==.
    M.AbiturNote = std::ldexp(static_cast<long double>(wuerfel(0, 1 << 30)), wuerfel(-40, 10));
    for (auto& s : M.Schriftlich) s = wuerfel(0, 1);
    M.Nachname = text(50), M.Vorname = text(50);
    return M;
}

TEST(Extended, BekannteBitmuster) {
    struct Fall {
        long double wert;
        files::ExtendedBytes bytes;
    };
    // Eight significand bytes, lowest first, with the leading 1 stored, then exponent and sign.
    // 2.5 is 1.25 * 2^1: significand A0 00..., exponent 16383 + 1 = 0x4000. For -1.5 the sign bit
    // turns 3F into BF.
    const Fall faelle[] = {
        {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}},
        {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {2.5L, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0x40}},
        {-1.5L, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xBF}},
        {0.1L, {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
    };
    for (const auto& f : faelle) {
        if (f.wert == 0.1L && std::numeric_limits<long double>::digits < 64) continue;  // needs the full significand
        EXPECT_EQ(files::extendedKodieren(f.wert), f.bytes) << double(f.wert);
        EXPECT_EQ(files::extendedDekodieren(f.bytes), f.wert) << double(f.wert);
    }
    EXPECT_TRUE(std::isinf(files::extendedDekodieren(files::extendedKodieren(INFINITY))));
    // NaN is unequal to itself, so only isnan can confirm it.
    EXPECT_TRUE(std::isnan(files::extendedDekodieren(files::extendedKodieren(NAN))));
}

TEST(Satz, ZufaelligeModelleKommenUnveraendertZurueck) {
    // The fixed seed repeats the same 200 models on each run with the same library, so a failure
    // can be reproduced.
    std::mt19937 zufall(20240215);
    for (int durchlauf = 0; durchlauf < 200; ++durchlauf) {
        model::Modell quelle = zufallsModell(zufall);
        SatzBytes satz = files::SatzBilden(quelle);
        ASSERT_EQ(files::SatzFehler(satz), std::nullopt);

        model::Modell ziel;
        files::SatzUebernehmen(satz, ziel);
        // Encoding again covers the stored fields that are not compared one by one below.
        EXPECT_EQ(files::SatzBilden(ziel), satz);
        EXPECT_EQ(ziel.FachWahl, quelle.FachWahl);
        EXPECT_EQ(ziel.AbiWahl, quelle.AbiWahl);
        EXPECT_EQ(ziel.Auswertung.Noten, quelle.Auswertung.Noten);
        EXPECT_EQ(ziel.Auswertung.KursZaehlArt, quelle.Auswertung.KursZaehlArt);
        EXPECT_EQ(ziel.KursKuerzel, quelle.KursKuerzel);
        EXPECT_EQ(ziel.AbiturNote, quelle.AbiturNote);
        EXPECT_EQ(ziel.Schriftlich, quelle.Schriftlich);
        EXPECT_EQ(ziel.Nachname, quelle.Nachname);
        EXPECT_EQ(ziel.Vorname, quelle.Vorname);
        EXPECT_EQ(ziel.ErsatzEnde, quelle.ErsatzEnde);
    }
}

TEST(Satz, FelderStehenAnIhrenStellen) {
    model::Modell M;
    M.FachWahl[14] = FachTyp::VKE;
    M.AbiWahl[11] = model::AbiRolle::Viertes;
    M.VK10Ent = model::EFKurse::zweiVKs;
    M.Auswertung.Noten[5][15] = 13;
    M.Auswertung.KursAnzahl = 12;
    M.ErsatzStart = 2, M.ErsatzEnde = 5;
    M.Auswertung.FachArt[15] = model::FachArtTyp::Pjku;
    M.Auswertung.KursZaehlArt[5][15] = model::ZaehlartTyp::Belegt;
    M.KursKuerzel[15] = "Kün.Gest.";
    M.Zugelassen = 1;
    M.AbiturNote = 2.5L;
    M.Schriftlich[12] = 1;
    M.Nachname = "Müller";
    M.Vorname = "Zoë";
    SatzBytes s = files::SatzBilden(M);

    EXPECT_EQ(s[14], 24);
    // Slot 1 starts at 16, so slot 11 is at 16 + 4 * 10 = 56.
    EXPECT_EQ(zahlBei(s, 56), 4);
    EXPECT_EQ(s[71], 3);
    // Rows of 15 grades start at 72: 72 + 4 * (4 * 15 + 14) = 368.
    EXPECT_EQ(zahlBei(s, 368), 13);
    // A grade that was not set is stored as -1, not 0, which is a real grade.
    EXPECT_EQ(zahlBei(s, 72), -1);
    EXPECT_EQ(zahlBei(s, 372), 12);
    EXPECT_EQ(zahlBei(s, 376), 2);
    EXPECT_EQ(zahlBei(s, 380), 5);
    EXPECT_EQ(s[398], 5);
    EXPECT_EQ(s[473], 5);
    // Each abbreviation takes 21 bytes, a length and 20 characters. Course 15 starts at 474 + 21 *
    // 14 = 768, and ü counts as one byte.
    EXPECT_EQ(s[474 + 21 * 14], 9);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s[474 + 21 * 14 + 1]), 9), "K\xFCn.Gest.");
    EXPECT_EQ(s[791], 1);
    // The ten bytes of AbiturNote start at 792, so 799 holds the top of the significand and 801
    // the sign and high exponent bits of 2.5.
    EXPECT_EQ(s[799], 0xA0);
    EXPECT_EQ(s[801], 0x40);
    EXPECT_EQ(s[814], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s[815]), 7), "\x06M\xFCller");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s[866]), 4), "\x03Zo\xEB");
    // No field set above reaches these four bytes; OR-ing them gives 0 only if all are zero.
    EXPECT_EQ(s[917] | s[918] | s[919] | s[15], 0);
}

TEST(Satz, LangeTexteWerdenAufIhreKapazitaetGekuerzt) {
    model::Modell M;
    M.Nachname = std::string(49, 'a') + "äöü";  // 52 characters, more bytes
    M.KursKuerzel[1] = std::string(25, 'k');
    SatzBytes s = files::SatzBilden(M);
    EXPECT_EQ(s[815], 50);
    // The length is at 815, so character 50 is at 865: after 49 times "a" that is "ä", and "öü" is
    // cut off.
    EXPECT_EQ(s[815 + 50], static_cast<std::uint8_t>('\xE4'));
    EXPECT_EQ(s[474], 20);
    model::Modell ziel;
    files::SatzUebernehmen(s, ziel);
    EXPECT_EQ(ziel.Nachname, std::string(49, 'a') + "ä");
}

TEST(Satz, WahrheitswerteZaehlenNurMitEins) {
    model::Modell M;
    SatzBytes s = files::SatzBilden(M);
    // Bytes 63, 789 and 802 hold VK12, NoteBerechnet and Schriftlich[0]. Flags other than 0 and 1
    // are no damage; they read as 0.
    s[63] = 2, s[789] = 1, s[802] = 7;
    ASSERT_EQ(files::SatzFehler(s), std::nullopt);
    files::SatzUebernehmen(s, M);
    EXPECT_EQ(M.VK12, 0);
    EXPECT_EQ(M.NoteBerechnet, 1);
    EXPECT_EQ(M.Schriftlich[0], 0);
}

// Each kind of field out of its range makes the record damaged and is named.
TEST(Satz, FelderAusserhalbIhresBereichsSindBeschaedigt) {
    struct Fall {
        int pos;
        std::int32_t wert;
        bool ganzzahl;
        const char* feld;
    };
    const Fall faelle[] = {
        {3, 37, false, "FachWahl"},         {61, 200, false, "AlternativPK"}, {16 + 4 * 3, 5, true, "AbiWahl"},
        {16, -1, true, "AbiWahl"},          {60, 2, false, "SchwerpunktWahl"}, {62, 4, false, "LitWahl"},
        {66, 4, false, "Sek1Fremdsprachen"}, {67, 4, false, "AbwahlWa1"},     {68, 1, false, "AbwahlEt"},
        {69, 1, false, "AbwahlKM"},         {70, 3, false, "PKEnt"},          {71, 7, false, "VK10Ent"},
        {72, 16, true, "Noten"},            {368, -2, true, "Noten"},         {372, 16, true, "KursAnzahl"},
        {372, -1, true, "KursAnzahl"},      {384, 6, false, "FachArt"},       {473, 7, false, "KursZaehlArt"},
        {474 + 21 * 3, 21, false, "KursKuerzel"}, {815, 51, false, "Nachname"}, {866, 255, false, "Vorname"},
    };
    // Each case starts from a fresh copy of this valid record, so the one changed field must cause
    // the error.
    const SatzBytes gut = files::SatzBilden(model::Modell{});
    for (const auto& f : faelle) {
        SatzBytes s = gut;
        // Four-byte fields need all their bytes written: -1 put into a single byte would read as
        // another number.
        if (f.ganzzahl)
            zahlSetzen(s, f.pos, f.wert);
        else
            s[f.pos] = std::uint8_t(f.wert);
        auto fehler = files::SatzFehler(s);
        ASSERT_TRUE(fehler) << f.feld << " at " << f.pos;
        EXPECT_NE(fehler->find(f.feld), std::string::npos) << *fehler;
        // The message must also give the offending value, with byte fields read as unsigned: 255,
        // not -1.
        EXPECT_NE(fehler->find(std::to_string(f.wert)), std::string::npos) << *fehler;
    }
}

// Start and end of the substitute period, at 376 and 380, are accepted even far outside the 1 to 6
// that zufallsModell uses.
TEST(Satz, ErsatzzeitraumIstNieBeschaedigt) {
    SatzBytes s = files::SatzBilden(model::Modell{});
    zahlSetzen(s, 376, 0);
    zahlSetzen(s, 380, 1000);
    EXPECT_EQ(files::SatzFehler(s), std::nullopt);
}

TEST(Windows1252, ZeichenDesBereichs80UndLatin1) {
    EXPECT_EQ(files::ausWindows1252("\x80\x8A\x9F\xE4\xDF"), "€ŠŸäß");
    EXPECT_EQ(files::nachWindows1252("€ŠŸäß"), "\x80\x8A\x9F\xE4\xDF");
    EXPECT_EQ(files::nachWindows1252("a→b"), "a?b");
    // The limit counts characters, not UTF-8 bytes: three umlauts fit, the x is dropped.
    EXPECT_EQ(files::nachWindows1252("äöüx", 3), "\xE4\xF6\xFC");
    // A broken UTF-8 sequence is one unknown character and never swallows the next one.
    EXPECT_EQ(files::nachWindows1252("a\xC3" "b"), "a?b");
}

}  // namespace
