#pragma once
// What tests may reach of the grade window beyond its public part: its controls and the state of
// the window the controls do not show as such.
#include "grades/tform4.h"

namespace grades {

struct Pruefzugang {
    static Notenfensterelemente& elemente(TForm4& f) { return f; }

    // The entry marker; tests put it where a case begins.
    static Stelle marke(const TForm4& f) { return f.marke(); }
    static void setzeMarke(TForm4& f, Stelle s) { f.setzeMarke(s); }
    // The page below the table, and whether the table shows the estimate's result.
    static int Anzeigeseite(const TForm4& f) { return f.Anzeigeseite; }
    static bool AuswertungAngezeigt(const TForm4& f) { return f.AuswertungAngezeigt; }
};

}  // namespace grades

// The controls of the grade window, for tests.
inline grades::Notenfensterelemente& steuer(grades::TForm4& f) { return grades::Pruefzugang::elemente(f); }
