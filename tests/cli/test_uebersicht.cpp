// The year group at a glance from the command line: the students with their number of messages,
// the courses by kind, and what a cancelled course means for its students.
#include "cli/jahrgang.h"

namespace {

// Adds a fourth plan to the fixture's three, then runs the overview twice over the same directory.
// The CSV run pins the exact cells, and the text run shows that both formats carry the same
// figures.
TEST_F(Jahrgang, StufeGivesTheMessagesAndTheCoursesByKind) {
    // Giving index 5 the role LKA as well leaves this plan with two LK A and no LK B. That is why
    // its row below counts two messages and shows "leer" under LK B.
    planSpeichern(ef() / "Zwei_LKA.abi", "Zwei", "LKA", [](model::Modell& m) { m.AbiWahl[5] = model::AbiRolle::LKA; });
    Lauf csv = cli({"stufe", tmp.text(), "--datum", Datum, "--csv", "--statistik"}, tmp);
    ASSERT_EQ(csv.status, 0) << csv.fehler;
    // The output must begin with the UTF-8 byte order mark. The literal is split after \xBF
    // because a hex escape takes every hex digit that follows, and the D of "Datei" is one.
    EXPECT_TRUE(csv.aus.starts_with("\xEF\xBB\xBF" "Datei;Name;erkannt;Ergebnis;Meldungen;LK A;LK B;3. Abifach;4. Abifach\n"))
        << csv.aus;
    // "Der LK 1 wurde mehrfach gewählt." and "Es fehlt der LK 2.", in the order of the rules.
    EXPECT_EQ(zeileMit(csv.aus, "Zwei_LKA.abi"), "Zwei_LKA.abi;LKA Zwei;nein;Es fehlt der LK 2.;2;Biologie;leer;Mathematik;Geschichte");
    // The header has nine columns, so a row has eight separators; five at the very end mean that
    // everything from Meldungen to the 4. Abifach is empty.
    EXPECT_TRUE(zeileMit(csv.aus, "Kaputt_X.abi").ends_with(";;;;;")) << csv.aus;  // no check, no subjects
    // The four numbers are the students in Q1.1, Q1.2, Q2.1 and Q2.2. They come to three although
    // four plans lie in the directory, since Kaputt_X adds no subjects.
    EXPECT_EQ(zeileMit(csv.aus, "Biologie;"), "Biologie;LK;3;3;3;3");  // LK B of Max and Anna, LK A of Zwei
    EXPECT_EQ(zeileMit(csv.aus, "Deutsch;"), "Deutsch;LK;3;3;3;3");
    // A course that runs for only part of the time still fills all four columns: the PK counts in
    // the Q1 halves only, the ZK below in the Q2 halves only.
    EXPECT_EQ(zeileMit(csv.aus, "Schüler experi.;"), "Schüler experi.;PK;3;3;0;0");
    EXPECT_EQ(zeileMit(csv.aus, "Sozialwiss.;"), "Sozialwiss.;ZK;0;0;3;3");

    Lauf text = cli({"stufe", tmp.text(), "--datum", Datum, "--statistik"}, tmp);
    ASSERT_EQ(text.status, 0) << text.fehler;
    EXPECT_EQ(zeileMit(text.aus, "Annabell Müller"), "Annabell Müller | ja | möglich | 0 | Deutsch | Biologie | Mathematik | Geschichte");
    EXPECT_EQ(zeileMit(text.aus, "Kurs"), "Kurs | Art | Q1.1 | Q1.2 | Q2.1 | Q2.2");
    EXPECT_EQ(zeileMit(text.aus, "Biologie"), "Biologie | LK | 3 | 3 | 3 | 3");
}

// Both plans of the year group are the same choice: Biologie LK B goes by swapping roles.
const char* const BiologieVorschlaege = R"([
    {
        "datei": "Fremd_Max.abi",
        "name": "Max Fremd",
        "vorschlaege": [
            {
                "tausch_mit": "Mathematik",
                "zeile": "1. Naturwiss."
            },
            {
                "tausch_mit": "Gesell.wiss.",
                "zeile": "1. Naturwiss."
            }
        ]
    },
    {
        "datei": "Müller_Anna.abi",
        "name": "Annabell Müller",
        "vorschlaege": [
            {
                "tausch_mit": "Mathematik",
                "zeile": "1. Naturwiss."
            },
            {
                "tausch_mit": "Gesell.wiss.",
                "zeile": "1. Naturwiss."
            }
        ]
    }
]
)";

// Follows the proposals from the JSON answer to the written files, and feeds each file back
// through "pruefen". The last part depends on the first run having filled the output directory.
TEST_F(Jahrgang, AusfallWritesProposalsThatPassTheCheck) {
    const auto ausgabe = tmp.pfad / "Vorschläge";
    const std::vector<std::string> aufruf = {"ausfall", tmp.text(), "--kurs", "Biologie", "--art", "LK", "--datum", Datum};
    // Works on a copy of the common call, so the options of one run do not carry over into the
    // next.
    auto mit = [&](std::vector<std::string> mehr) {
        auto a = aufruf;
        a.insert(a.end(), mehr.begin(), mehr.end());
        return cli(a, tmp);
    };
    Lauf json = mit({"--json", "--ausgabe", files::textAusPfad(ausgabe)});
    ASSERT_EQ(json.status, 0) << json.fehler;
    EXPECT_EQ(json.aus, BiologieVorschlaege);
    // Two students with two proposals each give four files, named after the plan with "__" and the
    // proposal's number.
    const char* const dateien[] = {"Fremd_Max__1.abi", "Fremd_Max__2.abi", "Müller_Anna__1.abi", "Müller_Anna__2.abi"};
    for (const char* name : dateien) {
        Lauf pruefen = cli({"pruefen", files::textAusPfad(ausgabe / files::pfadAusText(name)), "--datum", Datum}, tmp);
        EXPECT_EQ(pruefen.status, 0) << name << pruefen.aus << pruefen.fehler;
    }
    // Counting the entries also catches a file that is not in the list. std::ssize is signed like
    // the distance, so the comparison does not mix signedness.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ausgabe), {}), std::ssize(dateien));

    // Without --json and --ausgabe the answer is plain text: a heading per student, then the row
    // concerned and the course that can replace it.
    Lauf text = cli({"ausfall", tmp.text(), "--kurs", "Chemie", "--art", "GK", "--datum", Datum}, tmp);
    EXPECT_EQ(text.aus, "Max Fremd (Fremd_Max.abi):\n  2. Naturwiss.: Informatik\n"
                        "Annabell Müller (Müller_Anna.abi):\n  2. Naturwiss.: Informatik\n");

    // A second run into the same directory writes nothing over the first one's files.
    const std::string vorher = dateiLesen(ausgabe / "Fremd_Max__1.abi");
    // All four names are taken by now, and the message names the first of them. Status 2 together
    // with the unchanged content shows that the clash is noticed before that file is touched.
    Lauf nochmal = mit({"--ausgabe", files::textAusPfad(ausgabe)});
    EXPECT_EQ(nochmal.status, 2);
    EXPECT_EQ(nochmal.fehler, "kurslotse-cli: Im Ausgabeverzeichnis liegt schon \"Fremd_Max__1.abi\"; es wurde nichts "
                              "geschrieben. Wählen Sie ein Verzeichnis ohne frühere Vorschläge.\n");
    EXPECT_EQ(dateiLesen(ausgabe / "Fremd_Max__1.abi"), vorher);
}

// Each case adds its options to the same basic call and must end with status 2, one exact message
// and nothing on standard output.
TEST_F(Jahrgang, AusfallRefusesWhatItCannotAnswer) {
    struct Fall {
        std::vector<std::string> mehr;
        std::string fehler;
    };
    // Chemie as LK gets a hint at the kind that does exist, while Latein gets none. The last case
    // writes the level directory as "EF/.", so it must be recognised by where it leads and not by
    // its spelling; the message still repeats the path as given.
    const Fall faelle[] = {
        {{"--kurs", "Chemie", "--art", "LK"},
         "Den Kurs \"Chemie\" als LK belegt in der Stufe niemand; es gibt ihn als GK."},
        {{"--kurs", "Latein", "--art", "GK"}, "Den Kurs \"Latein\" als GK belegt in der Stufe niemand."},
        {{"--kurs", "Chemie", "--art", "ZK"}, "Die Kursart \"ZK\" gibt es hier nicht: --art LK oder --art GK."},
        {{"--art", "GK"}, "Es fehlt der Kurs: --kurs NAME."},
        {{"--kurs", "Chemie"}, "Es fehlt die Kursart: --art LK oder --art GK."},
        // The proposals would be read as students of the level.
        {{"--kurs", "Chemie", "--art", "GK", "--ausgabe", files::textAusPfad(tmp.pfad / "EF" / ".")},
         "Das Ausgabeverzeichnis \"" + files::textAusPfad(tmp.pfad / "EF" / ".") +
             "\" ist das Stufenverzeichnis: Die Vorschläge würden dort als Schülerdateien gelesen."},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> a = {"ausfall", tmp.text(), "--datum", Datum};
        a.insert(a.end(), f.mehr.begin(), f.mehr.end());
        Lauf lauf = cli(a, tmp);
        EXPECT_EQ(lauf.status, 2) << f.fehler;
        EXPECT_EQ(lauf.fehler, "kurslotse-cli: " + f.fehler + "\n");
        EXPECT_EQ(lauf.aus, "");
    }
    // Checked after all the refusals, so a proposal written into the level directory by the last
    // case would show up as a fifth entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ef()), {}), 4);  // the class list and three plans

    // The other calls pass the directory above the level. Given the level directory itself, the
    // command reports that there is no class list, although one lies directly in it.
    Lauf ohneListe = cli({"ausfall", ef().string(), "--kurs", "Chemie", "--art", "GK"}, tmp);
    EXPECT_EQ(ohneListe.status, 2);
    EXPECT_TRUE(enthaelt(ohneListe.fehler, "gibt es keine Schülerliste der Stufe")) << ohneListe.fehler;
    EXPECT_TRUE(enthaelt(cli({"ausfall", "--help"}, tmp).aus, "--ausgabe <DIR>"));
}

}  // namespace
