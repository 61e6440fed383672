/*
 * Builds the windows over one shared model and plan, then links them so that one window can reach
 * another. Showing the main window afterwards sets the program going.
 */
#include "app/anwendung.h"

#include "check/wahlzettel.h"

namespace app {

Anwendung::Anwendung(vcl::Plattform& p) : plattform(p) {
    Form1 = std::make_unique<planner::TForm1>(desktop, plan, plattform);
    Form1->OnCreate();
    Form2 = std::make_unique<check::TForm2>(desktop, modell, plattform);
    Form2->OnCreate();
    Form3 = std::make_unique<info::TForm3>(desktop, plattform);
    Form3->OnCreate();
    Form4 = std::make_unique<grades::TForm4>(desktop, modell, plattform);
    Form4->OnCreate();
    Form5 = std::make_unique<lehrer::TForm5>(desktop, modell);
    Form5->OnCreate();

    // The links are set after every OnCreate has run, so no OnCreate may rely on them.
    Form1->Form2 = Form2.get();
    Form1->Form5 = Form5.get();
    Form2->Form4 = Form4.get();
    Dateien = std::make_unique<lehrer::Schuelerdateien>(*Form1, plan, plattform);
    Form1->InfoZeigen = [this](int thema) { Form3->ThemaOeffnen(thema); };
    Form2->WahlZettelDruck = [this] { check::WahlZettelDruck(modell, plattform); };
}

void Anwendung::starten() { Form1->show(); }

}  // namespace app
