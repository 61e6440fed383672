// Scoring one classification: the electable half-years are sorted, the worst are cut for every
// Grundkurs count of the regulation, and each candidate is summed up and judged.
#include <algorithm>
#include <utility>
#include <vector>

#include "grades/auswahl.h"
#include "grades/kursliste.h"
#include "model/utf8.h"

namespace grades {

using model::AuswertungTyp;
using model::FachArtTyp;
using Z = model::ZaehlartTyp;

namespace {

constexpr std::size_t MaxTexte = 10, TextLaenge = 150;

// The row index is the regulation number, and ErlaubteDefizite switches on the same numbers, so a
// row added or moved here needs its case changed there and the clamp bounds adjusted in both
// functions.
const PruefungsordnungTyp ordnungen[] = {
    {"APO-GOSt(B)10/G8", 27, 32, false},
    {"APO-GOSt(C)10/G9", 24, 26, false},
    {"APO-GOSt 02: Jahrg. 11-13", 24, 24, true},
};

// Exchange sort: every later entry with a lower grade is swapped forward. W[1..] (element 0 unused).
void tauschSortieren(std::vector<SortierfeldTyp>& W) {
    // Writing a + 1 < size keeps the unsigned arithmetic from wrapping when W is empty. Equal
    // grades can change places: 7 (first), 7 (second), 3 becomes 3, 7 (second), 7 (first). A
    // different sort may therefore cut another half-year of the same grade.
    for (std::size_t a = 1; a + 1 < W.size(); ++a)
        for (std::size_t b = a + 1; b < W.size(); ++b)
            if (W[b].Note < W[a].Note) std::swap(W[a], W[b]);
}

// A dropped half-year of sport or of a focus subject must still appear on the certificate.
bool mussErscheinen(const AuswertungTyp& R, int p) {
    int s = R.Fachgruppe[p];
    return s == model::SchluesselSport ||
           ((s == model::SchluesselSprache || s == model::SchluesselNaturwiss) && R.Frei[p] == 0);
}

// Yields the entry in R's own table, so assigning through it changes what SummenBilden reads; the
// kind stored inside the sort field stays as it was.
Z& art(AuswertungTyp& R, const SortierfeldTyp& e) { return R.KursZaehlArt[e.Stelle][e.FachNr]; }

// Every total is reset and rebuilt from KursZaehlArt, so this can be run again after half-years
// change their kind.
void SummenBilden(AuswertungTyp& R) {
    int weitereDefizite = 0;
    R.GKPunkte = R.LKPunkte = R.GKDefiziteZaehlend = R.LKDefizite = R.Nullpunkte = 0;
    for (int p = 1; p <= kursZahl(R); ++p)
        for (int h = 1; h <= 4; ++h) {
            int note = R.Noten[h][p];
            switch (R.KursZaehlArt[h][p]) {
                case Z::Pflicht:
                case Z::WahlFa:
                    R.GKPunkte += note;
                    R.GKDefiziteZaehlend += note < 5;
                    break;
                case Z::Freiw:
                case Z::Belegt:
                    // These deficits reach GKDefizite only; DefiziteZaehlend, which decides
                    // admission, leaves them out.
                    weitereDefizite += note < 5;
                    break;
                case Z::LK:
                    R.LKPunkte += 2 * note;
                    R.LKDefizite += note < 5;
                    break;
                default:
                    break;
            }
            auto a = R.KursZaehlArt[h][p];
            // A zero in a Belegt half-year counts here although its points do not; one in a Freiw
            // half-year does not.
            if (note == 0 && (a == Z::LK || a == Z::Pflicht || a == Z::WahlFa || a == Z::Belegt)) ++R.Nullpunkte;
        }
    R.GKDefizite = weitereDefizite + R.GKDefiziteZaehlend;
    R.DefiziteZaehlend = R.GKDefiziteZaehlend + R.LKDefizite;
}

// Rounds num/den (both non-negative) to the nearest integer, halves to the even neighbour.
int rundenGerade(long num, long den) {
    // 5/2 gives q = 2 with an exact half and stays 2; 7/2 gives q = 3, which is odd, and becomes
    // 4.
    long q = num / den, r = num % den;
    if (2 * r > den || (2 * r == den && q % 2 == 1)) ++q;
    return int(q);
}

void behalten(const AuswertungTyp& R, BestStandTyp& Bester) {
    const AuswertungTyp& B = Bester.Best;
    // The first candidate is taken unconditionally, so Best is filled before it is compared.
    // Points matter only between two admitted candidates, and on a tie the earlier one stays.
    bool besser = Bester.Anzahl == 0 || (!B.Zugelassen && R.Zugelassen) ||
                  (!B.Zugelassen && !R.Zugelassen && B.ZuVieleDefizite && !R.ZuVieleDefizite) ||
                  (B.Zugelassen && R.Zugelassen && R.Block1Punkte > B.Block1Punkte);
    ++Bester.Anzahl;
    if (besser) Bester.Best = R;
}

// Positions in W of the project course's two half-years, or none.
std::pair<int, int> projektStellen(const AuswertungTyp& R, const std::vector<SortierfeldTyp>& W) {
    int p1 = 0;
    for (int i = 1; i < int(W.size()); ++i) {
        if (R.Fachgruppe[W[i].FachNr] != model::SchluesselProjekt) continue;
        if (p1 == 0)
            p1 = i;
        else if (W[i].FachNr == W[p1].FachNr)
            return {p1, i};
    }
    return {0, 0};
}

// A stored text: at most TextLaenge characters.
std::string gekuerzt(const std::string& text) { return model::ersteZeichen(text, TextLaenge); }

}  // namespace

const PruefungsordnungTyp& Pruefungsordnung(int Nummer) { return ordnungen[std::clamp(Nummer, 0, 2)]; }

int ErlaubteDefizite(int Nummer, int z) {
    switch (std::clamp(Nummer, 0, 2)) {
        case 0: return z < 30 ? 7 : 8;
        // A count of 24 allows 6 deficits, 25 or 26 allow 7.
        case 1: return z == 24 ? 6 : 7;
        default: return 6;  // the fixed count of 24 is judged as the 24 of the regulation before
    }
}

// The result is indexed from 0, lowest grade first, unlike the sorted vector, whose element 0 is
// unused.
std::array<SortierfeldTyp, 4> Sortiere(const AuswertungTyp& R, int Pos1) {
    std::vector<SortierfeldTyp> e(5);
    for (int j = 1; j <= 4; ++j) e[j] = {R.Noten[j][Pos1], j, Pos1, R.KursZaehlArt[j][Pos1]};
    tauschSortieren(e);
    return {e[1], e[2], e[3], e[4]};
}

void AuswertungBeenden(AuswertungTyp& R, int Wertungszahl, BestStandTyp& Bester) {
    const int n = kursZahl(R);
    for (int p = 1; p <= n; ++p) {
        // The kinds of exam subjects are fixed before W is collected, which keeps their half-years
        // out of the election.
        FachArtTyp a = R.FachArt[p];
        for (int h = 1; h <= 4; ++h)
            if (a == FachArtTyp::LKs)
                R.KursZaehlArt[h][p] = Z::LK;
            else if (a == FachArtTyp::Ab3 || a == FachArtTyp::Ab4)
                R.KursZaehlArt[h][p] = Z::Pflicht;
        bool schriftlich = a == FachArtTyp::LKs || a == FachArtTyp::Ab3;
        R.Schnitt[p] = schriftlich ? (R.Noten[1][p] + R.Noten[2][p] + R.Noten[3][p] + R.Noten[4][p]) / 4.0 : 0;
    }

    // The electable half-years, worst first (element 0 unused).
    std::vector<SortierfeldTyp> W(1);
    int P = 0, B = 0;
    for (int p = 1; p <= n; ++p)
        for (int h = 1; h <= 4; ++h) {
            Z a = R.KursZaehlArt[h][p];
            if (a == Z::WahlFa) W.push_back({R.Noten[h][p], h, p, Z::WahlFa});
            P += a == Z::Pflicht;
            B += a == Z::Belegt;
        }
    const int nW = int(W.size()) - 1;
    tauschSortieren(W);

    const auto& ordnung = Pruefungsordnung(R.Pruefungsordnung);
    if (Wertungszahl != 0) {
        R.GKMin = R.GKMax = Wertungszahl;
    } else {
        R.GKMin = ordnung.GKMin;
        // Belegt half-years raise this limit although they cannot be elected. With P = 12, nW = 16
        // and B = 2 it is 30, but only 28 can be reached; the loop passes over 29 and 30.
        R.GKMax = ordnung.festeZahl ? ordnung.GKMax : std::min(ordnung.GKMax, nW + P + B);
    }
    R.Kombinationen = std::max(0, R.GKMax - R.GKMin + 1);
    for (const auto& d : R.Varianten) R.Kombinationen *= d.Anzahl;

    // Copied after the limits and Kombinationen are set, so each candidate carries them while
    // starting from uncut kinds.
    const AuswertungTyp Basis = R;
    for (int z = Basis.GKMin; z <= Basis.GKMax; ++z) {
        R = Basis;
        // For z = 27, P = 12 and nW = 18, 15 electable half-years count and the first 3 in W are
        // cut.
        const int take = z - P, cut = nW - take;
        // A count the electable half-years cannot realise is no candidate.
        if (take < 0 || cut < 0) continue;
        const int maximum = ErlaubteDefizite(R.Pruefungsordnung, z);
        int FB = B, FF = 0;
        for (int i = 1; i <= cut; ++i) {
            bool erscheint = mussErscheinen(R, W[i].FachNr);
            art(R, W[i]) = erscheint ? Z::Belegt : Z::Freiw;
            ++(erscheint ? FB : FF);
        }
        // The exchange below compares DefiziteZaehlend with the maximum, so the sums must already
        // reflect the cut.
        SummenBilden(R);

        // The project course counts with both half-years or with none.
        auto [p1, p2] = projektStellen(R, W);
        if (p1 != 0 && p1 <= cut && cut < p2) {
            // Moves the two half-years to positions cut and cut + 1. Both swaps stay on their own
            // side of the border, so no kind changes.
            if (p1 < cut) {
                std::swap(W[p1], W[cut]);
                p1 = cut;
            }
            if (cut + 1 < p2) {
                std::swap(W[p2], W[cut + 1]);
                p2 = cut + 1;
            }
            // Only its own two half-years are electable: nothing to exchange them with.
            if (p1 == 1 && p2 == nW) {
                R = Basis;
                continue;
            }
            int SPK = W[p1].Note + W[p2].Note;
            // Dropping the course gains W[p1 - 1] and loses W[p2]; counting it gains W[p1] and
            // loses W[p2 + 1]. Project grades 4 and 9 against neighbours 6 and 8 give 13 < 14, so
            // it is dropped: a loss of 3 instead of 4.
            int SA = p1 > 1 && p2 < nW ? W[p1 - 1].Note + W[p2 + 1].Note : 0;
            // Testing p2 == nW first keeps W[p2 + 1] from being read past the end.
            bool weglassen = p1 > 1 && (p2 == nW || SPK < SA ||
                                        (R.DefiziteZaehlend == maximum && W[p2].Note < 5 && W[p2 + 1].Note >= 5));
            if (weglassen) {
                SortierfeldTyp frei = W[p1 - 1];
                // Afterwards the project course fills p1 - 1 and p1, both cut, and the half-year
                // regained stands at p2 and counts.
                W[p1 - 1] = W[p1], W[p1] = W[p2], W[p2] = frei;
                if (art(R, W[p2]) == Z::Belegt) --FB, ++FF;
                art(R, W[p2]) = Z::WahlFa;
                art(R, W[p1]) = Z::Freiw;
            } else {
                SortierfeldTyp gezaehlt = W[p2 + 1];
                W[p2 + 1] = W[p2], W[p2] = W[p1], W[p1] = gezaehlt;
                art(R, W[p2]) = Z::WahlFa;
                bool erscheint = mussErscheinen(R, W[p1].FachNr);
                art(R, W[p1]) = erscheint ? Z::Belegt : Z::Freiw;
                // One half-year leaves the cut and another enters, so FF + FB is unchanged; only
                // the split between them can shift.
                if (erscheint) --FF, ++FB;
            }
        }
        SummenBilden(R);

        R.GKZahl = z;
        R.WahlZahl = take;
        R.PflichtZahl = P;
        R.NichtGewertetZahl = FF + FB;
        R.FreiwZahl = FF;
        R.ZeugnisKursZahl = z + FF + FB + 8;
        R.WertungsKursZahl = z + 8;
        int punkte = R.GKPunkte + R.LKPunkte;
        // Leistungskurs points are doubled, so their 8 half-years weigh 16 in the divisor. With z
        // = 27 and 430 points this is 17200 / 43 = 400.
        R.Block1Punkte = rundenGerade(long(punkte) * 40, z + 16);
        R.Block1Schnitt = static_cast<long double>(punkte) / (z + 16);
        R.ZuVieleDefizite = R.DefiziteZaehlend > maximum;
        R.Zugelassen = R.Block1Punkte >= 200 && R.Nullpunkte == 0 && R.LKDefizite <= ErlaubteLKDefizite && !R.ZuVieleDefizite;
        // With a prescribed count the result is left in R and Bester is not touched.
        if (Wertungszahl == 0) behalten(R, Bester);
    }
}

void Fehlereinlesen(AuswertungTyp& R, const std::string& text1) {
    // Once MaxTexte entries are stored, further texts are dropped without notice.
    if (R.Fehler.size() < MaxTexte) R.Fehler.push_back(gekuerzt(text1));
}

void BesonderheitenEinlesen(AuswertungTyp& R, const std::string& text1) {
    if (R.Besonderheiten.size() < MaxTexte) R.Besonderheiten.push_back(gekuerzt(text1));
}

}  // namespace grades
