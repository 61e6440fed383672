// The buttons for student files, the year group and scanning, and what the scan panel shows.
#include "planner/tform1.h"

#include "model/utf8.h"

namespace planner {

using namespace vcl;
namespace f = vcl::farbe;

void TForm1::dateiknoepfeVerdrahten() {
    // The hook is looked up at each click: the controller fills it after the window is built.
    auto knopf = [this](Button* b, std::function<void()> Dateiaktionen::*aktion) {
        b->onClick = [this, aktion] {
            if (aktionen.*aktion) (aktionen.*aktion)();
        };
    };
    knopf(Button3, &Dateiaktionen::oeffnen);
    knopf(Button5, &Dateiaktionen::speichern);
    knopf(VorherigerSchuelerBut, &Dateiaktionen::vorheriger);
    knopf(NaechsterSchuelerBut, &Dateiaktionen::naechster);
    knopf(ScanBut, &Dateiaktionen::scanStarten);
    JahrgangsuebersichtBut->onClick = [this] {
        if (JahrgangsuebersichtZeigen) JahrgangsuebersichtZeigen();
    };
    ImStufenVerzeichnisSuchenBut->onClick = [this] {
        ImStufenVerzeichnisSuchenBut->visible = false;
        if (aktionen.imStufenverzeichnisSuchen) aktionen.imStufenverzeichnisSuchen();
    };
    ScanEdit->onChange = [this] {
        if (aktionen.scanTextGeaendert) aktionen.scanTextGeaendert(ScanEdit->text());
    };
    Button6->onClick = [this] {
        ScanEdit->setText("");
        setFocus(*ScanEdit);
    };
    Button7->onClick = [this] { ScanPanelSchliessen(); };
    // The check boxes are read at scan time; a click only gives the focus back to the scanner.
    SpeichernCheckBox->onClick = [this] { setFocus(*ScanEdit); };
    NachScanZurueckCheckBox->onClick = [this] { setFocus(*ScanEdit); };
}

void TForm1::ScanErgebnisZeigen(const ScanAnzeige& anzeige) {
    using Stand = ScanAnzeige::Stand;
    if (anzeige.stand == Stand::offen) {
        ScanPanel->visible = true;
        setFocus(*ScanEdit);
    } else {
        ScanEdit->setText("");  // the next slip starts on an empty text
    }
    switch (anzeige.stand) {
        case Stand::offen: ScanPanel->color = f::inactiveCaption; break;
        case Stand::gelesen: ScanPanel->color = f::lime; break;
        case Stand::Fehlscan: ScanPanel->color = f::red; break;
        case Stand::nichtUebernommen: ScanPanel->color = f::yellow; break;
    }
    const std::pair<Label*, const std::optional<std::string>&> texte[] = {
        {ScanVerzeichnisLab, anzeige.verzeichnis}, {ScanSchuelerLab, anzeige.schuelerZahl},
        {ScanZahlLab, anzeige.zettelZahl},         {SpeicherNameLab, anzeige.speichername},
        {ScanLab, anzeige.meldung},                {ScanTextIntLab, anzeige.codefolge},
    };
    for (const auto& [label, text] : texte)
        if (text) label->caption = *text;
}

void TForm1::ScanPanelSchliessen() { ScanPanel->visible = false; }

void TForm1::ScanEingeben(const std::string& text) {
    ScanEdit->setText("");
    for (char32_t zeichen : model::utf8Dekodieren(text)) ScanEdit->type(model::utf8Kodieren(std::u32string(1, zeichen)));
}

bool TForm1::nachScanSpeichern() const { return SpeichernCheckBox->checked(); }
bool TForm1::nachScanZurueck() const { return NachScanZurueckCheckBox->checked(); }

void TForm1::StufenverzeichnisAnbieten(const std::string& Stufe) {
    ImStufenVerzeichnisSuchenBut->caption = "im Verzeichnis " + Stufe + " suchen";
    ImStufenVerzeichnisSuchenBut->visible = true;
}

}  // namespace planner
