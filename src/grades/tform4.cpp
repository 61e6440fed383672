// The handlers of the grade window: grade entry, the estimate and the result pages.
#include "grades/tform4.h"

#include "grades/notentabelle.h"
#include "grades/schaetzung.h"
#include "grades/zielnote.h"

namespace grades {

namespace {
const char* const ProjektkursAngepasst = "Die Note aus Q1.1 des Projektkurses wurde an das zweite Halbjahr angepasst.";
const char* const AlleLoeschenFrage = "Wollen Sie wirklich alle Noten löschen ?";
}  // namespace

void TForm4::OnCreate() { aufBildschirmBeschraenken(P.bildschirm()); }

void TForm4::OnActivate() { EingabeStartBut->visible = true; }

void TForm4::Bildschirmausgabe() {
    // Every handler that changes something draws afresh: whatever the window does besides typing
    // ends the wait for a second digit.
    EinsWartet = false;
    auto& c = Zeichenflaeche->canvas;
    c.clear();
    NotentabelleZeichnen(c, M.Auswertung, marke(), AuswertungAngezeigt, P.dezimalTrenner(), Zeichenflaeche->flaeche());
    SeiteZeichnen(c, Anzeigeseite, M.Auswertung, seitenZeilen());
    blickpunktZeigen();
}

void TForm4::blickpunktZeigen() {
    // While the grade buttons take grades, the marker's slot is what the user works on.
    const bool eingabe = !AuswertungAngezeigt && NotenButtons[0]->enabled;
    Zeichenflaeche->blickpunkt = eingabe ? std::optional(StellenRechteck(marke())) : std::nullopt;
}

std::vector<SeitenZeile> TForm4::seitenZeilen() const {
    if (Anzeigeseite == Zielfrage) return ZielfrageText(Zielsatz, ZielGelesen);
    return SeitenText(Anzeigeseite, M, FehlendeNoten(), P.dezimalTrenner());
}

void TForm4::setzeMarke(Stelle s) {
    MarkeSpalte = s.Spalte;
    MarkeZeile = s.Zeile;
}

// Counted afresh on each call, so it follows changes to the grades without any bookkeeping.
int TForm4::FehlendeNoten() const { return FehlendeNotenZaehlen(M.Auswertung); }

void TForm4::infoButtonsAktiv(bool aktiv) {
    for (auto* b : {GewerteteKurseBut, NichtGewerteteKurseBut, DefiziteBut, AbiturPruefungenBut}) b->enabled = aktiv;
}

void TForm4::notenButtonsAktiv(bool aktiv) {
    for (auto* b : NotenButtons) b->enabled = aktiv;
    blickpunktZeigen();
}

void TForm4::bilderZeigen(bool freude, bool trauer) {
    FreudeImage->visible = freude;
    TrauerImage->visible = trauer;
}

void TForm4::NoteSetzen(int Note, bool MarkeWeiter) {
    if (!NoteEintragen(M, marke(), Note)) return;
    // The answer held for the grades it was asked with; entry goes on with its hints.
    if (Anzeigeseite == Zielfrage) Anzeigeseite = Eingabehilfe;
    if (MarkeWeiter) {
        Stelle s = marke();
        MarkeVorruecken(M.Auswertung, s);
        BelegteStelleSuchen(M.Auswertung, s);
        setzeMarke(s);
    }
    Bildschirmausgabe();
    if (FehlendeNoten() == 0) AbiturNoteBerechnenBut->enabled = true;
}

// The system shows the paint box afresh: back to the notice and the entry view.
void TForm4::ZeichenflaechePaint() {
    setzeMarke({1, 1});
    Anzeigeseite = Hinweis;
    AuswertungAngezeigt = false;
    Bildschirmausgabe();
    // A complete list offers calculating, changing and deleting at once; an incomplete one offers
    // the start button instead.
    bool vollstaendig = FehlendeNoten() == 0;
    EingabeStartBut->visible = !vollstaendig;
    NotenLoeschenBut->enabled = vollstaendig;
    AbiturNoteBerechnenBut->enabled = vollstaendig;
    NotenAendernBut->enabled = vollstaendig;
    infoButtonsAktiv(false);
    // Grades stay locked until entry is begun with the start button or the change button.
    notenButtonsAktiv(false);
    bilderZeigen(false, false);
}

void TForm4::ZeichenflaecheKeyDown(vcl::Taste taste) {
    if (taste == vcl::Taste::Eingabe) return Tippen(EingabeGetippt(EinsWartet));
    Stelle s = StelleNachTaste(M.Auswertung, marke(), taste);
    if (s == marke()) return;
    setzeMarke(s);
    Bildschirmausgabe();
}

void TForm4::ZeichenflaecheZiffer(int ziffer) { Tippen(ZifferGetippt(EinsWartet, ziffer)); }

// Only while the grade buttons can be pressed: typing never changes a result on show.
void TForm4::Tippen(const std::vector<Tippschritt>& schritte) {
    bool wartet = false;
    for (const Tippschritt& t : schritte) {
        if (!NotenButtons[t.Note]->enabled) return;
        NoteSetzen(t.Note, t.Weiter);
        wartet = !t.Weiter;
    }
    EinsWartet = wartet;
}

void TForm4::ZeichenflaecheMouseDown(int X, int Y) {
    Stelle s = StelleBei(M.Auswertung, X, Y);
    // Column 0 means that the click met no slot; the marker then stays where it is and nothing is
    // redrawn.
    if (s.Spalte == 0) return;
    BelegteStelleSuchen(M.Auswertung, s);
    setzeMarke(s);
    Bildschirmausgabe();
}

void TForm4::EingabeStartButClick() {
    Anzeigeseite = Eingabehilfe;
    setzeMarke({1, 1});
    // The entry view is drawn, also when a result was shown before.
    AuswertungAngezeigt = false;
    Bildschirmausgabe();
    EingabeStartBut->visible = false;
    NotenLoeschenBut->enabled = true;
    AbiturNoteBerechnenBut->enabled = FehlendeNoten() == 0;
    NotenAendernBut->enabled = false;
    notenButtonsAktiv(true);
    // The button hides itself; the keys go to the table, where points can be typed.
    setFocus(*Zeichenflaeche);
}

void TForm4::NotenAendernButClick() {
    // Grades deleted since the estimate must be entered before it can run again.
    AbiturNoteBerechnenBut->enabled = FehlendeNoten() == 0;
    NotenAendernBut->enabled = false;
    AuswertungAngezeigt = false;
    Anzeigeseite = Eingabehilfe;
    Bildschirmausgabe();
    infoButtonsAktiv(false);
    notenButtonsAktiv(true);
    bilderZeigen(false, false);
}

void TForm4::NotenLoeschenClick() {
    if (!P.frageJaNein("Information", AlleLoeschenFrage)) return;
    NotenLoeschen(M);
    infoButtonsAktiv(false);
    AbiturNoteBerechnenBut->enabled = false;
    Anzeigeseite = Eingabehilfe;
    AuswertungAngezeigt = false;
    Bildschirmausgabe();
}

void TForm4::SchliessenClick() { close(); }

// Changes the page only; the table above keeps its current view. The info buttons are enabled by a
// finished estimate and disabled when entry resumes through the change button.
void TForm4::InfoButClick(int Seite) {
    Anzeigeseite = Seite;
    Bildschirmausgabe();
}

// A what-if over the grades as they are: nothing is entered.
void TForm4::ZielnoteButClick() {
    const std::string trenner = P.dezimalTrenner();
    auto ziel = ZielnoteLesen(ZielnoteEdit->text(), trenner);
    ZielGelesen = bool(ziel);
    Zielsatz = ziel ? ZielantwortSatz(ZielnoteSuchen(M, *ziel), trenner) : ziel.grund();
    Anzeigeseite = Zielfrage;
    Bildschirmausgabe();
}

void TForm4::AbiturNoteBerechnenButClick() {
    auto schaetzung = abiturnoteSchaetzen(M);
    if (!schaetzung) {
        AbiturNoteBerechnenBut->enabled = false;
        setFocus(*Zeichenflaeche);  // to enter what is missing
        return;
    }
    if (schaetzung->angeglicheneProjektkurse > 0) {
        Bildschirmausgabe();  // the adjusted grade behind the notice
        for (int i = 0; i < schaetzung->angeglicheneProjektkurse; ++i)
            P.information("Information", ProjektkursAngepasst);
    }
    AuswertungAngezeigt = true;
    Anzeigeseite = GewerteteKurse;
    Bildschirmausgabe();
    NotenAendernBut->enabled = true;
    AbiturNoteBerechnenBut->enabled = false;
    infoButtonsAktiv(true);
    notenButtonsAktiv(false);
    bilderZeigen(schaetzung->bestanden, !schaetzung->bestanden);
    // The button disables itself; the keys go on to the explanations of the result shown.
    setFocus(*GewerteteKurseBut);
}

}  // namespace grades
