// Classification of every half-year by the obligations of the regulation, the alternative ways
// to meet them (variants), and the search over every combination of variants.
#include <initializer_list>
#include <string>
#include <vector>

#include "grades/auswahl.h"
#include "grades/kursliste.h"

namespace grades {

using model::AuswertungTyp;
using model::ProHalbjahrUndKurs;
using Z = model::ZaehlartTyp;

namespace {

// Groups of the course list and their subject-group keys.
enum Gruppe { Deutsch = 1, Sprachen, Gesellschaft, Naturwiss, Mathematik, Religion, Kunst, Sport, Projekt, Schwerpunkt };
constexpr int GruppenSchluessel[] = {0,
                                     model::SchluesselDeutsch,
                                     model::SchluesselSprache,
                                     model::SchluesselGesellschaft,
                                     model::SchluesselNaturwiss,
                                     model::SchluesselMathematik,
                                     model::SchluesselReligion,
                                     model::SchluesselKunst,
                                     model::SchluesselSport,
                                     model::SchluesselProjekt};

using Tafel = ProHalbjahrUndKurs<Z>;

const std::vector<int>& gruppe(const AuswertungTyp& R, Gruppe g) { return R.Gruppen[g].Kurs; }

bool ist(const AuswertungTyp& R, int p, model::FachTyp fach) { return p != 0 && R.KursFach[p] == fach; }

void setze(Tafel& t, int p, std::initializer_list<int> halbjahre, Z art) {
    for (int h : halbjahre) t[h][p] = art;
}
void ganz(Tafel& t, int p, Z art) { setze(t, p, {1, 2, 3, 4}, art); }

// Every taken half-year of p becomes electable.
void waehlbar(Tafel& t, int p) {
    for (int h = 1; h <= 4; ++h)
        if (t[h][p] != Z::nichtbelegt) t[h][p] = Z::WahlFa;
}

// The half-years at the given ranks of Sortiere (3 and 2 the two best, 1 the third best, 0 the
// worst) become obligatory; a half-year not taken never does.
void pflichtNachRang(Tafel& t, const AuswertungTyp& R, int p, std::initializer_list<int> raenge) {
    auto sortiert = Sortiere(R, p);
    for (int r : raenge) {
        int h = sortiert[r].Stelle;
        if (t[h][p] != Z::nichtbelegt) t[h][p] = Z::Pflicht;
    }
}

// The counting kinds of variant v, created empty on first use.
Tafel& variante(AuswertungTyp& R, int v) {
    if (int(R.VarZaehlArt.size()) <= v) {
        Tafel leer;
        for (auto& zeile : leer) zeile.fill(Z::nichtbelegt);
        R.VarZaehlArt.resize(v + 1, leer);
        R.VarFrei.resize(v + 1, model::ProKurs<std::uint8_t>{});
    }
    return R.VarZaehlArt[v];
}

void anwenden(AuswertungTyp& R, int g, int v) {
    for (int c : R.Gruppen[g].Kurs) {
        for (int h = 1; h <= 4; ++h) R.KursZaehlArt[h][c] = R.VarZaehlArt[v][h][c];
        R.Frei[c] = R.VarFrei[v][c];
    }
}

// One variant applies at once; several make a dimension of the search.
void variantenAbschliessen(AuswertungTyp& R, Gruppe g, int v) {
    if (v > 1)
        R.Varianten.push_back({v, g});
    else if (v == 1)
        anwenden(R, g, 1);
}

void kombinationAnwenden(AuswertungTyp& R) {
    for (std::size_t m = 0; m < R.Varianten.size(); ++m) anwenden(R, R.Varianten[m].Gruppe, R.VariantenIndex[m]);
}

// Groups by key; the focus candidates are the languages, then the sciences, taken throughout.
void gruppenBilden(AuswertungTyp& R) {
    for (int g = 1; g <= 10; ++g) R.Gruppen[g] = {g < 10 ? GruppenSchluessel[g] : 0, {}};
    R.Fehler.clear();
    R.Besonderheiten.clear();
    for (int p = 1; p <= kursZahl(R); ++p) {
        for (int g = 1; g < 10; ++g)
            if (R.Fachgruppe[p] == GruppenSchluessel[g]) R.Gruppen[g].Kurs.push_back(p);
        R.BelegtZahl[p] = 0;
        for (int h = 1; h <= 4; ++h) R.BelegtZahl[p] += R.KursZaehlArt[h][p] == Z::Belegt;
    }
    for (Gruppe g : {Sprachen, Naturwiss})
        for (int p : gruppe(R, g))
            if (R.BelegtZahl[p] == 4) R.Gruppen[Schwerpunkt].Kurs.push_back(p);
}

// Focus candidates of one group: taken throughout; the others are simply electable.
struct Kandidaten {
    std::vector<int> kurse;
    int pruefungen = 0;
};
Kandidaten schwerpunktKandidaten(AuswertungTyp& R, Gruppe g) {
    Kandidaten k;
    for (int p : gruppe(R, g)) {
        if (R.BelegtZahl[p] == 4) {
            k.kurse.push_back(p);
            k.pruefungen += istPruefungsfach(R, p);
        } else {
            waehlbar(R.KursZaehlArt, p);
            R.Frei[p] = 1;
        }
    }
    return k;
}

// Language focus (two languages and a science) or science focus (two sciences and a
// language); b is obligatory only in Q2 unless stated.
void schwerpunktBilden(AuswertungTyp& R) {
    Kandidaten LF = schwerpunktKandidaten(R, Sprachen);
    Kandidaten SF = schwerpunktKandidaten(R, Naturwiss);
    int v = 0;
    auto neu = [&](int a, int b, int c, bool bGanz) {
        Tafel& t = variante(R, ++v);
        auto& frei = R.VarFrei[v];
        for (int m : gruppe(R, Schwerpunkt)) {
            ganz(t, m, Z::WahlFa);
            frei[m] = 1;
        }
        frei[a] = frei[b] = frei[c] = 0;
        ganz(t, a, Z::Pflicht);
        setze(t, b, bGanz ? std::initializer_list<int>{1, 2, 3, 4} : std::initializer_list<int>{3, 4}, Z::Pflicht);
        ganz(t, c, Z::Pflicht);
    };
    auto pr = [&](int p) { return istPruefungsfach(R, p); };
    auto informatik = [&](int p) { return ist(R, p, model::FachTyp::Inf); };

    bool paarGefunden = false;
    for (int a : LF.kurse) {
        if (!pr(a) && LF.pruefungen != 0) continue;
        for (int b : LF.kurse) {
            if (b == a || (LF.pruefungen >= 2 && !pr(b))) continue;
            for (int c : SF.kurse)
                if ((pr(c) || SF.pruefungen == 0) && !informatik(c)) neu(a, b, c, LF.pruefungen >= 2);
            if (LF.pruefungen >= 2) {
                paarGefunden = true;
                break;
            }
        }
        if (paarGefunden) break;
    }
    for (int a : SF.kurse) {
        if (SF.pruefungen != 0 ? !pr(a) : informatik(a)) continue;
        for (int b : SF.kurse) {
            if (b == a) continue;
            for (int c : LF.kurse)
                if (pr(c) || LF.pruefungen == 0) neu(a, b, c, informatik(a));
        }
    }
    if (v == 0) Fehlereinlesen(R, "Schwerpunkt nicht gebildet !");
    variantenAbschliessen(R, Schwerpunkt, v);
}

// German and mathematics count in all four half-years.
void kernfaecher(AuswertungTyp& R) {
    const std::pair<Gruppe, const char*> faecher[] = {{Mathematik, "Fehler beim Fach Mathematik !"},
                                                      {Deutsch, "Fehler beim Fach Deutsch !"}};
    for (auto [g, fehler] : faecher)
        if (gruppe(R, g).size() == 1)
            ganz(R.KursZaehlArt, gruppe(R, g).front(), Z::Pflicht);
        else
            Fehlereinlesen(R, fehler);
}

// One social science throughout, History and Social Sciences in two half-years each, and
// the half-years missing in religion made up by a further social science or philosophy.
void gesellschaftswissenschaften(AuswertungTyp& R) {
    const auto& G = gruppe(R, Gesellschaft);
    std::vector<int> GF;
    int nGE = 0, Ge = 0, Sw = 0, Pl = 0;
    for (int p : G) {
        if (R.BelegtZahl[p] == 4) {
            GF.push_back(p);
            nGE += istPruefungsfach(R, p);
        }
        if (ist(R, p, model::FachTyp::Ge)) Ge = p;
        if (ist(R, p, model::FachTyp::Sw)) Sw = p;
        if (ist(R, p, model::FachTyp::Pl)) Pl = p;
    }
    bool plDurchgehend = Pl != 0 && R.BelegtZahl[Pl] == 4;

    int F = 2;  // religion half-years to make up
    if (const auto& rel = gruppe(R, Religion); !rel.empty()) {
        int n = R.BelegtZahl[rel.front()];
        F = n > 1 ? 0 : n == 1 ? 1 : 2;
        if (rel.size() > 1) Fehlereinlesen(R, "verschiedene Religionsfächer in der Wertung !");
    }
    auto geOderSw = [&](int p) { return p != 0 && (p == Ge || p == Sw); };
    auto zulaessig = [&](int a, int b) {
        if (F == 0) return b == G.front();
        if (b == a || (Pl != 0 && !plDurchgehend && b != Pl)) return false;
        return geOderSw(b) ? R.BelegtZahl[b] - 2 >= F : R.BelegtZahl[b] >= F;
    };

    int v = 0;
    for (int a : GF) {
        if (nGE > 0 && !istPruefungsfach(R, a)) continue;
        for (int b : G) {
            if (!zulaessig(a, b)) continue;
            Tafel& t = variante(R, ++v);
            for (int m : G)
                for (int h = 1; h <= 4; ++h) t[h][m] = R.KursZaehlArt[h][m] == Z::nichtbelegt ? Z::nichtbelegt : Z::WahlFa;
            ganz(t, a, Z::Pflicht);
            for (int x : {Ge, Sw})
                if (x != 0 && !istPruefungsfach(R, x) && x != a) pflichtNachRang(t, R, x, {2, 3});
            if (geOderSw(b)) {
                if (F >= 1) pflichtNachRang(t, R, b, {1});
                if (F == 2) pflichtNachRang(t, R, b, {0});
            } else {
                pflichtNachRang(t, R, b, {2, 3});
            }
        }
        if (nGE > 0) break;
    }
    if (v == 0) Fehlereinlesen(R, "Gesellschaftswissensch. Pflichtbed. nicht abgedeckt !");
    variantenAbschliessen(R, Gesellschaft, v);
}

// Sport is never obligatory.
void sport(AuswertungTyp& R) {
    const auto& S = gruppe(R, Sport);
    if (S.empty()) {
        BesonderheitenEinlesen(R, "Laufbahn ohne Fach Sport !");
        return;
    }
    if (S.size() != 1) return;
    int fehlend = 0;
    for (int h = 1; h <= 4; ++h) fehlend += R.KursZaehlArt[h][S.front()] == Z::nichtbelegt;
    waehlbar(R.KursZaehlArt, S.front());
    if (fehlend > 1) BesonderheitenEinlesen(R, std::to_string(fehlend) + " fehlende Sportkurse !");
    if (fehlend == 1) BesonderheitenEinlesen(R, "1 fehlender Sportkurs !");
}

// One artistic course counts in two half-years.
void kuenste(AuswertungTyp& R) {
    const auto& K = gruppe(R, Kunst);
    std::vector<int> AL;
    int nAE = 0;
    for (int p : K)
        if (R.BelegtZahl[p] > 1) {
            AL.push_back(p);
            nAE += istPruefungsfach(R, p);
        }
    if (K.size() == 1 || nAE == 1) {
        for (int m : K)
            if (istPruefungsfach(R, m))
                ganz(R.KursZaehlArt, m, Z::Pflicht);
            else
                waehlbar(R.KursZaehlArt, m);
        if (K.size() == 1 && nAE == 0) pflichtNachRang(R.KursZaehlArt, R, K.front(), {2, 3});
        return;
    }
    int v = 0;
    for (int a : AL) {
        Tafel& t = variante(R, ++v);
        for (int m : K) {
            for (int h = 1; h <= 4; ++h) t[h][m] = R.KursZaehlArt[h][m];
            waehlbar(t, m);
        }
        pflichtNachRang(t, R, a, {2, 3});
    }
    // A dimension even for a single variant; without any there is nothing to choose from.
    if (v > 0) R.Varianten.push_back({v, Kunst});
}

// Religion counts in two half-years, as an examination subject in all four.
void religion(AuswertungTyp& R) {
    const auto& Rel = gruppe(R, Religion);
    if (Rel.size() > 1) Fehlereinlesen(R, "Fehler beim Fach Religion !");
    if (Rel.size() != 1) return;
    int r = Rel.front();
    if (istPruefungsfach(R, r)) {
        ganz(R.KursZaehlArt, r, Z::Pflicht);
    } else {
        waehlbar(R.KursZaehlArt, r);
        pflichtNachRang(R.KursZaehlArt, R, r, {2, 3});
    }
}

// The project course's half-years are electable (together; see the scoring).
void projektkurs(AuswertungTyp& R) {
    if (gruppe(R, Projekt).size() == 1) waehlbar(R.KursZaehlArt, gruppe(R, Projekt).front());
}

// The figures of a candidate, cleared when no candidate can be scored.
void kennzahlenLeeren(AuswertungTyp& R) {
    R.GKZahl = R.WahlZahl = R.PflichtZahl = R.NichtGewertetZahl = R.FreiwZahl = 0;
    R.ZeugnisKursZahl = R.WertungsKursZahl = 0;
    R.GKPunkte = R.LKPunkte = R.Block1Punkte = 0;
    R.GKDefizite = R.GKDefiziteZaehlend = R.LKDefizite = R.DefiziteZaehlend = R.Nullpunkte = 0;
    R.Block1Schnitt = 0;
    R.Zugelassen = R.ZuVieleDefizite = false;
}

}  // namespace

void AuswertungEinlesen(AuswertungTyp& R) {
    gruppenBilden(R);
    R.Varianten.clear();
    R.VarZaehlArt.clear();
    R.VarFrei.clear();
    R.Frei.fill(0);
    schwerpunktBilden(R);
    kernfaecher(R);
    gesellschaftswissenschaften(R);
    sport(R);
    kuenste(R);
    religion(R);
    projektkurs(R);

    // Every combination of variants, the first dimension turning fastest.
    const AuswertungTyp Kopie = R;
    BestStandTyp Bester;
    R.VariantenIndex.assign(R.Varianten.size(), 1);
    kombinationAnwenden(R);
    while (true) {
        AuswertungBeenden(R, 0, Bester);
        std::vector<int> index = R.VariantenIndex;
        std::size_t m = 0;
        while (m < index.size() && index[m] >= R.Varianten[m].Anzahl) ++m;
        if (m == index.size()) break;
        ++index[m];
        for (std::size_t k = 0; k < m; ++k) index[k] = 1;
        R = Kopie;
        R.VariantenIndex = std::move(index);
        kombinationAnwenden(R);
    }
    if (Bester.Anzahl > 0) {
        R = std::move(Bester.Best);
    } else {
        kennzahlenLeeren(R);
    }
    R.KandidatenZahl = Bester.Anzahl;
}

}  // namespace grades
