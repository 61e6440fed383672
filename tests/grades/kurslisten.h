#pragma once
// Course lists built by hand, as the report window would hand them to the grade window.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/auswertung.h"

namespace kurslisten {

using model::FachArtTyp;
using model::ZaehlartTyp;

constexpr int nb = -2;  // half-year not taken
constexpr int fehlt = -1;  // taken, no grade yet

// One course: name, subject-group key, kind, grades Q1.1..Q2.2 and examination.
struct Kurs {
    std::string name;
    int gruppe;
    FachArtTyp art;
    std::array<int, 5> noten;
};

inline bool pruefungsfach(FachArtTyp a) { return a == FachArtTyp::LKs || a == FachArtTyp::Ab3 || a == FachArtTyp::Ab4; }

inline model::AuswertungTyp liste(const std::vector<Kurs>& kurse) {
    model::AuswertungTyp R;
    int p = 0;
    for (const auto& k : kurse) {
        ++p;
        R.KursName[p] = k.name;
        R.KursFach[p] = model::fachAusAnzeigename(k.name);
        R.Fachgruppe[p] = k.gruppe;
        R.FachArt[p] = k.art;
        for (int h = 1; h <= 4; ++h) {
            bool belegt = k.noten[h - 1] != nb;
            R.KursZaehlArt[h][p] = belegt ? ZaehlartTyp::Belegt : ZaehlartTyp::nichtbelegt;
            R.Noten[h][p] = belegt ? k.noten[h - 1] : -1;
        }
        bool pruef = pruefungsfach(k.art);
        R.KursZaehlArt[5][p] = pruef ? ZaehlartTyp::Abi : ZaehlartTyp::nichtbelegt;
        R.Noten[5][p] = pruef ? k.noten[4] : -1;
    }
    R.KursAnzahl = p;
    return R;
}

using A = FachArtTyp;

// A row of the plan below taken by another course.
struct Ersetzt {
    int pos;
    Kurs kurs;
};

// The natural-science plan with the project course only (10 courses) with rows replaced, further
// courses put before the project course and others after it.
inline model::AuswertungTyp plan(std::initializer_list<Ersetzt> ersetzt = {}, std::initializer_list<Kurs> vorProjekt = {},
                                 std::initializer_list<Kurs> nachProjekt = {}) {
    std::vector<Kurs> kurse = {
        {"Englisch (ab 5)", 100, A::Gk, {9, 10, 9, 11, nb}},
        {"Biologie", 200, A::LKs, {11, 12, 12, 13, 11}},
        {"Chemie", 200, A::Gk, {8, 7, 9, 8, nb}},
        {"Deutsch", 110, A::Ab3, {10, 10, 11, 10, 10}},
        {"Mathematik", 700, A::LKs, {9, 9, 10, 10, 9}},
        {"Sport", 600, A::Gk, {13, 12, 14, 13, nb}},
        {"Geschichte", 300, A::Ab4, {10, 11, 10, 12, 12}},
        {"kath. Religion", 900, A::Gk, {12, 11, 10, 12, nb}},
        {"Kunst", 500, A::Gk, {7, 8, 9, 6, nb}},
    };
    for (const Ersetzt& e : ersetzt) kurse[e.pos - 1] = e.kurs;
    kurse.insert(kurse.end(), vorProjekt);
    kurse.push_back({"Schülerfirma", 1600, A::Pjku, {11, 11, nb, nb, nb}});
    kurse.insert(kurse.end(), nachProjekt);
    return liste(kurse);
}

inline model::AuswertungTyp zehnKurse() { return plan(); }

// First elective, project course, two Zusatzkurse and Literatur: 14 courses.
inline model::AuswertungTyp vierzehnKurse() {
    return plan({{9, {"Kunst", 500, A::Gk, {7, 8, nb, nb, nb}}}}, {{"Informatik", 200, A::Gk, {6, 7, 8, 9, nb}}},
                {
                    {"Sozialwiss.", 300, A::Zk, {nb, nb, 8, 9, nb}},
                    {"Erdkunde", 300, A::Zk, {nb, nb, 5, 6, nb}},
                    {"Literatur", 500, A::Gk, {nb, nb, 10, 9, nb}},
                });
}

}  // namespace kurslisten
