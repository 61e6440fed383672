#pragma once
// What tests may reach of the information centre beyond its public part: its controls.
#include "info/tform3.h"

namespace info {

struct Pruefzugang {
    static Infoelemente& elemente(TForm3& f) { return f; }
};

}  // namespace info

// The controls of the information centre, for tests.
inline info::Infoelemente& steuer(info::TForm3& f) { return info::Pruefzugang::elemente(f); }
