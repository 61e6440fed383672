#pragma once
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace info {

// The information centre.
class TForm3 : public vcl::Form {
public:
    TForm3(vcl::Desktop& desktop, vcl::Plattform& plattform);

    vcl::Plattform& P;
};

}  // namespace info
