/*
 * Renders one evaluation record as the grade table in two forms: a picture on a canvas and a text
 * with one line per course. Both functions only read the record and share the title, half-year
 * heads, kind names and the rule for showing an average, so a change in those helpers reaches
 * both. Rows and columns count from 1, as in tabellenmasse.h. The canvas carries state while
 * drawing: helpers change its font, brush and pen, and later steps rely on what they leave.
 */
#include "grades/notentabelle.h"

#include <array>

#include "grades/auswahl.h"
#include "grades/kursliste.h"
#include "grades/tabellenmasse.h"
#include "grades/textbreite.h"
#include "grades/zahltext.h"
#include "model/kalender.h"

namespace grades {

using model::FachArtTyp;
using Z = model::ZaehlartTyp;
namespace f = vcl::farbe;

namespace {

using masse::spalteLinks;
using masse::zeileOben;

// A key without a case of its own gets the colour the table is cleared with, so that name cell
// looks unfilled.
vcl::Color gruppenFarbe(int schluessel) {
    switch (schluessel) {
        case model::SchluesselSprache: return f::red;
        case model::SchluesselDeutsch: return f::orange;
        case model::SchluesselNaturwiss: return f::lime;
        case model::SchluesselGesellschaft: return f::yellow;
        case model::SchluesselKunst: return f::purple;
        case model::SchluesselSport: return f::gray;
        case model::SchluesselMathematik: return f::green;
        case model::SchluesselReligion: return f::aqua;
        case model::SchluesselProjekt: return f::fuchsia;
        default: return f::window;
    }
}

const char* artText(FachArtTyp a) {
    switch (a) {
        case FachArtTyp::LKs: return "LK";
        case FachArtTyp::Ab3: return "Ab3";
        case FachArtTyp::Ab4: return "Ab4";
        case FachArtTyp::Gk: return "GK";
        case FachArtTyp::Zk: return "ZK";
        case FachArtTyp::Pjku: return "PJK";
    }
    // Reached when the value matches no case. It must not become a null pointer, because
    // NotentabelleInWorten joins the result to a std::string.
    return "";
}

vcl::Color zaehlartFarbe(Z art) {
    switch (art) {
        case Z::Abi: return f::aqua;
        case Z::Pflicht: return f::red;
        case Z::WahlFa: return f::yellow;
        case Z::Freiw: return farben::hellgruen;
        case Z::Belegt: return f::green;
        case Z::LK: return farben::hellgrau;
        default: return f::window;
    }
}

// What the colour of a slot says in the result view.
const char* zaehlartText(Z art) {
    switch (art) {
        case Z::LK: return "Leistungskurs, gewertet";
        case Z::Abi: return "Abiturprüfung, gewertet";
        case Z::Pflicht: return "Pflichtkurs, gewertet";
        case Z::WahlFa: return "Wahlkurs, gewertet";
        case Z::Freiw: return "freiwillig, nicht gewertet";
        case Z::Belegt: return "muss aufs Zeugnis, nicht gewertet";
        default: return "";
    }
}

std::array<std::string, 6> spaltenKoepfe(const model::AuswertungTyp& R) {
    // Every regulation but the first names the half-years of the qualification phase 12.1 .. 13.2.
    static const std::array<std::string, 4> alt = {"12.1", "12.2", "13.1", "13.2"};
    // The index is the column: 0 stays empty, 1 to 4 are the half-years, 5 is the examination. The
    // picture takes 1 to 4 and writes the last head itself on two lines; the text uses 5 as well.
    std::array<std::string, 6> koepfe = {"", "", "", "", "", "Abiturprüfung"};
    for (int i = 1; i <= 4; ++i)
        koepfe[i] = R.Pruefungsordnung == 0 ? model::HalbjahrName(model::qualiHalbjahr(i)) : alt[i - 1];
    return koepfe;
}

// Delphi-style fill of the rectangle (left, top)..(right, bottom), right and bottom exclusive.
void fuellen(vcl::Canvas& c, vcl::Color farbe, int left, int top, int right, int bottom) {
    c.brushColor = farbe;
    // fillRect wants width and height, so the edges are subtracted: the name cell of row 1, (22,
    // 70) to (259, 97), becomes 237 wide and 27 high.
    c.fillRect({left, top, right - left, bottom - top});
}

std::string titel(const model::AuswertungTyp& R) {
    return "Insgesamt " + std::to_string(R.KursAnzahl) + " Fächer in Q1 und Q2  -  Prüfungsordnung " +
           Pruefungsordnung(R.Pruefungsordnung).Name;
}

bool mitSchnitt(const model::AuswertungTyp& R, int p) {
    return R.FachArt[p] == FachArtTyp::LKs || R.FachArt[p] == FachArtTyp::Ab3;
}

void linie(vcl::Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

// Leaving out fett switches bold off, which is how text after a bold deficit returns to normal
// weight.
void schrift(vcl::Canvas& c, int groesse, bool fett = false) {
    c.font.size = groesse;
    c.font.bold = fett;
}

// A grade; not counted ones in brackets and smaller; deficits bold with a thick underline.
void noteSchreiben(vcl::Canvas& c, int j, int p, int note, bool geklammert) {
    int versatz = geklammert ? 2 : 0;
    schrift(c, geklammert ? 14 : 16, note < 5);
    std::string zahl = std::to_string(note);
    c.textOut(spalteLinks(j) + 3, zeileOben(p) - 2 + versatz, geklammert ? "(" + zahl + ") " : zahl);
    if (note >= 5) return;
    // Measured with the font just set, so schrift has to run first. The underline starts below the
    // digits, not below the bracket: a plain 3 in column 2 of row 1 is written at (383, 68) and
    // underlined from x = 385 at y = 93.
    int w = geklammert ? TextBreite(c.font, "(") : 0;
    int y = zeileOben(p) + 23 + versatz;
    int x = spalteLinks(j) + w + 5;
    c.penWidth = 5;
    linie(c, x, y, x + TextBreite(c.font, zahl), y);
    // The grid lines drawn after the grades expect the thin pen.
    c.penWidth = 1;
}

}  // namespace

void NotentabelleZeichnen(vcl::Canvas& c, const model::AuswertungTyp& R, const Stelle& Marke, bool ergebnisAnsicht,
                          const std::string& dezimalTrenner, vcl::Rect flaeche) {
    const int n = kursZahl(R);
    c.brushClear = true;
    // Font and pen start from known values, since the helpers set just size, boldness and width
    // and leave the rest as found.
    c.font = vcl::Font{};
    c.penColor = f::black;
    c.penWidth = 1;
    fuellen(c, f::window, 0, 0, flaeche.width, flaeche.height);

    schrift(c, 16);
    c.textOut(20, 10, titel(R));
    c.textOut(23, 40, "Fach");
    const auto koepfe = spaltenKoepfe(R);
    for (int j = 1; j <= 4; ++j) c.textOut(spalteLinks(j) + 1, 40, koepfe[j]);
    schrift(c, 10);
    const int pruefung = spalteLinks(masse::NotenSpalten) + 2, schnitt = spalteLinks(masse::NotenSpalten + 1) + 2;
    c.textOut(pruefung, 40, "Abitur-");
    c.textOut(pruefung, 54, "prüfung");
    c.textOut(schnitt, 40, "Durch-");
    c.textOut(schnitt, 54, "schnitt");

    // The edges of the name, the kind, the grade columns and the average.
    const int rechts = spalteLinks(masse::NotenSpalten + 2);
    // With n = 10 the edges run from 40 to 369; with no course, zeileOben(0) is 40 and just the
    // head row is framed.
    for (int x : {20, 260}) linie(c, x, 40, x, zeileOben(n) + 29);
    for (int j = 1; j <= masse::NotenSpalten + 2; ++j) linie(c, spalteLinks(j), 40, spalteLinks(j), zeileOben(n) + 29);

    for (int p = 1; p <= n; ++p) {
        const int t = zeileOben(p), unten = zeileOben(p) + 27;
        schrift(c, 16);
        fuellen(c, gruppenFarbe(R.Fachgruppe[p]), 22, t, 259, unten);
        c.textOut(23, t, R.KursName[p]);
        if (istPruefungsfach(R, p)) fuellen(c, f::aqua, 262, t, 319, unten);
        c.textOut(262, t, artText(R.FachArt[p]));

        for (int j = 1; j <= 5; ++j) {
            Z art = R.KursZaehlArt[j][p];
            if (art == Z::nichtbelegt) continue;
            vcl::Color farbe = ergebnisAnsicht ? zaehlartFarbe(art)
                               : Marke == Stelle{j, p} ? f::red
                                                       : farben::hellgruen;
            // Column 1 is filled from 322 to 379, between the lines at 320 and 380. A negative
            // grade means none is entered: the slot keeps its colour but shows no number.
            fuellen(c, farbe, spalteLinks(j) + 2, t - 1, spalteLinks(j + 1) - 1, unten);
            if (R.Noten[j][p] >= 0)
                noteSchreiben(c, j, p, R.Noten[j][p], ergebnisAnsicht && (art == Z::Freiw || art == Z::Belegt));
        }
        if (mitSchnitt(R, p)) {
            schrift(c, 16);
            c.textOut(schnitt + 1, t - 2, model::Festkomma(R.Schnitt[p], 2, dezimalTrenner));
        }
        linie(c, 20, t - 2, rechts, t - 2);
    }
    linie(c, 20, zeileOben(n) + 28, rechts, zeileOben(n) + 28);
}

std::string NotentabelleInWorten(const model::AuswertungTyp& R, const Stelle& Marke, bool ergebnisAnsicht,
                                 const std::string& dezimalTrenner) {
    const auto koepfe = spaltenKoepfe(R);
    std::string text = titel(R);
    for (int p = 1; p <= kursZahl(R); ++p) {
        text += "\n" + R.KursName[p] + " (" + artText(R.FachArt[p]) + "):";
        // A blank before the first taken slot and a comma before later ones, so skipped slots
        // leave no stray comma.
        std::string trenner = " ";
        for (int j = 1; j <= 5; ++j) {
            Z art = R.KursZaehlArt[j][p];
            if (art == Z::nichtbelegt) continue;
            const int note = R.Noten[j][p];
            text += trenner + koepfe[j] + " " + (note >= 0 ? std::to_string(note) : "keine Note");
            // A missing grade is negative, so the lower bound keeps it from being called a
            // deficit. A 4 under the marker in the entry view reads "12.2 4 Defizit
            // (Eingabemarke)".
            if (note >= 0 && note < 5) text += " Defizit";
            if (ergebnisAnsicht) text += std::string(" (") + zaehlartText(art) + ")";
            if (!ergebnisAnsicht && Marke == Stelle{j, p}) text += " (Eingabemarke)";
            trenner = ", ";
        }
        if (mitSchnitt(R, p)) text += "; Durchschnitt " + model::Festkomma(R.Schnitt[p], 2, dezimalTrenner);
    }
    return text;
}

}  // namespace grades
