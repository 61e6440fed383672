#include <gtest/gtest.h>

#include "files/satz.h"
#include "stufe.h"
#include "uebersicht/jahrgangsuebersicht.h"

using model::AbiRolle;
using model::FachTyp;
using model::RasterTyp;
using uebersicht::Kursart;

namespace {

// Four plans that load and one that does not; every number below is counted by hand from them.
class Jahrgang : public ::testing::Test, protected stufe::Stufe {
protected:
    void SetUp() override {
        namensliste({{"Müller", "Annabell"}, {"Schmidt", "Lena"}, {"Neumann", "Nils"}});
        // Deutsch and Biologie LK, Mathematik and Geschichte the third and fourth subject; a
        // project course in Q1, Sozialwiss. as Zusatzkurs in Q2.
        plan("Müller_Anna.abi");
        // Chemie twice, as second science and as first elective continued in Q1 (which the check
        // refuses); no project course.
        plan("Schmidt_Lena.abi", [](plan::Plan& p) {
            p.q1KurseWaehlen(model::Q1Kurse::Wahlfach);
            p.fachWaehlen(RasterTyp::Wa1, FachTyp::Ch);
        });
        // Not in the class list. Literatur replaces Kunst in Q2; Mathematik is LK, Biologie the third subject.
        plan("Fremd_Max.abi", [](plan::Plan& p) {
            p.kmInQ2Waehlen(model::KMInQ2::Literatur);
            p.rolleWaehlen(5, AbiRolle::Drittes);
            p.rolleWaehlen(4, AbiRolle::LKB);
        });
        // A plan with every row empty, as a student saves it right after the start.
        stufe::Gestartet neu;
        ASSERT_TRUE(neu.p.dateiSpeichern(ef() / "Neumann_Nils.abi"));
        dateiSchreiben(ef() / "Kaputt_X.abi", std::string(500, '\0'));
    }

    std::vector<std::string> namen(const std::vector<uebersicht::Schueler>& schueler) {
        std::vector<std::string> n;
        for (const auto& s : schueler) n.push_back(s.name);
        return n;
    }
};

}  // namespace

TEST_F(Jahrgang, ListsEveryFileWithItsResultAndAbiturSubjects) {
    model::Modell& M = lehrermodus();
    const files::SatzBytes vorher = files::SatzBilden(M);
    const auto u = uebersicht::jahrgangAuswerten(M);

    struct Zeile {
        const char* datei;
        const char* name;
        bool erkannt, geladen, moeglich;
        std::string ergebnis;
        std::optional<int> meldungen;
        std::array<std::string, 4> abiturfaecher;
    };
    const Zeile erwartet[] = {
        {"Fremd_Max.abi", "Max Fremd", false, true, true, "möglich", 0, {"Deutsch", "Mathematik", "Biologie", "Geschichte"}},
        {"Kaputt_X.abi", "X Kaputt", false, false, false,
         "Die Datei „" + files::textAusPfad(ef() / "Kaputt_X.abi") +
             "“ ist beschädigt und wurde nicht geladen: Sie enthält keinen vollständigen Satz.",
         std::nullopt, {}},
        {"Müller_Anna.abi", "Annabell Müller", true, true, true, "möglich", 0,
         {"Deutsch", "Biologie", "Mathematik", "Geschichte"}},
        // No first foreign language, science, social science, ethical or artistic subject,
        // elective, deepening course or project course (9), the sciences and the elective equal to
        // the empty rows (2), and none of the four Abitur subjects (4).
        {"Neumann_Nils.abi", "Nils Neumann", true, true, false, "Es wurde keine erste Fremdsprache gewählt.", 16,
         {"leer", "leer", "leer", "leer"}},
        {"Schmidt_Lena.abi", "Lena Schmidt", true, true, false, "Das Wahlfach wurde bereits weiter oben gewählt.", 1,
         {"Deutsch", "Biologie", "Mathematik", "Geschichte"}},
    };
    ASSERT_EQ(u.schueler.size(), std::size(erwartet));
    for (std::size_t i = 0; i < u.schueler.size(); ++i) {
        const auto& s = u.schueler[i];
        const Zeile& e = erwartet[i];
        SCOPED_TRACE(e.datei);
        EXPECT_EQ(s.schueler.eintrag, int(i));
        EXPECT_EQ(s.schueler.datei, e.datei);
        EXPECT_EQ(s.schueler.name, e.name);
        EXPECT_EQ(s.erkannt, e.erkannt);
        EXPECT_EQ(s.geladen, e.geladen);
        EXPECT_EQ(s.moeglich, e.moeglich);
        EXPECT_EQ(s.ergebnis, e.ergebnis);
        EXPECT_EQ(s.meldungen, e.meldungen);
        EXPECT_EQ(s.abiturfaecher, e.abiturfaecher);
    }
    EXPECT_EQ(u.nichtMoeglich(), 3);

    // The caller's plan stays as it was: the window shows a student meanwhile.
    EXPECT_EQ(files::SatzBilden(M), vorher);
    EXPECT_EQ(M.DateiPfad, "");
    EXPECT_EQ(M.StufenDateiZahl(), 5);
}

TEST_F(Jahrgang, CountsStudentsPerCourseKindAndHalfYear) {
    const auto u = uebersicht::jahrgangAuswerten(lehrermodus());
    std::vector<std::string> tabelle;
    for (const auto& k : u.kurse) {
        std::string z = k.kurs + ";" + uebersicht::kursartName(k.art);
        for (int h = 0; h < uebersicht::Halbjahre; ++h) z += ";" + std::to_string(k.anzahl(h));
        tabelle.push_back(z);
    }
    // Anna, Lena and Max take the same courses but where said otherwise; Nils only the rows that
    // need no choice (Deutsch, Mathematik, Sport); Kaputt_X counts nowhere. No course without a name.
    const std::vector<std::string> erwartet = {
        "Biologie;LK;2;2;2;2",
        "Biologie;GK;1;1;1;1",          // Max: third subject
        "Chemie;GK;3;3;3;3",            // Lena's two rows count once
        "Deutsch;LK;3;3;3;3",
        "Deutsch;GK;1;1;1;1",           // Nils
        "Englisch (ab 5);GK;3;3;3;3",
        "Geschichte;GK;3;3;3;3",
        "Kunst;GK;3;3;2;2",             // Max: Literatur in Q2
        "Literatur;GK;0;0;1;1",
        "Mathematik;LK;1;1;1;1",        // Max
        "Mathematik;GK;3;3;3;3",        // Anna and Lena: third subject; Nils
        "Schüler experi.;PK;2;2;0;0",   // Q1 only, not Lena's
        "Sozialwiss.;ZK;0;0;3;3",       // Q2 only
        "Sport;GK;4;4;4;4",
        "kath. Religion;GK;3;3;3;3",
    };
    EXPECT_EQ(tabelle, erwartet);

    const auto* chemie = uebersicht::kursSuchen(u, "Chemie", Kursart::GK);
    ASSERT_TRUE(chemie);
    const std::vector<std::string> dreie = {"Max Fremd", "Annabell Müller", "Lena Schmidt"};
    for (const auto& halbjahr : chemie->halbjahre) EXPECT_EQ(namen(halbjahr), dreie);
    EXPECT_EQ(namen(chemie->teilnehmer), dreie);
    const auto* literatur = uebersicht::kursSuchen(u, "Literatur", Kursart::GK);
    ASSERT_TRUE(literatur);
    EXPECT_EQ(namen(literatur->halbjahre[0]), std::vector<std::string>{});
    EXPECT_EQ(namen(literatur->halbjahre[2]), std::vector<std::string>{"Max Fremd"});
    EXPECT_EQ(namen(literatur->teilnehmer), std::vector<std::string>{"Max Fremd"});
    EXPECT_FALSE(uebersicht::kursSuchen(u, "Chemie", Kursart::LK));
    EXPECT_FALSE(uebersicht::kursSuchen(u, "", Kursart::GK));
}
