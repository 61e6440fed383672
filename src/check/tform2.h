#pragma once
#include "model/modell.h"
#include "planner/tform1.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace check {

// The report window of the course-path check.
class TForm2 : public vcl::Form {
public:
    TForm2(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform, planner::TForm1& form1);

    vcl::Form* Form4 = nullptr;  // grade window, wired by the application

    model::Modell& M;
    vcl::Plattform& P;
    planner::TForm1& Form1;
};

}  // namespace check
