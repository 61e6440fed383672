// The controls of the main window at their design places (client area 1276 × 756), one table
// per part of the window, made in the order of the tables.
#include "planner/entwurf.h"

#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "model/kalender.h"
#include "model/optionsfelder.h"

namespace planner {

using namespace vcl;
namespace f = vcl::farbe;
using model::RasterTyp;
using H = Hauptfensterelemente;

namespace {

// Builds the main window from tables: each entry names a control, its place and what differs from
// the defaults, and anlegen turns it into a real control whose address goes into the matching
// member of H. Places in the grid are computed from the row's ordinal, so caption, boxes and cells
// of a row stay aligned. The order of creation matters, because a panel must exist before its
// children and later controls lie above earlier ones. Once all controls exist, entwerfen gathers
// them by row and topic, applies the exceptions and finally builds the tab order from the gathered
// rows.
template <class T>
using Feld = T* H::*;

// A control: the member that points to it and its name, both written once by STEUER.
struct Steuer {
    // The tables are written before any control exists, so an entry holds a pointer to a member
    // rather than to a control. The alternative held also fixes the type of control that anlegen
    // creates.
    std::variant<Feld<Label>, Feld<Edit>, Feld<Memo>, Feld<ListBox>, Feld<ComboBox>, Feld<CheckBox>, Feld<Button>,
                 Feld<Panel>, Feld<Image>>
        feld{};
    // This is the test for presence throughout: an empty Steuer still holds a null Label member in
    // its variant, so feld alone cannot tell.
    const char* name = nullptr;  // none: a grid row without this control
};
// STEUER(FS11) becomes Steuer{&H::FS11, "FS11"}, so the member and the name given to the control
// cannot drift apart.
#define STEUER(n) Steuer{&H::n, #n}

// Zero and false mean "not set" and leave the control's font as it is, so a table cannot use them
// to switch bold off.
struct Schrift {
    bool fett = false;
    int groesse = 0, hoehe = 0;  // 0: the window's
};

// One control; what is left out keeps the control's default.
struct Element {
    // The tables use designated initialisers, which must follow the order of declaration. Moving a
    // member here breaks the entries that name it together with one it has changed places with.
    Steuer steuer;
    Rect rect;
    std::string text{};  // what it shows: a caption, an edit's text, an image's picture
    std::string hint{};
    std::string zugang{};  // the name a screen reader gives it
    // Null puts the control directly on the window. With a panel given, rect counts from the
    // panel's corner, as in {8, 10} for a caption inside a panel placed far down the grid.
    Feld<Panel> eltern = nullptr;
    Schrift schrift{};
    // Optional because every colour value, black included, is a possible choice; an empty one
    // keeps the default of the control.
    std::optional<Color> farbe{};
    bool sichtbar = true;
    bool nurLesen = false;
    std::vector<std::string> eintraege{};  // a box's items, a memo's lines
    std::vector<std::pair<Color, std::string>> farbBedeutung{};
};

// T must be the type the entry was written with, otherwise std::get throws
// std::bad_variant_access. An entry without a name gives nullptr, which ends up as the missing
// control of a row.
template <class T>
T* zeiger(const H& h, const Steuer& s) {
    return s.name ? h.*std::get<Feld<T>>(s.feld) : nullptr;
}

void anlegen(Form& fenster, H& h, const Element& e) {
    // The visit picks the control's type at run time and compiles the body once for each type, so
    // the parts that only some types have must stand behind if constexpr.
    std::visit(
        [&]<class T>(Feld<T> feld) {
            // The parent is read from h at this moment, so a panel has to stand before its
            // children in the tables; otherwise its pointer would not yet be filled in.
            T& c = fenster.add<T>(e.steuer.name, e.rect, e.eltern ? h.*e.eltern : nullptr);
            // Stored at once, because the very next entry may name this control as its parent.
            h.*feld = &c;
            c.hint = e.hint;
            c.zugangsName = e.zugang;
            c.farbBedeutung = e.farbBedeutung;
            c.visible = e.sichtbar;
            if (e.farbe) c.color = *e.farbe;
            if (e.schrift.fett) c.font.bold = true;
            if (e.schrift.groesse) c.font.size = e.schrift.groesse;
            if (e.schrift.hoehe) c.font.height = e.schrift.hoehe;
            // Types with a caption member take the text here, an Edit and an Image take it below.
            // For a ComboBox or a Memo without a caption the text would go nowhere; their content
            // comes from eintraege.
            if constexpr (requires(T & t) { t.caption; }) c.caption = e.text;
            if constexpr (std::is_same_v<T, Edit>) {
                c.setText(e.text);
                c.readOnly = e.nurLesen;
            }
            if constexpr (std::is_same_v<T, Image>) c.picture = e.text;
            if constexpr (std::is_same_v<T, ComboBox>) c.setItems(e.eintraege);
            if constexpr (std::is_same_v<T, Memo>) c.lines = e.eintraege;
        },
        e.steuer.feld);
}

// The item texts of an option box, the first n of its table.
template <class Tabelle>
std::vector<std::string> texte(const Tabelle& tabelle, std::size_t n = std::tuple_size_v<Tabelle>) {
    // The items keep the order of the table, since an item's index is later read as a position in
    // it. n must not exceed the table's size; a smaller n offers only the leading entries, as for
    // KMInQ2Feld.
    std::vector<std::string> t;
    for (std::size_t i = 0; i < n; ++i) t.emplace_back(tabelle[i].text);
    return t;
}

// ---- the grid

constexpr int ZeilenStart = 80, ZeilenAbstand = 36;
// The columns are laid out to fit side by side: the choice box ends at 180 + 197 = 377, and the
// written box begins at 384. A wider box needs the columns to its right moved as well.
constexpr int LabelX = 24, WahlX = 180, WahlBreite = 197, SchriftlX = 384;
constexpr int EfX = 466, Q1X = 624, Q2X = 780, SpalteHoehe = 32;
constexpr int AbiX = 940, AbiBreite = 210;
// The widths come from the same function and the same Breite values that the plan's side knows.
// Halb serves the substitute's cells and Kurz the course at the end of Q2.
constexpr int Voll = zellenBreite(plan::Breite::voll), Kurz = zellenBreite(plan::Breite::kurz),
              Halb = zellenBreite(plan::Breite::halb);
constexpr int RasterHoehe = ZeilenAbstand * model::RasterAnzahl;

// The place follows from the ordinal, not from the position in a table: ordinal 2 gives 80 + 36 *
// 2 = 152. Reordering RasterTyp therefore moves the rows on screen.
constexpr int zeileY(RasterTyp r) { return ZeilenStart + ZeilenAbstand * model::ord(r); }

// One grid row; a row lacks the controls it has no column for.
struct ZeilenEntwurf {
    RasterTyp raster;
    // An entry left as {} has no name, so no control is made for it and the row's pointer becomes
    // null; code that walks the rows has to test for that.
    Steuer label, wahl, ef, q1, q2, abi, schriftlich;
    const char* schriftlichText;
    Color farbe;
    const char* fach = "";  // the subject its cells show from the start
};

// The order of the lines decides only the order of creation. De, Ma and Sp have no choice box in
// the grid, Wa2 and VK1 have neither a Q1 cell nor an Abitur box, and PK and VK3 have a single
// cell each.
const ZeilenEntwurf zeilen[] = {
    {RasterTyp::FS1, STEUER(Label2), STEUER(WahlFS1), STEUER(FS11), STEUER(FS12), STEUER(FS13), STEUER(AbiFS1),
     STEUER(FS1BoxSchriftl), "schriftl.", f::red},
    {RasterTyp::FS2, STEUER(FS20), STEUER(WahlFS2), STEUER(FS21), STEUER(FS22), STEUER(FS23), STEUER(AbiFS2),
     STEUER(FS2BoxSchriftl), "schriftl.", f::red},
    {RasterTyp::NW1, STEUER(Label8), STEUER(WahlNW1), STEUER(NW11), STEUER(NW12), STEUER(NW13), STEUER(AbiNW1),
     STEUER(NW1BoxSchriftl), "mündl.", f::lime},
    {RasterTyp::NW2, STEUER(NW20), STEUER(WahlNW2), STEUER(NW21), STEUER(NW22), STEUER(NW23), STEUER(AbiNW2),
     STEUER(NW2BoxSchriftl), "mündl.", f::lime},
    {RasterTyp::De, STEUER(Label10), {}, STEUER(Deu1), STEUER(Deu2), STEUER(Deu3), STEUER(AbiDeu),
     STEUER(DeuBoxSchriftl), "schriftl.", f::yellow, "Deutsch"},
    {RasterTyp::Ma, STEUER(Label11), {}, STEUER(Edit15), STEUER(Edit16), STEUER(Edit17), STEUER(AbiMa),
     STEUER(MaBoxSchriftl), "schriftl.", f::green, "Mathematik"},
    {RasterTyp::Sp, STEUER(Label12), {}, STEUER(SP1), STEUER(Sp2), STEUER(Sp3), STEUER(AbiSp), STEUER(SpBoxSchriftl),
     "mündl.", f::inactiveCaption, "Sport"},  // until a substitute is set
    {RasterTyp::GW, STEUER(Label7), STEUER(WahlGW), STEUER(GW1), STEUER(GW2), STEUER(GW3), STEUER(AbiGW),
     STEUER(GWBoxSchriftl), "mündl.", f::yellow},
    {RasterTyp::Et, STEUER(Label9), STEUER(WahlEt), STEUER(Et1), STEUER(Et2), STEUER(Et3), STEUER(AbiEt),
     STEUER(EtBoxSchriftl), "mündl.", f::aqua},
    {RasterTyp::KM, STEUER(Label15), STEUER(WahlKM), STEUER(KM1), STEUER(KM2), STEUER(KM3), STEUER(AbiKM),
     STEUER(KMBoxSchriftl), "mündl.", f::fuchsia},
    {RasterTyp::Wa1, STEUER(Wa10), STEUER(WahlWa1), STEUER(Wa11), STEUER(Wa12), STEUER(Wa13), STEUER(AbiWa1),
     STEUER(Wa1BoxSchriftl), "mündl.", f::silver},
    {RasterTyp::Wa2, STEUER(Wa20), STEUER(WahlWa2), STEUER(Wa21), {}, STEUER(ZK13), {}, STEUER(Wa2BoxSchriftl),
     "mündl.", f::silver},
    {RasterTyp::VK1, STEUER(VK10), STEUER(WahlVK10), STEUER(VK11), {}, STEUER(ZK23), {}, STEUER(Wa3BoxSchriftl),
     "mündl.", f::silver},
    {RasterTyp::PK, STEUER(PK0), STEUER(WahlPK), {}, STEUER(PK1), {}, {}, {}, "", f::silver},
    {RasterTyp::VK3, STEUER(VK30), STEUER(WahlVK30), {}, {}, STEUER(VK33), {}, {}, "", f::silver},
};

// A screen reader names a control of the grid by its row and column.
std::vector<Element> zeilenElemente() {
    std::vector<Element> elemente;
    for (const ZeilenEntwurf& z : zeilen) {
        const int y = zeileY(z.raster);
        const std::string& titel = model::RasterBeschriftung(z.raster);
        // The offsets centre each control on the 32 pixels of a cell: (32 - 20) / 2 = 6 for the
        // caption and (32 - 24) / 2 = 4 for the boxes.
        elemente.push_back({.steuer = z.label, .rect = {LabelX, y + 6, 150, 20}, .text = titel, .schrift = {.fett = true}});
        if (z.wahl.name)
            elemente.push_back({.steuer = z.wahl, .rect = {WahlX, y + 4, WahlBreite, 24}, .zugang = titel + ", Fach"});
        // The tuples refer to the entries of z instead of copying them, which holds because z
        // outlives the loop over the columns. A row without one of the cells skips it and leaves
        // the column's place free.
        const std::tuple<const Steuer&, int, const char*> spalten[] = {{z.ef, EfX, "EF"}, {z.q1, Q1X, "Q1"}, {z.q2, Q2X, "Q2"}};
        for (const auto& [zelle, x, spalte] : spalten)
            if (zelle.name)
                elemente.push_back({.steuer = zelle, .rect = {x, y, Voll, SpalteHoehe}, .text = z.fach,
                                    .zugang = titel + ", " + spalte, .schrift = {.groesse = 12}, .farbe = z.farbe,
                                    .nurLesen = true});
        // The five items stand in the order of the role numbers, with the empty role first,
        // because the handler turns the item index straight into an AbiRolle. A new item in the
        // middle would shift the meaning of those after it.
        if (z.abi.name)
            elemente.push_back({.steuer = z.abi, .rect = {AbiX, y + 4, AbiBreite, 24}, .zugang = titel + ", Abiturfach",
                                .farbe = z.farbe,
                                .eintraege = {"", "LK A", "LK B", "3. Abifach, schriftlich", "4. Abifach, mündlich"}});
        if (z.schriftlich.name)
            elemente.push_back({.steuer = z.schriftlich, .rect = {SchriftlX, y + 8, 70, 17}, .text = z.schriftlichText,
                                .zugang = titel + ", schriftlich", .schrift = {.hoehe = 16}});
    }
    return elemente;
}

// Sport: the substitute button beside the row's caption (the hours list fills the choice column
// of the rows De to Sp and would cover it there) and the half-width cells of the substitute.
constexpr int ErsatzX = 96, SpY = zeileY(RasterTyp::Sp);

// Made after the grid, so the hidden half cells lie on top of Sport's own cells once shown. Each
// ends flush with its column, at x + Voll - Halb, and leaves the left part of Sport's cell in
// view. The button is 180 - 4 - 96 = 80 wide and so stops 4 pixels before the choice column.
const Element rasterRand[] = {
    {.steuer = STEUER(ErsatzfachBut), .rect = {ErsatzX, SpY + 4, WahlX - 4 - ErsatzX, 24}, .text = "Ersatzfach"},
    {.steuer = STEUER(Sp1a), .rect = {EfX + Voll - Halb, SpY, Halb, SpalteHoehe}, .zugang = "Ersatzfach für Sport, EF",
     .schrift = {.groesse = 12}, .farbe = f::inactiveCaption, .sichtbar = false, .nurLesen = true},
    {.steuer = STEUER(SP2a), .rect = {Q1X + Voll - Halb, SpY, Halb, SpalteHoehe}, .zugang = "Ersatzfach für Sport, Q1",
     .schrift = {.groesse = 12}, .farbe = f::inactiveCaption, .sichtbar = false, .nurLesen = true},
    {.steuer = STEUER(Sp3a), .rect = {Q2X + Voll - Halb, SpY, Halb, SpalteHoehe}, .zugang = "Ersatzfach für Sport, Q2",
     .schrift = {.groesse = 12}, .farbe = f::inactiveCaption, .sichtbar = false, .nurLesen = true},
    // Column separators and headers; the headers bold in the height of the logo's letters, which
    // spares the window's start one font.
    {.steuer = STEUER(Memo4), .rect = {455, ZeilenStart - 4, 10, RasterHoehe}, .farbe = f::black},
    {.steuer = STEUER(Memo1), .rect = {612, ZeilenStart - 4, 10, RasterHoehe}, .farbe = f::black},
    {.steuer = STEUER(Memo2), .rect = {769, ZeilenStart - 4, 10, RasterHoehe}, .farbe = f::black},
    {.steuer = STEUER(Memo3), .rect = {927, ZeilenStart - 4, 10, RasterHoehe}, .farbe = f::black},
    {.steuer = STEUER(KopfEF), .rect = {EfX, ZeilenStart - 22, Voll, 20}, .text = "JgSt " + model::StufenNameMitJahrgang(model::Stufe::EF),
     .schrift = {.fett = true, .hoehe = 12}},
    {.steuer = STEUER(KopfQ1), .rect = {Q1X, ZeilenStart - 22, Voll, 20}, .text = "JgSt " + model::StufenNameMitJahrgang(model::Stufe::Q1),
     .schrift = {.fett = true, .hoehe = 12}},
    {.steuer = STEUER(KopfQ2), .rect = {Q2X, ZeilenStart - 22, Voll, 20}, .text = "JgSt " + model::StufenNameMitJahrgang(model::Stufe::Q2),
     .schrift = {.fett = true, .hoehe = 12}},
    {.steuer = STEUER(KopfAbi), .rect = {AbiX, ZeilenStart - 22, AbiBreite, 20}, .text = "Abiturfächer",
     .schrift = {.fett = true, .hoehe = 12}},
};

// ---- the option boxes below the grid, each beside its caption

struct OptionEntwurf {
    Steuer label, box;
    const char* text;
    std::vector<std::string> eintraege;
    int x, y;
};

constexpr int Y1 = 674, Y2 = 702, Y3 = 730;
// The order here is also the order in which Tab reaches the boxes. The items come straight from
// the model's tables, so a value added there appears here without a change.
const OptionEntwurf optionen[] = {
    {STEUER(Label18), STEUER(VK10EntBox), "Vertief.ku. in EF:", texte(model::EFKurseFeld), LabelX, Y1},
    {STEUER(AbwEFLab), STEUER(AbwEFBox), "Abwahl 2. Wahlfa:", texte(model::EFAbwahlFeld), LabelX, Y2},
    {STEUER(Label17), STEUER(PKEntBox), "Projektk./ Wahlf. in Q1:", texte(model::Q1KurseFeld), LabelX, Y3},
    {STEUER(Label16), STEUER(LitJNBox), "künstl. Fa. in Q2:", texte(model::KMInQ2Feld, model::KMInQ2Angeboten), EfX, Y1},
    {STEUER(Label20), STEUER(VK12JNBox), "Vertiefungsk. in Q2.2:", texte(model::VKInQ22Feld), EfX, Y2},
    {STEUER(AbwKMLab), STEUER(AbwKMBox), "Abwahl Kun./Mus./Lit.:", texte(model::AbwahlKMEtFeld), EfX, Y3},
    {STEUER(AbwEtLab), STEUER(AbwEtBox), "Abwahl Rel./Phil.:", texte(model::AbwahlKMEtFeld), Q2X, Y1},
    {STEUER(AbwWa1Lab), STEUER(AbwWa1Box), "Abwahl 1. Wahlf.:", texte(model::AbwahlWa1Feld), Q2X, Y2},
};

std::vector<Element> optionenElemente() {
    std::vector<Element> elemente;
    for (const OptionEntwurf& o : optionen) {
        // Caption and box share one text, which also names the box for a screen reader. A box
        // starts 150 to the right of its caption; in the first column it ends at 24 + 150 + 290 =
        // 464, two pixels before the next column at 466, so there is no room to widen it.
        elemente.push_back({.steuer = o.label, .rect = {o.x, o.y + 4, 150, 18}, .text = o.text});
        // The boxes of the first column are wider.
        elemente.push_back({.steuer = o.box, .rect = {o.x + 150, o.y, o.x == LabelX ? 290 : 140, 24}, .zugang = o.text,
                            .eintraege = o.eintraege});
    }
    return elemente;
}

// ---- the substitute for Sport, opened by its button

constexpr const char* ErsatzfachText = "Ersatzfach für Sport:";
// Numbers 1 to 6 give items 0 to 5, which is why the code that opens the panel subtracts one from
// a half-year and the confirmation adds it again. The list has to stand above the panel's table,
// because objects of one source file are initialised in order and the table copies it.
const std::vector<std::string> Halbjahre = [] {
    std::vector<std::string> namen;
    for (int nr = 1; nr <= 6; ++nr) namen.push_back(model::HalbjahrName(model::Laufbahnhalbjahr(nr)));
    return namen;
}();

// The panel stands first, since the entries below it are placed on it. It starts hidden and opens
// directly under Sport's row, covering the rows beneath. The subject list gets no items here,
// unlike the two half-year boxes.
const Element ersatzfachPanel[] = {
    {.steuer = STEUER(ErsatzfachPanel), .rect = {WahlX, SpY + 32, 430, 110}, .sichtbar = false},
    {.steuer = STEUER(Label21), .rect = {8, 10, 140, 18}, .text = ErsatzfachText, .eltern = &H::ErsatzfachPanel},
    {.steuer = STEUER(WahlErsatzfach), .rect = {150, 6, 200, 24}, .zugang = ErsatzfachText,
     .eltern = &H::ErsatzfachPanel},
    {.steuer = STEUER(Label24), .rect = {8, 44, 60, 18}, .text = "von JgSt:", .eltern = &H::ErsatzfachPanel},
    {.steuer = STEUER(Label26), .rect = {150, 44, 60, 18}, .text = "bis JgSt:", .eltern = &H::ErsatzfachPanel},
    {.steuer = STEUER(ErsatzFachStartBox), .rect = {70, 40, 70, 24}, .zugang = "Ersatzfach von JgSt:",
     .eltern = &H::ErsatzfachPanel, .eintraege = Halbjahre},
    {.steuer = STEUER(ErsatzFachEndeBox), .rect = {212, 40, 70, 24}, .zugang = "Ersatzfach bis JgSt:",
     .eltern = &H::ErsatzfachPanel, .eintraege = Halbjahre},
    {.steuer = STEUER(Button4), .rect = {8, 74, 200, 28}, .text = "Ersatzfach wählen", .eltern = &H::ErsatzfachPanel},
    {.steuer = STEUER(ErsatzfachLoeschen), .rect = {216, 74, 200, 28}, .text = "Ersatzfach löschen",
     .eltern = &H::ErsatzfachPanel},
};

// ---- the top bar, the file and year-group buttons, and the status lines

const Element kopfleiste[] = {
    {.steuer = STEUER(Schwerpunkt), .rect = {24, 12, 260, 24}, .zugang = "Schwerpunkt",
     .eintraege = texte(model::SchwerpunktFeld)},
    {.steuer = STEUER(Button2), .rect = {300, 8, 130, 32}, .text = "Fächer löschen",
     .hint = "Löscht alle bisher eingegebenen Fächer"},
    {.steuer = STEUER(Button1), .rect = {440, 8, 130, 32}, .text = "Abifächer löschen",
     .hint = "Löscht alle bisher eingegebenen Abiturfächer"},
    {.steuer = STEUER(AbiFaecherPruefen), .rect = {580, 8, 170, 32}, .text = "Laufbahn Prüfen",
     .hint = "Prüft die Laufbahn und ermöglicht den Ausdruck des Wahlzettels"},
    {.steuer = STEUER(AufraeumenBut), .rect = {940, 8, 210, 32}, .text = "leere Abiturfächer verbergen",
     .hint = "Blendet nicht gewählte Abiturfächer aus"},
    // Teacher mode: in the free place of the top bar between the check and the Abitur columns.
    {.steuer = STEUER(JahrgangsuebersichtBut), .rect = {760, 8, 170, 32}, .text = "Jahrgangsübersicht",
     .hint = "Zeigt alle Schülerdateien der Stufe mit Prüfergebnis und die Schülerzahlen der Kurse"},
    {.steuer = STEUER(Button3), .rect = {1160, 40, 100, 28}, .text = "Öffnen",
     .hint = "Öffnet eine abgespeicherte Fächerkombination"},
    {.steuer = STEUER(Button5), .rect = {1160, 72, 100, 28}, .text = "Speichern",
     .hint = "Speichert die aktuelle Fächerkombination ab"},
    {.steuer = STEUER(ScanBut), .rect = {1094, 47, 60, 29}, .text = "Scan",
     .hint = "Scannt den Barcode der Wahlzettel mit einem Barcodescanner"},
    {.steuer = STEUER(VorherigerSchuelerBut), .rect = {763, 727, 157, 25}, .text = "vorheriger Schüler"},
    {.steuer = STEUER(NaechsterSchuelerBut), .rect = {926, 727, 146, 25}, .text = "nächster Schüler"},
    {.steuer = STEUER(ImStufenVerzeichnisSuchenBut), .rect = {1078, 727, 190, 25}, .text = "in Verzeichnis EF suchen",
     .sichtbar = false},
    {.steuer = STEUER(VersionsLab), .rect = {760, 42, 300, 14}},
    {.steuer = STEUER(StufenLabel), .rect = {24, 652, 420, 18}, .schrift = {.fett = true}},
    // Teacher view: date and version on one line above the year-group buttons, the option code
    // in the free line under the year-level columns, where its whole text fits.
    {.steuer = STEUER(DatumLab), .rect = {1080, 706, 70, 16}},
    {.steuer = STEUER(LehrerVersionsLab), .rect = {1150, 706, 125, 16}},
    {.steuer = STEUER(KennungsLab), .rect = {466, 652, 680, 16}},
    {.steuer = STEUER(Image1), .rect = {1160, 600, 100, 100}, .text = "logo"},
};

// ---- the hours: the panel at the right edge, the list in the choice column, the sums below

constexpr int DeY = zeileY(RasterTyp::De), UntenY = ZeilenStart + RasterHoehe - 4;

// Panel1 comes first for its children. The list box stands in the choice column of De, Ma and Sp,
// which have no box of their own, and is 3 * 36 - 6 = 102 high. The labels below the grid form two
// lines of 16 pixels, the number of courses above the hours, each aligned with its year's column.
const Element stunden[] = {
    {.steuer = STEUER(Panel1), .rect = {1160, 210, 110, 150}, .zugang = "Stundenzahl"},
    {.steuer = STEUER(StundenzahlLab), .rect = {4, 4, 100, 16}, .text = "Stundenzahl", .eltern = &H::Panel1},
    {.steuer = STEUER(QualiLab), .rect = {4, 22, 100, 16}, .text = "Q1 und Q2:", .eltern = &H::Panel1},
    {.steuer = STEUER(StuDiffQualiEdit), .rect = {4, 42, 40, 24}, .zugang = "Stundenzahl Q1 und Q2",
     .eltern = &H::Panel1, .nurLesen = true,
     .farbBedeutung = {{f::green, "Stunden über dem Minimum"}, {f::red, "Stunden fehlen zum Minimum"}}},
    {.steuer = STEUER(StundenLabel), .rect = {48, 46, 60, 16}, .eltern = &H::Panel1},
    {.steuer = STEUER(VielWenigLabel), .rect = {4, 70, 100, 16}, .eltern = &H::Panel1},
    {.steuer = STEUER(KursAbwahlLabel), .rect = {4, 92, 100, 16}, .eltern = &H::Panel1},
    {.steuer = STEUER(AbwaehlbarLab), .rect = {4, 110, 100, 16}, .text = "abwählbar", .eltern = &H::Panel1},
    {.steuer = STEUER(TestEdit), .rect = {4, 128, 40, 20}, .eltern = &H::Panel1, .sichtbar = false},
    {.steuer = STEUER(FaecherEdit), .rect = {48, 128, 40, 20}, .eltern = &H::Panel1, .sichtbar = false},
    {.steuer = STEUER(ListBox1), .rect = {WahlX, DeY, WahlBreite, 3 * ZeilenAbstand - 6}, .zugang = "Stundenzahlen",
     .schrift = {.hoehe = 11}},
    {.steuer = STEUER(KurszahlEFLab), .rect = {EfX, UntenY, Voll, 16}},
    {.steuer = STEUER(KurszahlQ1Lab), .rect = {Q1X, UntenY, Voll, 16}},
    {.steuer = STEUER(KurszahlQ2Lab), .rect = {Q2X, UntenY, Voll, 16}},
    {.steuer = STEUER(StundenzahlLabelEF), .rect = {EfX, UntenY + 16, Voll, 16}},
    {.steuer = STEUER(StundenzahlLabelQ1), .rect = {Q1X, UntenY + 16, Voll, 16}},
    {.steuer = STEUER(StundenzahlLabelQ2), .rect = {Q2X, UntenY + 16, Voll, 16}},
};

// ---- notes in the grid: the focus hint in the Q1 column, the written column's heading

constexpr int PkY = zeileY(RasterTyp::PK), OffenY = PkY - 3 * ZeilenAbstand;

// The focus hint lies where a continued elective's Q1 cell goes: made before the grid, it lies
// beneath the cell, which covers it.
const Element offenhaltung[] = {
    {.steuer = STEUER(Offenhaltung1), .rect = {Q1X, OffenY, Voll, 16}, .sichtbar = false},
    {.steuer = STEUER(Offenhaltung2), .rect = {Q1X, OffenY + 16, Voll, 16}, .sichtbar = false},
    {.steuer = STEUER(Offenhaltung3), .rect = {Q1X, OffenY + 32, Voll, 16}, .sichtbar = false},
};

// These lines use the written column beside PK and VK3, the two rows without a check box. Three
// lines of 16 take 48 of the 72 pixels there; the last starts empty because its text depends on
// the plan.
const Element hinweise[] = {
    {.steuer = STEUER(Label14), .rect = {SchriftlX, PkY, 70, 16}, .text = "Klausur-", .schrift = {.fett = true}},
    {.steuer = STEUER(Label19), .rect = {SchriftlX, PkY + 16, 70, 16}, .text = "wahl für ", .schrift = {.fett = true}},
    {.steuer = STEUER(StufentextLabel), .rect = {SchriftlX, PkY + 32, 70, 16}, .schrift = {.fett = true}},
};

// ---- the notice that the rule set is outdated

const Element veraltert[] = {
    {.steuer = STEUER(VeraltertPanel), .rect = {380, 200, 420, 200}, .farbe = f::yellow, .sichtbar = false},
    {.steuer = STEUER(Memo5), .rect = {10, 10, 400, 140}, .eltern = &H::VeraltertPanel, .schrift = {.groesse = 12},
     .eintraege = {"Das Programm ist nicht mehr aktuell. ", "Mit diesem Programm können Sie keine ",
                   "Wahlzettel mehr ausdrucken.", "Laden Sie das aktuelle Programm von ", "der Homepage der Schule."}},
    {.steuer = STEUER(VeraltertBut), .rect = {170, 158, 80, 30}, .text = "OK", .eltern = &H::VeraltertPanel},
};

// ---- the panel "Infos:" at the right edge: one button per topic of the information centre

// In the order of the topics: the index is the topic.
const std::pair<Steuer, const char*> infoKnoepfe[] = {
    {STEUER(VertiefungsKurseBut), "Vertiefungskurse"},
    {STEUER(ProjektkurseBut), "Projektkurse"},
    {STEUER(ErlaubteDefiziteBut), "erlaubte Defizite"},
    {STEUER(LeistungsKurseBut), "Leistungskurse"},
    {STEUER(VersetzungBut), "Versetzung "},
    {STEUER(ZentralePruefungBut), "Zentrale Prüfung"},
    {STEUER(AbiturfaecherBut), "Abiturfächer"},
    {STEUER(SchwerpunktBut), "Schwerpunkt"},
    {STEUER(StundenzahlBut), "Stundenzahlen"},
    {STEUER(ZusatzkurseBut), "Zusatzkurs u. Q2"},
    {STEUER(Button8), "Klausurwahl"},
};
// entwerfen copies the buttons by index into the array in H. A longer table would write past its
// end, and a shorter one would leave entries without a button, so a mismatch stops the build.
static_assert(std::size(infoKnoepfe) == std::tuple_size_v<decltype(H::infoKnoepfe)>);

std::vector<Element> infoElemente() {
    constexpr int KnopfHoehe = 18, KnopfAbstand = 19, ErsterKnopf = 20;
    // The height grows with the table: eleven buttons give 20 + 19 * 11 + 1 = 230, so the panel
    // reaches from 370 to 600, exactly where the logo begins. One more button would run into it.
    std::vector<Element> elemente = {
        {.steuer = STEUER(InfoPanel),
         .rect = {1160, 370, 110, ErsterKnopf + KnopfAbstand * int(std::size(infoKnoepfe)) + 1}},
        {.steuer = STEUER(InfoLab), .rect = {4, 2, 100, 16}, .text = "Infos:", .eltern = &H::InfoPanel,
         .schrift = {.fett = true}},
    };
    int thema = 0;
    // The counter advances inside the rectangle, once per button: the first lies at 20, the second
    // at 39. With a height of 18 one pixel stays free between two buttons.
    for (const auto& [knopf, text] : infoKnoepfe)
        elemente.push_back({.steuer = knopf, .rect = {4, ErsterKnopf + KnopfAbstand * thema++, 102, KnopfHoehe},
                            .text = text, .eltern = &H::InfoPanel});
    return elemente;
}

// ---- the scan panel, opened by "Scan"

const Element scanPanel[] = {
    {.steuer = STEUER(ScanPanel), .rect = {554, 121, 518, 423}, .farbe = f::inactiveCaption, .sichtbar = false,
     .farbBedeutung = {{f::red, "Fehlscan"}, {f::lime, "Wahlzettel gelesen"}}},
    {.steuer = STEUER(Label28), .rect = {24, 19, 361, 25}, .text = "Scannen mit dem Barcodescanner:",
     .eltern = &H::ScanPanel, .schrift = {.fett = true}},
    {.steuer = STEUER(SpeichernCheckBox), .rect = {24, 72, 481, 17},
     .text = "automatisch speichern unter dem Schülernamen", .eltern = &H::ScanPanel},
    {.steuer = STEUER(NachScanZurueckCheckBox), .rect = {24, 99, 463, 17},
     .text = "nach einem Scan direkt zurück zur Hauptseite", .eltern = &H::ScanPanel},
    {.steuer = STEUER(ScanZahlLab), .rect = {26, 140, 258, 23}, .text = "Bisher gescannte Wahlzettel: 0",
     .eltern = &H::ScanPanel},
    {.steuer = STEUER(ScanSchuelerLab), .rect = {26, 170, 258, 23}, .text = "Bisher gescannte Wahlzettel: 0",
     .eltern = &H::ScanPanel},
    {.steuer = STEUER(ScanVerzeichnisLab), .rect = {26, 199, 269, 23}, .text = "Scanverzeichnis: Abitur\\AbiScan",
     .eltern = &H::ScanPanel},
    {.steuer = STEUER(ScanEdit), .rect = {22, 244, 329, 33}, .zugang = "Scantext", .eltern = &H::ScanPanel},
    {.steuer = STEUER(Button6), .rect = {373, 244, 132, 33}, .text = "Scantext löschen", .eltern = &H::ScanPanel},
    {.steuer = STEUER(Button7), .rect = {22, 288, 259, 33}, .text = "Scanfenster schließen", .eltern = &H::ScanPanel},
    {.steuer = STEUER(SpeicherNameLab), .rect = {26, 340, 153, 19}, .text = "letzter Speichername:",
     .eltern = &H::ScanPanel},
    {.steuer = STEUER(ScanLab), .rect = {26, 369, 87, 19}, .text = "letzter Scan:", .eltern = &H::ScanPanel},
    {.steuer = STEUER(ScanTextIntLab), .rect = {26, 398, 34, 10}, .text = "Codefolge", .eltern = &H::ScanPanel,
     .schrift = {.hoehe = 8}},
};

#undef STEUER

// What the tables leave to single controls.
void nachtragen(H& h) {
    // The row's table entry has one colour for all its cells, so the different Q2 cells are
    // recoloured here, after anlegen has applied silver.
    for (Edit* H::*zelle : {&H::Wa13, &H::ZK13, &H::ZK23}) (h.*zelle)->color = f::yellow;
    // The deepening course of Q2.2 takes the end of the Q2 column.
    h.VK33->rect.left = Q2X + Voll - Kurz, h.VK33->rect.width = Kurz;
    // Sport's caption leaves room for the substitute button.
    h.Label12->rect.width = ErsatzX - 4 - LabelX;
    h.NW1BoxSchriftl->font.color = f::red;
    // German and mathematics are written by rule, Sport never.
    for (CheckBox* H::*box : {&H::DeuBoxSchriftl, &H::MaBoxSchriftl, &H::SpBoxSchriftl}) (h.*box)->enabled = false;
    // Hidden only at the start; both controls exist and keep their place in the tab order, so they
    // can be shown later without rebuilding it.
    h.AbwEFBox->visible = h.AbwEFLab->visible = false;
    h.Schwerpunkt->setItemIndex(0);
    // nachScanSpeichern reads this box at scan time, so scans are saved automatically until the
    // user clears it.
    h.SpeichernCheckBox->setChecked(true);
}

// Tab walks the grid row by row through what a student chooses (subject, written, Abitur),
// then the options; the buttons follow in the order they were made.
std::vector<Control*> tabFolge(const H& h) {
    std::vector<Control*> folge = {h.Schwerpunkt};
    // Reads the gathered rows, not the tables, so h.zeilen must be filled before; rows that were
    // never assigned would be left out or give wrong stops.
    for (const Zeile& z : h.zeilen) {
        if (z.wahl) folge.push_back(z.wahl);
        // A Zeile does not say which row it is, so Sport is recognised by its address in the
        // array. The loop must therefore run by reference, as a copy would never match. The
        // substitute's controls come before Sport's written and Abitur boxes, where its choice box
        // would otherwise be.
        if (&z == &h.zeilen[model::ord(RasterTyp::Sp)])
            folge.insert(folge.end(), {h.ErsatzfachBut, h.WahlErsatzfach, h.ErsatzFachStartBox, h.ErsatzFachEndeBox,
                                       h.Button4, h.ErsatzfachLoeschen});
        if (z.schriftlich) folge.push_back(z.schriftlich);
        if (z.abi) folge.push_back(z.abi);
    }
    // The boxes are looked up through their table entries, so Tab follows the table column by
    // column without a second list to maintain.
    for (const OptionEntwurf& o : optionen) folge.push_back(zeiger<ComboBox>(h, o.box));
    return folge;
}

}  // namespace

void entwerfen(Form& fenster, H& h) {
    // Generic because some tables are fixed arrays and others are vectors built on the call; a
    // temporary vector lives until the call has returned.
    auto anlegenAlle = [&](const auto& elemente) {
        for (const Element& e : elemente) anlegen(fenster, h, e);
    };
    // The focus hint has to stay ahead of the grid, and the panels that open over the grid have to
    // stay behind it, or they would be covered by its cells.
    anlegenAlle(offenhaltung);
    anlegenAlle(zeilenElemente());
    anlegenAlle(rasterRand);
    anlegenAlle(optionenElemente());
    anlegenAlle(ersatzfachPanel);
    anlegenAlle(kopfleiste);
    anlegenAlle(stunden);
    anlegenAlle(hinweise);
    anlegenAlle(veraltert);
    anlegenAlle(infoElemente());
    anlegenAlle(scanPanel);

    // The values are given by position and must follow the members of Zeile. The three cells share
    // one type, so swapping two of them would compile and show subjects under the wrong year.
    for (const ZeilenEntwurf& z : zeilen)
        h.zeile(z.raster) = {zeiger<Label>(h, z.label),     zeiger<ComboBox>(h, z.wahl), zeiger<Edit>(h, z.ef),
                             zeiger<Edit>(h, z.q1),         zeiger<Edit>(h, z.q2),       zeiger<ComboBox>(h, z.abi),
                             zeiger<CheckBox>(h, z.schriftlich)};
    // The index in this array is the topic number handed to InfoZeigen, so it must be the table's
    // own order.
    for (std::size_t thema = 0; thema < std::size(infoKnoepfe); ++thema)
        h.infoKnoepfe[thema] = zeiger<Button>(h, infoKnoepfe[thema].first);
    // Runs after every table, because it overwrites colours, widths and visibility that anlegen
    // has set from the entries.
    nachtragen(h);
    fenster.tabFolge = tabFolge(h);
}

}  // namespace planner
