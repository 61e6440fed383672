/*
 * Clears or copies one course's grades, rows 1 to 5, in the evaluation record.
 */
#include "model/modell.h"

namespace model {

void Modell::NotenVerwerfen(int Position) {
    if (Position > 0 && Position <= MaxKurse)
        for (int k = 1; k <= NotenZeilen; ++k) Auswertung.Noten[k][Position] = -1;
    // Happens even when Position lies outside 1 to 15.
    NoteBerechnet = 0;
}

void Modell::NotenVerschieben(int Von, int Nach) {
    for (int k = 1; k <= NotenZeilen; ++k) Auswertung.Noten[k][Nach] = Auswertung.Noten[k][Von];
}

}  // namespace model
