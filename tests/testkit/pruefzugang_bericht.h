#pragma once
// What tests may reach of the report window beyond its public part: its controls and the count of
// the report's lines.
#include "check/tform2.h"

namespace check {

struct Pruefzugang {
    static Berichtelemente& elemente(TForm2& f) { return f; }
    static int Fehlerzahl(const TForm2& f) { return f.Fehlerzahl; }
};

}  // namespace check

// The controls of the report window, for tests.
inline check::Berichtelemente& steuer(check::TForm2& f) { return check::Pruefzugang::elemente(f); }
