#pragma once
#include <array>

#include "model/raster.h"
#include "plan/optionswahl.h"
#include "vcl/controls.h"

namespace planner {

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

// The controls of the main window. Only the window itself reaches them (and its layout, which it
// hands them to): it inherits them privately, so every other piece goes through the few
// functions the window offers.
struct Hauptfensterelemente {
    std::array<Zeile, model::RasterAnzahl> zeilen{};
    Zeile& zeile(model::RasterTyp r) { return zeilen[model::ord(r)]; }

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
    vcl::Button *Button2, *Button1, *AbiFaecherPruefen, *AufraeumenBut, *Button3, *Button5, *ScanBut,
        *JahrgangsuebersichtBut;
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

    // ---- information centre
    vcl::Panel* InfoPanel;
    vcl::Label* InfoLab;
    vcl::Button *VertiefungsKurseBut, *ProjektkurseBut, *ErlaubteDefiziteBut, *LeistungsKurseBut, *VersetzungBut,
        *ZentralePruefungBut, *AbiturfaecherBut, *SchwerpunktBut, *StundenzahlBut, *ZusatzkurseBut, *Button8;
    std::array<vcl::Button*, 11> infoKnoepfe{};  // the same buttons by topic (0..10)

    // ---- scan panel
    vcl::Panel* ScanPanel;
    vcl::Label *Label28, *ScanZahlLab, *ScanSchuelerLab, *ScanVerzeichnisLab, *SpeicherNameLab, *ScanLab,
        *ScanTextIntLab;
    vcl::CheckBox *SpeichernCheckBox, *NachScanZurueckCheckBox;
    vcl::Edit* ScanEdit;
    vcl::Button *Button6, *Button7;
};

// The option boxes and their captions (the focus box has none), in the order of plan::Optionsboxen.
struct Optionszeile {
    vcl::ComboBox* Hauptfensterelemente::*wahl;
    vcl::Label* Hauptfensterelemente::*beschriftung;
};
inline constexpr std::array<Optionszeile, plan::Optionsboxen.size()> Optionszeilen = {{
    {&Hauptfensterelemente::Schwerpunkt, nullptr},
    {&Hauptfensterelemente::VK10EntBox, &Hauptfensterelemente::Label18},
    {&Hauptfensterelemente::AbwEFBox, &Hauptfensterelemente::AbwEFLab},
    {&Hauptfensterelemente::PKEntBox, &Hauptfensterelemente::Label17},
    {&Hauptfensterelemente::LitJNBox, &Hauptfensterelemente::Label16},
    {&Hauptfensterelemente::VK12JNBox, &Hauptfensterelemente::Label20},
    {&Hauptfensterelemente::AbwKMBox, &Hauptfensterelemente::AbwKMLab},
    {&Hauptfensterelemente::AbwEtBox, &Hauptfensterelemente::AbwEtLab},
    {&Hauptfensterelemente::AbwWa1Box, &Hauptfensterelemente::AbwWa1Lab},
}};

}  // namespace planner
