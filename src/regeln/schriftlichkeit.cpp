/*
 * Decides which rows of a plan count as written and how their boxes look. One rule table, built
 * from level, period, course options and Abitur roles, feeds two steps: the first writes the flags
 * the rules force into the plan, the second turns the stored flags into box states, so it has to
 * run after the first. A separate path for loaded plans sets flags row by row from level and role
 * without using that table. All of it works on the written flags held in the model.
 */
#include "regeln/schriftlichkeit.h"

#include <optional>
#include <utility>

namespace regeln {

using model::Abwahl;
using model::Modell;
using model::Stufe;
using model::Zeitraum;
using R = model::RasterTyp;

// Example for a drop after Q1.1: the row runs through EF and in Q1 until the period is
// KlausurwahlHj2, then no more, and not in Q2 either. A drop after Q2.1 ends the row only in Q2
// with KlausurwahlHj2.
bool zeileLaeuft(const Modell& M, Abwahl abwahl) {
    switch (abwahl) {
        case Abwahl::nachQ11:
            return M.Stufe == Stufe::EF || (M.Stufe == Stufe::Q1 && M.Zeitraum != Zeitraum::KlausurwahlHj2);
        case Abwahl::nachQ12: return M.Stufe != Stufe::Q2;
        case Abwahl::nachQ21: return M.Stufe != Stufe::Q2 || M.Zeitraum != Zeitraum::KlausurwahlHj2;
        case Abwahl::keine: break;
    }
    return true;
}

bool schriftlichWahlFrei(const Modell& M) { return !M.imLetztenHalbjahr(); }

namespace {

// One row's rule: a flag it forces, or none, and how its box is shown. German and mathematics in
// EF are shown written whatever their flag.
struct Zeilenregel {
    // Empty and 0 differ: empty keeps the stored flag, 0 clears it.
    std::optional<std::uint8_t> erzwungen;
    SchriftlichAnzeige anzeige;
    // Affects the display only, the stored flag is not written through it.
    bool immerGeschrieben = false;
};

std::array<Zeilenregel, model::SchriftlichAnzahl> zeilenregeln(const Modell& M) {
    // A row that gets no entry below stays visible, locked and without a forced flag.
    std::array<Zeilenregel, model::SchriftlichAnzahl> z{};
    auto zeigen = [&](R r, SchriftlichAnzeige d) { z[model::ord(r)].anzeige = d; };
    auto erzwingen = [&](R r, int flag, SchriftlichAnzeige d) {
        z[model::ord(r)].erzwungen = std::uint8_t(flag);
        zeigen(r, d);
    };
    auto sprache = [&](R r) { return model::istFremdsprache(M.fach(r)); };
    bool sportErsetzt = M.ErsatzAktiv == 1 && M.ersatzImHalbjahr();
    bool sprachSchwerpunkt = M.sprachFokus();
    using model::EFKurse;

    if (M.Stufe == Stufe::EF) {
        erzwingen(R::FS1, 1, {});
        // The flag is forced even while the row is hidden. FS2 and NW2 share the language-focus
        // condition with opposite sign, so exactly one of them is visible.
        erzwingen(R::FS2, 1, {.sichtbar = sprachSchwerpunkt});
        zeigen(R::NW1, {.aktiv = true});
        zeigen(R::NW2, {.aktiv = true, .sichtbar = !sprachSchwerpunkt});
        z[model::ord(R::De)].immerGeschrieben = true;
        z[model::ord(R::Ma)].immerGeschrieben = true;
        if (sportErsetzt)
            zeigen(R::Sp, {.aktiv = true});
        else
            erzwingen(R::Sp, 0, {});
        zeigen(R::GW, {.aktiv = true});
        zeigen(R::Et, {.aktiv = true, .sichtbar = zeileLaeuft(M, M.AbwahlEt)});
        zeigen(R::KM, {.aktiv = true, .sichtbar = zeileLaeuft(M, M.AbwahlKM)});
        zeigen(R::Wa1, {.aktiv = !sprache(R::Wa1), .sichtbar = zeileLaeuft(M, M.AbwahlWa1)});
        // The last elective of EF ends after EF.1 when it is dropped early.
        bool endetNachEF1 = M.Halbjahr == model::Halbjahr::zweites && M.AbwEF;
        // With one deepening course Wa2 is the last elective, so an early drop hides it in the
        // second half-year. With three electives that is VK1, which tests endetNachEF1 itself.
        bool wa2Endet = M.VK10Ent == EFKurse::einVK && endetNachEF1;
        if (M.VK10Ent == EFKurse::zweiVKs)
            erzwingen(R::Wa2, 0, {.sichtbar = false});  // row Wa2 holds a deepening course
        else if (sprache(R::Wa2))
            erzwingen(R::Wa2, 1, {.sichtbar = !wa2Endet});
        else
            zeigen(R::Wa2, {.aktiv = true, .sichtbar = !wa2Endet});
        if (M.VK10Ent != EFKurse::keinVKDreiWahlfaecher)
            erzwingen(R::VK1, 0, {.sichtbar = false});  // no third elective
        else if (sprache(R::VK1))
            erzwingen(R::VK1, 1, {.sichtbar = !endetNachEF1});
        else
            zeigen(R::VK1, {.aktiv = true, .sichtbar = !endetNachEF1});
    } else {
        // Rows with an Abitur role are shown in bold and locked.
        auto abi = [&](R r) { return model::istAbifach(M.rolle(r)); };
        // An Abitur row gets no forced flag here, so its locked box shows whatever is stored.
        // Other rows open only while the choice is free.
        auto waehlbar = [&](R r, bool sichtbar = true) {
            return abi(r) ? SchriftlichAnzeige{.fett = true, .sichtbar = sichtbar}
                          : SchriftlichAnzeige{.aktiv = schriftlichWahlFrei(M), .sichtbar = sichtbar};
        };
        // FS1, FS2, German and mathematics stay locked in Q1 and Q2 with or without a role; the
        // role only adds bold.
        zeigen(R::FS1, {.fett = abi(R::FS1)});
        zeigen(R::FS2, {.fett = abi(R::FS2), .sichtbar = sprachSchwerpunkt});
        zeigen(R::NW1, waehlbar(R::NW1));
        zeigen(R::NW2, waehlbar(R::NW2, !sprachSchwerpunkt));
        zeigen(R::De, {.fett = abi(R::De)});
        zeigen(R::Ma, {.fett = abi(R::Ma)});
        // The Abitur role is tested before the substitute, so Sport as an Abitur subject is
        // written even when a substitute is active.
        if (abi(R::Sp))
            erzwingen(R::Sp, 1, {.fett = true});
        else if (sportErsetzt)
            zeigen(R::Sp, {.aktiv = schriftlichWahlFrei(M)});
        else
            erzwingen(R::Sp, 0, {});
        zeigen(R::GW, waehlbar(R::GW));
        zeigen(R::Et, waehlbar(R::Et, zeileLaeuft(M, M.AbwahlEt)));
        // Literatur or a music-practical course replaces the artistic subject in Q2.
        if (M.Stufe == Stufe::Q2 && M.LitWahl != model::KMInQ2::bleibt)
            zeigen(R::KM, {.sichtbar = zeileLaeuft(M, M.AbwahlKM)});
        else
            zeigen(R::KM, waehlbar(R::KM, zeileLaeuft(M, M.AbwahlKM)));
        // Both conditions are needed: an elective not continued into Q1 may hold no drop at all,
        // and zeileLaeuft alone would then show it.
        zeigen(R::Wa1, waehlbar(R::Wa1, M.wahlfachInQ1() && zeileLaeuft(M, M.AbwahlWa1)));
        // These rows end with EF.
        zeigen(R::Wa2, {.sichtbar = false});
        zeigen(R::VK1, {.sichtbar = false});
    }
    return z;
}

}  // namespace

void schriftlichErzwingen(Modell& M) {
    auto regeln = zeilenregeln(M);
    // The test asks whether a value is present, not whether it is 1. Sport in EF without a
    // substitute holds 0, passes the test and has its flag cleared.
    for (int r = 0; r < model::SchriftlichAnzahl; ++r)
        if (regeln[r].erzwungen) M.Schriftlich[r] = *regeln[r].erzwungen;
}

std::array<SchriftlichAnzeige, model::SchriftlichAnzahl> schriftlichAnzeige(const Modell& M) {
    std::array<SchriftlichAnzeige, model::SchriftlichAnzahl> anzeige{};
    auto regeln = zeilenregeln(M);
    for (int r = 0; r < model::SchriftlichAnzahl; ++r) {
        anzeige[r] = regeln[r].anzeige;
        // Reads the stored flag, not the forced one, so a row whose forced flag has not been
        // written yet would show its old state.
        anzeige[r].angehakt = regeln[r].immerGeschrieben || M.Schriftlich[r] == 1;
    }
    return anzeige;
}

void zeileSchriftlichHerleiten(model::Modell& M, model::RasterTyp Zeile) {
    using model::RasterTyp;
    bool deutschOderMathe = Zeile == RasterTyp::De || Zeile == RasterTyp::Ma;
    // A row without an Abitur box has no role.
    model::AbiRolle rolle = std::as_const(M).rolle(Zeile);
    // A reference into the plan: the assignments below change M directly, and a branch that
    // assigns nothing keeps the old flag.
    std::uint8_t& flag = M.schriftlich(Zeile);
    if (M.Stufe == model::Stufe::EF) {
        if (model::istFremdsprache(M.fach(Zeile)) || deutschOderMathe) flag = 1;
    } else if (M.imLetztenHalbjahr()) {
        // The only branch that also clears: a language, German or mathematics without a written
        // Abitur role becomes 0 here, and an earlier choice is overwritten.
        flag = model::schriftlichesAbifach(rolle) ? 1 : 0;
    } else {
        // Goes by row, not by subject as in EF: a language taken as elective Wa1 is set here only
        // if it has an Abitur role.
        bool fremdsprache = Zeile == RasterTyp::FS1 || Zeile == RasterTyp::FS2;
        if (fremdsprache || model::istAbifach(rolle) || deutschOderMathe) flag = 1;
    }
}

void pflichtklausurenHerleiten(model::Modell& M) {
    using model::RasterTyp;
    if (M.Stufe == model::Stufe::EF) {
        zeileSchriftlichHerleiten(M, RasterTyp::Wa1);
        // With two deepening courses Wa2 holds no elective, so its flag is left alone; VK1 is
        // handled only when there is a third elective.
        if (M.VK10Ent != model::EFKurse::zweiVKs) zeileSchriftlichHerleiten(M, RasterTyp::Wa2);
        if (M.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher) zeileSchriftlichHerleiten(M, RasterTyp::VK1);
        // Set without looking at the subject, so FS2 gets its flag even if the row holds no
        // language, just as the rule table forces it.
        for (RasterTyp r : {RasterTyp::De, RasterTyp::Ma, RasterTyp::FS1, RasterTyp::FS2}) M.schriftlich(r) = 1;
        if (M.ErsatzAktiv != 1) M.schriftlich(RasterTyp::Sp) = 0;
        return;
    }
    for (int i = 1; i <= model::AbiFelder; ++i) {
        RasterTyp r = model::abiZeile(i);
        // The first elective reaches the qualification phase only when it is continued.
        if (r == RasterTyp::Wa1 && !M.wahlfachInQ1()) continue;
        zeileSchriftlichHerleiten(M, r);
    }
}

}  // namespace regeln
