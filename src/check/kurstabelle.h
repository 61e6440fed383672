#pragma once
#include <string>

#include "check/druckseite.h"
#include "model/modell.h"

namespace check {

// The table of the course list at the top right of the slip: with a computed estimate the grades
// (uncounted ones in brackets), otherwise the course kinds with the written courses of the
// coming half-year on grey. Printed only with an estimate or when the choice concerns Q1 or Q2.
void KurstabelleDrucken(DruckSeite& seite, const model::Modell& M, const std::string& dezimalTrenner);

}  // namespace check
