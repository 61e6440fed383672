/*
 * Turns the program's windows, drawings, saved files and printed pages into JavaScript objects
 * that the page can read without calling back into C++. A window's state is built from the outside
 * in: fensterZustand goes through the windows, fenster through the controls of one window, and
 * steuerelement joins the common fields with those of the control's kind. The places in "forms"
 * and "controls" are the numbers the page sends back with an event, so both arrays must keep the
 * program's order. Paint boxes, pictures and printed pages share one path, zeichnung, which writes
 * recorded drawing operations one by one.
 */
#include "web/zustand.h"

#include <emscripten/val.h>

#include "vcl/form.h"
#include "web/jsliste.h"

namespace web {

using emscripten::val;

namespace {

val rechteck(const vcl::Rect& r) {
    val o = val::object();
    o.set("left", r.left), o.set("top", r.top), o.set("width", r.width), o.set("height", r.height);
    return o;
}

val schrift(const vcl::Font& f) {
    val o = val::object();
    o.set("name", f.name), o.set("size", f.size), o.set("height", f.height), o.set("color", f.color);
    o.set("bold", f.bold), o.set("italic", f.italic), o.set("underline", f.underline);
    return o;
}

// The visitor zeichnung hands to std::visit: one overload for each kind of recorded operation,
// each giving an object whose "op" names the kind. An operation type added to the canvas needs an
// overload here, or the visit does not compile.
struct Op {
    val operator()(const vcl::TextOp& op) const {
        val o = art("text");
        o.set("x", op.x), o.set("y", op.y), o.set("text", op.text), o.set("font", schrift(op.font));
        o.set("background", op.background);
        return o;
    }
    val operator()(const vcl::LineOp& op) const {
        val o = art("line");
        o.set("x1", op.x1), o.set("y1", op.y1), o.set("x2", op.x2), o.set("y2", op.y2);
        o.set("color", op.color), o.set("width", op.width);
        return o;
    }
    val operator()(const vcl::FillRectOp& op) const {
        val o = art("fill");
        o.set("rect", rechteck(op.rect)), o.set("color", op.color);
        return o;
    }
    val operator()(const vcl::RectangleOp& op) const { return umriss("rectangle", op); }
    val operator()(const vcl::EllipseOp& op) const { return umriss("ellipse", op); }
    val operator()(const vcl::PictureOp& op) const {
        val o = art("picture");
        o.set("rect", rechteck(op.rect)), o.set("picture", op.picture);
        return o;
    }

    static val art(const char* name) {
        val o = val::object();
        o.set("op", std::string(name));
        return o;
    }
    // Rectangle and ellipse carry the same fields, so the page tells them apart by "op" alone.
    template <class U>
    static val umriss(const char* name, const U& op) {
        val o = art(name);
        o.set("rect", rechteck(op.rect)), o.set("pen", op.pen), o.set("penWidth", op.penWidth);
        o.set("brush", op.brush);
        return o;
    }
};

// What a control of each kind adds to what every control has.
void eigenes(const vcl::Control& c, val& o) {
    // The casts rely on kind() naming the real class. There is no default branch, so a compiler
    // that checks switches over enums can point out a kind left out.
    switch (c.kind()) {
        case vcl::Kind::Label: {
            auto& l = static_cast<const vcl::Label&>(c);
            o.set("caption", l.caption), o.set("transparent", l.transparent), o.set("wordWrap", l.wordWrap);
            break;
        }
        case vcl::Kind::Edit: {
            auto& e = static_cast<const vcl::Edit&>(c);
            o.set("text", e.text()), o.set("readOnly", e.readOnly);
            break;
        }
        case vcl::Kind::Memo: {
            auto& m = static_cast<const vcl::Memo&>(c);
            o.set("lines", liste(m.lines)), o.set("readOnly", m.readOnly);
            break;
        }
        case vcl::Kind::ListBox: {
            auto& l = static_cast<const vcl::ListBox&>(c);
            // "waehlbar" tells whether a click handler is set, not whether the list has items.
            o.set("items", liste(l.items)), o.set("itemIndex", l.itemIndex), o.set("waehlbar", bool(l.onClick));
            break;
        }
        case vcl::Kind::ComboBox: {
            auto& b = static_cast<const vcl::ComboBox&>(c);
            o.set("items", liste(b.items())), o.set("itemIndex", b.itemIndex()), o.set("text", b.text());
            break;
        }
        case vcl::Kind::CheckBox: {
            auto& b = static_cast<const vcl::CheckBox&>(c);
            o.set("caption", b.caption), o.set("checked", b.checked());
            break;
        }
        case vcl::Kind::Button: o.set("caption", static_cast<const vcl::Button&>(c).caption); break;
        case vcl::Kind::Panel: o.set("bevel", static_cast<const vcl::Panel&>(c).bevel); break;
        case vcl::Kind::Image: o.set("picture", static_cast<const vcl::Image&>(c).picture); break;
        case vcl::Kind::PaintBox: {
            auto& b = static_cast<const vcl::PaintBox&>(c);
            // The whole recorded drawing goes along each time the state is read, so a large
            // drawing makes every reading larger.
            o.set("ops", zeichnung(b.canvas)), o.set("massstab", b.massstab.faktor());
            // blickpunkt is optional; the page gets null when there is none.
            o.set("blickpunkt", b.blickpunkt ? rechteck(*b.blickpunkt) : val::null());
            // One handler is enough: a box that takes only digits also reports that it wants keys.
            o.set("tasten", b.onKeyDown || b.onZiffer);
            break;
        }
    }
}

// Indexed by the number of the kind, so the order must follow vcl::Kind exactly. A kind inserted
// in the middle of the enum shifts the names after it unless its name is inserted here too.
const char* const artNamen[] = {"Label", "Edit",     "Memo",   "ListBox", "ComboBox",
                                "CheckBox", "Button", "Panel", "Image",   "PaintBox"};

// elternIndex is the parent's place in the same window's "controls", or -1 for none.
val steuerelement(const vcl::Control& c, int elternIndex) {
    val o = val::object();
    o.set("name", c.name), o.set("kind", std::string(artNamen[int(c.kind())]));
    o.set("rect", rechteck(c.rect)), o.set("visible", c.visible), o.set("enabled", c.enabled);
    o.set("color", c.color), o.set("font", schrift(c.font)), o.set("hint", c.hint);
    o.set("parent", elternIndex), o.set("focused", c.focused);
    o.set("zugang", c.zugangsName), o.set("zugangsText", vcl::zugangsText(c)), o.set("farbText", c.farbText());
    eigenes(c, o);
    return o;
}

val fenster(const vcl::Form& f) {
    val o = val::object();
    o.set("name", f.name), o.set("caption", f.caption), o.set("visible", f.visible());
    o.set("left", f.left), o.set("top", f.top), o.set("clientWidth", f.clientWidth);
    o.set("clientHeight", f.clientHeight), o.set("maximized", f.maximized), o.set("color", f.color);
    o.set("font", schrift(f.font));
    const auto& controls = f.controls();
    // Inside this function the array hides the template liste from jsliste.h.
    val liste = val::array();
    for (const auto& c : controls) {
        // A pointer means nothing to the page, so the parent is sent as its index. For a control
        // whose parent is the fifth in the list, eltern becomes 4; if the parent is not among the
        // controls, it stays -1. The search runs through the full list for every control, so its
        // cost grows with the square of their number.
        int eltern = -1;
        for (int i = 0; i < int(controls.size()); ++i)
            if (controls[i].get() == c->parent) eltern = i;
        liste.call<void>("push", steuerelement(*c, eltern));
    }
    o.set("controls", liste);
    return o;
}

}  // namespace

val fensterZustand(const app::Anwendung& anwendung) {
    val o = val::object();
    val alle = val::array();
    // nummer counts along with the loop, so "active" is an index into "forms"; it stays -1 when
    // none of the windows is the active one.
    int aktiv = -1, nummer = 0;
    for (vcl::Form* f : anwendung.fenster()) {
        if (anwendung.desktop.active() == f) aktiv = nummer;
        alle.call<void>("push", fenster(*f));
        ++nummer;
    }
    o.set("forms", alle), o.set("active", aktiv);
    return o;
}

val zeichnung(const vcl::Canvas& canvas) {
    val ops = val::array();
    // The order of recording is kept, because later operations paint over earlier ones.
    for (const auto& op : canvas.ops()) ops.call<void>("push", std::visit(Op{}, op));
    return ops;
}

val downloads(const std::vector<Download>& fertig) {
    val a = val::array();
    for (const auto& d : fertig) {
        val o = val::object();
        o.set("name", d.name);
        // The bytes are copied into an array owned by JavaScript, so it stays valid after the
        // vector is gone. An empty file gives an array of length 0.
        val bytes = val::global("Uint8Array").new_(d.bytes.size());
        // The cast makes the value independent of whether char is signed: the byte 0xE4 is passed
        // as 228, not as -28.
        for (std::size_t i = 0; i < d.bytes.size(); ++i) bytes.set(i, static_cast<unsigned char>(d.bytes[i]));
        o.set("bytes", bytes);
        a.call<void>("push", o);
    }
    return a;
}

val seiten(const std::vector<vcl::Canvas>& gedruckt) {
    // The same size that druckDialog gave the program for drawing, so the coordinates in "ops" fit
    // the page. The width is 210 - 12.7 = 197.3 mm, which at 300 dpi is 2330 pixels after cutting
    // off the fraction; the height comes to 3357.
    vcl::DruckSeite a4 = WebPlattform::a4Seite();
    val a = val::array();
    for (const auto& seite : gedruckt) {
        val o = val::object();
        o.set("width", a4.breite), o.set("height", a4.hoehe), o.set("dpi", a4.dpi), o.set("ops", zeichnung(seite));
        a.call<void>("push", o);
    }
    return a;
}

}  // namespace web
