#pragma once
// A year group on disk for the benchmarks: a class list and one student file per student, each
// with the print-ready sample plan; and the model of teacher mode once it has read them.
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "files/pfad.h"
#include "plan/jahrgang.h"
#include "plan/plan.h"
#include "testkit/dateien.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"

struct Jahrgang {
    TempVerzeichnis wurzel;

    explicit Jahrgang(int schueler) {
        auto ef = wurzel.pfad / "EF";
        std::filesystem::create_directories(ef);
        std::vector<std::string> liste;
        Programm p;
        plaene::druckfertigeWahl(p.M());
        p.anwendung->plan.uebernehmen();
        for (int i = 0; i < schueler; ++i) {
            std::string nachname = "Müller" + std::to_string(i), vorname = "Anna";
            liste.push_back("\"" + std::to_string(i) + "\";\"1\";\"w\";\"EF\";\"a\";\"" + nachname + "\";\"" + vorname +
                            "\";\"2006\"");
            p.M().Nachname = nachname, p.M().Vorname = vorname;
            if (auto gespeichert = p.anwendung->plan.dateiSpeichern(ef / files::pfadAusText(nachname + "_" + vorname + ".abi"));
                !gespeichert)
                throw std::runtime_error(gespeichert.grund());
        }
        klassenlisteSchreiben(wurzel.pfad, liste);
    }
};

inline const Jahrgang& jahrgang(int schueler) {
    static std::map<int, std::unique_ptr<Jahrgang>> jahrgaenge;
    auto& j = jahrgaenge[schueler];
    if (!j) j = std::make_unique<Jahrgang>(schueler);
    return *j;
}

// The model of teacher mode once it has read the year group.
struct Lehrermodus {
    model::Modell M;
    plan::Plan p{M, [] { return std::string(","); }};

    explicit Lehrermodus(const Jahrgang& j) {
        p.starten({1, 2, 2021});
        M.Stammverzeichnis = j.wurzel.text();
        if (auto gelesen = plan::stufeLesen(M); !gelesen) throw std::runtime_error(gelesen.grund());
    }
};

