/*
 * Rebuilds the list of the year group's student files whenever the window is activated and keeps
 * the pick in the model as a 1-based entry number. No student file is loaded here: the buttons
 * leave a start action in the model and close the window, and the main window's start action code
 * then acts on it.
 */
#include "lehrer/tform5.h"

#include "files/pfad.h"
#include "lehrer/schuelerwahl.h"
#include "plan/jahrgang.h"

namespace lehrer {

using namespace vcl;
using files::textAusPfad;
using model::StartAktionTyp;

namespace {
std::string anzeigename(const model::Modell::StufenEintragTyp& eintrag) {
    return eintrag.Vorname + " " + eintrag.Nachname;
}
}  // namespace

TForm5::TForm5(Desktop& desktop, model::Modell& modell) : Form(desktop, "Form5", 936, 539), M(modell) {
    caption = "Schüler auswählen";
    font.height = 19;
    auto label = [&](const char* name, Rect r, const char* text) {
        auto& l = add<Label>(name, r);
        l.caption = text;
        return &l;
    };
    // The lambda copies the member pointer klick, since the parameter is gone by the time the
    // button is clicked.
    auto knopf = [&](const char* name, Rect r, const char* text, void (TForm5::*klick)()) {
        auto& b = add<Button>(name, r);
        b.caption = text;
        b.onClick = [this, klick] { (this->*klick)(); };
        return &b;
    };
    StufenverzeichnisLab = label("StufenverzeichnisLab", {128, 22, 146, 23}, "Stufenverzeichnis");
    StufenLab = label("StufenLab", {128, 51, 44, 23}, "Stufe");
    SchuelerzahlLab = label("SchuelerzahlLab", {536, 51, 187, 23}, "Schülerzahl der Stufe:");
    SchuelerCombo = &add<ComboBox>("SchuelerCombo", {128, 88, 369, 31});
    SchuelerCombo->setText("Schüler");
    SchuelerCombo->onClick = [this] { SchuelerComboClick(); };
    SchuelerCombo->zugangsName = "Schüler";
    OeffnenBut = knopf("OeffnenBut", {536, 86, 313, 35}, "Öffnen", &TForm5::OeffnenButClick);
    InAnderenverzeichnissenSuchenBut = knopf("InAnderenverzeichnissenSuchenBut", {536, 127, 313, 34},
                                             "In anderen Verzeichnissen suchen",
                                             &TForm5::InAnderenverzeichnissenSuchenButClick);
    LehrerModusBut =
        knopf("LehrerModusBut", {536, 167, 313, 34}, "Lehrermodus ausschalten", &TForm5::LehrerModusButClick);
    SchliessenBut = knopf("SchliessenBut", {536, 207, 313, 34}, "Schließen", &TForm5::SchliessenButClick);
    SchliessenBut->cancel = true;
    NichtErkanntBox = &add<ListBox>("NichtErkanntBox", {536, 296, 313, 193});
    NichtErkanntBox->zugangsName = "Nicht erkannte Schüler/innen";
    NichtErkanntBox->font.height = 15;
}

void TForm5::OnActivate() {
    SchuelerzahlLab->caption = "Schülerzahl der Stufe: " + std::to_string(M.ListenSchuelerZahl());
    SchuelerCombo->clear();
    // The assignment drops the names of the previous activation; the box stays hidden unless the
    // loop finds an unrecognised student.
    NichtErkanntBox->items = {"Nicht erkannte Schüler/innen", "mit vermutlich falsch geschriebenem Namen:",
                              "(in der Namensliste mit * gekennzeichnet)"};
    NichtErkanntBox->visible = false;
    StufenLab->caption =
        "Stufe " + model::StufenName(M.Stufe) + ", " + std::to_string(M.StufenDateiZahl()) + " Schüler/innen gefunden";
    StufenverzeichnisLab->caption = "Stufenverzeichnis: " + textAusPfad(plan::stufenverzeichnis(M));

    for (const auto& eintrag : M.StufenDateien) {
        std::string name = anzeigename(eintrag);
        // A ListenNr below 1 means no match in the class list: Anna Berg with 0 appears as "* Anna
        // Berg" in the combo box and unstarred below the headings.
        bool erkannt = eintrag.ListenNr >= 1;
        if (!erkannt) {
            NichtErkanntBox->items.push_back(name);
            NichtErkanntBox->visible = true;
        }
        SchuelerCombo->addItem((erkannt ? "" : "* ") + name);
    }
    // Each activation resets the pick to the first entry, so the text is set to match it.
    ErstenSchuelerWaehlen(M);
    SchuelerCombo->setText(M.StufenDateien.empty() ? "keine Schülerdatei vorhanden"
                                                   : anzeigename(M.StufenDateien.front()));
}

// Combo rows follow the order of M.StufenDateien, so row 2 becomes entry 3; no selection, −1,
// becomes 0, which loads nothing.
void TForm5::SchuelerComboClick() { SchuelerWaehlen(M, SchuelerCombo->itemIndex()); }

void TForm5::schliessenMit(StartAktionTyp StartAktion) {
    // Set before closing, so the action is in place when the main window becomes active again.
    M.StartAktion = StartAktion;
    close();
}

void TForm5::OeffnenButClick() { schliessenMit(StartAktionTyp::SchuelerLaden); }

void TForm5::InAnderenverzeichnissenSuchenButClick() {
    // With this off, the main window's open button goes to the file dialog instead of this
    // chooser.
    M.StufenModus = false;
    schliessenMit(StartAktionTyp::AnderesVerzeichnis);
}

void TForm5::SchliessenButClick() { schliessenMit(StartAktionTyp::keine); }

void TForm5::LehrerModusButClick() {
    // Any value but 1 also stops scans from being directed to the scan field.
    M.Lehrermodus = 0;
    schliessenMit(StartAktionTyp::keine);
}

}  // namespace lehrer
