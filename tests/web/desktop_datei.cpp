// Writes the student file the desktop program saves for the sample plan that the browser tests
// click together: the plan shown on the grid, then saved as "Speichern" saves it.
#include <iostream>

#include "testkit/plaene.h"
#include "testkit/programm.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FILE.abi\n";
        return 2;
    }
    Programm p;
    plaene::gueltigeWahl(p.M());
    planner::Pruefzugang::LaufbahnDarstellen(p.F1());
    return p.anwendung->Dateien->DateiSpeichern(argv[1]) ? 0 : 1;
}
