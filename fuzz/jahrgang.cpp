// Any class list and any student-file names in a level directory: teacher mode starts, the
// chooser lists the year group and the teacher steps through it.
#include <cstdint>
#include <string_view>

#include "arbeitsplatz.h"
#include "files/pfad.h"
#include "testkit/dateien.h"
#include "testkit/programm.h"

namespace fs = std::filesystem;

// The input is the class list, a zero byte, and file names (one a line) of the level directory;
// every file holds the same valid plan.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    std::size_t trenner = std::min(eingabe.find('\0'), eingabe.size());
    std::string_view liste = eingabe.substr(0, trenner), namen = eingabe.substr(std::min(trenner + 1, eingabe.size()));

    const fs::path stufe = arbeitsverzeichnis() / "EF";
    fs::remove_all(stufe);
    fs::create_directories(stufe);
    dateiSchreiben(stufe / files::pfadAusText("Schüler EF.txt"), std::string(liste));
    static const std::string plan = satzText(files::SatzBilden(model::Modell{}));
    for (int n = 0; !namen.empty() && n < 8; ++n) {
        std::string_view name = namen.substr(0, namen.find('\n'));
        namen.remove_prefix(std::min(namen.size(), name.size() + 1));
        if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos || name.size() > 200)
            continue;
        if (name == "." || name == "..") continue;
        std::ofstream(stufe / (std::string(name) + ".abi"), std::ios::binary) << plan;
    }

    Programm p;
    p.plattform.verzeichnis = files::textAusPfad(arbeitsverzeichnis());
    p.anwendung->starten();
    if (p.M().Lehrermodus != 1) return 0;
    steuer(p.F1()).Button3->click();  // the chooser
    for (int i = 0; i < 10; ++i) steuer(p.F1()).NaechsterSchuelerBut->click();
    steuer(p.F1()).VorherigerSchuelerBut->click();
    return 0;
}
