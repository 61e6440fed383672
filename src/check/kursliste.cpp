// The course list of the qualification phase, built from the grid for the slip and the grade
// estimate.
#include "check/kursliste.h"

#include <algorithm>
#include <utility>

#include "model/abifeld.h"
#include "model/utf8.h"

namespace check {

using model::FachArtTyp;
using model::FachTyp;
using model::Modell;
using model::RasterTyp;
using model::ZaehlartTyp;
using model::KeinAbiFeld;
using enum model::RasterTyp;

namespace {

struct Benennung {
    std::string name, kuerzel;
    FachTyp fach = FachTyp::leer;
};

// ---- which positions the list has
bool immer(const Modell&) { return true; }
bool naturFokus(const Modell& m) { return !m.sprachFokus(); }
bool sprachFokus(const Modell& m) { return m.sprachFokus(); }
bool wahlfachInQ1(const Modell& m) { return m.wahlfachInQ1(); }
bool projektkursInQ1(const Modell& m) { return m.projektkursInQ1(); }
bool einZusatzkurs(const Modell& m) { return m.ZusatzkursZahl >= 1; }
bool zweiZusatzkurse(const Modell& m) { return m.ZusatzkursZahl >= 2; }
bool literaturInQ2(const Modell& m) { return m.LitWahl != model::KMInQ2::bleibt; }

// ---- names
Benennung nachFach(FachTyp f) { return {model::Anzeigename(f), model::Kurzname(f), f}; }
template <RasterTyp R>
Benennung zeile(const Modell& m) { return nachFach(m.fach(R)); }
Benennung deutsch(const Modell&) { return {"Deutsch", "Deu", FachTyp::Deu}; }
Benennung mathematik(const Modell&) { return {"Mathematik", "Mat", FachTyp::Mat}; }
// Sport carries the substitute subject when the substitute reaches into the qualification phase
// and covers the half-year the choice is made for.
Benennung sport(const Modell& m) {
    FachTyp ersatz = m.fach(Sp);
    if (m.ErsatzAktiv == 1 && m.ersatzImHalbjahr() && m.ErsatzEnde > 2 && ersatz != FachTyp::leer)
        return {"Sport/" + model::Kurzname(ersatz), "Spo/" + model::Kurzname(ersatz), FachTyp::Spo};
    return {"Sport", "Spo", FachTyp::Spo};
}
template <int N>
Benennung zusatzkurs(const Modell& m) { return nachFach(N == 1 ? m.ZusatzFach1 : m.ZusatzFach2); }
Benennung literatur(const Modell& m) {
    static const Benennung namen[] = {
        {"Literatur", "Lit", FachTyp::Lit},
        {"vokalprakt. GK", "voka.pr. GK", FachTyp::Vo},
        {"instrumentalprakt. GK", "inst.pr. GK"}};
    return namen[model::ord(m.LitWahl) - 1];
}

// ---- subject-group keys
template <int G>
int fest(const Modell&) { return G; }
int ethikGruppe(const Modell& m) { return m.fach(Et) == FachTyp::Pl ? model::SchluesselGesellschaft : model::SchluesselReligion; }
int wahlfachGruppe(const Modell& m) {
    using enum model::FachTyp;
    switch (m.fach(Wa1)) {
        case E5: case F6: case L6: case I8: case I0: case F0: return model::SchluesselSprache;
        case Bi: case Ch: case Ph: case Inf: return model::SchluesselNaturwiss;
        case Ge: case Sw: case Erd: return model::SchluesselGesellschaft;
        case Ku: case Mu: return model::SchluesselKunst;
        default: return 0;
    }
}

// ---- written flag of the half-year the choice is made for
template <RasterTyp R>
std::uint8_t schriftlich(const Modell& m) { return m.schriftlich(R); }
std::uint8_t nie(const Modell&) { return 0; }

// One position of the list; the positions that apply are numbered from 1 in this order.
struct Platz {
    bool (*dabei)(const Modell&);
    Benennung (*benennung)(const Modell&);
    int raster;  // Abitur box of the course
    FachArtTyp grundArt;
    int (*fachgruppe)(const Modell&);
    std::uint8_t (*kursSchriftlich)(const Modell&);
};

using enum model::FachArtTyp;
const Platz plaetze[] = {
    {immer, zeile<FS1>, abiFeld(FS1), Gk, fest<model::SchluesselSprache>, schriftlich<FS1>},
    {naturFokus, zeile<NW1>, abiFeld(NW1), Gk, fest<model::SchluesselNaturwiss>, schriftlich<NW1>},
    {sprachFokus, zeile<FS2>, abiFeld(FS2), Gk, fest<model::SchluesselSprache>, schriftlich<FS2>},
    {naturFokus, zeile<NW2>, abiFeld(NW2), Gk, fest<model::SchluesselNaturwiss>, schriftlich<NW2>},
    {sprachFokus, zeile<NW1>, abiFeld(NW1), Gk, fest<model::SchluesselNaturwiss>, schriftlich<NW1>},
    {immer, deutsch, abiFeld(De), Gk, fest<model::SchluesselDeutsch>, schriftlich<De>},
    {immer, mathematik, abiFeld(Ma), Gk, fest<model::SchluesselMathematik>, schriftlich<Ma>},
    {immer, sport, abiFeld(Sp), Gk, fest<model::SchluesselSport>, schriftlich<Sp>},
    {immer, zeile<GW>, abiFeld(GW), Gk, fest<model::SchluesselGesellschaft>, schriftlich<GW>},
    {immer, zeile<Et>, abiFeld(Et), Gk, ethikGruppe, schriftlich<Et>},
    {immer, zeile<KM>, abiFeld(KM), Gk, fest<model::SchluesselKunst>, schriftlich<KM>},
    {wahlfachInQ1, zeile<Wa1>, abiFeld(Wa1), Gk, wahlfachGruppe, schriftlich<Wa1>},
    {projektkursInQ1, zeile<PK>, KeinAbiFeld, Pjku, fest<model::SchluesselProjekt>, nie},
    {einZusatzkurs, zusatzkurs<1>, KeinAbiFeld, Zk, fest<model::SchluesselGesellschaft>, nie},
    {zweiZusatzkurse, zusatzkurs<2>, KeinAbiFeld, Zk, fest<model::SchluesselGesellschaft>, nie},
    {literaturInQ2, literatur, KeinAbiFeld, Gk, fest<model::SchluesselKunst>, nie},
};

// Half-years (1 Q1.1 .. 4 Q2.2) a dropped course is no longer taken in.
std::pair<int, int> abgewaehlteHalbjahre(model::Abwahl abwahl) {
    switch (abwahl) {
        case model::Abwahl::nachQ11: return {2, 4};
        case model::Abwahl::nachQ12: return {3, 4};
        case model::Abwahl::nachQ21: return {4, 4};
        default: return {1, 0};
    }
}

}  // namespace

void fachArtSetzen(Modell& M, int Raster, int Position, FachArtTyp GrundArt) {
    auto& a = M.Auswertung;
    using model::AbiRolle;
    AbiRolle rolle = Raster >= 1 && Raster < KeinAbiFeld ? M.AbiWahl[Raster] : AbiRolle::keine;
    switch (rolle) {
        case AbiRolle::LKA:
        case AbiRolle::LKB: a.FachArt[Position] = LKs; break;
        case AbiRolle::Drittes: a.FachArt[Position] = Ab3; break;
        case AbiRolle::Viertes: a.FachArt[Position] = Ab4; break;
        default: a.FachArt[Position] = GrundArt;
    }
    bool pruefungsfach = a.FachArt[Position] == LKs || a.FachArt[Position] == Ab3 || a.FachArt[Position] == Ab4;
    a.KursZaehlArt[5][Position] = pruefungsfach ? ZaehlartTyp::Abi : ZaehlartTyp::nichtbelegt;
}

void kurslisteAufstellen(Modell& M) {
    auto& a = M.Auswertung;
    auto nichtBelegt = [&](int position, int halbjahr) {
        a.KursZaehlArt[halbjahr][position] = ZaehlartTyp::nichtbelegt;
        a.Noten[halbjahr][position] = -1;
    };

    // Where the rows that can be dropped or replaced stand, and the course that replaces the
    // artistic subject in Q2.
    std::array<int, model::RasterAnzahl> zeilenPosition{};
    int ersatzInQ2 = 0;
    int p = 0;
    for (const Platz& platz : plaetze) {
        if (!platz.dabei(M)) continue;
        ++p;
        if (platz.raster != KeinAbiFeld) zeilenPosition[model::ord(model::abiZeile(platz.raster))] = p;
        if (platz.benennung == literatur) ersatzInQ2 = p;
        Benennung b = platz.benennung(M);
        a.KursName[p] = model::ersteZeichen(b.name, 50);
        a.KursFach[p] = b.fach;
        M.KursKuerzel[p] = model::ersteZeichen(b.kuerzel, 20);
        a.Fachgruppe[p] = platz.fachgruppe(M);
        fachArtSetzen(M, platz.raster, p, platz.grundArt);
        M.KursSchriftlich[p] = platz.kursSchriftlich(M);
    }
    a.KursAnzahl = p;

    for (p = 1; p <= a.KursAnzahl; ++p) {
        for (int h = 1; h <= 4; ++h) a.KursZaehlArt[h][p] = ZaehlartTyp::Belegt;
        if (a.FachArt[p] == Gk || a.FachArt[p] == Zk || a.FachArt[p] == Pjku) a.Noten[5][p] = -1;
    }

    for (p = 1; p <= a.KursAnzahl; ++p) {
        if (a.FachArt[p] == Pjku) nichtBelegt(p, 3), nichtBelegt(p, 4);  // project course: Q1 only
        if (a.FachArt[p] == Zk) nichtBelegt(p, 1), nichtBelegt(p, 2);    // additional course: Q2 only
    }
    if (ersatzInQ2 != 0) {
        nichtBelegt(ersatzInQ2, 1), nichtBelegt(ersatzInQ2, 2);
        // Art and music end with Q1, in whichever row they stand.
        for (int q = 1; q <= a.KursAnzahl; ++q)
            if (model::istKuenstlerisch(a.KursFach[q])) nichtBelegt(q, 3), nichtBelegt(q, 4);
    }

    auto abwaehlen = [&](int position, model::Abwahl abwahl) {
        auto [von, bis] = abgewaehlteHalbjahre(abwahl);
        for (int h = von; h <= bis; ++h) nichtBelegt(position, h);
    };
    // Ethics and the arts are dropped only after Q1.2 or Q2.1; any other code drops nothing.
    auto nachQ1 = [](model::Abwahl abwahl) {
        return abwahl == model::Abwahl::nachQ12 || abwahl == model::Abwahl::nachQ21;
    };
    if (nachQ1(M.AbwahlEt)) abwaehlen(zeilenPosition[model::ord(Et)], M.AbwahlEt);
    if (nachQ1(M.AbwahlKM)) abwaehlen(zeilenPosition[model::ord(KM)], M.AbwahlKM);
    if (wahlfachInQ1(M)) abwaehlen(zeilenPosition[model::ord(Wa1)], M.AbwahlWa1);

    // Sport exemption without a substitute: the exempt half-years of Q1 and Q2 are not taken.
    if (M.ErsatzAktiv == 1 && M.fach(Sp) == FachTyp::leer)
        for (int h = std::max(M.ErsatzStart, 3); h <= std::min(M.ErsatzEnde, 6); ++h)
            nichtBelegt(zeilenPosition[model::ord(Sp)], h - 2);
}

}  // namespace check
