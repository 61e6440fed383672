#pragma once
#include "model/modell.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace grades {

// The grade window of the Abitur estimate.
class TForm4 : public vcl::Form {
public:
    TForm4(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform);

    model::Modell& M;
    vcl::Plattform& P;
};

}  // namespace grades
