// Core-subject rows and the focus: languages, sciences, social science, ethics, arts.
#include "model/kursplatz.h"
#include "model/optionsfelder.h"
#include "plan/plan.h"
#include "regeln/neue_sprache.h"

namespace plan {

namespace platz = model::kursplatz;

namespace {

// Which course position a core row's grades belong to, by focus.
struct Kernzeile {
    RasterTyp raster;
    int positionNaturwiss, positionSprachen;
    bool neueSpracheMoeglich;  // a language newly started in EF may end the second elective early
};

constexpr Kernzeile kernzeilen[] = {
    {RasterTyp::FS1, platz::ErsteSprache, platz::ErsteSprache, true},
    {RasterTyp::FS2, platz::Zweites, platz::Zweites, true},
    {RasterTyp::NW1, platz::Zweites, platz::Drittes, false},
    {RasterTyp::NW2, platz::Drittes, platz::Drittes, false},
    {RasterTyp::GW, platz::Gesellschaft, platz::Gesellschaft, false},
    {RasterTyp::Et, platz::Ethik, platz::Ethik, false},
    {RasterTyp::KM, platz::Kunst, platz::Kunst, false},
};

}  // namespace

void Plan::fachWaehlen(RasterTyp zeile, FachTyp fach) {
    for (const Kernzeile& k : kernzeilen)
        if (k.raster == zeile) {
            M.NotenVerwerfen(M.sprachFokus() ? k.positionSprachen : k.positionNaturwiss);
            A.zeile(zeile).wahl.text = model::Anzeigename(fach);
            fachSetzen(zeile, fach);
            if (k.neueSpracheMoeglich) neueSpracheBeachten();
            neuBerechnen();
            return;
        }
    wahlfachGewaehlt(zeile, fach);
}

void Plan::schwerpunktWaehlen(model::Schwerpunkt schwerpunkt) {
    A.schwerpunkt.zeigen(model::SchwerpunktFeld, schwerpunkt);
    schwerpunktSetzen(schwerpunkt);
    neuBerechnen();
}

// Shows the second language or second science row, or hides and empties it. Either way the row
// starts without an Abitur role.
void Plan::zweiteZeileZeigen(RasterTyp zeile, bool zeigen) {
    Zeilenansicht& z = A.zeile(zeile);
    z.sichtbar = zeigen, z.abi.sichtbar = zeigen;
    for (Zelle& c : z.zellen) {
        c.sichtbar = zeigen;
        if (!zeigen) c.text.clear();
    }
    if (!zeigen) M.fach(zeile) = FachTyp::leer;
    M.rolle(zeile) = model::AbiRolle::keine;
    z.abi.text = "";
}

void Plan::schwerpunktSetzen(std::optional<model::Schwerpunkt> wahl) {
    using model::Schwerpunkt;
    if (wahl == Schwerpunkt::Naturwissenschaften) {
        // The first science moves back from course position 3 to 2.
        if (M.sprachFokus()) M.NotenVerschieben(platz::Drittes, platz::Zweites), M.NotenVerwerfen(platz::Drittes);
        M.SchwerpunktWahl = Schwerpunkt::Naturwissenschaften;
        zweiteZeileZeigen(RasterTyp::NW2, true);
        zweiteZeileZeigen(RasterTyp::FS2, false);
        M.schriftlich(RasterTyp::FS2) = M.imLetztenHalbjahr() ? 0 : 1;
    } else if (wahl == Schwerpunkt::Sprachen) {
        // The second language takes course position 2, the first science moves to 3.
        if (!M.sprachFokus()) M.NotenVerschieben(platz::Zweites, platz::Drittes), M.NotenVerwerfen(platz::Zweites);
        M.SchwerpunktWahl = Schwerpunkt::Sprachen;
        zweiteZeileZeigen(RasterTyp::FS2, true);
        zweiteZeileZeigen(RasterTyp::NW2, false);
        M.schriftlich(RasterTyp::NW2) = 0;
    }
    // Even the same focus again drops an Abitur role, so an earlier estimate no longer holds.
    M.NotenVerwerfen(0);
    neueSpracheBeachten();
}

// Hides the EF drop box of the second elective: the elective runs through the whole of EF.
void Plan::efAbwahlVerbergen() {
    A.zeile(RasterTyp::Wa2).zellen[0].breite = Breite::voll;
    A.efAbwahl.sichtbar = false;
    M.AbwEF = false;
    A.efAbwahl.zeigen(model::EFAbwahlFeld, false);
    M.AbwEF2Gewaehlt = false;
}

void Plan::neueSpracheBeachten() {
    if (M.VK10Ent != model::EFKurse::einVK) return;
    if (!regeln::neueSpracheInEF(M)) {
        efAbwahlVerbergen();
        return;
    }
    // The new language's extra period ends the second elective after EF.1, unless the student
    // has chosen to keep it.
    bool behalten = M.AbwEF2Gewaehlt;
    A.zeile(RasterTyp::Wa2).zellen[0].breite = behalten ? Breite::voll : Breite::kurz;
    M.AbwEF = !behalten;
    A.efAbwahl.zeigen(model::EFAbwahlFeld, M.AbwEF);
    A.efAbwahl.sichtbar = true;
    A.efAbwahl.beschriftung = "Abwahl 2. Wahlfa:";
}

}  // namespace plan
