// The controls of the grade window at their design places (client area 1112 × 651; the window
// keeps its design size on every screen it fits on).
#include "grades/tform4.h"

#include "grades/notentabelle.h"

#include <string>

namespace grades {

using namespace vcl;

namespace {

// The grade buttons in the order of the panel: rows of three from 15 down, the 0 alone below.
const char* const notenBeschriftung[16] = {"0 P. (6)",   "1 P. (5-)",  "2 P. (5)",   "3 P. (5+)",
                                           "4 P. (4-)",  "5 P. (4)",   "6 P. (4+)",  "7 P. (3-)",
                                           "8 P. (3)",   "9 P. (3+)",  "10 P. (2-)", "11 P. (2)",
                                           "12 P. (2+)", "13 P. (1-)", "14 P. (1)",  "15 P. (1+)"};

// Counts down from 15 in rows of three: 12 gives i = 3 and lands at (8, 39), 1 gives i = 14 and
// lands at (134, 132). By the formula the 0 would start the next row at the left, so it gets its
// own place in the middle column. Places are relative to the panel; note must be 0 to 15.
Rect notenPlatz(int note) {
    if (note == 0) return {71, 163, 57, 25};
    int i = 15 - note;
    return {8 + 63 * (i % 3), 8 + 31 * (i / 3), 57, 25};
}

}  // namespace

TForm4::TForm4(Desktop& desktop, model::Modell& modell, Plattform& plattform)
    : Form(desktop, "Form4", 1112, 651), M(modell), P(plattform) {
    caption = "Berechnung Ihrer Abiturnote (Numerus Clausus)";
    aufbauen();
}

// Called by the constructor; it fills the pointers that the handlers use without checking. The
// callbacks capture this, so the form must stay where it is while its controls can call them.
void TForm4::aufbauen() {
    Zeichenflaeche = &add<PaintBox>("Zeichenflaeche", {8, 8, 849, 635});
    Zeichenflaeche->onPaint = [this] { ZeichenflaechePaint(); };
    Zeichenflaeche->onMouseDown = [this](int x, int y) { ZeichenflaecheMouseDown(x, y); };
    Zeichenflaeche->onKeyDown = [this](Taste taste) { ZeichenflaecheKeyDown(taste); };
    Zeichenflaeche->onZiffer = [this](int ziffer) { ZeichenflaecheZiffer(ziffer); };
    Zeichenflaeche->zugangsName = "Notentabelle";
    // Composed at each request, so the words follow the grades, marker and page of that moment.
    Zeichenflaeche->inWorten = [this] { return InWorten(); };

    NotenPanel = &add<Panel>("NotenPanel", {871, 8, 202, 201});
    for (int note = 0; note <= 15; ++note) {
        auto& b = add<Button>("P" + std::to_string(note) + "But", notenPlatz(note), NotenPanel);
        b.caption = notenBeschriftung[note];
        // The grade is captured by value, which gives each button its own number. The second
        // argument stays at its default, so the marker moves on, unlike after a typed 1 that waits
        // for a second digit.
        b.onClick = [this, note] { NoteSetzen(note); };
        NotenButtons[note] = &b;
    }

    // Serves buttons whose handler takes no argument; grade and info buttons pass a number and are
    // built separately. The returned address is that of the added control, not of a local.
    auto knopf = [this](const char* name, Rect r, const char* text, void (TForm4::*handler)()) {
        auto& b = add<Button>(name, r);
        b.caption = text;
        b.onClick = [this, handler] { (this->*handler)(); };
        return &b;
    };
    EingabeStartBut = knopf("EingabeStartBut", {976, 224, 128, 25}, "Noteneingabe starten", &TForm4::EingabeStartButClick);
    NotenAendernBut = knopf("NotenAendernBut", {976, 255, 128, 25}, "Noten verändern", &TForm4::NotenAendernButClick);
    NotenAendernBut->enabled = false;
    AbiturNoteBerechnenBut = knopf("AbiturNoteBerechnenBut", {976, 287, 128, 25}, "Abiturnote berechnen",
                                   &TForm4::AbiturNoteBerechnenButClick);
    // Just a starting state: ZeichenflaechePaint sets it again by whether grades are missing.
    AbiturNoteBerechnenBut->enabled = false;

    FreudeImage = &add<Image>("FreudeImage", {871, 224, 99, 88});
    FreudeImage->picture = "freude";
    FreudeImage->visible = false;
    // Lies over the other picture, so at most one may be visible; bilderZeigen gets either two
    // false values or opposite ones.
    TrauerImage = &add<Image>("TrauerImage", {871, 224, 90, 88});
    TrauerImage->picture = "trauer";
    TrauerImage->visible = false;

    struct Info {
        const char* name;
        int y;
        const char* text;
        int seite;
    };
    const Info infos[] = {{"GewerteteKurseBut", 318, "Infos zu den gewerteten Kursen", 0},
                          {"NichtGewerteteKurseBut", 349, "Infos zu den nicht gewerteten Kursen", 1},
                          {"DefiziteBut", 380, "Infos zu den Defiziten und Zulassungspunkten", 2},
                          {"AbiturPruefungenBut", 411, "Infos zu Abitur- und Abweichungsprüfungen", 3}};
    Button* info[4];
    for (int i = 0; i < 4; ++i) {
        info[i] = &add<Button>(infos[i].name, {871, infos[i].y, 233, 25});
        info[i]->caption = infos[i].text;
        // The page number is copied because infos is gone once aufbauen returns, before a click
        // can come.
        info[i]->onClick = [this, seite = infos[i].seite] { InfoButClick(seite); };
    }
    // Relies on the order of the rows in infos; reorder both together.
    GewerteteKurseBut = info[0], NichtGewerteteKurseBut = info[1], DefiziteBut = info[2], AbiturPruefungenBut = info[3];

    NotenLoeschenBut = knopf("NotenLoeschenBut", {871, 443, 233, 25}, "Alle Noten löschen", &TForm4::NotenLoeschenClick);
    SchliessBut = knopf("SchliessBut", {871, 474, 233, 25}, "Notenberechnung schließen", &TForm4::SchliessenClick);

    SpeedButton1 = &add<Image>("SpeedButton1", {871, 543, 233, 100});
    SpeedButton1->picture = "logo";

    // Above the picture, the goal row lines up with the column of the entry buttons.
    ZielnoteLab = &add<Label>("ZielnoteLab", {871, 516, 55, 17});
    ZielnoteLab->caption = "Zielnote";
    ZielnoteEdit = &add<Edit>("ZielnoteEdit", {929, 512, 41, 25});
    // Taken from the label, so its caption has to be set first.
    ZielnoteEdit->zugangsName = ZielnoteLab->caption;
    ZielnoteBut = knopf("ZielnoteBut", {976, 512, 128, 25}, "Was brauche ich?", &TForm4::ZielnoteButClick);
}

// The table with its colours said in words, then the page below it line by line.
std::string TForm4::InWorten() const {
    std::string text = NotentabelleInWorten(M.Auswertung, marke(), AuswertungAngezeigt, P.dezimalTrenner());
    for (const SeitenZeile& zeile : seitenZeilen()) {
        text += '\n';
        // Pieces are joined without a separator, so a space between them has to be part of their
        // text.
        for (const Stueck& s : zeile.stuecke) text += s.text;
    }
    return text;
}

}  // namespace grades
