/*
 * Turns the figures of the last evaluation into German sentences and draws them on the canvas.
 * SeitenText wraps the model in a Seite, whose methods each build one page as numbered lines made
 * of coloured pieces, and swaps in a single red line where nothing could be scored. ZielfrageText
 * builds its page from a ready sentence instead, breaking it by measured width. SeiteZeichnen then
 * places the lines by their number and the pieces by their measured width, so building a page
 * needs no canvas. Breaking and drawing share the margins and the font helper, which keeps both in
 * agreement about how wide a text is.
 */
#include "grades/ergebnisseiten.h"

#include <algorithm>
#include <cmath>

#include "grades/auswahl.h"
#include "grades/bestehen.h"
#include "grades/kursliste.h"
#include "grades/tabellenmasse.h"
#include "grades/textbreite.h"
#include "grades/zahltext.h"

namespace grades {

namespace f = vcl::farbe;
using std::to_string;

namespace {

// The two greens separate the courses outside the score: dark for the obligatory ones that must
// appear on the certificate, light for the voluntary ones, some of which may be struck.
constexpr vcl::Color dunkelgruen = f::green, hellgruen = vcl::rgb(180, 250, 170);

// Where the lines of a page stand, and the size of their font (the notice's is smaller).
constexpr int SeiteLinks = 20, SeiteRechts = 830;
// Used both to measure the goal answer and to draw it. If the two sizes differed, lines would
// break too early or run past the right margin.
constexpr int Schriftgroesse = 12;
// Bold text is wider, so the weight has to go into the font used for measuring as well as the one
// used for drawing.
vcl::Font seitenSchrift(const Stueck& s, int groesse) { return {"Tahoma", groesse, 0, s.farbe, s.fett}; }

using Zeilen = std::vector<SeitenZeile>;

// Holds references only, so it must not outlive the model and the separator it was built from. It
// is filled by position, so the order of the members matters to SeitenText.
struct Seite {
    const model::Modell& M;
    const model::AuswertungTyp& R = M.Auswertung;
    int fehlend;
    const std::string& trenner;

    // Passing takes both halves: sufficient examinations and admission through Block 1. Either one
    // alone still gives the red headline.
    bool bestanden() const { return M.PruefungenAusreichend && R.Zugelassen; }
    // Goes through whole tenths. Rounding to the nearest matters because a product such as 22.9999
    // would be cut to 22 and show 2,2 instead of 2,3.
    std::string abiturNote() const { return ZehntelText(int(std::lround(M.AbiturNote * 10)), trenner); }
    // The limit on counting deficits is not fixed; it follows from the regulation and the number
    // of GKs counted, so it can differ between two evaluations.
    int maximum() const { return ErlaubteDefizite(R.Pruefungsordnung, R.GKZahl); }

    // The failure headline lists its reasons in brackets. At least one of the two conditions has
    // failed there, so the brackets are never empty, and the comma appears only when both have.
    Zeilen gewertet() const {
        Zeilen z;
        if (bestanden())
            z.push_back({0, {{"Abitur bestanden mit der Abiturnote (Numerus Clausus) " + abiturNote() + "  ,   insgesamt " +
                                  to_string(R.Block1Punkte + M.Block2Punkte) + " Punkte",
                              f::black, true}}});
        else
            z.push_back({0, {{std::string("Abitur nicht bestanden ! (") + (R.Zugelassen ? "" : "Zulassung nicht erreicht") +
                                  (!R.Zugelassen && !M.PruefungenAusreichend ? ", " : "") +
                                  (M.PruefungenAusreichend ? "" : "Ergebnisse der Abiturprüfungen zu schlecht") + ")",
                              f::red, true}}});
        z.push_back({1, {{"Laut APOGOSt müssen bei Ihnen 27-32 GKs und alle 8 LKs der Q1 und Q2 in die Abiturwertung eingehen."}}});
        z.push_back({2, {{"Eine optimale Abiturnote wird bei Ihnen erzielt, wenn " + to_string(R.GKZahl) +
                          " GKs in Ihre Abiturwertung eingehen."}}});
        // The last value of a piece is its background. It repeats the colour the sentence names,
        // so the line also serves as a legend for the table.
        z.push_back({3, {{"Die " + to_string(R.PflichtZahl) +
                              " rot dargestellten Pflichtgrundkurse gehen dabei in Ihre Abiturwertung ein.",
                          f::black, false, f::red}}});
        int n = R.WahlZahl;
        std::string wahl =
            n > 1 ? "Die " + to_string(n) +
                        " gelb dargestellten Wahlkurse werden als Ihre weiteren besten GKs in die Abiturweretung einbezogen."
            : n == 1 ? "Der gelb dargestellte Wahlkurs wird als Ihr weiterer bester GK in die Abiturweretung einbezogen."
                     : "Kein weiterer Wahlkurs wird in die Abiturweretung einbezogen.";
        z.push_back({4, {{wahl, f::black, false, f::yellow}}});
        return z;
    }

    Zeilen nichtGewertet() const {
        // d is what remains of the uncounted courses once the voluntary ones are taken out, that
        // is the obligatory ones. F is the number of voluntary ones, the only courses that may be
        // struck.
        int d = R.NichtGewertetZahl - R.FreiwZahl, F = R.FreiwZahl;
        // Fewer than 38 courses on the certificate: none may be struck.
        int S = std::max(0, std::min(R.ZeugnisKursZahl - 38, F));
        // S is how many voluntary courses may go, F - S how many must stay. With 39 courses and F
        // = 3, S = min(1, 3) = 1 and two must stay; with 41 and F = 2, S = min(3, 2) = 2 and none
        // must.
        Zeilen z;
        z.push_back({0, {{"Bei insgesamt " + to_string(R.ZeugnisKursZahl) +
                              " belegten Kursen müssen mind. 38 auf dem Abiturzeuignis erscheinen",
                          f::black, true}}});
        z.push_back({1, {{"Hell- oder dunkelgrün dargestelte Grundkurse gehen nicht in Ihre Abiturwertung ein, sie erscheinen in Klammern."}}});
        std::string pflicht =
            d > 1 ? "Die " + to_string(d) +
                        " dunkelgrün dargestellten Pflichtkurse müssen in jedem Fall auf dem Abiturzeugnis erscheinen."
            : d == 1 ? "Der einzige dunkelgrün dargestellten Pflichtkurs muss in jedem Fall auf dem Abiturzeugnis erscheinen."
                     : "Sie haben keine weiteren Pflichtkurse, die zusätzlich auf dem Abiturzeugnis erscheinen müssen.";
        z.push_back({2, {{pflicht, f::black, false, dunkelgruen}}});
        std::string freiwillig;
        if (F > 1) {
            std::string von = "Von den " + to_string(F) + " hellgrün dargestellten freiwilligen GKs ";
            freiwillig = F - S > 1 ? von + "müssen mindestens " + to_string(F - S) + " GKs auf dem Abiturzeugnis erscheinen."
                         : F - S == 1 ? von + "muss mindestens " + "1 GK auf dem Abiturzeugnis erscheinen."
                                      : von + "muss kein " + "GK auf dem Abiturzeugnis erscheinen.";
        } else if (F == 1) {
            // With a single voluntary course S can only be 0 or 1, so a nonzero S means that this
            // one course may be left out.
            freiwillig = S != 0 ? "Der einzige hellgrün dargestellten freiwillige GKs muss nicht auf dem Abiturzeugnis erscheinen."
                                : "Der einzige hellgrün dargestellten freiwillige GKs muss auf dem Abiturzeugnis erscheinen.";
        }
        if (!freiwillig.empty()) z.push_back({3, {{freiwillig, f::black, false, hellgruen}}});
        std::string streichen =
            S > 1 ? "Bis zu " + to_string(S) +
                        " der hellgrün markierten GKs können von Ihnen auf Wunsch auf dem Abiturzeugnis gestrichen werden."
            : S == 1 ? "Bis zu einer der hellgrün markierten GKs kann von Ihnen auf Wunsch auf dem Abiturzeugnis gestrichen werden."
                     : "Kein GK kann von Ihnen auf dem Abiturzeugnis gestrichen werden.";
        z.push_back({4, {{streichen, f::black, false, hellgruen}}});
        return z;
    }

    Zeilen defizite() const {
        Zeilen z;
        // Red needs both a zero-point result and a refused admission. The same colour is used for
        // the headline and for the first piece of the GK line.
        bool rot = R.Nullpunkte != 0 && !R.Zugelassen;
        vcl::Color textfarbe = rot ? f::red : f::black;
        std::string kopf = R.Nullpunkte == 0 ? "Gesamtpunkte in Block 1: " + to_string(R.Block1Punkte) +
                                                   ", Durchschnittspunktzahl in Block 1: " +
                                                   model::Festkomma(double(R.Block1Schnitt), 2, trenner) + " Punkte"
                                             : to_string(R.Nullpunkte) + " zählende Note 6, damit nicht zugelassen!";
        if (R.Zugelassen) kopf += "   Zugelassen";
        z.push_back({0, {{kopf, textfarbe, true}}});
        // The preliminary grade is shown only when there is no zero-point result. The 16 added to
        // the GKs are the 8 LKs counted twice, so 27 GKs give 43 scoring courses.
        if (R.Nullpunkte == 0)
            z.push_back({1, {{"Vornote: " + ZehntelText(VornoteZehntel(R.Block1Punkte), trenner) + " bei " +
                              to_string(R.GKZahl + 16) + " Wertungskursen (LKs werden auch hier doppelt gezählt)"}}});

        SeitenZeile gk{2, {{"GK-Bereich: " + to_string(R.GKPunkte) + " Punkte, ", textfarbe}}};
        // Two counts are involved: all GK deficits and those that count. The text shows both, but
        // only the counting ones are held against the limit, so many deficits can still be orange.
        if (R.GKDefizite > 0) {
            int n = R.GKDefiziteZaehlend;
            std::string davon = n == 0   ? ", davon kein zählendes GK-Defizit"
                                : n == 1 ? ", davon 1 zählendes GK-Defizit"
                                         : ", davon " + to_string(n) + " zählende GK-Defizite";
            gk.stuecke.push_back({" " + to_string(R.GKDefizite) + (R.GKDefizite == 1 ? " GK-Defizit " : " GK-Defizite ") + davon,
                                  n > maximum() ? f::red : f::orange});
        } else {
            gk.stuecke.push_back({"   keine GK-Defizite"});
        }
        z.push_back(gk);

        SeitenZeile lk{3, {{"LK-Bereich: " + to_string(R.LKPunkte) + " Punkte (dop. Wert.), "}}};
        // The sentence spells out the limit while the colour compares with ErlaubteLKDefizite, so
        // a change of the limit has to touch both.
        if (int n = R.LKDefizite; n > 0)
            lk.stuecke.push_back({" " + to_string(n) +
                                      (n == 1 ? " LK-Defizit (max. 3 LK-Defizite erlaubt), "
                                              : " LK-Defizite (max. 3 LK-Defizite erlaubt), "),
                                  n <= ErlaubteLKDefizite ? f::orange : f::red});
        else
            lk.stuecke.push_back({" keine LK-Defizite"});
        z.push_back(lk);

        // Left out when no deficit counts. Reaching the limit exactly is still orange; only one
        // more turns the line red.
        if (int n = R.DefiziteZaehlend; n >= 1)
            z.push_back({4, {{to_string(n) + (n == 1 ? " zählendes Defizit insgesamt" : " zählende Defizite insgesamt") +
                                  " (bei " + to_string(R.GKZahl) + " gewerteten GKs max. " + to_string(maximum()) +
                                  " Defizite erlaubt)",
                              n > maximum() ? f::red : f::orange}}});
        return z;
    }

    // Unlike the headline of the counted courses, the failure text here gives one reason.
    // Insufficient examinations take precedence, and missing admission is named only when the
    // examinations were good enough.
    Zeilen pruefungen() const {
        Zeilen z;
        if (bestanden())
            z.push_back({0, {{"Abitur bestanden mit der Abiturnote (Numerus Clausus) " + abiturNote() + "  ,   Insgesamt " +
                                  to_string(R.Block1Punkte + M.Block2Punkte) + " Punkte",
                              f::black, true}}});
        else
            z.push_back({0, {{M.PruefungenAusreichend ? "Abitur nicht bestanden! (nicht zugelassen)"
                                                      : "Abitur nicht bestanden! (Ergebnisse der Abiturprüfungen zu schlecht)",
                              f::red, true}}});
        // Red means the requirement is missed, orange that it is met without margin, black that
        // there is room. One LK subject is just enough, hence orange.
        int lk = M.LKPruefungenAb5;
        z.push_back({1, {{to_string(lk) + (lk == 1 ? " Leistungskursfach" : " Leistungskursfächer") +
                              " mit mind. ausreichender Note (5 Punkte) in der Abiturprüfung, (mind. 1 Fach notwendig)",
                          lk == 0 ? f::red : lk == 1 ? f::orange : f::black}}});
        // Same scheme with a minimum of two: 0 or 1 is red, 2 or 3 orange, 4 black.
        int ab = M.PruefungenAb5;
        z.push_back({2, {{to_string(ab) + (ab == 1 ? " Abiturfach" : " Abiturfächer") +
                              " mit mind. ausreichender Note (5 Punkte) in der Abiturprüfung, (mind. 2 Fächer notwendig)",
                          ab < 2 ? f::red : ab < 4 ? f::orange : f::black}}});
        // Orange covers 100 to 119 points: 99 is red, 100 is enough but close, 120 is black.
        int b2 = M.Block2Punkte;
        z.push_back({3, {{to_string(b2) + " Punkte im Abiturbereich (mind. 100 Punkte notwendig)",
                          b2 >= 120 ? f::black : b2 >= 100 ? f::orange : f::red}}});
        int n = M.AbweichZahl;
        z.push_back({4, {{n == 0   ? "keine Abweichprüfung"
                          : n == 1 ? "eine Abweichprüfung im Fach " + M.AbweichFaecher + " (Abw. um mehr als 3,75 Punkte)"
                                   : to_string(n) + " Abweichprüfungen in den Fächern: " + M.AbweichFaecher +
                                         " (Abw. um mehr als 3,75 Punkte)"}}});
        return z;
    }

    Zeilen hinweis() const {
        const char* zeilen[] = {
            "Die Berechnungen zur Abiturnote wurden an vielen Beispielen getestet. In allen Fällen kam das Programm zur richtigen Lösung.",
            "Dennoch kann grundsätzlich niemand ausschließen, dass in einem besonderen Fall eine Berechnung eines Computerprogramms",
            "zu einem falschen Ergebnis führen könnte. Die Berechnungen des Programms zu Ihrer Abiturnote sollen Ihnen somit zur",
            "Orientierung innerhalb Ihrer Oberstufenlaufbahn dienen. Verbindliche Auskünfte zum Bestehen des Abiturs oder zu Ihrer",
            "Abiturnote erhalten Sie immer von Ihren Beratungslehrern oder dem Oberstufenkoordinator, die Ihnen gerne weiterhelfen.",
        };
        Zeilen z;
        // The loop bound must match the number of sentences above, and the yellow box drawn by
        // SeiteZeichnen is exactly five lines high.
        for (int n = 0; n < 5; ++n) z.push_back({n, {{zeilen[n]}}});
        return z;
    }

    Zeilen eingabehilfe() const {
        return {{0, {{"Ändern Sie Ihre Noten und berechnen Sie anschließend Ihre Abiturnote!"}}},
                {1, {{"Verschieben Sie die rote Eingabemarke mit der Maus und wählen Sie Ihre Noten im Notenfenster."}}},
                {2, {{"Defizite werden unterstrichen und fettgedruckt dargestellt."}}},
                {3, {{fehlend == 0   ? "keine fehlenden Noten"
                      : fehlend == 1 ? "Noch eine fehlende Note"
                                     : "Noch " + to_string(fehlend) + " fehlende Noten"}}}};
    }

    // No Grundkurs count could be realised: there are no figures to explain.
    Zeilen ohneWertung() const {
        return {{0,
                 {{"Keine Abiturwertung möglich: Mit den belegten Kursen lässt sich keine zulässige Zahl von Grundkursen werten.",
                   f::red, true}}}};
    }
};

}  // namespace

std::vector<SeitenZeile> SeitenText(int Anzeigeseite, const model::Modell& M, int FehlendeNoten,
                                    const std::string& dezimalTrenner) {
    // The values follow the member order of Seite. The object lives only for this call; the
    // returned lines own their text.
    Seite s{M, M.Auswertung, FehlendeNoten, dezimalTrenner};
    // With no candidate the evaluation has cleared its figures, so the four pages built on them
    // would present zeros as results. The notice and the entry hints do not depend on them and
    // stay available.
    bool ohneWertung = M.Auswertung.KandidatenZahl == 0;
    switch (Anzeigeseite) {
        case GewerteteKurse: return ohneWertung ? s.ohneWertung() : s.gewertet();
        case NichtGewerteteKurse: return ohneWertung ? s.ohneWertung() : s.nichtGewertet();
        case Defizite: return ohneWertung ? s.ohneWertung() : s.defizite();
        case AbiturPruefungen: return ohneWertung ? s.ohneWertung() : s.pruefungen();
        case Hinweis: return s.hinweis();
        case Eingabehilfe: return s.eingabehilfe();
        // The goal question's page also ends up here and gets no lines, since its text comes from
        // ZielfrageText.
        default: return {};
    }
}

std::vector<SeitenZeile> ZielfrageText(const std::string& satz, bool gelesen) {
    // Broken between words where it would run past the page; a typed goal can make it long.
    std::vector<SeitenZeile> zeilen;
    Stueck zeile{"", gelesen ? f::black : f::red};
    // Stores a copy of the current line, numbered by how many are already stored: 0, 1, 2 and so
    // on. The colour stays in zeile for the next one.
    auto weiter = [&] { zeilen.push_back({int(zeilen.size()), {zeile}}); };
    // The bound includes satz.size() so that an empty sentence still makes one pass. For "ab cd"
    // the start goes 0, 3, 6: the last word ends at size 5, and 6 ends the loop.
    for (std::size_t anfang = 0; anfang <= satz.size();) {
        std::size_t ende = std::min(satz.find(' ', anfang), satz.size());
        std::string wort = satz.substr(anfang, ende - anfang);
        std::string laenger = zeile.text.empty() ? wort : zeile.text + " " + wort;
        // A word joins the line while the whole fits in 830 - 20 = 810. The test for an empty line
        // lets a word that is too wide by itself stand alone, instead of storing a blank line
        // before it.
        if (!zeile.text.empty() && TextBreite(seitenSchrift(zeile, Schriftgroesse), laenger) > SeiteRechts - SeiteLinks) {
            weiter();
            zeile.text = wort;
        } else {
            zeile.text = laenger;
        }
        anfang = ende + 1;
    }
    // The loop stores a line only when the next word no longer fits, so the last one is still
    // pending here.
    weiter();
    return zeilen;
}

void SeiteZeichnen(vcl::Canvas& c, int Anzeigeseite, const model::AuswertungTyp& R, const std::vector<SeitenZeile>& zeilen) {
    // Depends on the number of courses, so the text moves down as the table grows.
    const int y0 = masse::zeileOben(kursZahl(R)) + 45;  // below the table
    int groesse = Schriftgroesse;
    // The box has to be drawn before the text, or its filling would cover it. Its height of 100 is
    // five lines of 20.
    if (Anzeigeseite == Hinweis) {
        c.penColor = f::black;
        c.penWidth = 1;
        c.brushClear = false;
        c.brushColor = f::yellow;
        c.rectangle({SeiteLinks, y0, SeiteRechts - SeiteLinks, 100});
        groesse = 10;
    }
    for (const auto& zeile : zeilen) {
        int x = SeiteLinks;
        for (const auto& s : zeile.stuecke) {
            c.font = seitenSchrift(s, groesse);
            // A piece without a background is written with a clear brush, which lets the notice's
            // yellow box show through; otherwise the brush paints the piece's own colour behind
            // the text.
            c.brushClear = s.hintergrund == vcl::transparent;
            c.brushColor = s.hintergrund;
            c.textOut(x, y0 + 20 * zeile.nummer, s.text);
            // Measured with the font just set, since the pieces of one line may differ in weight;
            // the next piece starts where this one ends.
            x += TextBreite(c.font, s.text);
        }
    }
    // The last piece may have left a filled brush, which would put a background behind whatever is
    // written next. The font stays as last set, and so does the pen after the notice.
    c.brushClear = true;
}

}  // namespace grades
