#pragma once
#include <array>

#include "grades/eingabe.h"
#include "model/modell.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace grades {

// The grade window of the Abitur estimate: grade entry in a drawn table, the estimate and its
// explanation on text pages.
class TForm4 : public vcl::Form {
public:
    TForm4(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform);

    void OnActivate() override;

    // ---- drawing and entry
    void Bildschirmausgabe();
    void NoteSetzen(int Note);
    void ZeichenflaechePaint();
    void ZeichenflaecheMouseDown(int X, int Y);
    // The arrow keys move the entry marker to the neighbouring slot that expects a grade.
    void ZeichenflaecheKeyDown(vcl::Taste taste);

    // The table and the page below it in words, for a screen reader.
    std::string InWorten() const;

    // ---- buttons
    void EingabeStartButClick();
    void NotenAendernButClick();
    void AbiturNoteBerechnenButClick();
    void NotenLoeschenClick();
    void SchliessenClick();
    void InfoButClick(int Seite);

    // The slots that expect a grade and have none, in the course list as it is now.
    int FehlendeNoten() const;

    model::Modell& M;
    vcl::Plattform& P;

    // Window state.
    int MarkeSpalte = 1;
    int MarkeZeile = 1;
    bool AuswertungAngezeigt = false;
    int Anzeigeseite = 4;

    vcl::PaintBox* Zeichenflaeche;
    vcl::Panel* NotenPanel;
    std::array<vcl::Button*, 16> NotenButtons{};  // index = grade: P0But .. P15But
    vcl::Button *EingabeStartBut, *NotenAendernBut, *AbiturNoteBerechnenBut;
    vcl::Image *FreudeImage, *TrauerImage, *SpeedButton1;
    vcl::Button *GewerteteKurseBut, *NichtGewerteteKurseBut, *DefiziteBut, *AbiturPruefungenBut;
    vcl::Button *NotenLoeschenBut, *SchliessBut;

private:
    void aufbauen();
    Stelle marke() const { return {MarkeSpalte, MarkeZeile}; }
    void setzeMarke(Stelle s);
    void infoButtonsAktiv(bool aktiv);
    void notenButtonsAktiv(bool aktiv);
    void bilderZeigen(bool freude, bool trauer);
};

}  // namespace grades
