#pragma once
#include "model/modell.h"

namespace check {

// The course list of the qualification phase built from the grid: M.Auswertung's courses with
// their names, subject groups, kinds and counting kinds (slots not taken get no grade), and the
// slip's abbreviations and written flags of the half-year the choice is made for.
void kurslisteAufstellen(model::Modell& M);

// The kind of the course at Position: from the role of its Abitur box (Raster), else GrundArt.
// An Abitur subject expects an examination grade, any other course none.
void fachArtSetzen(model::Modell& M, int Raster, int Position, model::FachArtTyp GrundArt);

}  // namespace check
