// Written-course selection: per row, whether the course is taken with class tests in the
// half-year concerned. Some rows are written by rule and locked, the others are the student's choice.
#include "planner/tform1.h"

namespace planner {

using vcl::CheckBox;

namespace {

const char* const Schriftl = "schriftl.";
const char* const Muendl = "mündl.";

const char* beschriftung(bool schriftlich) { return schriftlich ? Schriftl : Muendl; }

// How a row's box is shown besides its checked state.
struct Darstellung {
    bool aktiv = false;
    bool fett = false;
    bool sichtbar = true;
};

}  // namespace

void TForm1::SchriftlichBoxChange(RasterTyp Raster) {
    CheckBox* box = zeile(Raster).schriftlich;
    M.schriftlich(Raster) = box->checked() ? 1 : 0;
    box->caption = beschriftung(box->checked());
}

bool TForm1::ZeileLaeuft(int Abwahl) const {
    switch (Abwahl) {
        case 1: return M.Stufe == 0 || (M.Stufe == 1 && M.Zeitraum < 3);
        case 2: return M.Stufe < 2;
        case 3: return M.Stufe < 2 || (M.Stufe == 2 && M.Zeitraum < 3);
        default: return true;
    }
}

bool TForm1::WahlFrei() const { return !(M.Stufe == 2 && M.Halbjahr == 2); }

void TForm1::SchriftlichkeitSetzen() {
    using R = RasterTyp;
    auto setzen = [&](R r, Darstellung d, bool angehakt) {
        CheckBox* box = zeile(r).schriftlich;
        box->setChecked(angehakt);
        box->caption = beschriftung(angehakt);
        box->enabled = d.aktiv;
        box->font.bold = d.fett;
        box->visible = d.sichtbar;
    };
    auto zeigen = [&](R r, Darstellung d) { setzen(r, d, M.schriftlich(r) == 1); };
    // The flag first, then the box: a box with a click handler writes its state back into the flag.
    auto erzwingen = [&](R r, int flag, Darstellung d) {
        M.schriftlich(r) = std::uint8_t(flag);
        zeigen(r, d);
    };
    auto sprache = [&](R r) { return model::istFremdsprache(M.fach(r)); };
    bool sportErsetzt = M.ErsatzAktiv == 1 && M.ErsatzStart <= M.HalbjahrNr && M.HalbjahrNr <= M.ErsatzEnde;
    bool sprachSchwerpunkt = M.SchwerpunktWahl == 1;

    if (M.Stufe == 0) {
        erzwingen(R::FS1, 1, {});
        erzwingen(R::FS2, 1, {.sichtbar = sprachSchwerpunkt});
        zeigen(R::NW1, {.aktiv = true});
        zeigen(R::NW2, {.aktiv = true, .sichtbar = !sprachSchwerpunkt});
        setzen(R::De, {}, true);
        setzen(R::Ma, {}, true);
        if (sportErsetzt) zeigen(R::Sp, {.aktiv = true});
        else erzwingen(R::Sp, 0, {});
        zeigen(R::GW, {.aktiv = true});
        zeigen(R::Et, {.aktiv = true, .sichtbar = ZeileLaeuft(M.AbwahlEt)});
        zeigen(R::KM, {.aktiv = true, .sichtbar = ZeileLaeuft(M.AbwahlKM)});
        zeigen(R::Wa1, {.aktiv = !sprache(R::Wa1), .sichtbar = ZeileLaeuft(M.AbwahlWa1)});
        // The last elective of EF ends after EF.1 when it is dropped early.
        bool endetNachEF1 = M.Halbjahr == 2 && M.AbwEF == 1;
        if (M.VK10Ent == 3) erzwingen(R::Wa2, 0, {.sichtbar = false});  // row Wa2 holds a deepening course
        else if (sprache(R::Wa2)) erzwingen(R::Wa2, 1, {.sichtbar = !(M.VK10Ent == 2 && endetNachEF1)});
        else zeigen(R::Wa2, {.aktiv = true, .sichtbar = !(M.VK10Ent == 2 && endetNachEF1)});
        if (M.VK10Ent != 1) erzwingen(R::VK1, 0, {.sichtbar = false});  // no third elective
        else if (sprache(R::VK1)) erzwingen(R::VK1, 1, {.sichtbar = !endetNachEF1});
        else zeigen(R::VK1, {.aktiv = true, .sichtbar = !endetNachEF1});
    } else {
        // Rows with an Abitur role are shown in bold and locked.
        auto abi = [&](R r) {
            for (int i = 1; i < int(M.AbiWahl.size()); ++i)
                if (AbiZeile(i) == r) return M.AbiWahl[i] != 0;
            return false;
        };
        auto waehlbar = [&](R r, bool sichtbar = true) {
            return abi(r) ? Darstellung{.fett = true, .sichtbar = sichtbar}
                          : Darstellung{.aktiv = WahlFrei(), .sichtbar = sichtbar};
        };
        zeigen(R::FS1, {.fett = abi(R::FS1)});
        zeigen(R::FS2, {.fett = abi(R::FS2), .sichtbar = sprachSchwerpunkt});
        zeigen(R::NW1, waehlbar(R::NW1));
        zeigen(R::NW2, waehlbar(R::NW2, !sprachSchwerpunkt));
        zeigen(R::De, {.fett = abi(R::De)});
        zeigen(R::Ma, {.fett = abi(R::Ma)});
        if (abi(R::Sp)) erzwingen(R::Sp, 1, {.fett = true});
        else if (sportErsetzt) zeigen(R::Sp, {.aktiv = WahlFrei()});
        else erzwingen(R::Sp, 0, {});
        zeigen(R::GW, waehlbar(R::GW));
        zeigen(R::Et, waehlbar(R::Et, ZeileLaeuft(M.AbwahlEt)));
        // Literatur or a music-practical course replaces the artistic subject in Q2.
        if (M.Stufe == 2 && M.LitWahl != 0) zeigen(R::KM, {.sichtbar = ZeileLaeuft(M.AbwahlKM)});
        else zeigen(R::KM, waehlbar(R::KM, ZeileLaeuft(M.AbwahlKM)));
        zeigen(R::Wa1, waehlbar(R::Wa1, M.PKEnt != 0 && ZeileLaeuft(M.AbwahlWa1)));
        // These rows end with EF.
        zeigen(R::Wa2, {.sichtbar = false});
        zeigen(R::VK1, {.sichtbar = false});
    }

    static const char* const stufe[] = {"Hj. EF.", "Hj. Q1.", "Hj. Q2."};
    StufentextLabel->caption = stufe[M.Stufe] + std::to_string(M.Halbjahr);
}

void TForm1::schriftlichVerdrahten() {
    for (RasterTyp r = RasterTyp::FS1; r <= RasterTyp::VK1; r = RasterTyp(model::ord(r) + 1)) {
        CheckBox* box = zeile(r).schriftlich;
        box->font.name = "Tahoma";
        box->font.height = 16;
        // German and mathematics are written by rule and have no handler.
        if (r != RasterTyp::De && r != RasterTyp::Ma) box->onClick = [this, r] { SchriftlichBoxChange(r); };
    }
    NW1BoxSchriftl->font.color = vcl::farbe::red;
    for (vcl::Label* label : {Label14, Label19, StufentextLabel}) label->font.bold = true;
}

}  // namespace planner
