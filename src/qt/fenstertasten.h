#pragma once
#include <functional>

#include "vcl/form.h"

class QKeyEvent;
class QPushButton;
class QWidget;

namespace qtui {

// Return and Enter press the focused button, as Space does.
void knopfTastenEinrichten(QPushButton* knopf);

// Escape presses the window's cancel button when it shows and can be pressed, as a click on it
// does; true when it did.
bool abbrechenTaste(QKeyEvent* e, const vcl::Form& form, const std::function<QWidget*(const vcl::Control&)>& widget);

}  // namespace qtui
