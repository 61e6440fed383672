// The two grid operations every command builds on: loading a row's list and putting a subject
// into a row.
#include "plan/plan.h"

namespace plan {

// Fills the choice list of a grid row and puts a subject into the model and the row's visible
// cells. The list keeps subjects and their display texts in parallel, so one box index serves
// both, and eintrag turns such an index back into a subject. fachSetzen stores the subject before
// it redraws cells and colour; it neither touches the list nor recalculates, which is left to the
// caller. Clearing a group of rows joins both steps, while the written flags are reset apart from
// them.
void Auswahl::laden(model::Angebot angebot) {
    faecher.assign(angebot.begin(), angebot.end());
    eintraege.clear();
    for (FachTyp f : angebot) eintraege.push_back(model::EintragsText(f));
    text = eintraege.empty() ? std::string() : eintraege.front();
}

namespace {

// Colour of an elective row by the subject's group; a later match overrides an earlier one.
Fachfarbe wahlfachFarbe(FachTyp fach, Fachfarbe bisher) {
    Fachfarbe farbe = bisher;
    if (model::istFremdsprache(fach)) farbe = Fachfarbe::Fremdsprache;
    // Inf is tested by name so that it takes this colour whatever istNaturwissenschaft says of it.
    if (model::istNaturwissenschaft(fach) || fach == FachTyp::Inf) farbe = Fachfarbe::Naturwissenschaft;
    if (model::istGesellschaftswiss(fach)) farbe = Fachfarbe::Gesellschaft;
    if (model::istKuenstlerisch(fach)) farbe = Fachfarbe::Kunst;
    if (fach == FachTyp::leer) farbe = Fachfarbe::ohneFach;
    return farbe;
}

}  // namespace

// A box without a selection gives -1, which counts as the first entry. With an empty list even
// index 0 is out of range, so the caller gets nullopt and must not choose anything.
std::optional<FachTyp> Plan::eintrag(RasterTyp zeile, int index) const {
    const Auswahl& wahl = A.zeile(zeile).wahl;
    if (index < 0) index = 0;
    if (index >= int(wahl.faecher.size())) return std::nullopt;
    return wahl.faecher[index];
}

void Plan::listeLaden(RasterTyp zeile, model::Angebot angebot) {
    if (zeile == RasterTyp::De || zeile == RasterTyp::Ma) return;  // no box
    A.zeile(zeile).wahl.laden(angebot);
}

void Plan::fachSetzen(RasterTyp zeile, FachTyp fach) {
    M.fach(zeile) = fach;
    const std::string& text = model::Basisname(fach);
    Zeilenansicht& z = A.zeile(zeile);
    auto& [ef, q1, q2] = z.zellen;
    switch (zeile) {
        case RasterTyp::FS1: case RasterTyp::FS2: case RasterTyp::NW1: case RasterTyp::NW2:
        case RasterTyp::GW: case RasterTyp::Et: case RasterTyp::KM:
            ef.text = q1.text = q2.text = text;
            // The subject's name is already in all three cells, so this replaces only Q2; any
            // other value of LitWahl leaves the name standing.
            if (zeile == RasterTyp::KM) {
                using model::KMInQ2;
                if (M.LitWahl == KMInQ2::Literatur) q2.text = "Literatur";
                if (M.LitWahl == KMInQ2::vokalpraktisch) q2.text = "vokalprakt. Kurs";
                if (M.LitWahl == KMInQ2::instrumentalpraktisch) q2.text = "instrum. pr. Kurs";
            }
            break;
        case RasterTyp::Wa1:
            ef.text = text;
            z.farbe = wahlfachFarbe(fach, z.farbe);
            if (M.wahlfachInQ1()) q1.text = q2.text = text;
            break;
        case RasterTyp::Wa2:
        case RasterTyp::VK1:
            ef.text = text;
            // The comparison by ordinal needs PKSE to PKLT to stay together in FachTyp. The reset
            // comes before wahlfachFarbe, which keeps the colour it is given when no group
            // matches; without it such a course would keep the previous subject's colour.
            if (zeile == RasterTyp::VK1 && model::ord(fach) >= model::ord(FachTyp::PKSE) &&
                model::ord(fach) <= model::ord(FachTyp::PKLT))
                z.farbe = Fachfarbe::ohneFach;
            if (model::istVertiefungskurs(fach)) z.farbe = Fachfarbe::ohneFach;
            z.farbe = wahlfachFarbe(fach, z.farbe);
            break;
        case RasterTyp::PK: q1.text = text; break;
        case RasterTyp::VK3: q2.text = text; break;
        case RasterTyp::De: case RasterTyp::Ma: case RasterTyp::Sp: break;
    }
}

void Plan::zeilenLeeren(std::initializer_list<RasterTyp> zeilen) {
    for (RasterTyp zeile : zeilen) {
        listeLaden(zeile, model::ZeilenAngebot(zeile));
        fachSetzen(zeile, FachTyp::leer);
    }
}

void Plan::kernzeilenLeeren() { zeilenLeeren({RasterTyp::FS1, RasterTyp::FS2, RasterTyp::NW1, RasterTyp::NW2}); }

void Plan::weitereZeilenLeeren() {
    zeilenLeeren({RasterTyp::GW, RasterTyp::Et, RasterTyp::KM, RasterTyp::Wa1, RasterTyp::Wa2, RasterTyp::VK1,
                  RasterTyp::PK, RasterTyp::VK3});
}

void Plan::schriftlichStartwerte() {
    // Languages, German and mathematics are written in every half-year but the last.
    M.schriftlich(RasterTyp::NW1) = 0, M.schriftlich(RasterTyp::NW2) = 0;
    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::De, RasterTyp::Ma})
        M.schriftlich(r) = M.imLetztenHalbjahr() ? 0 : 1;
    // This runs over ordinals, so a row moved into or out of the stretch from Sp to VK1 changes
    // what is reset.
    for (int r = model::ord(RasterTyp::Sp); r <= model::ord(RasterTyp::VK1); ++r) M.Schriftlich[r] = 0;
}

}  // namespace plan
