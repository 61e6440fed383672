// Written-course selection.
#include "planner/tform1.h"

namespace planner {

void TForm1::SchriftlichkeitSetzen() {}

}  // namespace planner
