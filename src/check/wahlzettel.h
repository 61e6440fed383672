#pragma once
#include "check/tform2.h"

namespace check {

// Prints the choice slip of the current student on one page: asks for a printer (one copy),
// draws the slip on its page and sends it; a cancelled print dialog prints nothing. Reads the
// model, the course list and, with a computed estimate, its results.
void WahlZettelDruck(const TForm2& Form2);

}  // namespace check
