#pragma once
#include "model/modell.h"

// Which student file of the year group is the current one (M.AktSchueler), as the chooser picks it.
namespace lehrer {

// The chooser opens on the first student file of the year group, or on none when there is none.
void ErstenSchuelerWaehlen(model::Modell& M);
// The student file at a place of the chooser's list (0 = the first; −1, nothing picked, is none).
void SchuelerWaehlen(model::Modell& M, int Listenplatz);

}  // namespace lehrer
