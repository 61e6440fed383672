#pragma once
#include <string>
#include <vector>

#include "grades/eingabe.h"
#include "grades/ergebnisseiten.h"
#include "grades/notenfensterelemente.h"
#include "model/modell.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace grades {

// The grade window of the Abitur estimate: grade entry in a drawn table, the estimate and its
// explanation on text pages, and what the open grades need for a goal grade. Its controls and handlers are its own: the report window only shows
// it; the rules of grade entry and the estimate, which write the model, are the layer's.
class TForm4 : public vcl::Form, private Notenfensterelemente {
public:
    TForm4(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform);  // made by the application
    // Shrinks the window where it would run off the screen.
    void OnCreate() override;

private:
    // Tests reach the controls and the window state through this one friend.
    friend struct Pruefzugang;

    void OnActivate() override;
    void aufbauen();

    // ---- drawing and entry
    void Bildschirmausgabe();
    // Enters a grade at the marker and, unless a typed 1 waits for a second digit, moves the
    // marker on.
    void NoteSetzen(int Note, bool MarkeWeiter = true);
    void ZeichenflaechePaint();
    void ZeichenflaecheMouseDown(int X, int Y);
    // The arrow keys move the entry marker to the neighbouring slot that expects a grade; Return
    // lets a typed 1 stand.
    void ZeichenflaecheKeyDown(vcl::Taste taste);
    // Points typed on the table go in as the grade buttons put them.
    void ZeichenflaecheZiffer(int ziffer);
    void Tippen(const std::vector<Tippschritt>& schritte);
    // The table and the page below it in words, for a screen reader.
    std::string InWorten() const;

    // ---- buttons
    void EingabeStartButClick();
    void NotenAendernButClick();
    void AbiturNoteBerechnenButClick();
    void NotenLoeschenClick();
    void SchliessenClick();
    void InfoButClick(int Seite);
    void ZielnoteButClick();

    // The slots that expect a grade and have none, in the course list as it is now.
    int FehlendeNoten() const;
    // The lines of the page below the table.
    std::vector<SeitenZeile> seitenZeilen() const;

    model::Modell& M;
    vcl::Plattform& P;

    // Window state.
    int MarkeSpalte = 1;
    int MarkeZeile = 1;
    bool AuswertungAngezeigt = false;
    int Anzeigeseite = 4;
    // The marker waits on a 1 just typed for a second digit.
    bool EinsWartet = false;
    // The goal question's answer for the grades it was asked with, and whether the goal was read.
    std::string Zielsatz;
    bool ZielGelesen = true;

    Stelle marke() const { return {MarkeSpalte, MarkeZeile}; }
    void setzeMarke(Stelle s);
    void infoButtonsAktiv(bool aktiv);
    void notenButtonsAktiv(bool aktiv);
    // The part of the table a view that shows only part of it keeps in sight.
    void blickpunktZeigen();
    void bilderZeigen(bool freude, bool trauer);
};

}  // namespace grades
