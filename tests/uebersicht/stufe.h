#pragma once
// A small year group on disk, every plan given as a student gives it, and the model of teacher
// mode that reads it.
#include <functional>

#include "plan/jahrgang.h"
#include "plan/plan.h"
#include "testkit/dateien.h"
#include "testkit/plaene.h"

namespace stufe {

inline const plan::Datum Heute = {1, 2, 2021};

// A plan started on the day of the tests.
struct Gestartet {
    Gestartet() { p.starten(Heute); }
    model::Modell M;
    plan::Plan p{M, [] { return std::string(","); }};
};

class Stufe {
public:
    TempVerzeichnis wurzel;
    std::filesystem::path ef() const { return wurzel.pfad / "EF"; }

    // The class list: a header and one line per "Nachname;Vorname".
    void namensliste(std::initializer_list<std::pair<const char*, const char*>> namen) {
        std::vector<std::string> zeilen;
        for (auto [nachname, vorname] : namen)
            zeilen.push_back(std::string("\"1\";\"1\";\"w\";\"EF\";\"a\";\"") + nachname + "\";\"" + vorname +
                             "\";\"2006\"");
        klassenlisteSchreiben(wurzel.pfad, zeilen);
    }
    // The clean choice of the test plans, changed by the student's own commands.
    void plan(const std::string& datei, const std::function<void(plan::Plan&)>& aendern = {}) {
        Gestartet g;
        plaene::gueltigeWahl(g.M);
        g.p.uebernehmen();
        if (aendern) aendern(g.p);
        std::filesystem::create_directories(ef());
        if (auto gespeichert = g.p.dateiSpeichern(ef() / files::pfadAusText(datei)); !gespeichert)
            throw std::runtime_error(gespeichert.grund());
    }

    // The model as teacher mode holds it once the year group is read.
    model::Modell& lehrermodus() {
        g_.M.Stammverzeichnis = wurzel.text();
        if (auto gelesen = plan::stufeLesen(g_.M); !gelesen) throw std::runtime_error(gelesen.grund());
        return g_.M;
    }

private:
    Gestartet g_;
};

}  // namespace stufe
