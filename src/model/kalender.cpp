#include "model/kalender.h"

namespace model {

Zeitraum zeitraumImMonat(int monat) {
    if (monat == 1) return Zeitraum::KlausurwahlHj2;
    if (monat <= 7) return Zeitraum::Faecherwahl;
    if (monat <= 10) return Zeitraum::KlausurwahlHj1;
    return Zeitraum::KlausurwahlHj2;
}

}  // namespace model
