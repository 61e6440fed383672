#pragma once
#include <string>

#include "model/modell.h"

namespace regeln {

// The option code line of the slip: letter and number of the school's option variant, the parts
// chosen, and the reserve X before drops, the hours Y dropped, and what remains.
struct Kennung {
    std::string zeile1, zeile2;
};
Kennung kennung(const model::Modell& M, const std::string& dezimalTrenner);

}  // namespace regeln
