#pragma once
// The year group the command-line tests run the tool on.
#include <gtest/gtest.h>

#include <functional>

#include "testkit/befehlszeile.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"

inline bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The student file of a checked-in case.
inline std::filesystem::path fallPlan(const std::string& fall) {
    return std::filesystem::path(KURSLOTSE_FAELLE) / fall / "plan.abi";
}

// A year group as a teacher's machine holds it: a class list with umlauts, a recognised and an
// unrecognised student, and one damaged file.
class Jahrgang : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    std::filesystem::path ef() const { return tmp.pfad / "EF"; }

    void planSpeichern(const std::filesystem::path& pfad, const std::string& nachname, const std::string& vorname,
                       const std::function<void(model::Modell&)>& aendern = {}) {
        Programm p;
        plaene::druckfertigeWahl(p.M());
        p.M().Nachname = nachname, p.M().Vorname = vorname;
        if (aendern) aendern(p.M());
        planner::Pruefzugang::LaufbahnDarstellen(p.F1());  // the plan as the window holds it after loading
        std::filesystem::create_directories(pfad.parent_path());
        ASSERT_TRUE(p.anwendung->Dateien->DateiSpeichern(pfad));
    }
    void SetUp() override {
        klassenlisteSchreiben(tmp.pfad, {"\"1\";\"1\";\"w\";\"EF\";\"a\";\"Müller\";\"Annabell\";\"2006\""});
        std::filesystem::copy_file(fallPlan("gueltige_ef_wahl"), ef() / files::pfadAusText("Müller_Anna.abi"));
        planSpeichern(ef() / "Fremd_Max.abi", "Fremd", "Max");
        std::filesystem::copy_file(fallPlan("beschaedigte_datei"), ef() / "Kaputt_X.abi");
    }
    std::string datei(const std::string& name) const { return files::textAusPfad(ef() / files::pfadAusText(name)); }
};

// The line of a listing that begins with the text given.
inline std::string zeileMit(const std::string& text, const std::string& anfang) {
    for (std::size_t ab = 0; ab < text.size();) {
        std::size_t ende = std::min(text.find('\n', ab), text.size());
        std::string zeile = text.substr(ab, ende - ab);
        if (zeile.starts_with(anfang)) return zeile;
        ab = ende + 1;
    }
    return "";
}

inline const std::string Datum = "01.02.2021";
