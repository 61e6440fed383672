// Evaluating the largest course list: classification, every variant combination and every
// Grundkurs count, as one click on "Abiturnote berechnen" does.
#include <benchmark/benchmark.h>

#include "grades/auswahl.h"
#include "grades/kurslisten.h"

static void AuswertungVierzehnKurse(benchmark::State& state) {
    const model::AuswertungTyp liste = kurslisten::vierzehnKurse();
    for (auto _ : state) {
        model::AuswertungTyp R = liste;
        grades::AuswertungEinlesen(R);
        benchmark::DoNotOptimize(R.Block1Punkte);
    }
}
BENCHMARK(AuswertungVierzehnKurse);
