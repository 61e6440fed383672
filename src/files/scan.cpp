// Scanning choice slips: a barcode scanner types the 27 characters of the slip code into the
// scan panel; the plan is decoded, matched against the year group and saved.
#include "files/namensliste.h"
#include "files/pfad.h"
#include "files/scantabellen.h"
#include "files/schuelerdateien.h"
#include "files/windows1252.h"
#include "model/utf8.h"

namespace files {

namespace f = vcl::farbe;

namespace {

const std::string ScanFreigabe = "\\\\schulserver\\Abitur\\AbiScan\\";

}  // namespace

void Schuelerdateien::ScanButClick() {
    F.ScanPanel->visible = true;
    F.ScanPanel->color = f::inactiveCaption;
    F.setFocus(*F.ScanEdit);
    F.ScanVerzeichnisLab->caption = "Scanverzeichnis: " + ScanFreigabe + StufenText(M.Stufe);
    F.ScanSchuelerLab->caption = "Bisher gescannte Schüler der Stufe: " + std::to_string(M.StufenDateiZahl());
    F.ScanZahlLab->caption = "In dieser Sitzung gescannte Wahlzettel: " + std::to_string(F.ScanZahl);
    F.SpeicherNameLab->caption = "letzter Speichername:";
}

void Schuelerdateien::ScanEditChange() {
    // The scanner types one character at a time; only the 27th sets the rest going.
    if (model::utf8Dekodieren(F.ScanEdit->text()).size() != ZettelCodeLaenge) return;
    const std::string CodeText = nachWindows1252(F.ScanEdit->text());
    F.ScanEdit->setText("");

    for (int i = 1; i <= ZettelCodeLaenge; ++i) {
        auto zeichen = static_cast<std::uint8_t>(CodeText[i - 1]);
        Code[i] = ScanTastaturKorrektur(static_cast<std::uint8_t>(zeichen - 32));
        if (i >= 17) Code[i] = ScanNamenKorrektur(Code[i]);
    }
    F.ScanTextIntLab->caption = files::Codefolge(Code);

    std::string empfangen = ausWindows1252(CodeText);
    if (Code[ZettelCodeLaenge] != FormatKennung) {
        F.ScanLab->caption = "Fehlscan ! " + empfangen + ": " + std::to_string(Code[ZettelCodeLaenge]);
        F.ScanPanel->color = f::red;
        return;
    }
    F.ScanLab->caption = "Letzter Scan: " + empfangen;
    F.ScanPanel->color = f::lime;
    ++F.ScanZahl;
    F.ScanZahlLab->caption = "Bisher gescannte Wahlzettel: " + std::to_string(F.ScanZahl);

    DecodiereScan();
    F.SpeicherNameLab->caption = "Speichername: " + Speichername;
    GescanntenSchuelerEinordnen();
    F.ScanSchuelerLab->caption = "Bisher gescannte Schüler der Stufe: " + std::to_string(M.StufenDateiZahl());
    M.NoteBerechnet = 0;
    F.LaufbahnDarstellen();

    if (F.SpeichernCheckBox->checked())
        DateiSpeichern(Stufenverzeichnis() / pfadAusText(DateinamenTeil(Speichername) + ".abi"));
    if (F.NachScanZurueckCheckBox->checked()) F.ScanPanel->visible = false;
}

void Schuelerdateien::DecodiereScan() {
    // The slip carries no grades: what an earlier student left in memory must not be shown or
    // saved with this plan.
    M.Auswertung = model::AuswertungTyp{};
    M.KursKuerzel = {};
    M.KursSchriftlich = {};
    M.PruefungenAusreichend = 0;
    M.Zugelassen = 0;
    M.AbiturNote = 0;
    M.NoteBerechnet = 0;
    ZettelCodeLesen(Code, M);
    Speichername = files::Speichername(M);
}

void Schuelerdateien::GescanntenSchuelerEinordnen() {
    // The search goes on with the replaced names, so the last entry that begins with them wins.
    int listenNr = 0;
    for (std::size_t o = 0; o < M.Namensliste.size(); ++o)
        if (NamePasst(M.Namensliste[o], M.Nachname, M.Vorname)) {
            M.Vorname = M.Namensliste[o].Vorname;
            M.Nachname = M.Namensliste[o].Nachname;
            listenNr = int(o) + 1;
        }
    bool erkannt = listenNr > 0;
    M.DateiName = erkannt ? M.Vorname + " " + M.Nachname + " Abi " + M.AbiJahrgang : Speichername + ".abi";

    for (int j = 1; j <= M.StufenDateiZahl(); ++j) {
        const auto& eintrag = M.StufenDateien[j - 1];
        if (eintrag.Vorname == M.Vorname && eintrag.Nachname == M.Nachname) {
            M.AktSchueler = j;
            return;
        }
    }
    // The new entry names the file the scan is saved under.
    M.StufenDateien.push_back({M.Nachname, M.Vorname, DateinamenTeil(Speichername) + ".abi", listenNr, erkannt});
    M.AktSchueler = M.StufenDateiZahl();
}

void Schuelerdateien::ScanTextLoeschenButClick() {
    F.ScanEdit->setText("");
    F.setFocus(*F.ScanEdit);
}

void Schuelerdateien::ScanOKClick() { F.ScanPanel->visible = false; }

}  // namespace files
