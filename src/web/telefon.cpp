// The phone page's side of the program: the main window's content grouped by row, each control with
// its number on the window, so that what the student does there runs the window's own handlers.
#include "web/telefon.h"

#include <emscripten/bind.h>

#include <algorithm>

#include "model/kalender.h"
#include "model/raster.h"
#include "web/jsliste.h"

namespace web {

using emscripten::val;

namespace {

// What the page does with a control of the window's own that it shows as it is.
std::string artName(vcl::Kind art) {
    // Kinds without a case here, such as Label, Edit, CheckBox or ListBox, come out as "text";
    // what they hold is told by the fields that element adds.
    switch (art) {
        case vcl::Kind::Button: return "knopf";
        case vcl::Kind::ComboBox: return "auswahl";
        case vcl::Kind::Panel: return "gruppe";
        default: return "text";
    }
}

// A control as the page needs it; a row's missing control is null.
val element(const vcl::Form& fenster, const vcl::Control* c) {
    // The null keeps the row's field in place, so the page can test it instead of missing a key.
    if (!c) return val::null();
    const auto& controls = fenster.controls();
    // The number is the position in the window's control list, the same one kl_ereignis takes to
    // find the control again. It therefore holds only as long as that list keeps its order. A
    // control of another window would not be found and would get the list's size, which controlNr
    // turns away.
    auto it = std::find_if(controls.begin(), controls.end(), [c](const auto& x) { return x.get() == c; });
    val o = val::object();
    o.set("nr", int(it - controls.begin()));
    o.set("art", artName(c->kind()));
    o.set("zugang", c->zugangsName);
    o.set("sichtbar", c->showing()), o.set("aktiv", c->enabled);
    o.set("farbe", c->color), o.set("schriftfarbe", c->font.color), o.set("farbText", c->farbText());
    // The kind decides the cast, so each case may only read what its own class has. Kinds without
    // a case, such as a panel, send just the common fields above.
    switch (c->kind()) {
        case vcl::Kind::Label: o.set("text", static_cast<const vcl::Label*>(c)->caption); break;
        case vcl::Kind::Button: o.set("text", static_cast<const vcl::Button*>(c)->caption); break;
        case vcl::Kind::Edit: o.set("text", static_cast<const vcl::Edit*>(c)->text()); break;
        case vcl::Kind::CheckBox: {
            auto* b = static_cast<const vcl::CheckBox*>(c);
            o.set("text", b->caption), o.set("angehakt", b->checked()), o.set("fett", b->font.bold);
            break;
        }
        case vcl::Kind::ComboBox: {
            auto* b = static_cast<const vcl::ComboBox*>(c);
            o.set("text", b->text()), o.set("eintraege", liste(b->items())), o.set("index", b->itemIndex());
            break;
        }
        case vcl::Kind::ListBox: o.set("eintraege", liste(static_cast<const vcl::ListBox*>(c)->items)); break;
        case vcl::Kind::Memo: o.set("eintraege", liste(static_cast<const vcl::Memo*>(c)->lines)); break;
        default: break;
    }
    return o;
}

// Takes any range of control pointers. A null among them becomes a null entry, so the positions in
// the array match those in the range.
template <class Liste>
val elemente(const vcl::Form& fenster, const Liste& controls) {
    val a = val::array();
    for (const vcl::Control* c : controls) a.call<void>("push", element(fenster, c));
    return a;
}

// What a drawing of a window says in words; none when it says nothing of its own.
val inWorten(int form, int control) {
    // The page may ask before kl_starten has created the program; it then gets undefined, the same
    // answer as for a wrong number or a box without words.
    const app::Anwendung* a = laufendeAnwendung();
    if (!a) return val::undefined();
    const auto fenster = a->fenster();
    // Window and control numbers count as in formNr and controlNr, from 0 in the order of the
    // lists.
    if (form < 0 || form >= int(fenster.size())) return val::undefined();
    const auto& controls = fenster[form]->controls();
    // The range is tested before the element is read, and the kind before the cast to PaintBox
    // below.
    if (control < 0 || control >= int(controls.size()) || controls[control]->kind() != vcl::Kind::PaintBox)
        return val::undefined();
    const auto& box = static_cast<const vcl::PaintBox&>(*controls[control]);
    // The callback is optional, so it is tested before it is called.
    return box.inWorten ? val(box.inWorten()) : val::undefined();
}

// Gives the page telefonAnsicht without an argument, since the page has no Anwendung to pass; null
// before the start.
val ansicht() {
    const app::Anwendung* a = laufendeAnwendung();
    return a ? telefonAnsicht(*a) : val::null();
}

}  // namespace

val telefonAnsicht(const app::Anwendung& anwendung) {
    const vcl::Form& f = *anwendung.Form1;
    // The grouping holds pointers to controls of Form1, and element looks each one up in that same
    // window to number it.
    const planner::Gliederung g = anwendung.Form1->gliederung();
    val o = val::object();
    val zeilen = val::array();
    // One entry for each grid row, in index order and also when its controls are null, so an index
    // in "zeilen" is the row's index in the grid.
    for (int r = 0; r < model::RasterAnzahl; ++r) {
        const auto& z = g.zeilen[r];
        val zeile = val::object();
        zeile.set("beschriftung", element(f, z.beschriftung));
        zeile.set("wahl", element(f, z.wahl));
        zeile.set("zellen", elemente(f, z.zellen));
        zeile.set("schriftlich", element(f, z.schriftlich));
        zeile.set("abi", element(f, z.abi));
        zeile.set("zweiteHaelfte", elemente(f, z.zweiteHaelfte));
        zeile.set("eigenes", elemente(f, z.eigenes));
        zeilen.call<void>("push", zeile);
    }
    o.set("zeilen", zeilen);
    val spalten = val::array();
    // The column headings, in the fixed order EF, Q1, Q2.
    for (auto s : {model::Stufe::EF, model::Stufe::Q1, model::Stufe::Q2}) spalten.call<void>("push", model::StufenName(s));
    o.set("spalten", spalten);
    val optionen = val::array();
    for (const auto& opt : g.optionen) {
        val x = val::object();
        x.set("beschriftung", element(f, opt.beschriftung)), x.set("wahl", element(f, opt.wahl));
        optionen.call<void>("push", x);
    }
    o.set("optionen", optionen);
    o.set("reserve", element(f, g.reserve));
    o.set("reserveZeilen", elemente(f, g.reserveZeilen));
    o.set("kurszahlen", elemente(f, g.kurszahlen));
    o.set("stunden", elemente(f, g.stunden));
    o.set("stundenliste", element(f, g.stundenliste));
    o.set("knoepfe", elemente(f, g.knoepfe));
    o.set("infoKnoepfe", elemente(f, g.infoKnoepfe));
    o.set("hinweise", elemente(f, g.hinweise));
    return o;
}

}  // namespace web

EMSCRIPTEN_BINDINGS(kurslotse_telefon) {
    // The exported name leads to the wrapper ansicht, not to the C++ function of the same name.
    emscripten::function("telefonAnsicht", &web::ansicht);
    emscripten::function("telefonInWorten", &web::inWorten);
}
