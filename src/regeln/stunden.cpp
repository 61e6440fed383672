#include "regeln/stunden.h"

#include <algorithm>

#include "regeln/neue_sprache.h"

namespace regeln {

using model::Abwahl;
using model::EFKurse;
using model::FachTyp;
using model::Modell;
using model::Q1Kurse;
using model::RasterTyp;

namespace {

// A language newly started in EF is taken in any row of EF, the deepening course included.
bool FS10InEF(const Modell& M) { return neueSpracheInEF(M) || neueSprache(M, RasterTyp::VK1); }

// The half-years in which Sport is exempted with no substitute, limited to the six that exist
// (a loaded file may hold any period).
template <class Aktion>
void befreiteHalbjahre(const Modell& M, Aktion aktion) {
    if (M.ErsatzAktiv != 1 || M.fach(RasterTyp::Sp) != FachTyp::leer) return;
    for (int k = std::max(1, M.ErsatzStart); k <= std::min(6, M.ErsatzEnde); ++k) aktion(k);
}

Stunden& operator+=(Stunden& s, const Stunden& d) {
    s.ef += d.ef, s.q1 += d.q1, s.q2 += d.q2, s.diffQ += d.diffQ;
    for (int k = 1; k <= 6; ++k) s.s60[k] += d.s60[k];
    s.kurszahlQ += d.kurszahlQ;
    return s;
}

template <class T, std::size_t N>
const Stunden& nach(const std::array<Stunden, N>& tabelle, T wert) {
    return tabelle[static_cast<std::size_t>(wert)];
}

Stunden efBasis(const Modell& M) {
    return FS10InEF(M) ? Stunden{.ef = 34, .s60 = {0, 26, 26}} : Stunden{.ef = 33, .s60 = {0, 25, 25}};
}

// The deepening-course option of EF; a newly started language as last elective costs half an hour less
// when it ends after EF.1.
Stunden efOption(const Modell& M) {
    switch (M.VK10Ent) {
        case EFKurse::keinVKDreiWahlfaecher:
            if (M.AbwEF) return {.ef = neueSprache(M, RasterTyp::VK1) ? 1.0 : 1.5, .s60 = {0, 2, 0}};
            return {.ef = 3, .s60 = {0, 2, 2}};
        case EFKurse::einVK:
            if (M.AbwEF) return {.ef = neueSprache(M, RasterTyp::Wa2) ? 0.0 : 0.5, .s60 = {0, 2, -1}};
            return {.ef = 2, .s60 = {0, 2, 1}};
        case EFKurse::zweiVKs: return {.ef = 1, .s60 = {0, 2, 0}};
        case EFKurse::keinVKZweiWahlfaecher: break;
    }
    return {};
}

// Qualification phase by the project-course option: project course, elective, both.
const std::array<Stunden, 3> qBasis = {{
    {.q1 = 33, .q2 = 34, .diffQ = -1, .s60 = {0, 0, 0, 26, 25, 26, 24}, .kurszahlQ = 40},
    {.q1 = 34, .q2 = 34, .diffQ = 0, .s60 = {0, 0, 0, 26, 26, 26, 24}, .kurszahlQ = 42},
    {.q1 = 36, .q2 = 34, .diffQ = 2, .s60 = {0, 0, 0, 28, 27, 26, 24}, .kurszahlQ = 44},
}};

const Stunden fs10Weiter{.q1 = 1, .q2 = 1, .diffQ = 2, .s60 = {0, 0, 0, 1, 1, 1, 1}};
const Stunden vkInQ22{.q2 = 1, .diffQ = 1, .s60 = {0, 0, 0, 0, 0, 0, 2}};

// Additional courses of Q2, by their number, with the project course or with the continued elective.
const std::array<Stunden, 3> zusatzkurseMitProjektkurs = {{
    {},
    {},
    {.q2 = 3, .diffQ = 3, .s60 = {0, 0, 0, 0, 0, 2, 2}, .kurszahlQ = 2},
}};
const std::array<Stunden, 3> zusatzkurseMitWahlfach = {{
    {.kurszahlQ = -2},
    {.q2 = 3, .diffQ = 3, .s60 = {0, 0, 0, 0, 0, 2, 2}},
    {.q2 = 6, .diffQ = 6, .s60 = {0, 0, 0, 0, 0, 4, 4}, .kurszahlQ = 2},
}};

// One half-year without Sport.
Stunden ohneSport(int k) {
    Stunden d;
    d.s60[k] = -2;
    if (k <= 2)
        d.ef = -1.5;
    else if (k <= 4)
        d.q1 = -1.5, d.diffQ = -1.5, d.kurszahlQ = -1;
    else
        d.q2 = -1.5, d.diffQ = -1.5, d.kurszahlQ = -1;
    return d;
}

// The extra hour of a newly started language continued as first elective, saved by dropping it.
const std::array<Stunden, 4> fs0Abwahl = {{
    {},
    {.q1 = -0.5, .q2 = -1, .diffQ = -1.5, .s60 = {0, 0, 0, 0, -1, -1, -1}},
    {.q2 = -1, .diffQ = -1, .s60 = {0, 0, 0, 0, 0, -1, -1}},
    {.q2 = -0.5, .diffQ = -0.5, .s60 = {0, 0, 0, 0, 0, 0, -1}},
}};

// Dropped courses, by when they end.
const std::array<Stunden, 4> abwahl = {{
    {},
    {.q1 = -1.5, .q2 = -3, .diffQ = -4.5, .s60 = {0, 0, 0, 0, -2, -2, -2}, .kurszahlQ = -3},
    {.q2 = -3, .diffQ = -3, .s60 = {0, 0, 0, 0, 0, -2, -2}, .kurszahlQ = -2},
    {.q2 = -1.5, .diffQ = -1.5, .s60 = {0, 0, 0, 0, 0, 0, -2}, .kurszahlQ = -1},
}};

// Ethics and the artistic subject can only be dropped after Q1.2 or Q2.1.
Abwahl nurNachQ12(Abwahl wert) { return wert == Abwahl::nachQ11 ? Abwahl::keine : wert; }

}  // namespace

Zusatzkurse zusatzkurse(const Modell& M) {
    if (M.fach(RasterTyp::GW) == FachTyp::leer) return {};
    auto belegt = [&](FachTyp fach) {
        return M.fach(RasterTyp::GW) == fach ||
               (M.wahlfachInQ1() && M.fach(RasterTyp::Wa1) == fach && M.AbwahlWa1 != Abwahl::nachQ11);
    };
    bool ge = belegt(FachTyp::Ge), sw = belegt(FachTyp::Sw);
    Zusatzkurse z;
    z.fach1 = ge && sw ? FachTyp::leer : ge ? FachTyp::Sw : FachTyp::Ge;
    z.fach2 = !ge && !sw ? FachTyp::Sw : FachTyp::leer;
    z.zahl = z.fach1 == FachTyp::leer ? 0 : z.fach2 == FachTyp::leer ? 1 : 2;
    return z;
}

Stunden stundenVorAbwahl(const Modell& M) {
    Stunden s;
    s += efBasis(M);
    s += efOption(M);
    s += nach(qBasis, M.PKEnt);
    if (FS10Weiter(M)) s += fs10Weiter;
    if (M.VK12) s += vkInQ22;
    s += nach(M.wahlfachInQ1() ? zusatzkurseMitWahlfach : zusatzkurseMitProjektkurs, M.ZusatzkursZahl);
    befreiteHalbjahre(M, [&](int k) { s += ohneSport(k); });
    return s;
}

Abwaehlbar abwaehlbar(const Stunden& vorAbwahl, const Modell& M) {
    bool moeglich = vorAbwahl.diffQ >= 1.5;
    return {.ethikUndKunst = moeglich, .wahlfach = moeglich && M.wahlfachInQ1()};
}

Stunden stunden(const Modell& M) {
    Stunden s = stundenVorAbwahl(M);
    if (neueSprache(M, RasterTyp::Wa1) && M.wahlfachInQ1()) s += nach(fs0Abwahl, M.AbwahlWa1);
    s += nach(abwahl, nurNachQ12(M.AbwahlKM));
    s += nach(abwahl, nurNachQ12(M.AbwahlEt));
    s += nach(abwahl, M.AbwahlWa1);
    return s;
}

Kurszahlen kurszahlen(const Modell& M) {
    Kurszahlen k;
    auto& gk = k.grundkurse;
    switch (M.VK10Ent) {
        case EFKurse::keinVKZweiWahlfaecher: gk[1] = 11, gk[2] = 11; break;
        case EFKurse::keinVKDreiWahlfaecher: gk[1] = 12, gk[2] = M.AbwEF ? 11 : 12; break;
        case EFKurse::einVK: gk[1] = 11, gk[2] = M.AbwEF ? 10 : 11, k.vertiefungskurseEF = 1; break;
        case EFKurse::zweiVKs: gk[1] = 10, gk[2] = 10, k.vertiefungskurseEF = 2; break;
    }
    k.projektkurs = M.projektkursInQ1();
    if (M.wahlfachInQ1())
        gk[3] = 8, gk[4] = M.AbwahlWa1 == Abwahl::nachQ11 ? 7 : 8;
    else
        gk[3] = 7, gk[4] = 7;
    gk[5] = gk[6] = (M.wahlfachInQ1() ? 8 : 7) + M.ZusatzkursZahl;
    befreiteHalbjahre(M, [&](int h) { --gk[h]; });
    for (Abwahl wert : {nurNachQ12(M.AbwahlEt), nurNachQ12(M.AbwahlKM), M.AbwahlWa1}) {
        if (wert == Abwahl::nachQ11 || wert == Abwahl::nachQ12) --gk[5], --gk[6];
        if (wert == Abwahl::nachQ21) --gk[6];
    }
    return k;
}

}  // namespace regeln
