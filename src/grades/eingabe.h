#pragma once
#include <vector>

#include "model/modell.h"
#include "vcl/controls.h"

// Rules of grade entry: the red marker over the grade slots, entering and deleting grades and the
// count of missing grades.
namespace grades {

// A slot of the grade table: column 1..4 half-years, 5 examination; row = course position.
struct Stelle {
    int Spalte = 1;
    int Zeile = 1;
    bool operator==(const Stelle&) const = default;
};

// One step to the right, wrapping to the next course after the examination column (after Q2.2
// for a course without examination) and from the last course to the first.
void MarkeVorruecken(const model::AuswertungTyp& R, Stelle& Marke);
// Moves on while the marker stands on a slot that expects no grade; stays when none does.
void BelegteStelleSuchen(const model::AuswertungTyp& R, Stelle& Marke);
// The slot under the mouse, or none (0, 0): outside the grade columns, below the last course, or
// the examination column of a course without examination.
Stelle StelleBei(const model::AuswertungTyp& R, int X, int Y);
// Where a slot lies on the drawing surface.
vcl::Rect StellenRechteck(Stelle s);
// The slot an arrow key moves the marker to: the next one that expects a grade in reading order
// (left/right) or within the marker's column (up/down), wrapping at the ends; the marker itself
// when there is none.
Stelle StelleNachTaste(const model::AuswertungTyp& R, Stelle Marke, vcl::Taste taste);
// Slots that expect a grade and have none, course by course from Q1.1 to the examination.
std::vector<Stelle> FehlendeStellen(const model::AuswertungTyp& R);
inline int FehlendeNotenZaehlen(const model::AuswertungTyp& R) { return int(FehlendeStellen(R).size()); }

// Points typed as digits at the marker. Grades run 0..15, so only a leading 1 can begin a number
// of two digits: it is entered at once, but the marker waits on it. A second digit 0..5 makes 10..15
// of it, Return lets it stand; any other digit lets it stand and counts as a grade of its own at the
// next slot. The 0 and 2..9 are grades at once. No clock decides: a slow typist gets what a quick
// one gets.
struct Tippschritt {
    int Note;     // entered at the marker
    bool Weiter;  // then the marker moves on, as a grade button moves it
    bool operator==(const Tippschritt&) const = default;
};
// The steps a digit 0..9 asks for; einsWartet: the marker waits on a 1 just typed.
std::vector<Tippschritt> ZifferGetippt(bool einsWartet, int ziffer);
// The steps Return asks for: a waiting 1 stands, and nothing else happens.
std::vector<Tippschritt> EingabeGetippt(bool einsWartet);

// Enters a grade at a slot of the course list; an estimate computed before no longer holds. A list
// without courses takes none: false.
bool NoteEintragen(model::Modell& M, Stelle s, int Note);
// Deletes every grade of the course list; an estimate computed before no longer holds.
void NotenLoeschen(model::Modell& M);

}  // namespace grades
