#pragma once
#include "files/zettelcode.h"
#include "model/modell.h"
#include "vcl/canvas.h"

namespace check {

// Draws the model's slip code as a Code 128 symbol (code set B) across the lower part of a page
// that is seitenBreite device units wide, as filled black rectangles, and leaves the brush at
// the window colour. Returns the values as printed: values that would be read as something else
// or that code set B lacks are swapped for printable stand-ins, and a value code set B cannot
// carry at all is printed as "?".
files::ZettelCode BarCodeDrucken(vcl::Canvas& canvas, int seitenBreite, const model::Modell& M);

// The symbol's check value: (104 + Σ i · value_i) mod 103.
int Code128Pruefwert(const files::ZettelCode& Z);

}  // namespace check
