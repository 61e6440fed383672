#pragma once
// What tests may reach of the student chooser beyond its public part: its controls.
#include "lehrer/tform5.h"

namespace lehrer {

struct Pruefzugang {
    static Waehlerelemente& elemente(TForm5& f) { return f; }
};

}  // namespace lehrer

// The controls of the student chooser, for tests.
inline lehrer::Waehlerelemente& steuer(lehrer::TForm5& f) { return lehrer::Pruefzugang::elemente(f); }
