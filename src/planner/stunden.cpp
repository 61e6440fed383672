// Course counts and weekly hours.
#include "planner/tform1.h"

namespace planner {

void TForm1::ZusatzkurseSetzen() {}
void TForm1::StundenzahlBerechnen() { KurszahlSetzen(); }
void TForm1::KurszahlSetzen() {}
std::string TForm1::ZahlText(double) const { return {}; }

}  // namespace planner
