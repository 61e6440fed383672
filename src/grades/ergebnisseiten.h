#pragma once
#include <string>
#include <vector>

#include "model/modell.h"
#include "vcl/canvas.h"

// The text pages below the grade table: the result, the courses not counted, deficits and
// admission, the examinations, the notice, the entry hints and the answer to the goal question.
namespace grades {

enum Seitennummer { GewerteteKurse, NichtGewerteteKurse, Defizite, AbiturPruefungen, Hinweis, Eingabehilfe, Zielfrage };

// A piece of a line; the pieces of a line are written one after another.
struct Stueck {
    std::string text;
    vcl::Color farbe = vcl::farbe::black;
    bool fett = false;
    vcl::Color hintergrund = vcl::transparent;
    bool operator==(const Stueck&) const = default;
};
struct SeitenZeile {
    int nummer = 0;  // line 0..4 of the page
    std::vector<Stueck> stuecke;
};

// The lines of a page from the last run (M.Auswertung and the examination results); the goal
// question's page has its own.
std::vector<SeitenZeile> SeitenText(int Anzeigeseite, const model::Modell& M, int FehlendeNoten,
                                    const std::string& dezimalTrenner);
// The goal question's page: its answer, or in red why the goal could not be read.
std::vector<SeitenZeile> ZielfrageText(const std::string& satz, bool gelesen);

// Writes the lines of a page below the table of R's courses.
void SeiteZeichnen(vcl::Canvas& c, int Anzeigeseite, const model::AuswertungTyp& R, const std::vector<SeitenZeile>& zeilen);

}  // namespace grades
