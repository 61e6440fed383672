// The red entry marker moved with the arrow keys, as the mouse moves it: it only ever rests on a
// slot that expects a grade.
#include <vector>

#include "grades/kursliste.h"
#include "grades/tform4.h"

namespace grades {

namespace {

// The slots that expect a grade, course by course from Q1.1 to the examination.
std::vector<Stelle> belegteStellen(const model::AuswertungTyp& R) {
    std::vector<Stelle> stellen;
    for (int p = 1; p <= kursZahl(R); ++p)
        for (int j = 1; j <= 5; ++j)
            if (belegt(R, j, p)) stellen.push_back({j, p});
    return stellen;
}

// The next slot from the marker in reading order (left/right) or within its column (up/down),
// wrapping at the ends; the marker itself when there is none.
Stelle naechsteStelle(const model::AuswertungTyp& R, Stelle marke, vcl::Taste taste) {
    std::vector<Stelle> stellen = belegteStellen(R);
    if (taste == vcl::Taste::Hoch || taste == vcl::Taste::Runter)
        std::erase_if(stellen, [&](const Stelle& s) { return s.Spalte != marke.Spalte; });
    const int n = int(stellen.size());
    int hier = -1;
    for (int i = 0; i < n; ++i)
        if (stellen[i] == marke) hier = i;
    if (hier < 0) return marke;
    bool vor = taste == vcl::Taste::Rechts || taste == vcl::Taste::Runter;
    return stellen[(hier + (vor ? 1 : n - 1)) % n];
}

}  // namespace

void TForm4::ZeichenflaecheKeyDown(vcl::Taste taste) {
    Stelle s = naechsteStelle(M.Auswertung, marke(), taste);
    if (s == marke()) return;
    setzeMarke(s);
    Bildschirmausgabe();
}

}  // namespace grades
