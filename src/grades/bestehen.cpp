/*
 * Turns the kept candidate's Block 1 result and the examination grades into the examination block,
 * total, final grade and pass conditions of the model. Bestehensberechnung first finds the course
 * positions of the examination subjects, and the later figures read grades through them.
 * Block1Punkte must be final before it runs.
 */
#include "grades/bestehen.h"

#include <algorithm>
#include <cmath>

#include "grades/kursliste.h"

namespace grades {

using model::FachArtTyp;

int AbiturNoteZehntel(int Gesamtpunkte) { return std::max(10, (1020 - Gesamtpunkte) / 18); }

// Block 2 is taken as half of Block 1, so the total is 1.5 times Block1Punkte and the divisor 18
// becomes 12: 400 points give 280 / 12 = 23, as a total of 600 does above.
int VornoteZehntel(int Block1Punkte) { return std::max(10, (680 - Block1Punkte) / 12); }

void Bestehensberechnung(model::Modell& M) {
    const auto& R = M.Auswertung;
    // The written examination subjects LK1, LK2, Ab3, then the oral Ab4; 0 = not in the list.
    int fach[4] = {0, 0, 0, 0};
    for (int p = 1; p <= kursZahl(R); ++p) {
        int* platz = R.FachArt[p] == FachArtTyp::LKs ? (fach[0] == 0 ? &fach[0] : &fach[1])
                     : R.FachArt[p] == FachArtTyp::Ab3 ? &fach[2]
                     : R.FachArt[p] == FachArtTyp::Ab4 ? &fach[3]
                                                       : nullptr;
        if (platz && *platz == 0) *platz = p;
    }
    // A subject missing from the list brings no points.
    auto E = [&](int x) { return x == 0 ? 0 : std::max(0, R.Noten[5][x]); };

    M.Block2Punkte = 5 * (E(fach[0]) + E(fach[1]) + E(fach[2]) + E(fach[3]));
    M.Gesamtpunkte = R.Block1Punkte + M.Block2Punkte;
    M.AbiturNote = AbiturNoteZehntel(M.Gesamtpunkte) / 10.0L;
    M.LKPruefungenAb5 = (E(fach[0]) >= 5) + (E(fach[1]) >= 5);
    M.PruefungenAb5 = M.LKPruefungenAb5 + (E(fach[2]) >= 5) + (E(fach[3]) >= 5);
    M.PruefungenAusreichend = M.Block2Punkte >= 100 && M.LKPruefungenAb5 >= 1 && M.PruefungenAb5 >= 2;

    M.AbweichZahl = 0;
    M.AbweichFaecher.clear();
    // The oral Ab4 is left out. A gap of 3.75 stays below the limit, 4.00 exceeds it.
    for (int x : {fach[0], fach[1], fach[2]}) {
        if (x == 0 || std::fabs(R.Schnitt[x] - E(x)) <= 3.8) continue;
        if (M.AbweichZahl++ > 0) M.AbweichFaecher += ", ";
        M.AbweichFaecher += R.KursName[x];
    }
}

}  // namespace grades
