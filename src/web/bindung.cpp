// The program's entry points for the page. Events go through plain C functions, because the page
// waits for them while a dialog is open; the state comes back as JavaScript objects.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <memory>
#include <string>

#include "app/anwendung.h"
#include "vcl/bilder.h"
#include "web/telefon.h"
#include "web/webplattform.h"
#include "web/zustand.h"

namespace {

struct Sitzung {
    web::WebPlattform plattform;
    app::Anwendung anwendung{plattform};
};
std::unique_ptr<Sitzung> sitzung;

vcl::Form* formNr(int nr) {
    auto fenster = sitzung->anwendung.fenster();
    return nr >= 0 && nr < int(fenster.size()) ? fenster[nr] : nullptr;
}

vcl::Control* controlNr(vcl::Form& form, int nr) {
    const auto& controls = form.controls();
    return nr >= 0 && nr < int(controls.size()) ? controls[nr].get() : nullptr;
}

// What the user did to one control, and what the toolkit asks of it.
void steuern(vcl::Control& c, const std::string& art, int zahl, int x, int y, const std::string& text) {
    using vcl::Kind;
    if (art == "klick" && c.kind() == Kind::Button) static_cast<vcl::Button&>(c).click();
    if (art == "klick" && c.kind() == Kind::CheckBox) static_cast<vcl::CheckBox&>(c).click();
    if (art == "waehlen" && c.kind() == Kind::ComboBox) {
        auto& box = static_cast<vcl::ComboBox&>(c);
        if (zahl >= 0 && zahl < int(box.items().size())) box.choose(zahl);
    }
    if (art == "waehlen" && c.kind() == Kind::ListBox) {
        auto& box = static_cast<vcl::ListBox&>(c);
        if (zahl >= 0 && zahl < int(box.items.size())) box.choose(zahl);
    }
    if (art == "text" && c.kind() == Kind::Edit) static_cast<vcl::Edit&>(c).setText(text);
    if (art == "maus" && c.kind() == Kind::PaintBox) static_cast<vcl::PaintBox&>(c).mouseDown(x, y);
    if (art == "mausZiehen" && c.kind() == Kind::PaintBox) static_cast<vcl::PaintBox&>(c).mouseMove(x, y);
    if (art == "malen" && c.kind() == Kind::PaintBox) static_cast<vcl::PaintBox&>(c).paint();
    if (art == "ziffer" && c.kind() == Kind::PaintBox && zahl >= 0 && zahl <= 9) static_cast<vcl::PaintBox&>(c).ziffer(zahl);
    if (art == "taste" && c.kind() == Kind::PaintBox && zahl >= 0 && zahl <= int(vcl::Taste::Eingabe))
        static_cast<vcl::PaintBox&>(c).keyDown(vcl::Taste(zahl));
    // What the user types into an editable memo stays in it; no handler runs.
    if (art == "zeilen" && c.kind() == Kind::Memo) {
        auto& memo = static_cast<vcl::Memo&>(c);
        memo.lines.clear();
        std::size_t anfang = 0;
        for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
            memo.lines.push_back(text.substr(anfang, ende - anfang));
        memo.lines.push_back(text.substr(anfang));
    }
}

}  // namespace

app::Anwendung* web::laufendeAnwendung() { return sitzung ? &sitzung->anwendung : nullptr; }

extern "C" {

EMSCRIPTEN_KEEPALIVE void kl_starten() {
    sitzung = std::make_unique<Sitzung>();
    sitzung->anwendung.starten();
}

// One user action: on a control (control ≥ 0), or on a window itself ("aktivieren", "schliessen").
EMSCRIPTEN_KEEPALIVE void kl_ereignis(int form, int control, const char* art, int zahl, int x, int y,
                                      const char* text) {
    vcl::Form* f = sitzung ? formNr(form) : nullptr;
    if (!f) return;
    const std::string was = art;
    if (control < 0) {
        if (was == "aktivieren" && f->visible()) sitzung->anwendung.desktop.activate(*f);
        // The main window stays as long as the page does.
        if (was == "schliessen" && f != sitzung->anwendung.Form1.get()) f->close();
        return;
    }
    if (vcl::Control* c = controlNr(*f, control); c && c->enabled) steuern(*c, was, zahl, x, y, text);
}

}  // extern "C"

namespace {

emscripten::val zustand() { return web::fensterZustand(sitzung->anwendung); }
emscripten::val bild(const std::string& name) { return web::zeichnung(vcl::bild(name)); }
emscripten::val downloads() { return web::downloads(sitzung->plattform.downloadsAbholen()); }
emscripten::val seiten() { return web::seiten(sitzung->plattform.seitenAbholen()); }

}  // namespace

EMSCRIPTEN_BINDINGS(kurslotse) {
    emscripten::function("zustand", &zustand);
    emscripten::function("bild", &bild);
    emscripten::function("downloads", &downloads);
    emscripten::function("seiten", &seiten);
}
