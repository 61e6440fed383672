// The written boxes: the student's clicks, and what the rules decide shown row by row.
#include "planner/tform1.h"
#include "regeln/schriftlichkeit.h"

namespace planner {

using vcl::CheckBox;

namespace {

// A click carries the box's state into the model, and in the other direction the rules' verdict
// for each row is written onto its box, with one pair of words for both.
const char* const Schriftl = "schriftl.";
const char* const Muendl = "mündl.";

const char* beschriftung(bool schriftlich) { return schriftlich ? Schriftl : Muendl; }

}  // namespace

void TForm1::SchriftlichBoxChange(RasterTyp Raster) {
    CheckBox* box = zeile(Raster).schriftlich;
    M.schriftlich(Raster) = box->checked() ? 1 : 0;
    box->caption = beschriftung(box->checked());
}

// The rules are asked once for the whole set, so all rows reflect the same state of the model. The
// first SchriftlichAnzahl rows must each have a box, as none is checked for null.
void TForm1::SchriftlichkeitZeigen() {
    auto anzeige = regeln::schriftlichAnzeige(M);
    for (int r = 0; r < model::SchriftlichAnzahl; ++r) {
        const regeln::SchriftlichAnzeige& d = anzeige[r];
        CheckBox* box = zeilen[r].schriftlich;
        box->setChecked(d.angehakt);
        box->caption = beschriftung(d.angehakt);
        box->enabled = d.aktiv;
        box->font.bold = d.fett;
        box->visible = d.sichtbar;
    }
    StufentextLabel->caption = "Hj. " + model::HalbjahrName(model::laufbahnhalbjahr(M.Stufe, M.Halbjahr));
}

void TForm1::schriftlichVerdrahten() {
    // The loop steps by ordinal, so it relies on FS1 to VK1 having consecutive values.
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
