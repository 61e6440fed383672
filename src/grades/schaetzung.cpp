#include "grades/schaetzung.h"

#include "grades/auswahl.h"
#include "grades/bestehen.h"
#include "grades/eingabe.h"
#include "grades/kursliste.h"

namespace grades {

namespace {

// The project course carries one grade for both half-years: the second one's.
int projektkursAngleichen(model::AuswertungTyp& R) {
    int angeglichen = 0;
    for (int p = 1; p <= kursZahl(R); ++p) {
        if (R.FachArt[p] != model::FachArtTyp::Pjku || R.Noten[1][p] == R.Noten[2][p]) continue;
        R.Noten[1][p] = R.Noten[2][p];
        ++angeglichen;
    }
    return angeglichen;
}

}  // namespace

std::optional<Schaetzung> abiturnoteSchaetzen(model::Modell& M) {
    auto& R = M.Auswertung;
    if (FehlendeNotenZaehlen(R) > 0) return std::nullopt;
    Schaetzung s;
    s.angeglicheneProjektkurse = projektkursAngleichen(R);
    R.Pruefungsordnung = 0;
    // Every half-year taken starts unclassified; the selection decides how it counts.
    for (int p = 1; p <= kursZahl(R); ++p)
        for (int h = 1; h <= 4; ++h)
            if (belegt(R, h, p)) R.KursZaehlArt[h][p] = model::ZaehlartTyp::Belegt;
    AuswertungEinlesen(R);
    M.Zugelassen = R.Zugelassen;
    Bestehensberechnung(M);
    s.bestanden = M.PruefungenAusreichend && R.Zugelassen;
    M.NoteBerechnet = 1;
    return s;
}

}  // namespace grades
