#pragma once
#include <string>

#include "grades/eingabe.h"
#include "model/auswertung.h"
#include "vcl/canvas.h"

namespace grades {

// Colours of the grade window beyond the named ones of the kit.
namespace farben {
constexpr vcl::Color hellgruen = vcl::rgb(180, 250, 170);
constexpr vcl::Color hellgrau = vcl::rgb(230, 230, 230);
}  // namespace farben

// The grade table: one row per course with its group colour and kind, the half-years, the
// examination and the average of the written examination subjects. In the entry view the
// taken slots are light green with the marker red; in the result view each slot shows its
// counting kind, and grades not counted are written in brackets.
void NotentabelleZeichnen(vcl::Canvas& c, const model::AuswertungTyp& R, const Stelle& Marke, bool ergebnisAnsicht,
                          const std::string& dezimalTrenner, vcl::Rect flaeche);

// The same table in words, one line per course, for those who cannot see its colours: each taken
// slot with its grade (a deficit said as such), in the result view how it counts, in the entry
// view where the marker stands.
std::string NotentabelleInWorten(const model::AuswertungTyp& R, const Stelle& Marke, bool ergebnisAnsicht,
                                 const std::string& dezimalTrenner);

}  // namespace grades
