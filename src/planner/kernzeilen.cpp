// Core-subject rows and the focus.
#include "planner/tform1.h"

namespace planner {

void TForm1::SchwerpunktSetzen() {}
void TForm1::OffenhaltungSetzen() {}
void TForm1::FS10TestfuerAbEFEnt() {}

}  // namespace planner
