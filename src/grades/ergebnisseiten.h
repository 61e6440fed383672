#pragma once
#include <string>
#include <vector>

#include "model/modell.h"
#include "vcl/canvas.h"

// The text pages below the grade table: the result, the courses not counted, deficits and
// admission, the examinations, the notice and the entry hints.
namespace grades {

enum Seitennummer { GewerteteKurse, NichtGewerteteKurse, Defizite, AbiturPruefungen, Hinweis, Eingabehilfe };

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

// The lines of a page from the last run (M.Auswertung and the examination results).
std::vector<SeitenZeile> SeitenText(int Anzeigeseite, const model::Modell& M, int FehlendeNoten,
                                    const std::string& dezimalTrenner);

// Writes the page below a table of KursAnzahl courses.
void SeiteZeichnen(vcl::Canvas& c, int Anzeigeseite, const model::Modell& M, int FehlendeNoten,
                   const std::string& dezimalTrenner);

}  // namespace grades
