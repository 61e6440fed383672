// The teachers' overview of 250 and 1,000 student files as the window opens it: the core's one pass
// alone, the window made and shown with its tables and chart, and the open window following a save.
// What the window adds is the second figure less the first.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "jahrgang.h"
#include "qt/schriften.h"
#include "qt/uebersicht/jahrgangsfenster.h"
#include "testkit/fake_plattform.h"
#include "uebersicht/jahrgangsuebersicht.h"

namespace {

void Durchgang(benchmark::State& state) {
    Lehrermodus lehrer(jahrgang(int(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(uebersicht::jahrgangAuswerten(lehrer.M));
}
BENCHMARK(Durchgang)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

// From the click on the button until the window has handled the events of its showing.
void Oeffnen(benchmark::State& state) {
    Lehrermodus lehrer(jahrgang(int(state.range(0))));
    FakePlattform plattform;
    for (auto _ : state) {
        qtui::Jahrgangsfenster fenster(lehrer.M, plattform, [](int) {});
        fenster.zeigen();
        QApplication::processEvents();
    }
}
BENCHMARK(Oeffnen)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

void Folgen(benchmark::State& state) {
    Lehrermodus lehrer(jahrgang(int(state.range(0))));
    FakePlattform plattform;
    qtui::Jahrgangsfenster fenster(lehrer.M, plattform, [](int) {});
    fenster.zeigen();
    QApplication::processEvents();
    for (auto _ : state) {
        fenster.folgen();
        QApplication::processEvents();
    }
}
BENCHMARK(Folgen)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller names a display server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qtui::schriftenLaden();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
