#include "lehrer/schuelerwahl.h"

namespace lehrer {

// Entry j of the year group is element j−1 of M.StufenDateien; 0 is none.
void ErstenSchuelerWaehlen(model::Modell& M) { M.AktSchueler = M.StufenDateien.empty() ? 0 : 1; }

void SchuelerWaehlen(model::Modell& M, int Listenplatz) { M.AktSchueler = Listenplatz + 1; }

}  // namespace lehrer
