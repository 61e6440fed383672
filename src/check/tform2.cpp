#include "check/tform2.h"

namespace check {

TForm2::TForm2(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform, planner::TForm1& form1)
    : Form(desktop, "Form2", 800, 600), M(modell), P(plattform), Form1(form1) {
    caption = "Laufbahnprüfung Gymnasium Eschwald";
}

}  // namespace check
