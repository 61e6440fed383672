// A counselling teacher's morning: the whole year group of 250 student files with its class list,
// every plan opened and checked, as `kurslotse-cli stufe` does it.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "cli/befehle.h"
#include "files/pfad.h"
#include "files/windows1252.h"
#include "testkit/dateien.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"

namespace {

// Enters both the class list and the files on disk, so every row of the list has its student file.
constexpr int Schuelerzahl = 250;

// The constructor writes the complete year group to disk: level directory EF, one saved plan per
// student, and the class list last.
struct Jahrgang {
    TempVerzeichnis wurzel;

    Jahrgang() {
        auto ef = wurzel.pfad / "EF";
        std::filesystem::create_directories(ef);
        std::string liste = "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n";
        // One program instance saves all the files. The plan is set up once and only the names
        // change between saves.
        Programm p;
        plaene::druckfertigeWahl(p.M());
        p.F1().LaufbahnDarstellen();
        for (int i = 0; i < Schuelerzahl; ++i) {
            std::string nachname = "Müller" + std::to_string(i), vorname = "Anna";
            // The row is converted before it is appended, because "ü" is two bytes in UTF-8 but
            // one in Windows-1252. The header and line ends are ASCII and need no conversion.
            liste += files::nachWindows1252("\"" + std::to_string(i) + "\";\"1\";\"w\";\"EF\";\"a\";\"" + nachname +
                                            "\";\"" + vorname + "\";\"2006\"") +
                     "\r\n";
            p.M().Nachname = nachname, p.M().Vorname = vorname;
            p.anwendung->Dateien->DateiSpeichern(ef / files::pfadAusText(nachname + "_" + vorname + ".abi"));
        }
        dateiSchreiben(ef / files::pfadAusText("Schüler EF.txt"), liste);
    }
};

void Stufe(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count. The files are written once, outside the timed loop.
    static const Jahrgang jahrgang;
    const QStringList argumente = {QString::fromStdString(jahrgang.wurzel.pfad.string()), "--datum", "01.02.2021"};
    std::ostringstream verworfen;
    auto* ausgabe = std::cout.rdbuf(verworfen.rdbuf());
    for (auto _ : state) {
        benchmark::DoNotOptimize(cli::stufe(argumente));
        verworfen.str({});
    }
    // The old buffer must be back before verworfen is destroyed, or std::cout would keep a
    // dangling pointer.
    std::cout.rdbuf(ausgabe);
}
BENCHMARK(Stufe)->Unit(benchmark::kMillisecond);

}  // namespace
