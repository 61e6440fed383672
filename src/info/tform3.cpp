#include "info/tform3.h"

#include <cmath>

namespace info {

using namespace vcl;

namespace {

constexpr Color himmelblau = rgb(166, 202, 240);
constexpr Rect textfeldEntwurf{8, 8, 1070, 565};

// Percent of a screen length in whole pixels, rounded like the window library's Round: halves
// go to the even neighbour (the quotient of two integers is exact at a half, so lrint decides).
int anteil(int laenge, int prozent) { return int(std::lrint(laenge * prozent / 100.0)); }

}  // namespace

TForm3::TForm3(Desktop& desktop, Plattform& plattform) : Form(desktop, "Form3", 1084, 612), P(plattform) {
    caption = "Ihr Info-Center";
    Font text = font;
    text.height = 21;
    for (int thema = 0; thema < InfoThemenAnzahl; ++thema) {
        const InfoText& t = InfoTexte()[thema];
        Control* feld;
        if (t.art == TextArt::Memo) {
            auto& memo = add<Memo>(t.control, textfeldEntwurf);
            memo.lines.assign(t.zeilen.begin(), t.zeilen.end());
            memo.readOnly = false;  // the reader may type into it; nothing is kept
            feld = &memo;
        } else {
            auto& liste = add<ListBox>(t.control, textfeldEntwurf);
            liste.items.assign(t.zeilen.begin(), t.zeilen.end());
            feld = &liste;
        }
        feld->color = himmelblau;
        feld->font = text;
        Textfelder[thema] = feld;
    }
    MemoVertiefungskurse = &get<Memo>("MemoVertiefungskurse");
    MemoProjektkurse = &get<Memo>("MemoProjektkurse");
    ListBoxDefizite = &get<ListBox>("ListBoxDefizite");
    ListBoxLeistungskurse = &get<ListBox>("ListBoxLeistungskurse");
    MemoVersetzung = &get<Memo>("MemoVersetzung");
    ListBoxZentralePruefungen = &get<ListBox>("ListBoxZentralePruefungen");
    MemoAbiturfaecher = &get<Memo>("MemoAbiturfaecher");
    MemoSchwerpunkt = &get<Memo>("MemoSchwerpunkt");
    MemoStundenzahlen = &get<Memo>("MemoStundenzahlen");
    ListBoxZusatzkurse = &get<ListBox>("ListBoxZusatzkurse");
    MemoKlausurwahlen = &get<Memo>("MemoKlausurwahlen");

    OKButton = &add<Button>("OKButton", {8, 579, 75, 25});
    OKButton->caption = "OK";
    OKButton->onClick = [this] { OKButtonClick(); };
    OKButton->cancel = true;
}

void TForm3::OnCreate() {
    anBildschirmAnpassen(P.bildschirm(), Anpassung::nachBreite);
}

void TForm3::OnShow() {
    for (Control* feld : Textfelder) feld->visible = false;
    if (InfoThema < 0 || InfoThema >= InfoThemenAnzahl) return;
    Control& feld = *Textfelder[InfoThema];
    feld.visible = true;
    feld.rect.top = 8;
    setFocus(feld);
}

void TForm3::OKButtonClick() { close(); }

void TForm3::ThemaOeffnen(int thema) {
    InfoThema = thema;
    // The left edge follows the screen height and the top edge the screen width, as for the report.
    Groesse screen = P.bildschirm();
    left = anteil(screen.hoehe, 5);
    top = anteil(screen.breite, 5);
    clientWidth = anteil(screen.breite, 90) - frameWidth;
    clientHeight = anteil(screen.hoehe, 90) - frameHeight;
    // Showing a window that is already open runs no OnShow, yet the new topic must replace the old.
    if (visible()) OnShow();
    show();
}

}  // namespace info
