#pragma once
#include "model/modell.h"

// The examination block, the pass conditions and the final grade of the estimate.
namespace grades {

// The final grade in tenths for the total points of both blocks (the regulation's table:
// 823..900 give 10, steps of 18 points, 300 gives 40); never better than 1.0.
int AbiturNoteZehntel(int Gesamtpunkte);
// The grade the student would get if the examinations matched Block 1, in tenths.
int VornoteZehntel(int Block1Punkte);

// Examination block, examination conditions, final grade and deviation examinations of
// M.Auswertung (the kept candidate) into M's estimate results.
void Bestehensberechnung(model::Modell& M);

}  // namespace grades
