// Any bytes as a student file: opened, shown, checked, estimated and printed as a student would.
#include <cstdint>

#include "arbeitsplatz.h"
#include "testkit/dateien.h"
#include "testkit/programm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const auto datei = arbeitsverzeichnis() / "plan.abi";
    dateiSchreiben(datei, std::string(reinterpret_cast<const char*>(daten), groesse));

    Programm p;
    p.plattform.druckSeite = vcl::DruckSeite{9917, 14031, 1200};
    p.anwendung->starten();
    // Taken as record bytes after the start action, so that a refused file can be shown to have
    // left the plan alone.
    const auto vorher = files::SatzBilden(p.M());
    if (!p.anwendung->Dateien->SchuelerLaden(datei, "plan.abi")) {
        sicherstellen(files::SatzBilden(p.M()) == vorher, "a refused file changed the plan");
        return 0;
    }
    // Longer files may be taken; only one shorter than a record must be refused.
    sicherstellen(groesse >= files::SatzGroesse, "a file without a whole record was taken");

    auto& F2 = steuer(*p.anwendung->Form2);
    steuer(p.F1()).AbiFaecherPruefen->click();
    // The buttons are clicked only while enabled, as a user could. Nothing is compared from here
    // on: the run fails only if the program itself does.
    if (F2.NotenBerechnungBut->enabled) {
        F2.NotenBerechnungBut->click();
        steuer(*p.anwendung->Form4).AbiturNoteBerechnenBut->click();
    }
    if (F2.Wahlzetteldrucken->enabled) {
        F2.Wahlzetteldrucken->click();
        F2.OKBut->click();
    }
    return 0;
}
