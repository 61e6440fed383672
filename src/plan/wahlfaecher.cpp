// Electives, deepening courses and project courses: the rows Wa1, Wa2, VK1, PK and VK3, and
// Sport's substitute.
#include "model/kursplatz.h"
#include "plan/plan.h"

namespace plan {

void Plan::wahlfachGewaehlt(RasterTyp zeile, FachTyp fach) {
    Auswahl& wahl = A.zeile(zeile).wahl;
    if (zeile == RasterTyp::Sp) {
        M.NotenVerwerfen(model::kursplatz::Sport);
        wahl.text = model::EintragsText(fach);
        M.fach(RasterTyp::Sp) = fach;
        neueSpracheBeachten();
        neuBerechnen();
        return;
    }
    auto setzen = [&] {
        wahl.text = model::Anzeigename(fach);
        fachSetzen(zeile, fach);
    };
    switch (zeile) {
        case RasterTyp::Wa1:
            setzen();
            neueSpracheBeachten();
            // Only a continued elective is a course of Q1/Q2 with grades of its own.
            M.NotenVerwerfen(M.wahlfachInQ1() ? model::kursplatz::NachKunst : 0);
            if (model::istFremdsprache(M.fach(RasterTyp::Wa1)))
                M.schriftlich(RasterTyp::Wa1) =
                    !M.imLetztenHalbjahr() || model::schriftlichesAbifach(M.rolle(RasterTyp::Wa1)) ? 1 : 0;
            break;
        case RasterTyp::Wa2:
        case RasterTyp::VK1:
            setzen();
            if (zeile == RasterTyp::Wa2) neueSpracheBeachten();
            M.NotenVerwerfen(0);
            // Foreign languages are always written in EF.
            if (model::istFremdsprache(M.fach(zeile))) M.schriftlich(zeile) = 1;
            break;
        case RasterTyp::PK:
            if (M.PKEnt == model::Q1Kurse::Projektkurs) M.NotenVerwerfen(model::kursplatz::NachKunst);
            if (M.PKEnt == model::Q1Kurse::ProjektkursUndWahlfach) M.NotenVerwerfen(model::kursplatz::Projektkurs);
            setzen();
            break;
        case RasterTyp::VK3:
            setzen();
            M.NotenVerwerfen(0);
            break;
        default: return;
    }
    neuBerechnen();
}

}  // namespace plan
