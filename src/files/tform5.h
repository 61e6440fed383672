#pragma once
#include "model/modell.h"
#include "planner/tform1.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace files {

// The student chooser of teacher mode.
class TForm5 : public vcl::Form {
public:
    TForm5(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform, planner::TForm1& form1);

    model::Modell& M;
    vcl::Plattform& P;
    planner::TForm1& Form1;
};

}  // namespace files
