#include "grades/tform4.h"

namespace grades {

TForm4::TForm4(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform)
    : Form(desktop, "Form4", 900, 640), M(modell), P(plattform) {
    caption = "Berechnung Ihrer Abiturnote (Numerus Clausus)";
}

}  // namespace grades
