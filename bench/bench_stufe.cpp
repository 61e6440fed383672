// A counselling teacher's morning: a whole year group with its class list, every plan opened and
// checked, as `kurslotse-cli stufe` does it; from an empty level to 5,000 files, to show that the
// time grows with the number of files and not faster. Then what a cancelled LK means for every
// student of the level. The overview's one pass alone is in bench_jahrgangsfenster, beside the window's.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "cli/befehle.h"
#include "jahrgang.h"
#include "uebersicht/ausfall.h"

namespace {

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
