#pragma once
#include <QString>
#include <QWidget>

#include "vcl/controls.h"

namespace qtui {

// What a screen reader says about a control: its name (a grid cell by row and column, with the
// text of a read-only cell or of a choice box), and as description its hint and, where a colour tells a state,
// that state in words. A paint box is described by what its form says of it in words.
void zugangSetzen(const vcl::Control& control, QWidget* widget);
// A paint box's description: call it whenever its canvas has changed, and only then.
void zeichnungBeschreiben(const vcl::PaintBox& box, QWidget* widget);

// Puts the program on the accessibility bus. Choice boxes tell a screen reader their name with the
// text shown (also their value); read-only cells their name and text. Doing it again does nothing.
void zugangEinrichten();

}  // namespace qtui
