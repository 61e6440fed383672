#pragma once
#include <string>

#include "model/modell.h"
#include "regeln/stunden.h"

namespace regeln {

// What one recomputation found besides what it keeps in the model.
struct Neuberechnung {
    Stunden vorAbwahl;  // the reserve before drops decides which drops stay possible
    Abwaehlbar abwaehlbar;
    Kurszahlen kurse;
};

// Everything a change of the plan recomputes, in this order: the additional courses of Q2, the
// hours with the drops the reserve still allows (a drop it no longer allows is undone), the
// option code line, and the written flags set by rule.
Neuberechnung neuBerechnen(model::Modell& M, const std::string& dezimalTrenner);

}  // namespace regeln
