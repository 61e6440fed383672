#include "info/tform3.h"

namespace info {

TForm3::TForm3(vcl::Desktop& desktop, vcl::Plattform& plattform) : Form(desktop, "Form3", 800, 600), P(plattform) {
    caption = "Ihr Info-Center";
}

}  // namespace info
