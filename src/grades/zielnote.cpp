/*
 * Answers how many points the open grades need for a goal grade. ZielnoteLesen turns the typed
 * text into tenths or a sentence of refusal, ZielnoteSuchen tries point values by running the full
 * estimate on copies of the model, and ZielantwortSatz words the outcome. Grades are compared as
 * whole tenths, where the smaller number is the better grade. The caller's model stays unchanged
 * throughout.
 */
#include "grades/zielnote.h"

#include <algorithm>
#include <vector>

#include "grades/bestehen.h"
#include "grades/eingabe.h"
#include "grades/schaetzung.h"
#include "grades/zahltext.h"

namespace grades {

namespace {

constexpr int BesteNote = 10, SchlechtesteNote = 40;  // tenths
using model::MaxPunkte;
constexpr int Pruefung = model::NotenZeilen;  // the examination's slot of a course

bool ziffer(char c) { return c >= '0' && c <= '9'; }

std::string_view ohneLeerzeichen(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// A number with at most one decimal, in tenths; none for anything else.
std::optional<int> zehntelLesen(std::string_view t) {
    // A minus is read so that "-2" is refused as out of range and not as unreadable.
    bool minus = !t.empty() && t.front() == '-';
    if (minus) t.remove_prefix(1);
    int ganz = 0, ziffern = 0;
    for (; !t.empty() && ziffer(t.front()); t.remove_prefix(1), ++ziffern)
        ganz = std::min(10 * ganz + (t.front() - '0'), 1000);  // far outside the range already
    if (ziffern == 0) return std::nullopt;
    int zehntel = 10 * ganz;
    // What is left must be nothing or a separator and one digit: "2,3" gives 23 and "2" gives 20,
    // while "2," and "2,35" are refused. Comma and point both work, whatever dezimalTrenner is.
    if (t.size() == 2 && (t[0] == ',' || t[0] == '.') && ziffer(t[1]))
        zehntel += t[1] - '0';
    else if (!t.empty())
        return std::nullopt;
    return minus ? -zehntel : zehntel;
}

// The estimate with every open grade set to the same points.
struct Versuch {
    bool erreicht;
    int note;
};
// Works on a copy because the estimate overwrites counting kinds, admission and results. Reaching
// the goal takes a passed Abitur as well as a good enough grade.
Versuch schaetzen(const model::Modell& M, const std::vector<Stelle>& offen, int punkte, int ziel) {
    model::Modell versuch = M;
    for (const Stelle& s : offen) versuch.Auswertung.Noten[s.Spalte][s.Zeile] = punkte;
    auto schaetzung = abiturnoteSchaetzen(versuch);
    int note = AbiturNoteZehntel(versuch.Gesamtpunkte);
    return {schaetzung && schaetzung->bestanden && note <= ziel, note};
}

// Where the points go, after "in": by what is open and how many.
std::string offeneNoten(const Zielantwort& a) {
    // Expects at least one open grade; ZielantwortSatz deals with none before it calls this.
    const std::string n = std::to_string(a.offen());
    if (a.offenePruefungen == 0) return a.offeneKurse == 1 ? "im offenen Kurs" : "in jedem der " + n + " offenen Kurse";
    if (a.offeneKurse == 0)
        return a.offenePruefungen == 1 ? "in der offenen Prüfung" : "in jeder der " + n + " offenen Prüfungen";
    return "in jedem der " + n + " offenen Kurse und Prüfungen";
}

std::string punkteText(int p) { return std::to_string(p) + (p == 1 ? " Punkt" : " Punkten"); }

}  // namespace

model::Ergebnis<int> ZielnoteLesen(std::string_view text, const std::string& dezimalTrenner) {
    const std::string bereich = ZehntelText(BesteNote, dezimalTrenner) + " bis " + ZehntelText(SchlechtesteNote, dezimalTrenner);
    const std::string beispiel = ZehntelText(20, dezimalTrenner);
    text = ohneLeerzeichen(text);
    if (text.empty()) return model::Fehler{"Geben Sie eine Zielnote von " + bereich + " ein, zum Beispiel " + beispiel + "."};
    auto zehntel = zehntelLesen(text);
    if (!zehntel)
        return model::Fehler{"„" + std::string(text) + "“ ist keine Zielnote: Geben Sie eine Note von " + bereich +
                             " mit höchstens einer Nachkommastelle ein, zum Beispiel " + beispiel + "."};
    if (*zehntel < BesteNote || *zehntel > SchlechtesteNote)
        return model::Fehler{"Die Zielnote " + std::string(text) + " liegt nicht im Bereich der Abiturnoten von " + bereich + "."};
    return *zehntel;
}

Zielantwort ZielnoteSuchen(const model::Modell& M, int zielZehntel) {
    Zielantwort a;
    a.ziel = zielZehntel;
    const std::vector<Stelle> offen = FehlendeStellen(M.Auswertung);
    // The conditional picks the counter itself, and the increment applies to that one.
    for (const Stelle& s : offen) ++(s.Spalte == Pruefung ? a.offenePruefungen : a.offeneKurse);
    // With nothing open the 0 points go nowhere: a single run decides, and punkte stays unset.
    if (offen.empty()) {
        Versuch jetzt = schaetzen(M, offen, 0, zielZehntel);
        a.erreichbar = jetzt.erreicht;
        a.note = jetzt.note;
        return a;
    }
    // Rising order makes the first hit the lowest number of points. Without a hit, a.note keeps
    // the grade computed with MaxPunkte.
    for (int p = 0; p <= MaxPunkte; ++p) {
        Versuch v = schaetzen(M, offen, p, zielZehntel);
        a.note = v.note;
        if (v.erreicht) {
            a.punkte = p;
            a.erreichbar = true;
            break;
        }
    }
    return a;
}

std::string ZielantwortSatz(const Zielantwort& a, const std::string& dezimalTrenner) {
    const std::string ziel = "die Note " + ZehntelText(a.ziel, dezimalTrenner);
    if (a.offen() == 0)
        return a.erreichbar ? "Es ist keine Note mehr offen: Mit der Abiturnote " + ZehntelText(a.note, dezimalTrenner) +
                                  " erreichen Sie " + ziel + "."
                            : "Es ist keine Note mehr offen: Mit Ihren Noten erreichen Sie " + ziel + " nicht.";
    // Asks whether a number was found, not whether it is above zero: 0 points is a valid answer.
    if (a.punkte)
        return "Mit mindestens " + punkteText(*a.punkte) + " " + offeneNoten(a) + " erreichen Sie " + ziel + ".";
    return "Auch mit " + punkteText(MaxPunkte) + " " + offeneNoten(a) + " erreichen Sie " + ziel + " nicht.";
}

}  // namespace grades
