// The controls of the report window at their design places (client area 1020 × 741).
#include "check/tform2.h"

namespace check {

using namespace vcl;
namespace f = vcl::farbe;

namespace {
constexpr Color menuFarbe = f::systemFlag | 4;
}  // namespace

// The base form is set up first, then the references to model and platform, and only then the
// controls. The model and the platform are kept by reference, so both must outlive the window.
TForm2::TForm2(Desktop& desktop, model::Modell& modell, Plattform& plattform)
    : Form(desktop, "Form2", 1020, 741), M(modell), P(plattform) {
    caption = "Laufbahnprüfung Gymnasium Eschwald";
    aufbauen();
}

// Creates every control once and keeps pointers to them for the handlers. The panel comes last,
// after the report memo and the three buttons it lies over when visible.
void TForm2::aufbauen() {
    Textfeld = &add<Memo>("Textfeld", {8, 8, 900, 531});
    Textfeld->font.name = "Tahoma";
    Textfeld->font.height = 19;
    Textfeld->readOnly = true;
    // The memo only displays the report: it can be neither edited nor focused. farbBedeutung puts
    // each of the two background colours into words, so the result does not hang on colour alone.
    Textfeld->enabled = false;
    Textfeld->zugangsName = "Prüfbericht";
    Textfeld->farbBedeutung = {{nichtMoeglich, "Die Wahl ist so nicht möglich."}, {moeglich, "Die Wahl ist möglich."}};

    // Builds a button of the common row; only place, width, caption and handler differ. The click
    // lambda copies this and the member pointer, because it runs long after this helper has gone.
    auto knopf = [&](const char* name, int x, int breite, const char* text, void (TForm2::*handler)()) {
        auto& b = add<Button>(name, {x, 545, breite, 33});
        b.caption = text;
        b.onClick = [this, handler] { (this->*handler)(); };
        return &b;
    };
    OKButton = knopf("OKButton", 8, 81, "OK", &TForm2::OKButClick);
    OKButton->cancel = true;
    Wahlzetteldrucken = knopf("Wahlzetteldrucken", 97, 297, "Wahlzettel ausdrucken", &TForm2::WahlZettelDruckenClick);
    NotenBerechnungBut =
        knopf("NotenBerechnungBut", 407, 297, "Abiturnotenberechnung", &TForm2::NotenBerechnungButClick);
    // Both buttons start disabled, so neither the slip nor the grade estimate can be reached from
    // a freshly built window.
    Wahlzetteldrucken->enabled = false;
    NotenBerechnungBut->enabled = false;

    namenPanelAufbauen();
}

// Everything created here gets the panel as its parent, so hiding the panel hides it all and the
// positions count from the panel's corner: x 32 lies at 208 + 32 = 240 in the window.
void TForm2::namenPanelAufbauen() {
    NameneingabePanel = &add<Panel>("NameneingabePanel", {208, 50, 649, 569});
    NameneingabePanel->visible = false;
    Panel* panel = NameneingabePanel;

    auto label = [&](const char* name, Rect r, const std::string& text, bool fett = false) {
        auto& l = add<Label>(name, r, panel);
        l.caption = text;
        l.font.bold = fett;
        return &l;
    };
    auto edit = [&](const char* name, Rect r) { return &add<Edit>(name, r, panel); };
    // The check boxes share left edge, width and height, so only the row y is passed. As with the
    // buttons, the handler is copied into the click lambda.
    auto box = [&](const char* name, int y, const char* text, void (TForm2::*handler)()) {
        auto& c = add<CheckBox>(name, {32, y, 600, 20}, panel);
        c.caption = text;
        c.onClick = [this, handler] { (this->*handler)(); };
        return &c;
    };

    Label3 = label("Label3", {16, 16, 400, 20}, "Name des Schülers oder der Schülerin:", true);
    Label1 = label("Label1", {32, 60, 120, 18}, "Vorname:");
    VornameEdit = edit("VornameEdit", {32, 81, 300, 26});
    Label2 = label("Label2", {32, 124, 120, 18}, "Nachname:");
    NachnameEdit = edit("NachnameEdit", {32, 145, 300, 26});
    Label6 = label("Label6", {16, 200, 400, 20}, "Fremdsprachen in der Sekundarstufe I:", true);
    ZweiteFSSek1Box = box("ZweiteFSSek1Box", 230,
                          "von Klasse 6 bis 10 (für Gymnasiasten bis 9) wurde eine zweite Fremdsprache belegt",
                          &TForm2::ZweiteFSSek1BoxClick);
    I8Sek1Box = box("I8Sek1Box", 253, "Italienisch wurde ab Klasse 8 belegt", &TForm2::I8Sek1BoxClick);

    PKUebLab = label("PKUebLab", {16, 288, 400, 20}, "Alternativwahl für den Projektkurs:", true);
    PKLab1 = label("PKLab1", {32, 312, 600, 18},
                   "Alternativwahl für den Projektkurs, falls dieser nicht zu Stande kommt bzw. ");
    PKLab2 = label("PKLab2", {32, 332, 600, 18}, "überbelegt ist: bisher keine Alternativwahl getroffen");
    AlternativPKCombo = &add<ComboBox>("AlternativPKCombo", {32, 361, 185, 24}, panel);
    AlternativPKCombo->onChange = [this] { AlternativPKComboChange(); };
    PKEdit = edit("PKEdit", {224, 361, 185, 24});
    // The user chooses in the combo box; this field beside it only shows the result, and its
    // silver background marks it as not editable.
    PKEdit->readOnly = true;
    PKEdit->color = f::silver;
    VornameEdit->zugangsName = "Vorname";
    NachnameEdit->zugangsName = "Nachname";
    // Takes its text from the heading label, so PKUebLab must already exist here and both wordings
    // stay the same.
    AlternativPKCombo->zugangsName = PKUebLab->caption;
    PKEdit->zugangsName = "gewählte Alternative";

    OKBut = &add<Button>("OKBut", {32, 403, 89, 33}, panel);
    OKBut->caption = "Drucken";
    OKBut->onClick = [this] { DruckenButClick(); };
    ZurueckBut = &add<Button>("ZurueckBut", {127, 403, 89, 33}, panel);
    ZurueckBut->caption = "Zurück";
    ZurueckBut->onClick = [this] { ZurueckButClick(); };

    // Starts empty and hidden; WahlZettelDruckenClick hides it again on each opening, so an
    // earlier error does not greet the user.
    HilfeLab = label("HilfeLab", {32, 459, 585, 20}, "");
    HilfeLab->font.color = f::red;
    HilfeLab->zugangsName = "Fehler";
    HilfeLab->visible = false;

    // Each explanation has its own place at design time; activation puts them all on one spot.
    auto memo = [&](const char* name, int y, Sprachhinweis hinweis) {
        // The text is fetched once, at construction. The memos start hidden and overlap each other
        // and HilfeLab, so they are not meant to be seen together.
        auto& m = add<Memo>(name, {32, y, 553, 119}, panel);
        m.lines = hinweisZeilen(hinweis);
        m.readOnly = true;
        m.color = menuFarbe;
        m.font.color = f::red;
        m.visible = false;
        return &m;
    };
    keinezweiteFSMemo = memo("keinezweiteFSMemo", 434, Sprachhinweis::keineZweiteFS);
    keinI8Memo = memo("keinI8Memo", 440, Sprachhinweis::keinI8);
    I0falschgewaehltMemo = memo("I0falschgewaehltMemo", 446, Sprachhinweis::I0falschGewaehlt);
    I8falschgewaehltMemo = memo("I8falschgewaehltMemo", 452, Sprachhinweis::I8falschGewaehlt);

    // When the panel shows, Tab starts in it and reaches the window's buttons afterwards.
    tabFolge = {VornameEdit, NachnameEdit, ZweiteFSSek1Box, I8Sek1Box, AlternativPKCombo, OKBut, ZurueckBut};
}

}  // namespace check
