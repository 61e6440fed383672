#pragma once
// The report window alone, made as the application makes it, on a faked platform with a model of
// its own that holds the year group the program plans for.
#include "check/tform2.h"
#include "testkit/fake_plattform.h"
#include "testkit/plaene.h"
#include "testkit/pruefzugang_bericht.h"

struct Berichtfenster {
    explicit Berichtfenster(vcl::Groesse screen = {1280, 800}) {
        plaene::abiturjahrgang(M);
        plattform.screen = screen;
        F2.OnCreate();
    }
    FakePlattform plattform;
    vcl::Desktop desktop;
    model::Modell M;
    check::TForm2 F2{desktop, M, plattform};
    // Stands in for the main window, which the user goes back to before the report is shown again.
    vcl::Form hauptfenster{desktop, "Form1", 1280, 800};
};
