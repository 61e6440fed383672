// A counselling teacher's morning: a whole year group with its class list, every plan opened and
// checked, as `kurslotse-cli stufe` does it; from an empty level to 5,000 files, to show that the
// time grows with the number of files and not faster. Then the overview's one pass on its own, as
// the window opens it, and what a cancelled LK means for every student of the level.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "cli/befehle.h"
#include "files/pfad.h"
#include "files/windows1252.h"
#include "plan/jahrgang.h"
#include "plan/plan.h"
#include "testkit/dateien.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"
#include "uebersicht/ausfall.h"

namespace {

struct Jahrgang {
    TempVerzeichnis wurzel;

    explicit Jahrgang(int schueler) {
        auto ef = wurzel.pfad / "EF";
        std::filesystem::create_directories(ef);
        std::string liste = "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n";
        Programm p;
        plaene::druckfertigeWahl(p.M());
        p.anwendung->plan.uebernehmen();
        for (int i = 0; i < schueler; ++i) {
            std::string nachname = "Müller" + std::to_string(i), vorname = "Anna";
            liste += files::nachWindows1252("\"" + std::to_string(i) + "\";\"1\";\"w\";\"EF\";\"a\";\"" + nachname +
                                            "\";\"" + vorname + "\";\"2006\"") +
                     "\r\n";
            p.M().Nachname = nachname, p.M().Vorname = vorname;
            if (auto gespeichert = p.anwendung->plan.dateiSpeichern(ef / files::pfadAusText(nachname + "_" + vorname + ".abi"));
                !gespeichert)
                throw std::runtime_error(gespeichert.grund());
        }
        dateiSchreiben(ef / files::pfadAusText("Schüler EF.txt"), liste);
    }
};

const Jahrgang& jahrgang(int schueler) {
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

void Stufe(benchmark::State& state) {
    const Jahrgang* jahrgang = &::jahrgang(int(state.range(0)));
    const QStringList argumente = {QString::fromStdString(jahrgang->wurzel.pfad.string()), "--datum", "01.02.2021"};
    std::ostringstream verworfen;
    auto* ausgabe = std::cout.rdbuf(verworfen.rdbuf());
    for (auto _ : state) {
        benchmark::DoNotOptimize(cli::stufe(argumente));
        verworfen.str({});
    }
    std::cout.rdbuf(ausgabe);
}
BENCHMARK(Stufe)->Arg(0)->Arg(250)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void Uebersicht(benchmark::State& state) {
    Lehrermodus lehrer(jahrgang(int(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(uebersicht::jahrgangAuswerten(lehrer.M));
}
BENCHMARK(Uebersicht)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every student of the level takes Biologie as LK.
void Ausfall(benchmark::State& state) {
    Lehrermodus lehrer(jahrgang(int(state.range(0))));
    const auto u = uebersicht::jahrgangAuswerten(lehrer.M);
    const auto* biologie = uebersicht::kursSuchen(u, "Biologie", uebersicht::Kursart::LK);
    if (!biologie) throw std::runtime_error("Biologie LK fehlt");
    for (auto _ : state) benchmark::DoNotOptimize(uebersicht::ausfallBedenken(lehrer.M, *biologie));
}
BENCHMARK(Ausfall)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace
