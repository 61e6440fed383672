#pragma once
#include "model/modell.h"
#include "vcl/plattform.h"

namespace check {

// Prints the choice slip of the current student on one page: asks for a printer (one copy),
// draws the slip on its page and sends it; a cancelled print dialog prints nothing. Reads the
// model, the course list and, with a computed estimate, its results.
void WahlZettelDruck(const model::Modell& M, vcl::Plattform& P);

}  // namespace check
