#pragma once
#include <functional>
#include <optional>

#include <QWidget>

#include "vcl/form.h"

class QComboBox;

namespace qtui {

// The Tab order of a window: the controls of the form's own order first, then its other
// controls in the order they were made. Hidden and disabled ones are passed over by Qt.
void tabFolgeSetzen(const vcl::Form& form, const std::function<QWidget*(const vcl::Control&)>& widget);

// Whether Tab stops at a control: fields that only show something (read-only cells, reports,
// lists nobody chooses from) can be clicked but are passed over; a paint box that reacts to
// keys takes the focus.
void fokusArtSetzen(const vcl::Control& control, QWidget* widget);

// A choice box opens on a click anywhere on it, not only on its arrow, and shows its whole
// list where the screen allows. From the keyboard, the arrow keys and a letter choose an item and
// Return chooses the item shown.
void auswahlboxEinrichten(QComboBox* box);

// A panel that opens over its window takes the keyboard focus to the control Tab would reach
// first in it, so that keys never go to a control it covers.
void panelGeoeffnet(QWidget* panel);

// The key of a key code that a paint box reacts to, if it is one: an arrow, Return or Enter.
std::optional<vcl::Taste> boxTaste(int qtTaste);

}  // namespace qtui
