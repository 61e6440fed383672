#pragma once
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "model/modell.h"
#include "regeln/stunden.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace planner {

using model::FachTyp;
using model::RasterTyp;

// Shows an option in its box by the item text of its table.
template <class Feld, class T>
void optionZeigen(vcl::ComboBox* box, const Feld& feld, T wert) {
    if (auto text = model::textVonOption(feld, wert)) box->setText(std::string(*text));
}

// The controls of one grid row; a row lacks those it has no column for.
struct Zeile {
    vcl::Label* label = nullptr;
    vcl::ComboBox* wahl = nullptr;
    vcl::Edit* ef = nullptr;
    vcl::Edit* q1 = nullptr;
    vcl::Edit* q2 = nullptr;
    vcl::ComboBox* abi = nullptr;
    vcl::CheckBox* schriftlich = nullptr;
};

// What the buttons for student files, the year group and scanning do. The teacher controller
// fills these; the window wires its buttons to them, and a hook left empty does nothing.
struct Dateiaktionen {
    std::function<void()> oeffnen;                    // "Öffnen"
    std::function<void()> speichern;                  // "Speichern"
    std::function<void()> vorheriger, naechster;      // the previous or next student of the year group
    std::function<void()> imStufenverzeichnisSuchen;  // back to the year group after another directory
    std::function<void()> scanStarten;                // "Scan"
    std::function<void(const std::string&)> scanTextGeaendert;  // the scan text after each typed character
    std::function<void()> startAktion;                // on activation: the start action the model holds
};

// What the scan panel is to show. A text left empty keeps what its label shows.
struct ScanAnzeige {
    enum class Stand { offen, gelesen, Fehlscan };
    Stand stand = Stand::offen;  // opened for the scanner, or the outcome of the last slip
    std::optional<std::string> verzeichnis{}, schuelerZahl{}, zettelZahl{}, speichername{}, meldung{}, codefolge{};
};

// The main window: the choice grid with its options, hours and Abitur subjects.
class TForm1 : public vcl::Form {
public:
    TForm1(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform);

    void OnCreate() override;
    void OnActivate() override;

    // The other windows, wired by the application.
    vcl::Form* Form2 = nullptr;  // report
    vcl::Form* Form3 = nullptr;  // information centre
    vcl::Form* Form5 = nullptr;  // student chooser
    // What the file, year-group and scan buttons do, filled by the teacher controller.
    Dateiaktionen aktionen;

    // ---- grid operations
    void WahlSpalteSetzen(RasterTyp Raster, const model::TextfeldTyp& text1);
    void FachSetzen(RasterTyp Raster, FachTyp Fach, const std::string& text);
    void VeraltertButClick();
    // Loads the option lists of the rows and empties them, as at start-up.
    void KernzeilenLeeren();     // FS1, FS2, NW1, NW2
    void WeitereZeilenLeeren();  // GW .. VK3
    // The written flags a fresh choice starts with.
    void SchriftlichStartwerteSetzen();

    // ---- every change of the plan ends here: the rules recompute the model, the window shows it
    void NeuBerechnen();
    std::string ZahlText(double Zahl) const;

    // ---- core rows, focus
    void SchwerpunktSetzen();
    void OffenhaltungSetzen();
    void FS10TestfuerAbEFEnt();

    model::Modell& M;
    vcl::Plattform& P;
    int Tag = 1;  // day of the start-up date

    std::array<Zeile, model::RasterAnzahl> zeilen{};
    Zeile& zeile(RasterTyp r) { return zeilen[model::ord(r)]; }

    // ---- grid rows (see zeilen for the same controls by row)
    vcl::Label *Label2, *FS20, *Label8, *NW20, *Label10, *Label11, *Label12, *Label7, *Label9, *Label15, *Wa10,
        *Wa20, *VK10, *PK0, *VK30;
    vcl::ComboBox *WahlFS1, *WahlFS2, *WahlNW1, *WahlNW2, *WahlGW, *WahlEt, *WahlKM, *WahlWa1, *WahlWa2,
        *WahlVK10, *WahlPK, *WahlVK30;
    vcl::Edit *FS11, *FS12, *FS13, *FS21, *FS22, *FS23, *NW11, *NW12, *NW13, *NW21, *NW22, *NW23, *Deu1, *Deu2,
        *Deu3, *Edit15, *Edit16, *Edit17, *SP1, *Sp2, *Sp3, *Sp1a, *SP2a, *Sp3a, *GW1, *GW2, *GW3, *Et1, *Et2, *Et3,
        *KM1, *KM2, *KM3, *Wa11, *Wa12, *Wa13, *Wa21, *ZK13, *VK11, *ZK23, *PK1, *VK33;
    vcl::ComboBox *AbiFS1, *AbiFS2, *AbiNW1, *AbiNW2, *AbiDeu, *AbiMa, *AbiSp, *AbiGW, *AbiEt, *AbiKM, *AbiWa1;
    vcl::CheckBox *FS1BoxSchriftl, *FS2BoxSchriftl, *NW1BoxSchriftl, *NW2BoxSchriftl, *DeuBoxSchriftl,
        *MaBoxSchriftl, *SpBoxSchriftl, *GWBoxSchriftl, *EtBoxSchriftl, *KMBoxSchriftl, *Wa1BoxSchriftl,
        *Wa2BoxSchriftl, *Wa3BoxSchriftl;
    vcl::Button* ErsatzfachBut;
    vcl::Memo *Memo4, *Memo1, *Memo2, *Memo3;
    vcl::Label *KopfEF, *KopfQ1, *KopfQ2, *KopfAbi;

    // ---- top bar and status
    vcl::ComboBox* Schwerpunkt;
    vcl::Button *Button2, *Button1, *AbiFaecherPruefen, *AufraeumenBut, *Button3, *Button5, *ScanBut;
    vcl::Label *VersionsLab, *StufenLabel, *DatumLab, *LehrerVersionsLab, *KennungsLab;
    vcl::Image* Image1;
    vcl::Button *NaechsterSchuelerBut, *VorherigerSchuelerBut, *ImStufenVerzeichnisSuchenBut;

    // ---- hours
    vcl::Panel* Panel1;
    vcl::Label *StundenzahlLab, *QualiLab, *StundenLabel, *VielWenigLabel, *KursAbwahlLabel, *AbwaehlbarLab;
    vcl::Edit *StuDiffQualiEdit, *TestEdit, *FaecherEdit;
    vcl::ListBox* ListBox1;
    vcl::Label *KurszahlEFLab, *KurszahlQ1Lab, *KurszahlQ2Lab, *StundenzahlLabelEF, *StundenzahlLabelQ1,
        *StundenzahlLabelQ2;

    // ---- focus hint and written column
    vcl::Label *Offenhaltung1, *Offenhaltung2, *Offenhaltung3;
    vcl::Label *Label14, *Label19, *StufentextLabel;

    // ---- option boxes
    vcl::ComboBox *VK10EntBox, *AbwEFBox, *PKEntBox, *LitJNBox, *VK12JNBox, *AbwKMBox, *AbwEtBox, *AbwWa1Box;
    vcl::Label *Label18, *AbwEFLab, *Label17, *Label16, *Label20, *AbwKMLab, *AbwEtLab, *AbwWa1Lab;

    // ---- substitute for Sport
    vcl::Panel* ErsatzfachPanel;
    vcl::Label *Label21, *Label24, *Label26;
    vcl::ComboBox *WahlErsatzfach, *ErsatzFachStartBox, *ErsatzFachEndeBox;
    vcl::Button *Button4, *ErsatzfachLoeschen;

    // ---- outdated rule set
    vcl::Panel* VeraltertPanel;
    vcl::Memo* Memo5;
    vcl::Button* VeraltertBut;

private:
    void aufbauen();
    void ZeilenLeeren(std::initializer_list<std::pair<RasterTyp, const model::TextfeldTyp*>> zeilenListen);
    void zeilenAufbauen();
    void optionenAufbauen();
    void ersatzfachPanelAufbauen();
    void zeileBenennen(Zeile& z);
    void tabFolgeSetzen();

    // ---- Abitur subjects, substitute for Sport, clearing, showing a loaded plan
public:
    // The row of Abitur box 1..11 (De, FS1, FS2, Ma, NW1, NW2, GW, Et, KM, Sp, Wa1).
    static RasterTyp AbiZeile(int AbiIndex);
    void AbiFachChange(int AbiIndex);  // change of any of the eleven Abitur boxes
    void AbiFaecherLoeschenClick();
    void AufraeumenButClick();
    void AbiFaecherPruefenClick();
    void PflichtklausurenHerleiten();
    void ZeileSchriftlichHerleiten(RasterTyp Zeile, int AbiIndex);

    void ErsatzfachButClick();
    void WahlErsatzfachChange();
    void ErstzfachSetzenClick();
    void ErsatzfachLoeschenClick();
    void ErsatzfachDarstellen();

    void FaecherLoeschenClick();
    void LaufbahnDarstellen();

private:
    std::string lehrerVersionsText() const;  // the version line of the teacher view
    void abiturHandlerVerdrahten();
    void leereAbiFaecherVerbergen();
    void abiWahlLeeren();  // every Abitur box empty, no roles
    // A design width at the window's scale.
    int skaliert(int Entwurfsbreite) const;

    // ---- information centre
public:
    vcl::Panel* InfoPanel;
    vcl::Label* InfoLab;
    vcl::Button *VertiefungsKurseBut, *ProjektkurseBut, *ErlaubteDefiziteBut, *LeistungsKurseBut, *VersetzungBut,
        *ZentralePruefungBut, *AbiturfaecherBut, *SchwerpunktBut, *StundenzahlBut, *ZusatzkurseBut, *Button8;
    // Opens the information centre on a topic (InfoThema 0..10), wired by the application.
    std::function<void(int)> InfoZeigen;
    void InfoButClick(int InfoThema);  // any of the eleven info buttons

private:
    void infoPanelAufbauen();

    // ---- change handlers of the core rows, electives and options
public:
    void WahlFS1Change();
    void WahlFS2Change();
    void WahlNW1Change();
    void WahlNW2Change();
    void WahlGWChange();
    void WahlEtChange();
    void WahlKMChange();
    void SchwerpunktChange();

    void WahlWa1Change();
    void WahlWa2Change();
    void WahlVK10Change();
    void WahlPKChange();
    void WahlVK30Change();

    void VK10EntBoxChange();
    void AbwEFBoxChange();
    void PKEntBoxChange();
    void LitJNBoxChange();
    void VK12JNBoxChange();
    void AbwahlKMChange();
    void AbwahlEtChange();
    void AbwahlWa1Change();

private:
    void wahlHandlerVerdrahten();
    void KernzeileChange(RasterTyp Raster);
    // Selects item 0 when the row's box has lost its selection and puts the subject whose display
    // name the box shows into the row.
    void FachAusBoxSetzen(RasterTyp Raster, std::span<const FachTyp> Faecher);
    void ZweiteZeileZeigen(RasterTyp Raster, int AbiIndex, bool Zeigen);
    void AbwEFVerbergen();
    void WahlfachSchriftlichSetzen(RasterTyp Raster);
    void Wa1SchriftlichNachAbiRolle();
    void Wa1ListeLaden();

    // ---- hours and counts, written courses
public:
    void SchriftlichBoxChange(RasterTyp Raster);  // click of the written box of any row but De and Ma

private:
    void ZusatzkurseZeigen();
    void AbwahlenZeigen(const regeln::Abwaehlbar& moeglich);
    void StundenAnzeigen();
    void KurszahlenZeigen(const regeln::Kurszahlen& kurse);
    void SchriftlichkeitZeigen();
    void schriftlichVerdrahten();

    // ---- file buttons and scan panel, driven through aktionen. The teacher controller shows its
    // outcomes through the three methods below; it reads the panel's check boxes but writes no control.
public:
    void ScanErgebnisZeigen(const ScanAnzeige& anzeige);
    void ScanPanelSchliessen();
    // After a file of another directory: the button back to the directory of the level named.
    void StufenverzeichnisAnbieten(const std::string& Stufe);
    vcl::Panel* ScanPanel;
    vcl::Label *Label28, *ScanZahlLab, *ScanSchuelerLab, *ScanVerzeichnisLab, *SpeicherNameLab, *ScanLab,
        *ScanTextIntLab;
    vcl::CheckBox *SpeichernCheckBox, *NachScanZurueckCheckBox;
    vcl::Edit* ScanEdit;
    vcl::Button *Button6, *Button7;

private:
    void scanPanelAufbauen();
    void dateiknoepfeVerdrahten();
};

}  // namespace planner
