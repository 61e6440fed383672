// The controls of the main window at their design places (client area 1276 × 756).
#include "model/optionsfelder.h"
#include "planner/tform1.h"

namespace planner {

using namespace vcl;
namespace f = vcl::farbe;

namespace {

// Builds the window's controls at fixed pixel places and keeps a pointer to each under the name
// the other methods use. The grid comes from a table with one entry per row, the option boxes from
// a second table, and the panels and buttons are placed one by one. aufbauen runs these steps in
// order, attaches the handlers and finally sets the tab order, since both need the finished
// controls. The shared constants keep rows, columns, headers and separators aligned, so a changed
// column start or row distance has to be checked against the fixed numbers further down.
constexpr int ZeilenStart = 80, ZeilenAbstand = 36;
constexpr int LabelX = 24, WahlX = 180, WahlBreite = 197, SchriftlX = 384;
// The columns leave just enough room for the separators. EF runs from 466 to 466 + 145 = 611, the
// black strip from 612 to 622, and Q1 starts at 624. A wider cell would run under its strip.
constexpr int EfX = 466, Q1X = 624, Q2X = 780, SpalteBreite = 145, SpalteHoehe = 32;
constexpr int AbiX = 940, AbiBreite = 210;

// The row's place follows its ordinal in the enum, not its position in the table below: ordinal 2
// gives 80 + 36 * 2 = 152. Cells are 32 high, which leaves a gap of 4 between rows.
int zeileY(RasterTyp r) { return ZeilenStart + ZeilenAbstand * model::ord(r); }

// The item texts of an option box, the first n of its table.
template <class Feld>
std::vector<std::string> texte(const Feld& feld, std::size_t n = std::tuple_size_v<Feld>) {
    // The default for n takes the whole table. A smaller n leaves later entries out of the list
    // although the model still knows them, as for the artistic subject in Q2; n must not exceed
    // the table's size.
    std::vector<std::string> t;
    for (std::size_t i = 0; i < n; ++i) t.emplace_back(feld[i].text);
    return t;
}

// One row of the design table; empty names mean the row has no such control.
struct ZeilenEntwurf {
    RasterTyp raster;
    // The order of these names must match the columns of the table below. They are all plain
    // strings, so two swapped entries would compile and put a control in the wrong column.
    const char *label, *wahl, *ef, *q1, *q2, *abi, *schriftlich, *schriftlichText;
    Color farbe;
};

// The names are the keys by which zeilenAufbauen later finds the edits again, so a name changed
// here must be changed there too. The colour goes to the row's cells and its Abitur box, not to
// the caption or the choice box. The last two rows have a single cell each: PK in Q1 and VK3 in
// Q2.
const ZeilenEntwurf entwurf[] = {
    {RasterTyp::FS1, "Label2", "WahlFS1", "FS11", "FS12", "FS13", "AbiFS1", "FS1BoxSchriftl", "schriftl.", f::red},
    {RasterTyp::FS2, "FS20", "WahlFS2", "FS21", "FS22", "FS23", "AbiFS2", "FS2BoxSchriftl", "schriftl.", f::red},
    {RasterTyp::NW1, "Label8", "WahlNW1", "NW11", "NW12", "NW13", "AbiNW1", "NW1BoxSchriftl", "mündl.", f::lime},
    {RasterTyp::NW2, "NW20", "WahlNW2", "NW21", "NW22", "NW23", "AbiNW2", "NW2BoxSchriftl", "mündl.", f::lime},
    {RasterTyp::De, "Label10", "", "Deu1", "Deu2", "Deu3", "AbiDeu", "DeuBoxSchriftl", "schriftl.", f::yellow},
    {RasterTyp::Ma, "Label11", "", "Edit15", "Edit16", "Edit17", "AbiMa", "MaBoxSchriftl", "schriftl.", f::green},
    {RasterTyp::Sp, "Label12", "", "SP1", "Sp2", "Sp3", "AbiSp", "SpBoxSchriftl", "mündl.", f::inactiveCaption},
    {RasterTyp::GW, "Label7", "WahlGW", "GW1", "GW2", "GW3", "AbiGW", "GWBoxSchriftl", "mündl.", f::yellow},
    {RasterTyp::Et, "Label9", "WahlEt", "Et1", "Et2", "Et3", "AbiEt", "EtBoxSchriftl", "mündl.", f::aqua},
    {RasterTyp::KM, "Label15", "WahlKM", "KM1", "KM2", "KM3", "AbiKM", "KMBoxSchriftl", "mündl.", f::fuchsia},
    {RasterTyp::Wa1, "Wa10", "WahlWa1", "Wa11", "Wa12", "Wa13", "AbiWa1", "Wa1BoxSchriftl", "mündl.", f::silver},
    {RasterTyp::Wa2, "Wa20", "WahlWa2", "Wa21", "", "ZK13", "", "Wa2BoxSchriftl", "mündl.", f::silver},
    {RasterTyp::VK1, "VK10", "WahlVK10", "VK11", "", "ZK23", "", "Wa3BoxSchriftl", "mündl.", f::silver},
    {RasterTyp::PK, "PK0", "WahlPK", "", "PK1", "", "", "", "", f::silver},
    {RasterTyp::VK3, "VK30", "WahlVK30", "", "", "VK33", "", "", "", f::silver},
};

// Reads the first character, so a missing control must be given as an empty string and not as a
// null pointer.
bool hat(const char* name) { return name[0] != '\0'; }

}  // namespace

// Works in two passes: the loop creates the controls row by row and stores them in the row record,
// then the assignments below copy them into the named members. The second pass depends on the
// first, because it reads the records and looks edits up by name. What differs from the table,
// such as single colours, fixed texts and the sport row's extras, is set afterwards so that the
// loop does not overwrite it.
void TForm1::zeilenAufbauen() {
    // A copy of the window's font, so the larger size reaches the grid cells only.
    Font gross = font;
    gross.size = 12;
    for (const auto& e : entwurf) {
        Zeile& z = zeile(e.raster);
        int y = zeileY(e.raster);
        z.label = &add<Label>(e.label, {LabelX, y + 6, 150, 20});
        z.label->caption = model::RasterBeschriftung(e.raster);
        z.label->font.bold = true;
        if (hat(e.wahl)) z.wahl = &add<ComboBox>(e.wahl, {WahlX, y + 4, WahlBreite, 24});
        // An empty name yields a null pointer, which the row record keeps as the sign that the
        // column is missing. The cells are read-only: the subject is chosen in the row's choice
        // box and only displayed here.
        auto spalte = [&](const char* name, int x) -> Edit* {
            if (!hat(name)) return nullptr;
            auto& edit = add<Edit>(name, {x, y, SpalteBreite, SpalteHoehe});
            edit.readOnly = true;
            edit.color = e.farbe;
            edit.font = gross;
            return &edit;
        };
        z.ef = spalte(e.ef, EfX);
        z.q1 = spalte(e.q1, Q1X);
        z.q2 = spalte(e.q2, Q2X);
        if (hat(e.abi)) {
            z.abi = &add<ComboBox>(e.abi, {AbiX, y + 4, AbiBreite, 24});
            // The empty first entry lets a student take an Abitur subject back.
            z.abi->setItems({"", "LK A", "LK B", "3. Abifach, schriftlich", "4. Abifach, mündlich"});
            z.abi->color = e.farbe;
        }
        if (hat(e.schriftlich)) {
            z.schriftlich = &add<CheckBox>(e.schriftlich, {SchriftlX, y + 8, 70, 17});
            z.schriftlich->caption = e.schriftlichText;
            z.schriftlich->font.name = "Tahoma";
            z.schriftlich->font.height = 16;
        }
        // Must come after the caption and the row's controls are set, as the spoken names are made
        // from the caption and given to the controls that exist.
        zeileBenennen(z);
    }
    // The controls by the names the handlers use.
    auto L = [&](RasterTyp r) { return zeile(r).label; };
    Label2 = L(RasterTyp::FS1), FS20 = L(RasterTyp::FS2), Label8 = L(RasterTyp::NW1), NW20 = L(RasterTyp::NW2);
    Label10 = L(RasterTyp::De), Label11 = L(RasterTyp::Ma), Label12 = L(RasterTyp::Sp), Label7 = L(RasterTyp::GW);
    Label9 = L(RasterTyp::Et), Label15 = L(RasterTyp::KM), Wa10 = L(RasterTyp::Wa1), Wa20 = L(RasterTyp::Wa2);
    VK10 = L(RasterTyp::VK1), PK0 = L(RasterTyp::PK), VK30 = L(RasterTyp::VK3);
    auto W = [&](RasterTyp r) { return zeile(r).wahl; };
    WahlFS1 = W(RasterTyp::FS1), WahlFS2 = W(RasterTyp::FS2), WahlNW1 = W(RasterTyp::NW1);
    WahlNW2 = W(RasterTyp::NW2), WahlGW = W(RasterTyp::GW), WahlEt = W(RasterTyp::Et), WahlKM = W(RasterTyp::KM);
    WahlWa1 = W(RasterTyp::Wa1), WahlWa2 = W(RasterTyp::Wa2), WahlVK10 = W(RasterTyp::VK1);
    WahlPK = W(RasterTyp::PK), WahlVK30 = W(RasterTyp::VK3);
    // Looks an edit up among the controls already added, which is why these lines must follow the
    // loop and use the table's spelling, for example "SP1" beside "Sp2".
    auto E = [&](const char* name) { return &get<Edit>(name); };
    FS11 = E("FS11"), FS12 = E("FS12"), FS13 = E("FS13"), FS21 = E("FS21"), FS22 = E("FS22"), FS23 = E("FS23");
    NW11 = E("NW11"), NW12 = E("NW12"), NW13 = E("NW13"), NW21 = E("NW21"), NW22 = E("NW22"), NW23 = E("NW23");
    Deu1 = E("Deu1"), Deu2 = E("Deu2"), Deu3 = E("Deu3"), Edit15 = E("Edit15"), Edit16 = E("Edit16");
    Edit17 = E("Edit17"), SP1 = E("SP1"), Sp2 = E("Sp2"), Sp3 = E("Sp3"), GW1 = E("GW1"), GW2 = E("GW2");
    GW3 = E("GW3"), Et1 = E("Et1"), Et2 = E("Et2"), Et3 = E("Et3"), KM1 = E("KM1"), KM2 = E("KM2"), KM3 = E("KM3");
    Wa11 = E("Wa11"), Wa12 = E("Wa12"), Wa13 = E("Wa13"), Wa21 = E("Wa21"), ZK13 = E("ZK13"), VK11 = E("VK11");
    ZK23 = E("ZK23"), PK1 = E("PK1"), VK33 = E("VK33");
    // These three cells leave the silver of their rows, so the colour has to be set after the
    // loop.
    ZK13->color = f::yellow, ZK23->color = f::yellow, Wa13->color = f::yellow;
    for (Edit* e : {Deu1, Deu2, Deu3}) e->setText("Deutsch");
    for (Edit* e : {Edit15, Edit16, Edit17}) e->setText("Mathematik");
    // This course belongs to Q2.2 only, so its cell takes the right part of the Q2 column: 844 +
    // 81 = 925, the same right edge as a full cell at 780 + 145.
    VK33->rect.left = 844, VK33->rect.width = 81;
    auto A = [&](RasterTyp r) { return zeile(r).abi; };
    AbiFS1 = A(RasterTyp::FS1), AbiFS2 = A(RasterTyp::FS2), AbiNW1 = A(RasterTyp::NW1), AbiNW2 = A(RasterTyp::NW2);
    AbiDeu = A(RasterTyp::De), AbiMa = A(RasterTyp::Ma), AbiSp = A(RasterTyp::Sp), AbiGW = A(RasterTyp::GW);
    AbiEt = A(RasterTyp::Et), AbiKM = A(RasterTyp::KM), AbiWa1 = A(RasterTyp::Wa1);
    auto S = [&](RasterTyp r) { return zeile(r).schriftlich; };
    FS1BoxSchriftl = S(RasterTyp::FS1), FS2BoxSchriftl = S(RasterTyp::FS2), NW1BoxSchriftl = S(RasterTyp::NW1);
    NW2BoxSchriftl = S(RasterTyp::NW2), DeuBoxSchriftl = S(RasterTyp::De), MaBoxSchriftl = S(RasterTyp::Ma);
    SpBoxSchriftl = S(RasterTyp::Sp), GWBoxSchriftl = S(RasterTyp::GW), EtBoxSchriftl = S(RasterTyp::Et);
    KMBoxSchriftl = S(RasterTyp::KM), Wa1BoxSchriftl = S(RasterTyp::Wa1), Wa2BoxSchriftl = S(RasterTyp::Wa2);
    Wa3BoxSchriftl = S(RasterTyp::VK1);
    NW1BoxSchriftl->font.color = f::red;
    // German and mathematics are written by rule, and sport starts out locked as well; the later
    // showing of the rows decides anew whether a box is enabled.
    DeuBoxSchriftl->enabled = false, MaBoxSchriftl->enabled = false, SpBoxSchriftl->enabled = false;

    // Sport: the substitute button beside the row's caption (the hours list fills the choice
    // column of the rows De to Sp and would cover it there) and the half-width substitute edits.
    int spY = zeileY(RasterTyp::Sp);
    constexpr int ErsatzX = 96;
    // The caption is shortened to 96 - 4 - 24 = 68 so that it ends 4 before the button. The button
    // is 180 - 4 - 96 = 80 wide and ends 4 before the choice column.
    zeile(RasterTyp::Sp).label->rect.width = ErsatzX - 4 - LabelX;
    ErsatzfachBut = &add<Button>("ErsatzfachBut", {ErsatzX, spY + 4, WahlX - 4 - ErsatzX, 24});
    ErsatzfachBut->caption = "Ersatzfach";
    // Places a cell 70 wide at the right edge of its column: in EF it starts at 466 + 145 - 70 =
    // 541 and ends at 611. It lies over the sport cell of the same row and stays hidden until the
    // plan shows a substitute there.
    auto halb = [&](const char* name, int x) {
        auto& e = add<Edit>(name, {x + SpalteBreite - 70, spY, 70, SpalteHoehe});
        e.readOnly = true;
        e.visible = false;
        e.font = gross;
        e.color = f::inactiveCaption;
        return &e;
    };
    Sp1a = halb("Sp1a", EfX), SP2a = halb("SP2a", Q1X), Sp3a = halb("Sp3a", Q2X);
    Sp1a->zugangsName = "Ersatzfach für Sport, EF";
    SP2a->zugangsName = "Ersatzfach für Sport, Q1";
    Sp3a->zugangsName = "Ersatzfach für Sport, Q2";
    for (Edit* e : {SP1, Sp2, Sp3}) e->setText("Sport");  // until a substitute is set

    // Column separators and headers.
    int stripHoehe = ZeilenAbstand * model::RasterAnzahl;
    auto strip = [&](const char* name, int x) {
        auto& m = add<Memo>(name, {x, ZeilenStart - 4, 10, stripHoehe});
        m.color = f::black;
        return &m;
    };
    Memo4 = strip("Memo4", 455), Memo1 = strip("Memo1", 612), Memo2 = strip("Memo2", 769), Memo3 = strip("Memo3", 927);
    // Headers stand at 80 - 22 = 58 and are 20 high, so they end 2 above the first row.
    auto kopf = [&](const char* name, int x, int breite, const char* text) {
        auto& l = add<Label>(name, {x, ZeilenStart - 22, breite, 20});
        l.caption = text;
        l.font.bold = true;
        l.font.size = 10;
        return &l;
    };
    KopfEF = kopf("KopfEF", EfX, SpalteBreite, "JgSt EF (10)");
    KopfQ1 = kopf("KopfQ1", Q1X, SpalteBreite, "JgSt Q1 (11)");
    KopfQ2 = kopf("KopfQ2", Q2X, SpalteBreite, "JgSt Q2 (12)");
    KopfAbi = kopf("KopfAbi", AbiX, AbiBreite, "Abiturfächer");
}

void TForm1::optionenAufbauen() {
    struct OptionEntwurf {
        // The address of the member pointer, not its value: the member is still to be filled, and
        // the loop below writes the new control through it.
        ComboBox** box;
        const char* boxName;
        Label** label;
        const char* labelName;
        const char* labelText;
        std::vector<std::string> items;
        int x, y;
    };
    // The third line ends at 730 + 24 = 754, just inside the client height of 756. The right
    // column uses only the first two lines, ending at 726, because the year-group buttons start at
    // 727.
    const int y1 = 674, y2 = 702, y3 = 730;
    const OptionEntwurf optionen[] = {
        {&VK10EntBox, "VK10EntBox", &Label18, "Label18", "Vertief.ku. in EF:", texte(model::EFKurseFeld), 24, y1},
        {&AbwEFBox, "AbwEFBox", &AbwEFLab, "AbwEFLab", "Abwahl 2. Wahlfa:", texte(model::EFAbwahlFeld), 24, y2},
        {&PKEntBox, "PKEntBox", &Label17, "Label17", "Projektk./ Wahlf. in Q1:", texte(model::Q1KurseFeld), 24, y3},
        {&LitJNBox, "LitJNBox", &Label16, "Label16",
         "künstl. Fa. in Q2:", texte(model::KMInQ2Feld, model::KMInQ2Angeboten), 466, y1},
        {&VK12JNBox, "VK12JNBox", &Label20, "Label20", "Vertiefungsk. in Q2.2:", texte(model::VKInQ22Feld), 466, y2},
        {&AbwKMBox, "AbwKMBox", &AbwKMLab, "AbwKMLab", "Abwahl Kun./Mus./Lit.:", texte(model::AbwahlKMEtFeld), 466, y3},
        {&AbwEtBox, "AbwEtBox", &AbwEtLab, "AbwEtLab", "Abwahl Rel./Phil.:", texte(model::AbwahlKMEtFeld), 780, y1},
        {&AbwWa1Box, "AbwWa1Box", &AbwWa1Lab, "AbwWa1Lab", "Abwahl 1. Wahlf.:", texte(model::AbwahlWa1Feld), 780, y2},
    };
    // The box follows its caption at x + 150. In the left column it is 290 wide and ends at 174 +
    // 290 = 464, before the next column at 466; in the others it is 140 wide, so the middle one
    // ends at 756, before 780. The caption text also serves as the box's spoken name.
    for (const auto& o : optionen) {
        *o.label = &add<Label>(o.labelName, {o.x, o.y + 4, 150, 18});
        (*o.label)->caption = o.labelText;
        *o.box = &add<ComboBox>(o.boxName, {o.x + 150, o.y, 290 - (o.x > 24 ? 150 : 0), 24});
        (*o.box)->setItems(o.items);
        (*o.box)->zugangsName = o.labelText;
    }
    // The drop of an elective in EF applies only to some course choices, so the pair starts hidden
    // and is shown when the choice calls for it.
    AbwEFBox->visible = false, AbwEFLab->visible = false;
}

// Builds the panel in which a substitute for sport and its period are chosen. It opens below the
// sport row and starts hidden. Its controls name the panel as parent and must fit its 430 by 110:
// the right button ends at 216 + 200 = 416 and at 74 + 28 = 102.
void TForm1::ersatzfachPanelAufbauen() {
    ErsatzfachPanel = &add<Panel>("ErsatzfachPanel", {WahlX, zeileY(RasterTyp::Sp) + 32, 430, 110});
    ErsatzfachPanel->visible = false;
    auto label = [&](const char* name, Rect r, const char* text) {
        auto& l = add<Label>(name, r, ErsatzfachPanel);
        l.caption = text;
        return &l;
    };
    Label21 = label("Label21", {8, 10, 140, 18}, "Ersatzfach für Sport:");
    WahlErsatzfach = &add<ComboBox>("WahlErsatzfach", {150, 6, 200, 24}, ErsatzfachPanel);
    Label24 = label("Label24", {8, 44, 60, 18}, "von JgSt:");
    Label26 = label("Label26", {150, 44, 60, 18}, "bis JgSt:");
    // The position in this list stands for the half-year, counted from 0, while the model counts
    // from 1. Items added or reordered here would shift the period that zeigen selects.
    const std::vector<std::string> halbjahre = {"EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};
    ErsatzFachStartBox = &add<ComboBox>("ErsatzFachStartBox", {70, 40, 70, 24}, ErsatzfachPanel);
    ErsatzFachEndeBox = &add<ComboBox>("ErsatzFachEndeBox", {212, 40, 70, 24}, ErsatzfachPanel);
    ErsatzFachStartBox->setItems(halbjahre);
    ErsatzFachEndeBox->setItems(halbjahre);
    // Without their own spoken names the two period boxes would sound alike, as they share the
    // same list.
    WahlErsatzfach->zugangsName = Label21->caption;
    ErsatzFachStartBox->zugangsName = "Ersatzfach von JgSt:";
    ErsatzFachEndeBox->zugangsName = "Ersatzfach bis JgSt:";
    Button4 = &add<Button>("Button4", {8, 74, 200, 28}, ErsatzfachPanel);
    Button4->caption = "Ersatzfach wählen";
    ErsatzfachLoeschen = &add<Button>("ErsatzfachLoeschen", {216, 74, 200, 28}, ErsatzfachPanel);
    ErsatzfachLoeschen->caption = "Ersatzfach löschen";
}

// The order matters here. The rows come first, the buttons must exist before scanPanelAufbauen
// moves some of them, and the handlers and the tab order come last because they need the finished
// controls.
void TForm1::aufbauen() {
    zeilenAufbauen();
    optionenAufbauen();
    ersatzfachPanelAufbauen();

    Schwerpunkt = &add<ComboBox>("Schwerpunkt", {24, 12, 260, 24});
    Schwerpunkt->setItems(texte(model::SchwerpunktFeld));
    // Selects the first entry so that the box is not without a choice at the start.
    Schwerpunkt->setItemIndex(0);
    Schwerpunkt->zugangsName = "Schwerpunkt";
    // The hint may be empty, as for the two year-group buttons, but must be a string because it is
    // assigned as text.
    auto knopf = [&](const char* name, Rect r, const char* text, const char* hint) {
        auto& b = add<Button>(name, r);
        b.caption = text;
        b.hint = hint;
        return &b;
    };
    Button2 = knopf("Button2", {300, 8, 130, 32}, "Fächer löschen", "Löscht alle bisher eingegebenen Fächer");
    Button1 = knopf("Button1", {440, 8, 130, 32}, "Abifächer löschen", "Löscht alle bisher eingegebenen Abiturfächer");
    AbiFaecherPruefen = knopf("AbiFaecherPruefen", {580, 8, 170, 32}, "Laufbahn Prüfen",
                              "Prüft die Laufbahn und ermöglicht den Ausdruck des Wahlzettels");
    AufraeumenBut = knopf("AufraeumenBut", {940, 8, 210, 32}, "leere Abiturfächer verbergen",
                          "Blendet nicht gewählte Abiturfächer aus");
    Button3 = knopf("Button3", {1160, 40, 100, 28}, "Öffnen", "Öffnet eine abgespeicherte Fächerkombination");
    Button5 = knopf("Button5", {1160, 72, 100, 28}, "Speichern", "Speichert die aktuelle Fächerkombination ab");
    ScanBut = knopf("ScanBut", {1160, 104, 100, 28}, "Scan", "Scannt den Barcode der Wahlzettel mit einem Barcodescanner");
    // The places and texts of these year-group buttons are only preliminary; scanPanelAufbauen
    // sets the final ones, so a change of position belongs there.
    VorherigerSchuelerBut = knopf("VorherigerSchuelerBut", {1160, 136, 48, 28}, "<", "");
    NaechsterSchuelerBut = knopf("NaechsterSchuelerBut", {1212, 136, 48, 28}, ">", "");
    ImStufenVerzeichnisSuchenBut = knopf("ImStufenVerzeichnisSuchenBut", {1160, 168, 100, 28}, "", "");
    ImStufenVerzeichnisSuchenBut->visible = false;

    VersionsLab = &add<Label>("VersionsLab", {760, 42, 300, 14});
    StufenLabel = &add<Label>("StufenLabel", {24, 652, 420, 18});
    StufenLabel->font.bold = true;
    // Teacher view: date and version on one line above the year-group buttons, the option code
    // in the free line under the year-level columns, where its whole text fits.
    DatumLab = &add<Label>("DatumLab", {1080, 706, 70, 16});
    LehrerVersionsLab = &add<Label>("LehrerVersionsLab", {1150, 706, 125, 16});
    KennungsLab = &add<Label>("KennungsLab", {466, 652, 680, 16});
    Image1 = &add<Image>("Image1", {1160, 600, 100, 100});
    Image1->picture = "logo";

    // Hours panel.
    Panel1 = &add<Panel>("Panel1", {1160, 210, 110, 150});
    auto panelLabel = [&](const char* name, Rect r, const char* text) {
        auto& l = add<Label>(name, r, Panel1);
        l.caption = text;
        return &l;
    };
    StundenzahlLab = panelLabel("StundenzahlLab", {4, 4, 100, 16}, "Stundenzahl");
    QualiLab = panelLabel("QualiLab", {4, 22, 100, 16}, "Q1 und Q2:");
    StuDiffQualiEdit = &add<Edit>("StuDiffQualiEdit", {4, 42, 40, 24}, Panel1);
    StuDiffQualiEdit->readOnly = true;
    StuDiffQualiEdit->zugangsName = "Stundenzahl Q1 und Q2";
    // Puts the two colours that stundenZeigen gives this field into words, for those who cannot
    // see them. If other colours are used there, this list has to follow.
    StuDiffQualiEdit->farbBedeutung = {{f::green, "Stunden über dem Minimum"}, {f::red, "Stunden fehlen zum Minimum"}};
    Panel1->zugangsName = "Stundenzahl";
    StundenLabel = panelLabel("StundenLabel", {48, 46, 60, 16}, "");
    VielWenigLabel = panelLabel("VielWenigLabel", {4, 70, 100, 16}, "");
    KursAbwahlLabel = panelLabel("KursAbwahlLabel", {4, 92, 100, 16}, "");
    AbwaehlbarLab = panelLabel("AbwaehlbarLab", {4, 110, 100, 16}, "abwählbar");
    TestEdit = &add<Edit>("TestEdit", {4, 128, 40, 20}, Panel1);
    FaecherEdit = &add<Edit>("FaecherEdit", {48, 128, 40, 20}, Panel1);
    // Both fields stay hidden, yet stundenZeigen still fills them and they must exist.
    TestEdit->visible = false, FaecherEdit->visible = false;

    int deY = zeileY(RasterTyp::De);
    // Fills the choice column beside three rows, which have no choice box: 3 * 36 - 6 = 102 high
    // from the row of German. It relies on German, mathematics and sport following one another in
    // the enum.
    ListBox1 = &add<ListBox>("ListBox1", {WahlX, deY, WahlBreite, 3 * ZeilenAbstand - 6});
    ListBox1->font.height = 11;
    ListBox1->zugangsName = "Stundenzahlen";
    auto unterSpalte = [&](const char* name, int x, int y) {
        auto& l = add<Label>(name, {x, y, SpalteBreite, 16});
        return &l;
    };
    // This is exactly where the separator strips end, since they start at 80 - 4 and are as high
    // as all rows together. With 15 rows it is 616; the two lines of 16 below then end at 648,
    // before the level text at 652.
    int untenY = ZeilenStart + ZeilenAbstand * model::RasterAnzahl - 4;
    KurszahlEFLab = unterSpalte("KurszahlEFLab", EfX, untenY);
    KurszahlQ1Lab = unterSpalte("KurszahlQ1Lab", Q1X, untenY);
    KurszahlQ2Lab = unterSpalte("KurszahlQ2Lab", Q2X, untenY);
    StundenzahlLabelEF = unterSpalte("StundenzahlLabelEF", EfX, untenY + 16);
    StundenzahlLabelQ1 = unterSpalte("StundenzahlLabelQ1", Q1X, untenY + 16);
    StundenzahlLabelQ2 = unterSpalte("StundenzahlLabelQ2", Q2X, untenY + 16);

    int pkY = zeileY(RasterTyp::PK);
    Offenhaltung1 = unterSpalte("Offenhaltung1", Q1X, pkY - 3 * ZeilenAbstand);
    Offenhaltung2 = unterSpalte("Offenhaltung2", Q1X, pkY - 3 * ZeilenAbstand + 16);
    Offenhaltung3 = unterSpalte("Offenhaltung3", Q1X, pkY - 3 * ZeilenAbstand + 32);
    for (auto* l : {Offenhaltung1, Offenhaltung2, Offenhaltung3}) l->visible = false;

    // The three labels read as one sentence, "Klausurwahl für" and the half-year, which is filled
    // in when the written boxes are shown. They can stand in the column of those boxes because the
    // rows PK and VK3 have none.
    Label14 = &add<Label>("Label14", {SchriftlX, pkY, 70, 16});
    Label14->caption = "Klausur-";
    Label19 = &add<Label>("Label19", {SchriftlX, pkY + 16, 70, 16});
    Label19->caption = "wahl für ";
    StufentextLabel = &add<Label>("StufentextLabel", {SchriftlX, pkY + 32, 70, 16});
    for (Label* label : {Label14, Label19, StufentextLabel}) label->font.bold = true;

    // Notice that the rule set is outdated.
    VeraltertPanel = &add<Panel>("VeraltertPanel", {380, 200, 420, 200});
    // Stays hidden unless the plan reports its rule set as outdated when the window starts.
    VeraltertPanel->visible = false;
    VeraltertPanel->color = f::yellow;
    Memo5 = &add<Memo>("Memo5", {10, 10, 400, 140}, VeraltertPanel);
    Memo5->lines = {"Das Programm ist nicht mehr aktuell. ", "Mit diesem Programm können Sie keine ",
                    "Wahlzettel mehr ausdrucken.", "Laden Sie das aktuelle Programm von ", "der Homepage der Schule."};
    Memo5->font.size = 12;
    VeraltertBut = &add<Button>("VeraltertBut", {170, 158, 80, 30}, VeraltertPanel);
    VeraltertBut->caption = "OK";

    // The scan panel's method changes buttons made above, so it cannot move further up. The
    // handlers are attached after both panels, whose controls may need them too.
    infoPanelAufbauen();
    scanPanelAufbauen();
    dateiknoepfeVerdrahten();
    verdrahten();
    tabFolgeSetzen();
}

// A screen reader names a cell of the grid by its row and column.
void TForm1::zeileBenennen(Zeile& z) {
    // The caption must already be set. A row captioned "Sport" gives "Sport, schriftlich" for the
    // written box and "Sport, Q1" for the cell of that year. Missing controls are skipped.
    const std::string& zeilenName = z.label->caption;
    if (z.wahl) z.wahl->zugangsName = zeilenName + ", Fach";
    if (z.schriftlich) z.schriftlich->zugangsName = zeilenName + ", schriftlich";
    if (z.abi) z.abi->zugangsName = zeilenName + ", Abiturfach";
    const std::pair<Edit*, const char*> spalten[] = {{z.ef, "EF"}, {z.q1, "Q1"}, {z.q2, "Q2"}};
    for (auto [edit, spalte] : spalten)
        if (edit) edit->zugangsName = zeilenName + ", " + spalte;
}

// Tab walks the grid row by row through what a student chooses (subject, written, Abitur),
// then the options; the buttons follow in the order they were made.
void TForm1::tabFolgeSetzen() {
    // Assigning starts a new list, so a second call would not add the controls twice.
    tabFolge = {Schwerpunkt};
    for (const Zeile& z : zeilen) {
        if (z.wahl) tabFolge.push_back(z.wahl);
        // The sport row is recognised by its label, so Label12 must have been assigned before. Its
        // button and the panel's controls come before the row's written box, where other rows have
        // their choice box.
        if (z.label == Label12)
            for (Control* c : std::initializer_list<Control*>{ErsatzfachBut, WahlErsatzfach, ErsatzFachStartBox,
                                                              ErsatzFachEndeBox, Button4, ErsatzfachLoeschen})
                tabFolge.push_back(c);
        if (z.schriftlich) tabFolge.push_back(z.schriftlich);
        if (z.abi) tabFolge.push_back(z.abi);
    }
    // The options follow column by column from left to right and from top to bottom in each, as
    // they are placed on the window.
    for (Control* c : std::initializer_list<Control*>{VK10EntBox, AbwEFBox, PKEntBox, LitJNBox, VK12JNBox, AbwKMBox,
                                                      AbwEtBox, AbwWa1Box})
        tabFolge.push_back(c);
}

// The scan panel and the teacher controls at their design places.
void TForm1::scanPanelAufbauen() {
    ScanBut->rect = {1094, 47, 60, 29};
    VorherigerSchuelerBut->rect = {763, 727, 157, 25};
    VorherigerSchuelerBut->caption = "vorheriger Schüler";
    NaechsterSchuelerBut->rect = {926, 727, 146, 25};
    NaechsterSchuelerBut->caption = "nächster Schüler";
    ImStufenVerzeichnisSuchenBut->rect = {1078, 727, 190, 25};
    ImStufenVerzeichnisSuchenBut->caption = "in Verzeichnis EF suchen";

    ScanPanel = &add<Panel>("ScanPanel", {554, 121, 518, 423});
    ScanPanel->visible = false;
    ScanPanel->color = f::inactiveCaption;
    // Gives words to the two colours that tell the outcome of a scan, so that it does not depend
    // on seeing them.
    ScanPanel->farbBedeutung = {{f::red, "Fehlscan"}, {f::lime, "Wahlzettel gelesen"}};
    auto label = [&](const char* name, Rect r, const char* text) {
        auto& l = add<Label>(name, r, ScanPanel);
        l.caption = text;
        return &l;
    };
    auto haken = [&](const char* name, Rect r, const char* text) {
        auto& c = add<CheckBox>(name, r, ScanPanel);
        c.caption = text;
        return &c;
    };
    auto knopf = [&](const char* name, Rect r, const char* text) {
        auto& b = add<Button>(name, r, ScanPanel);
        b.caption = text;
        return &b;
    };
    Label28 = label("Label28", {24, 19, 361, 25}, "Scannen mit dem Barcodescanner:");
    Label28->font.bold = true;
    SpeichernCheckBox = haken("SpeichernCheckBox", {24, 72, 481, 17}, "automatisch speichern unter dem Schülernamen");
    // Saving each slip is on from the start, while going back to the main page is left off, so
    // several slips can be read in a row.
    SpeichernCheckBox->setChecked(true);
    NachScanZurueckCheckBox = haken("NachScanZurueckCheckBox", {24, 99, 463, 17},
                                    "nach einem Scan direkt zurück zur Hauptseite");
    ScanZahlLab = label("ScanZahlLab", {26, 140, 258, 23}, "Bisher gescannte Wahlzettel: 0");
    ScanSchuelerLab = label("ScanSchuelerLab", {26, 170, 258, 23}, "Bisher gescannte Wahlzettel: 0");
    // The doubled backslash is the escape for a single one, so the label shows one.
    ScanVerzeichnisLab = label("ScanVerzeichnisLab", {26, 199, 269, 23}, "Scanverzeichnis: Abitur\\AbiScan");
    // The scanner types its characters into this field like a keyboard, so it must stay editable,
    // unlike the cells of the grid.
    ScanEdit = &add<Edit>("ScanEdit", {22, 244, 329, 33}, ScanPanel);
    ScanEdit->zugangsName = "Scantext";
    Button6 = knopf("Button6", {373, 244, 132, 33}, "Scantext löschen");
    Button7 = knopf("Button7", {22, 288, 259, 33}, "Scanfenster schließen");
    SpeicherNameLab = label("SpeicherNameLab", {26, 340, 153, 19}, "letzter Speichername:");
    ScanLab = label("ScanLab", {26, 369, 87, 19}, "letzter Scan:");
    ScanTextIntLab = label("ScanTextIntLab", {26, 398, 34, 10}, "Codefolge");
    // The label is only 10 high, so the font is reduced to 8 to fit into it.
    ScanTextIntLab->font.height = 8;
}

}  // namespace planner
