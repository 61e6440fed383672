/*
 * Builds the student chooser around references to model, platform and main window, which must
 * outlive it.
 */
#include "files/tform5.h"

namespace files {

TForm5::TForm5(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform, planner::TForm1& form1)
    : Form(desktop, "Form5", 400, 300), M(modell), P(plattform), Form1(form1) {
    caption = "Schüler auswählen";
}

}  // namespace files
