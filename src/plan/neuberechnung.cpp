// The one recomputation every command ends in, and what the view shows of it: the additional
// courses, the drops the reserve allows, the hours and the course counts.
#include <cmath>
#include <tuple>

#include "model/optionsfelder.h"
#include "model/zahltext.h"
#include "plan/plan.h"

namespace plan {

using model::Abwahl;

std::string Plan::zahlText(double zahl) const { return model::FliessKommaText(zahl, dezimalTrenner()); }

// The rules run first; the display steps then read their result as well as M, so a command must
// have finished changing the model before it calls this.
void Plan::neuBerechnen() {
    regeln::Neuberechnung n = regeln::neuBerechnen(M, dezimalTrenner());
    zusatzkurseZeigen();
    abwahlenZeigen(n.abwaehlbar);
    stundenZeigen(n);
    A.kennung = M.Kennung1 + M.Kennung2;
}

void Plan::zusatzkurseZeigen() {
    // An empty subject only hides the cell and keeps its old text.
    auto zeigen = [](Zelle& zelle, FachTyp fach) {
        zelle.sichtbar = fach != FachTyp::leer;
        if (fach == FachTyp::Ge) zelle.text = "ZK Geschichte";
        if (fach == FachTyp::Sw) zelle.text = "ZK Sozialwiss.";
    };
    Zelle &zk1 = A.zeile(RasterTyp::Wa2).zellen[2], &zk2 = A.zeile(RasterTyp::VK1).zellen[2];
    zeigen(zk1, M.ZusatzFach1);
    zeigen(zk2, M.ZusatzFach2);
    // Without a social science the first cell is shown empty, even where the line above has just
    // hidden it.
    if (M.fach(RasterTyp::GW) == FachTyp::leer) {
        zk1.text = "";
        zk1.sichtbar = true;
    }
}

void Plan::abwahlenZeigen(const regeln::Abwaehlbar& moeglich) {
    // Ethics and arts share one condition, so their boxes are enabled and reset together.
    for (auto [feld, ja] : {std::pair{&A.abwahlEt, moeglich.ethikUndKunst}, {&A.abwahlKM, moeglich.ethikUndKunst},
                            {&A.abwahlWa1, moeglich.wahlfach}}) {
        feld->aktiv = ja;
        if (!ja) feld->zeigen(model::AbwahlWa1Feld, Abwahl::keine);
    }

    // Dropped courses on the grid.
    auto zeigen = [](Zelle& zelle, bool sichtbar, bool kurz) {
        zelle.sichtbar = sichtbar;
        zelle.breite = kurz ? Breite::kurz : Breite::voll;
    };
    // A drop after Q1.2 removes the Q2 cell, one after Q2.1 leaves it in the short width, and
    // otherwise it is full.
    zeigen(A.zeile(RasterTyp::Et).zellen[2], M.AbwahlEt != Abwahl::nachQ12, M.AbwahlEt == Abwahl::nachQ21);
    zeigen(A.zeile(RasterTyp::KM).zellen[2], M.AbwahlKM != Abwahl::nachQ12, M.AbwahlKM == Abwahl::nachQ21);
    bool wa1 = M.wahlfachInQ1();
    auto& [wa11, wa12, wa13] = A.zeile(RasterTyp::Wa1).zellen;
    // Without the elective in Q1 both cells vanish. A drop after Q1.1 shortens the Q1 cell and
    // hides the Q2 cell; one after Q2.1 keeps Q1 full and shortens Q2.
    zeigen(wa12, wa1, wa1 && M.AbwahlWa1 == Abwahl::nachQ11);
    zeigen(wa13, wa1 && (M.AbwahlWa1 == Abwahl::keine || M.AbwahlWa1 == Abwahl::nachQ21),
           wa1 && M.AbwahlWa1 == Abwahl::nachQ21);
}

void Plan::stundenZeigen(const regeln::Neuberechnung& n) {
    Stundenanzeige& s = A.stunden;
    // The reserve of the qualification phase and how many courses it still allows to drop.
    double reserve = M.StundenDifferenzQ;
    // The sign moves into the wording: a reserve of -1.5 shows the figure 1.5 with "zu wenig" and
    // "Stunden", while 1 and -1 take the singular.
    s.reserve = zahlText(std::fabs(reserve));
    s.reserveReicht = reserve >= 0;
    s.vielWenig = reserve >= 0 ? "zu viel" : "zu wenig";
    s.stundenWort = std::fabs(reserve) == 1 ? "Stunde" : "Stunden";
    // The reserve before the drops, kept in a hidden field.
    s.reserveVorAbwahl = model::Festkomma(n.vorAbwahl.diffQ, 1, dezimalTrenner());
    // Must stay in ascending order, because the loop below keeps the last threshold reached. A
    // reserve of 3.5 passes 1.5 and 3 and ends at "zwei Kurse noch"; below 1.5 the default stays,
    // and above 10.5 it remains seven courses.
    static const std::pair<double, const char*> abwaehlbar[] = {
        {1.5, "ein Kurs noch"},    {3, "zwei Kurse noch"},   {4.5, "drei Kurse noch"}, {6, "vier Kurse noch"},
        {7.5, "fünf Kurse noch"}, {9, "sechs Kurse noch"}, {10.5, "sieben Kurse noch"}};
    s.abwaehlbar = "kein Kurs mehr";
    for (auto [ab, text] : abwaehlbar)
        if (reserve >= ab) s.abwaehlbar = text;

    // Indexed by half-year from 1 to 6, not from 0.
    const auto& h = M.Stunden60;
    auto zahl = [](int z) { return std::to_string(z); };
    using model::Stufe;
    auto stufe = [](Stufe s) { return model::StufenName(s) + ": "; };
    auto halbjahr = [&](int nr) { return model::HalbjahrName(model::Laufbahnhalbjahr(nr)) + ": " + zahl(h[nr]); };
    s.liste = {
        "Stundenzahlen:",
        "in 45-Minuten-Stunden: insges. " + zahlText(M.Stunden45EF + M.Stunden45Q1 + M.Stunden45Q2),
        stufe(Stufe::EF) + zahlText(M.Stunden45EF) + ", " + stufe(Stufe::Q1) + zahlText(M.Stunden45Q1) + ", " +
            stufe(Stufe::Q2) + zahlText(M.Stunden45Q2),
        "in 60-Minuten-Stunden:",
        halbjahr(1) + ", " + halbjahr(2),
        halbjahr(3) + ", " + halbjahr(4),
        halbjahr(5) + ", " + halbjahr(6),
    };
    for (int stufe = 0; stufe < 3; ++stufe) {
        // Levels count from 0 and half-years from 1, so level 1 (Q1) covers half-years 3 and 4.
        // Equal hours are written once: 34 and 34 give "34", 34 and 35 give "34 / 35".
        int erstes = 2 * stufe + 1;
        std::string stunden = h[erstes] == h[erstes + 1] ? zahl(h[erstes]) : zahl(h[erstes]) + " / " + zahl(h[erstes + 1]);
        s.stundenJeStufe[stufe] = stunden + " Stunden (60´)";
    }

    const auto& gk = n.kurse.grundkurse;
    const int vk = n.kurse.vertiefungskurseEF;
    // Takes the first half-year of a level and joins it with the next: 9 and 8 basic courses
    // become "9/8", 9 and 9 just "9".
    auto paar = [&](int erstes) {
        return gk[erstes] == gk[erstes + 1] ? zahl(gk[erstes]) : zahl(gk[erstes]) + "/" + zahl(gk[erstes + 1]);
    };
    // The two advanced courses are fixed text in Q1 and Q2; only the basic courses are counted. In
    // EF a count of deepening courses other than 1 or 2 adds nothing.
    s.kurszahlen = {paar(1) + " GKs" + (vk == 1 ? " + 1 VK" : vk == 2 ? " + 2 VKs" : ""),
                    "2 LKs + " + paar(3) + " GKs" + (n.kurse.projektkurs ? " + 1 PK" : ""),
                    "2 LKs + " + paar(5) + " GKs" + (M.VK12 ? " + 1 VK" : "")};
    s.kurszahlQ = std::to_string(M.KurszahlQ);
}

}  // namespace plan
