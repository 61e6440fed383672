#include "files/zettelcode.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "files/windows1252.h"
#include "model/abifeld.h"
#include "model/utf8.h"

namespace files {

using model::FachTyp;
using model::RasterTyp;

namespace {

// Subject code lists: a row's subject is coded as its index in the list of the row.
using CodeListe = std::vector<FachTyp>;
using enum FachTyp;
const CodeListe CodeFS = {E5, F6, I8, I0, F0};
const CodeListe CodeNW = {Bi, Ch, Ph, Inf};
const CodeListe CodeWahl = {Bi, Ch, Ph, E5, F6, L6, I8, I0, Ge, Sw, Erd, Ku, Mu, Inf};
const CodeListe CodeGW = {Ge, Sw, Erd};
const CodeListe CodeEt = {kR, eR, Pl};
const CodeListe CodeKM = {Ku, Mu};
const CodeListe CodeVK = {VKD, VKM, VKE, VKL, VKF};
const CodeListe CodePK = {PKSE, PKSF, PKKG, PKLT, PKIA, PKSO, PKHF, leer};

// A subject missing from its list gets the code just past the list's end, which decodes as leer:
// an empty Sp or Wa1 row is 14, as the slips have it, and any other empty row comes back empty.
int code(FachTyp fach, const CodeListe& liste) {
    return int(std::find(liste.begin(), liste.end(), fach) - liste.begin());
}
FachTyp fachAusCode(const CodeListe& liste, int c) { return c < int(liste.size()) ? liste[c] : leer; }

// The Abitur box of a grid row.
constexpr int abiBox(RasterTyp r) { return model::abiFeld(r); }
constexpr int BoxAnzahl = model::AbiFelder;

// The row whose written flag a box carries; German and mathematics always count as written.
std::optional<RasterTyp> schriftlichZeile(int box) {
    RasterTyp r = model::abiZeile(box);
    if (r == RasterTyp::De || r == RasterTyp::Ma) return std::nullopt;
    return r;
}

using model::AbiRolle;

// Role and written flag of one box in three bits; both LKs are coded alike.
int AbiCode(const model::Modell& M, int box) {
    static constexpr int rollenCode[] = {0, 1, 1, 2, 3};
    int rolle = model::ord(M.AbiWahl[box]);
    // A model filled by hand may hold any number; it prints as no role.
    int c = rolle >= 0 && rolle <= 4 ? rollenCode[rolle] : 0;
    const auto zeile = schriftlichZeile(box);
    bool schriftlich = !zeile || M.schriftlich(*zeile) != 0;
    return c + 4 * schriftlich;
}

void AbiCodeSetzen(model::Modell& M, int box, int c, bool mitSchriftlich = true) {
    static constexpr AbiRolle rolle[] = {AbiRolle::keine, AbiRolle::LKA, AbiRolle::Drittes, AbiRolle::Viertes};
    M.AbiWahl[box] = rolle[c % 4];
    if (const auto zeile = schriftlichZeile(box); mitSchriftlich && zeile) M.schriftlich(*zeile) = c / 4 == 1;
}

int letzteBoxMitRolle(const model::Modell& M, AbiRolle rolle, int vor = BoxAnzahl + 1) {
    for (int b = vor - 1; b >= 1; --b)
        if (M.AbiWahl[b] == rolle) return b;
    return 0;
}

// ---- names: UTF-8 in the model, single-byte codes on the slip

// The first five characters, padded with "*"; the code is the Latin-1 code of the character.
void NameKodieren(ZettelCode& Z, int erste, const std::string& name) {
    auto z = model::utf8Dekodieren(name);
    z.resize(std::max<size_t>(z.size(), 5), U'*');
    for (int i = 0; i < 5; ++i) Z[erste + i] = std::uint8_t((z[i] >= 32 && z[i] <= 255 ? z[i] : U'?') - 32);
}

// The scanner side hands over Windows-1252 codes; the padding stars are dropped.
std::string NameDekodieren(const ZettelCode& Z, int erste) {
    std::u32string name;
    for (int i = 0; i < 5; ++i) {
        int c = Z[erste + i] + 32;
        if (c == '*') continue;
        name += c <= 255 ? zeichenAusWindows1252(static_cast<unsigned char>(c)) : U'?';
    }
    return model::utf8Kodieren(name);
}

}  // namespace

ZettelCode ZettelCodeBilden(const model::Modell& M) {
    const bool fremdsprachlich = M.sprachFokus();
    auto fach = [&](RasterTyp r) { return M.fach(r); };
    auto abi = [&](int box) { return AbiCode(M, box); };
    auto schriftlich = [&](RasterTyp r) { return int(M.schriftlich(r) != 0); };

    using model::EFKurse;
    int W2 = M.VK10Ent == EFKurse::zweiVKs ? code(fach(RasterTyp::Wa2), CodeVK) : code(fach(RasterTyp::Wa2), CodeWahl);
    int V1 = M.VK10Ent == EFKurse::keinVKZweiWahlfaecher   ? 0
             : M.VK10Ent == EFKurse::keinVKDreiWahlfaecher ? code(fach(RasterTyp::VK1), CodeWahl)
                                                           : code(fach(RasterTyp::VK1), CodeVK);
    int P1 = M.projektkursInQ1() ? code(fach(RasterTyp::PK), CodePK) : 0;
    int P2 = M.projektkursInQ1() ? code(M.AlternativPK, CodePK) : 0;
    int V3 = M.VK12 ? code(fach(RasterTyp::VK3), CodeVK) : 0;
    int L = letzteBoxMitRolle(M, AbiRolle::LKA) >= letzteBoxMitRolle(M, AbiRolle::LKB);
    static constexpr int pkKennung[] = {1, 2, 0};
    int K = model::ord(M.PKEnt) <= 2 ? pkKennung[model::ord(M.PKEnt)] : 3;

    ZettelCode Z{};
    auto setze = [&](int pos, int wert) { Z[pos] = std::uint8_t(wert); };
    setze(1, code(fach(RasterTyp::FS1), CodeFS) + 6 * code(fach(RasterTyp::Sp), CodeWahl));
    setze(2, code(fach(RasterTyp::NW1), CodeNW) + 6 * code(fach(RasterTyp::Wa1), CodeWahl));
    setze(3, (fremdsprachlich ? code(fach(RasterTyp::FS2), CodeFS) : code(fach(RasterTyp::NW2), CodeNW)) + 6 * W2);
    setze(4, code(fach(RasterTyp::GW), CodeGW) + 6 * V1);
    setze(5, code(fach(RasterTyp::Et), CodeEt) + 4 * code(fach(RasterTyp::KM), CodeKM) + 8 * P2);
    setze(6, V3 + 4 * P1 + 32 * L);
    setze(7, abi(abiBox(RasterTyp::FS1)) + 8 * abi(abiBox(RasterTyp::Sp)));
    setze(8, abi(abiBox(RasterTyp::NW1)) + 8 * abi(abiBox(RasterTyp::Wa1)));
    setze(9, abi(fremdsprachlich ? abiBox(RasterTyp::FS2) : abiBox(RasterTyp::NW2)) + 32 * schriftlich(RasterTyp::Wa2));
    setze(10, abi(abiBox(RasterTyp::GW)) + 32 * schriftlich(RasterTyp::VK1));
    setze(11, abi(abiBox(RasterTyp::Et)) + 8 * abi(abiBox(RasterTyp::KM)));
    setze(12, abi(abiBox(RasterTyp::Ma)) + 8 * abi(abiBox(RasterTyp::De)));
    setze(13, model::ord(M.AbwahlWa1) + 4 * model::ord(M.AbwahlEt) + 16 * model::ord(M.AbwahlKM));
    setze(14, !fremdsprachlich + 2 * M.VK12 + 4 * (model::ord(M.LitWahl) % 2) + 8 * M.AbwEF + 16 * M.ErsatzAktiv +
                  32 * (model::ord(M.LitWahl) / 2));
    setze(15, model::ord(M.VK10Ent) + 4 * K + 16 * M.Sek1Fremdsprachen);
    // Unsigned, so that a corrupt period from a file cannot overflow.
    Z[16] = std::uint8_t(7u * unsigned(M.ErsatzEnde) + unsigned(M.ErsatzStart));
    NameKodieren(Z, 17, M.Nachname);
    NameKodieren(Z, 22, M.Vorname);
    setze(27, FormatKennung);
    return Z;
}

std::string Codefolge(const ZettelCode& Z) {
    std::string text;
    for (int i = 1; i <= ZettelCodeLaenge; ++i) text += (i > 1 ? ", " : "") + std::to_string(Z[i]);
    return text;
}

std::string CodeText(const ZettelCode& Z) {
    std::string bytes;
    for (int i = 1; i <= ZettelCodeLaenge; ++i) bytes += char(Z[i] + 32);
    return ausWindows1252(bytes);
}

bool ZettelCodeLesen(const ZettelCode& Z, model::Modell& M) {
    if (Z[27] != FormatKennung) return false;
    auto bit = [](int wert, int n) { return std::uint8_t(wert >> n & 1); };

    // Options first: the rows depend on them.
    using model::Q1Kurse;
    M.SchwerpunktWahl = bit(Z[14], 0) == 0 ? model::Schwerpunkt::Sprachen : model::Schwerpunkt::Naturwissenschaften;
    M.VK12 = bit(Z[14], 1);
    M.LitWahl = model::KMInQ2(2 * bit(Z[14], 5) + bit(Z[14], 2));
    M.AbwEF = bit(Z[14], 3);
    M.ErsatzAktiv = bit(Z[14], 4);
    M.VK10Ent = model::EFKurse(Z[15] % 4);
    // The fourth code of the project-course option is none; the option stays as it was.
    static constexpr Q1Kurse pkEnt[] = {Q1Kurse::ProjektkursUndWahlfach, Q1Kurse::Projektkurs, Q1Kurse::Wahlfach};
    if (int K = Z[15] / 4 % 4; K < 3) M.PKEnt = pkEnt[K];
    M.Sek1Fremdsprachen = Z[15] / 16 % 4;
    const bool fremdsprachlich = M.sprachFokus();

    // Grid rows.
    auto setze = [&](RasterTyp r, FachTyp f) { M.fach(r) = f; };
    setze(RasterTyp::FS1, fachAusCode(CodeFS, Z[1] % 6));
    setze(RasterTyp::Sp, fachAusCode(CodeWahl, Z[1] / 6));
    setze(RasterTyp::NW1, fachAusCode(CodeNW, Z[2] % 6));
    setze(RasterTyp::Wa1, fachAusCode(CodeWahl, Z[2] / 6));
    setze(RasterTyp::FS2, fremdsprachlich ? fachAusCode(CodeFS, Z[3] % 6) : leer);
    setze(RasterTyp::NW2, fremdsprachlich ? leer : fachAusCode(CodeNW, Z[3] % 6));
    setze(RasterTyp::Wa2, fachAusCode(M.VK10Ent == model::EFKurse::zweiVKs ? CodeVK : CodeWahl, Z[3] / 6));
    setze(RasterTyp::GW, fachAusCode(CodeGW, Z[4] % 6));
    setze(RasterTyp::VK1,
          M.VK10Ent == model::EFKurse::keinVKZweiWahlfaecher
              ? leer
              : fachAusCode(M.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher ? CodeWahl : CodeVK, Z[4] / 6));
    setze(RasterTyp::Et, fachAusCode(CodeEt, Z[5] % 4));
    setze(RasterTyp::KM, fachAusCode(CodeKM, Z[5] / 4 % 2));
    setze(RasterTyp::VK3, M.VK12 ? fachAusCode(CodeVK, Z[6] % 4) : leer);
    setze(RasterTyp::PK, M.projektkursInQ1() ? fachAusCode(CodePK, Z[6] / 4 % 8) : leer);
    M.AlternativPK = M.projektkursInQ1() ? fachAusCode(CodePK, Z[5] / 8) : leer;

    // Abitur boxes: low three bits and the next three of positions 7..12.
    AbiCodeSetzen(M, abiBox(RasterTyp::FS1), Z[7] % 8);
    AbiCodeSetzen(M, abiBox(RasterTyp::Sp), Z[7] / 8);
    AbiCodeSetzen(M, abiBox(RasterTyp::NW1), Z[8] % 8);
    AbiCodeSetzen(M, abiBox(RasterTyp::Wa1), Z[8] / 8);
    const int sprache = abiBox(RasterTyp::FS2), natur = abiBox(RasterTyp::NW2);
    const int gewaehlt = fremdsprachlich ? sprache : natur, andere = fremdsprachlich ? natur : sprache;
    AbiCodeSetzen(M, gewaehlt, Z[9] % 8);
    AbiCodeSetzen(M, andere, 0);
    M.schriftlich(RasterTyp::Wa2) = Z[9] / 8 / 4 == 1;
    AbiCodeSetzen(M, abiBox(RasterTyp::GW), Z[10] % 8);
    M.schriftlich(RasterTyp::VK1) = Z[10] / 8 / 4 == 1;
    AbiCodeSetzen(M, abiBox(RasterTyp::Et), Z[11] % 8);
    AbiCodeSetzen(M, abiBox(RasterTyp::KM), Z[11] / 8);
    AbiCodeSetzen(M, abiBox(RasterTyp::Ma), Z[12] % 8, false);
    AbiCodeSetzen(M, abiBox(RasterTyp::De), Z[12] / 8, false);

    // Every LK came back as "LK A"; bit 5 of position 6 tells which of the last two is "LK B".
    if (int b = letzteBoxMitRolle(M, AbiRolle::LKA)) {
        int a = letzteBoxMitRolle(M, AbiRolle::LKA, b);
        if (bit(Z[6], 5) == 0)
            M.AbiWahl[b] = AbiRolle::LKB;
        else if (a)
            M.AbiWahl[a] = AbiRolle::LKB;
    }

    M.AbwahlWa1 = model::Abwahl(Z[13] % 4);
    // The ethical and the artistic subject cannot be dropped after Q1.1; a 1 read off a slip is
    // no drop, as the hours already count it.
    auto nachQ12 = [](int wert) { return model::Abwahl(wert == 1 ? 0 : wert); };
    M.AbwahlEt = nachQ12(Z[13] / 4 % 4);
    M.AbwahlKM = nachQ12(Z[13] / 16 % 4);
    M.ErsatzStart = Z[16] % 7;
    M.ErsatzEnde = Z[16] / 7;
    M.ersatzZeitraumBerichtigen();

    auto [nachname, vorname] = ZettelNamenLesen(Z);
    M.Nachname = std::move(nachname);
    M.Vorname = std::move(vorname);
    return true;
}

ZettelNamen ZettelNamenLesen(const ZettelCode& Z) { return {NameDekodieren(Z, 17), NameDekodieren(Z, 22)}; }

std::string Speichername(const ZettelNamen& namen) { return namen.Nachname + "_" + namen.Vorname; }

}  // namespace files
