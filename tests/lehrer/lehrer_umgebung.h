#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

#include "testkit/dateien.h"
#include "testkit/programm.h"

// A class-list line with the level in field 4 and the names in fields 6 and 7.
inline std::string listenZeile(const std::string& stufe, const std::string& nachname, const std::string& vorname) {
    return "\"17\";\"0815\";\"m\";\"" + stufe + "\";\"5b\";\"" + nachname + "\";\"" + vorname + "\";\"2006\"";
}

// A student file of the level EF below a working directory.
inline void schuelerdateiSchreiben(const std::filesystem::path& arbeitsverzeichnis, const std::string& name,
                                   const model::Modell& plan) {
    dateiSchreiben(arbeitsverzeichnis / "EF" / files::pfadAusText(name), satzText(files::SatzBilden(plan)));
}

// The test as an ordinary user, where it runs as root (who passes every permission check), for as
// long as this lives; an owned directory becomes that user's first.
class AlsGewoehnlicherNutzer {
public:
    explicit AlsGewoehnlicherNutzer(const std::filesystem::path& eigenesVerzeichnis = {}) {
        if (::geteuid() != 0) return;
        if (!eigenesVerzeichnis.empty()) {
            EXPECT_EQ(::chown(eigenesVerzeichnis.c_str(), Nutzer, Nutzer), 0);
        }
        EXPECT_EQ(::seteuid(Nutzer), 0);
        gewechselt = true;
    }
    ~AlsGewoehnlicherNutzer() {
        if (gewechselt) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }

private:
    static constexpr uid_t Nutzer = 65534;
    bool gewechselt = false;
};

// The program started in a temporary working directory that the test fills first: the level
// directory EF with a class list and student files makes it a teacher's.
class LehrerUmgebung : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    Programm p;
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    std::filesystem::path ef() const { return tmp.pfad / "EF"; }

    void klassenliste(const std::vector<std::string>& zeilen) { klassenlisteSchreiben(tmp.pfad, zeilen); }
    // A student file whose plan carries the file's name as last name, to tell which was loaded.
    void schuelerdatei(const std::string& name) {
        model::Modell plan;
        plan.Nachname = name;
        schuelerdateiSchreiben(tmp.pfad, name, plan);
    }
    void starten() {
        p.plattform.verzeichnis = tmp.text();
        p.anwendung->starten();
    }
};
