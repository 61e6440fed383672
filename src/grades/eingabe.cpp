/*
 * Turns mouse, arrow and digit input into slots of the grade table and writes grades into the
 * model. The functions keep no state: the caller holds the marker and whether a 1 is waiting, and
 * passes both in. Typed digits come back as steps, which the caller carries out in order. Both
 * writers reset NoteBerechnet along with the grades.
 */
#include "grades/eingabe.h"

#include "grades/kursliste.h"
#include "grades/tabellenmasse.h"

namespace grades {

namespace {

bool ohnePruefung(const model::AuswertungTyp& R, int p) { return !istPruefungsfach(R, p); }

// The slots that expect a grade, course by course from Q1.1 to the examination.
std::vector<Stelle> belegteStellen(const model::AuswertungTyp& R) {
    std::vector<Stelle> stellen;
    for (int p = 1; p <= kursZahl(R); ++p)
        for (int j = 1; j <= 5; ++j)
            if (belegt(R, j, p)) stellen.push_back({j, p});
    return stellen;
}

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
    // The range is tested before dividing because integer division truncates toward zero: a point
    // just left of the table would otherwise land in column 1.
    int c = X > links && X < spalteLinks(NotenSpalten + 1) ? (X - links) / Spaltenbreite + 1 : 0;
    int r = Y > oben && Y < zeileOben(kursZahl(R) + 1) ? (Y - oben) / Zeilenhoehe + 1 : 0;
    if (c == 5 && r > 0 && ohnePruefung(R, r)) r = 0;
    return c > 0 && r > 0 ? Stelle{c, r} : Stelle{0, 0};
}

vcl::Rect StellenRechteck(Stelle s) {
    using namespace masse;
    return {spalteLinks(s.Spalte), zeileOben(s.Zeile), Spaltenbreite, Zeilenhoehe};
}

Stelle StelleNachTaste(const model::AuswertungTyp& R, Stelle Marke, vcl::Taste taste) {
    std::vector<Stelle> stellen = belegteStellen(R);
    if (taste == vcl::Taste::Hoch || taste == vcl::Taste::Runter)
        std::erase_if(stellen, [&](const Stelle& s) { return s.Spalte != Marke.Spalte; });
    const int n = int(stellen.size());
    int hier = -1;
    for (int i = 0; i < n; ++i)
        if (stellen[i] == Marke) hier = i;
    // Also covers an empty list, which would make the modulo below divide by zero.
    if (hier < 0) return Marke;
    bool vor = taste == vcl::Taste::Rechts || taste == vcl::Taste::Runter;
    // Going back adds n - 1 so the index never turns negative: with 4 slots, 0 becomes 3.
    return stellen[(hier + (vor ? 1 : n - 1)) % n];
}

std::vector<Stelle> FehlendeStellen(const model::AuswertungTyp& R) {
    std::vector<Stelle> stellen = belegteStellen(R);
    // Zero points are a grade; only negative values count as missing.
    std::erase_if(stellen, [&](const Stelle& s) { return R.Noten[s.Spalte][s.Zeile] >= 0; });
    return stellen;
}

std::vector<Tippschritt> ZifferGetippt(bool einsWartet, int ziffer) {
    if (!einsWartet) return {{ziffer, ziffer != 1}};
    // The marker still stands on the 1, so 12 overwrites it; a 7 would make 17 and becomes two
    // grades.
    if (10 + ziffer <= model::MaxPunkte) return {{10 + ziffer, true}};
    return {{1, true}, {ziffer, true}};
}

std::vector<Tippschritt> EingabeGetippt(bool einsWartet) {
    if (!einsWartet) return {};
    return {{1, true}};
}

// The slot is used as an index unchecked, so callers must first turn away the (0, 0) of StelleBei.
bool NoteEintragen(model::Modell& M, Stelle s, int Note) {
    if (kursZahl(M.Auswertung) == 0) return false;
    M.Auswertung.Noten[s.Spalte][s.Zeile] = Note;
    M.NoteBerechnet = 0;
    return true;
}

void NotenLoeschen(model::Modell& M) {
    auto& R = M.Auswertung;
    for (int p = 1; p <= kursZahl(R); ++p)
        for (int h = 1; h <= model::NotenZeilen; ++h) R.Noten[h][p] = -1;
    M.NoteBerechnet = 0;
}

}  // namespace grades
