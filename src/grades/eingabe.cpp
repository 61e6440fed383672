/*
 * Moves the entry marker through the grade table, maps mouse positions to slots and counts missing
 * grades. Column 5 exists only for examination subjects, which stepping and hit-testing both
 * respect. BelegteStelleSuchen repeats MarkeVorruecken until belegt accepts the slot.
 */
#include "grades/eingabe.h"

#include "grades/kursliste.h"
#include "grades/tabellenmasse.h"

namespace grades {

namespace {
bool ohnePruefung(const model::AuswertungTyp& R, int p) { return !istPruefungsfach(R, p); }
}  // namespace

void MarkeVorruecken(const model::AuswertungTyp& R, Stelle& Marke) {
    ++Marke.Spalte;
    if (Marke.Spalte == 6 || (Marke.Spalte == 5 && ohnePruefung(R, Marke.Zeile))) {
        Marke.Spalte = 1;
        if (++Marke.Zeile > kursZahl(R)) Marke.Zeile = 1;
    }
}

void BelegteStelleSuchen(const model::AuswertungTyp& R, Stelle& Marke) {
    // Every slot is visited within one round of the table.
    for (int schritte = 5 * kursZahl(R); schritte > 0 && !belegt(R, Marke.Spalte, Marke.Zeile); --schritte)
        MarkeVorruecken(R, Marke);
}

Stelle StelleBei(const model::AuswertungTyp& R, int X, int Y) {
    using namespace masse;
    const int links = spalteLinks(1), oben = zeileOben(1);
    // Positions on the outer border lines give 0; inside, integer division yields a zero-based
    // cell, hence the + 1.
    int c = X > links && X < spalteLinks(NotenSpalten + 1) ? (X - links) / Spaltenbreite + 1 : 0;
    int r = Y > oben && Y < zeileOben(kursZahl(R) + 1) ? (Y - oben) / Zeilenhoehe + 1 : 0;
    if (c == 5 && r > 0 && ohnePruefung(R, r)) r = 0;
    return c > 0 && r > 0 ? Stelle{c, r} : Stelle{0, 0};
}

int FehlendeNotenZaehlen(const model::AuswertungTyp& R) {
    // A negative value in Noten marks a missing grade; 0 is a real grade and is not counted.
    int n = 0;
    for (int p = 1; p <= kursZahl(R); ++p)
        for (int h = 1; h <= 5; ++h) n += belegt(R, h, p) && R.Noten[h][p] < 0;
    return n;
}

}  // namespace grades
