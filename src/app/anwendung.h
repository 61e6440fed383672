#pragma once
#include <memory>

#include "check/tform2.h"
#include "grades/tform4.h"
#include "info/tform3.h"
#include "lehrer/schuelerdateien.h"
#include "lehrer/tform5.h"
#include "model/modell.h"
#include "plan/plan.h"
#include "planner/tform1.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace app {

// The program: one model and its plan, the five windows created in order, and which window is active.
class Anwendung {
public:
    explicit Anwendung(vcl::Plattform& plattform);

    // Shows the main window, which performs its start action.
    void starten();

    std::vector<vcl::Form*> fenster() const { return {Form1.get(), Form2.get(), Form3.get(), Form4.get(), Form5.get()}; }

    vcl::Plattform& plattform;
    vcl::Desktop desktop;
    model::Modell modell;
    plan::Plan plan{modell, [this] { return plattform.dezimalTrenner(); }};
    std::unique_ptr<planner::TForm1> Form1;
    std::unique_ptr<check::TForm2> Form2;
    std::unique_ptr<info::TForm3> Form3;
    std::unique_ptr<grades::TForm4> Form4;
    std::unique_ptr<lehrer::TForm5> Form5;
    // Student files, year group and scanning of the main window.
    std::unique_ptr<lehrer::Schuelerdateien> Dateien;
};

}  // namespace app
