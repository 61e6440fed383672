/*
 * Starts the application on a fake platform and gives tests short ways to its model and main
 * window. Date and screen are set before the application is constructed, so its start already sees
 * them.
 */
#pragma once
#include <memory>

#include "app/anwendung.h"
#include "testkit/fake_plattform.h"
#include "testkit/pruefzugang.h"
#include "testkit/pruefzugang_bericht.h"
#include "testkit/pruefzugang_info.h"
#include "testkit/pruefzugang_noten.h"
#include "testkit/pruefzugang_waehler.h"

// The whole program on a faked platform, started on a given date and screen.
struct Programm {
    explicit Programm(vcl::DatumZeit datum = {1, 2, 2021, 10, 0}, vcl::Groesse screen = {1280, 800}) {
        plattform.datum = datum;
        plattform.screen = screen;
        anwendung = std::make_unique<app::Anwendung>(plattform);
    }
    // Declared before anwendung, so it is destroyed after it.
    FakePlattform plattform;
    std::unique_ptr<app::Anwendung> anwendung;

    model::Modell& M() { return anwendung->modell; }
    planner::TForm1& F1() { return *anwendung->Form1; }
};
