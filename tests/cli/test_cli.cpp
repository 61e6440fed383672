/*
 * Runs the command-line tool on a temporary year group and checks its exit status, its output and
 * its error text. The Jahrgang fixture supplies the directory with a class list, two readable
 * plans and a damaged one; each call of cli returns a Lauf with status, aus and fehler. In these
 * tests 0 means the command did its work, 1 that a plan or slip was refused for what it contains,
 * and 2 that the input, a path or the file system was at fault. One test also operates the windows
 * in the same process to compare their answer with the tool's.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "cli/jahrgang.h"
#include "model/utf8.h"

TEST_F(Jahrgang, PruefenRejectsAMissingFileABadDateAndAnUnknownCommand) {
    Lauf fehlt = cli({"pruefen", (tmp.pfad / "fehlt.abi").string()}, tmp);
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_TRUE(enthaelt(fehlt.fehler, "fehlt.abi"));

    // The plan itself is readable, so status 2 comes from the date: February has no 31st day.
    EXPECT_EQ(cli({"pruefen", datei("Fremd_Max.abi"), "--datum", "31.02.2021"}, tmp).status, 2);
    EXPECT_EQ(cli({"unbekannt"}, tmp).status, 2);
}

TEST_F(Jahrgang, CodeGivesTheSlipCodeInDigitsAndCharacters) {
    Lauf lauf = cli({"code", datei("Müller_Anna.abi")}, tmp);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // The first line holds the code as numbers, the rest holds it as characters. 26 commas mean 27
    // numbers.
    auto zeilenende = lauf.aus.find('\n');
    std::string folge = lauf.aus.substr(0, zeilenende);
    EXPECT_EQ(std::count(folge.begin(), folge.end(), ','), 26);
    // Names enter the code with their first five letters each, surname first, which gives ten
    // characters.
    EXPECT_TRUE(enthaelt(lauf.aus.substr(zeilenende), "MülleAnnab")) << lauf.aus;

    Lauf json = cli({"code", datei("Müller_Anna.abi"), "--json"}, tmp);
    EXPECT_TRUE(enthaelt(json.aus, "\"Symbol\""));
    EXPECT_TRUE(enthaelt(json.aus, "\"ZettelCode\""));
}

TEST_F(Jahrgang, ZettelPrintsAPdfOnlyForAValidPlanInTheValidityPeriod) {
    auto pdf = tmp.pfad / "zettel.pdf";
    Lauf lauf = cli({"zettel", datei("Müller_Anna.abi"), "--pdf", pdf.string(), "--datum", "01.02.2021"}, tmp);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // A PDF file begins with these five bytes; the content of the page is tested elsewhere through
    // the recorded drawing.
    EXPECT_EQ(dateiLesen(pdf).substr(0, 5), "%PDF-");

    // Same plan, same target, later date: the refusal depends on the date alone. It has status 1,
    // unlike the missing target directory below, which has status 2.
    Lauf veraltet = cli({"zettel", datei("Müller_Anna.abi"), "--pdf", pdf.string(), "--datum", "01.03.2022"}, tmp);
    EXPECT_EQ(veraltet.status, 1);
    EXPECT_TRUE(enthaelt(veraltet.fehler, "Das Programm ist nicht mehr aktuell !"));

    Lauf ohneZiel = cli({"zettel", datei("Müller_Anna.abi"), "--pdf", (tmp.pfad / "fehlt" / "z.pdf").string(),
                         "--datum", "01.02.2021"},
                        tmp);
    EXPECT_EQ(ohneZiel.status, 2);
}

TEST_F(Jahrgang, StufeListsEveryFileAndGoesOnPastADamagedOne) {
    Lauf lauf = cli({"stufe", tmp.text(), "--datum", "01.02.2021", "--csv", "--statistik"}, tmp);
    // The damaged file gets a line of its own and does not make the whole run fail.
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // The CSV output begins with the UTF-8 byte order mark, by which spreadsheet programs
    // recognise the encoding.
    EXPECT_EQ(lauf.aus.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(enthaelt(lauf.aus, "Müller_Anna.abi;Annabell Müller;ja;möglich;0;Deutsch;Biologie;Mathematik;Geschichte"))
        << lauf.aus;
    // "nein" means that the name is not in the class list. The plan is still checked and listed.
    EXPECT_TRUE(enthaelt(lauf.aus, "Fremd_Max.abi;Max Fremd;nein;möglich")) << lauf.aus;
    EXPECT_TRUE(enthaelt(lauf.aus, "Kaputt_X.abi;"));
    EXPECT_TRUE(enthaelt(lauf.aus, "\nKurs;Art;Q1.1;Q1.2;Q2.1;Q2.2\n"));
    // Both readable plans take Biologie as an advanced course in all four half-years; the damaged
    // file adds nothing to the count.
    EXPECT_TRUE(enthaelt(lauf.aus, "Biologie;LK;2;2;2;2"));

    // The command expects the directory above EF. Given EF itself, it finds no level directory
    // inside.
    EXPECT_EQ(cli({"stufe", (tmp.pfad / "EF").string()}, tmp).status, 2);
}

TEST_F(Jahrgang, ScanThenCodeGivesBackTheScannedPlan) {
    const std::string text = dateiLesen(std::filesystem::path(KURSLOTSE_FAELLE) / "scan_gueltig" / "scan.txt");
    auto gescannt = tmp.pfad / "gescannt.abi";
    Lauf scan = cli({"scan", text, "--ausgabe", gescannt.string()}, tmp);
    ASSERT_EQ(scan.status, 0) << scan.fehler;
    // The code is calculated from the plan, so equal output shows that nothing the code carries
    // was lost between slip and saved file.
    EXPECT_EQ(cli({"code", gescannt.string()}, tmp).aus, cli({"code", datei("Müller_Anna.abi")}, tmp).aus);
}

// In a teacher's directory the tool files a slip as the window does. It cannot ask whose a slip is
// that fits several students, so it takes none unasked: --schueler says.
TEST_F(Jahrgang, ScanInATeachersDirectoryNeverGuessesTheStudent) {
    // A second directory plays the school, while tmp remains the place for other output.
    TempVerzeichnis schule;
    std::vector<std::string> liste;
    // The first two students agree in the first five letters of both names, so the ten name
    // characters of a slip cannot tell them apart. The third is unique.
    for (const char* namen : {"\"Meyer\";\"Maria\"", "\"Meyerhoff\";\"Marianne\"", "\"Schmidt\";\"Lena\""})
        liste.push_back(std::string("\"1\";\"1\";\"w\";\"EF\";\"a\";") + namen + ";\"2006\"");
    klassenlisteSchreiben(schule.pfad, liste);
    // Decoded to code points because the slip is cut by characters. In UTF-8 an umlaut takes two
    // bytes, and the positions 16 and 26 would be wrong after one.
    const std::u32string gueltig =
        model::utf8Dekodieren(dateiLesen(std::filesystem::path(KURSLOTSE_FAELLE) / "scan_gueltig" / "scan.txt"));
    auto zettel = [&](const std::string& namen) {  // 16 characters of the plan, 10 of the names, the marker
        return model::utf8Kodieren(gueltig.substr(0, 16)) + namen + model::utf8Kodieren(gueltig.substr(26));
    };
    const std::string maria = zettel("MezerMaria");  // Y and Z swap places as the scanner types
    // Adds the given arguments after the school's directory. The callers put "--" before the slip
    // text so that it is taken as text even if it should begin with a dash.
    auto scan = [&](std::vector<std::string> mehr) {
        std::vector<std::string> argumente = {"scan", "--verzeichnis", schule.text()};
        argumente.insert(argumente.end(), mehr.begin(), mehr.end());
        return cli(argumente, tmp);
    };
    auto inEF = [&](const char* name) { return schule.pfad / "EF" / name; };

    Lauf offen = scan({"--", maria});
    // An ambiguous slip is refused with status 1 and the candidates are named; empty output means
    // no file was reported as saved.
    EXPECT_EQ(offen.status, 1);
    EXPECT_TRUE(enthaelt(offen.fehler, "„Maria Meyer“ passt zu mehreren Schülern der Namensliste: Maria Meyer, "
                                       "Marianne Meyerhoff. Er wurde nicht gespeichert; --schueler"))
        << offen.fehler;
    EXPECT_EQ(offen.aus, "");

    Lauf fremd = scan({"--schueler", "Lena Schmidt", "--", maria});
    // Naming a student does not override the slip: a name outside the candidates is an input
    // error, status 2.
    EXPECT_EQ(fremd.status, 2);
    EXPECT_TRUE(enthaelt(fremd.fehler, "passt „Lena Schmidt“ nicht; in Frage kommen: Maria Meyer, Marianne Meyerhoff."))
        << fremd.fehler;
    // Counted after both refused scans, so neither of them left a file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(schule.pfad / "EF"), {}), 1);  // the class list

    // Each student's slip in her own file; the second does not replace the first.
    Lauf mariasScan = scan({"--schueler", "Maria Meyer", "--", maria});
    ASSERT_EQ(mariasScan.status, 0) << mariasScan.fehler;
    EXPECT_EQ(mariasScan.aus, inEF("Meyer_Maria.abi").string() + "\n");
    // Kept from before the second scan, to compare afterwards byte for byte. Both scans use the
    // same slip, and only the chosen student decides on the file name.
    const std::string mariasPlan = dateiLesen(inEF("Meyer_Maria.abi"));
    Lauf mariannesScan = scan({"--schueler", "Marianne Meyerhoff", "--", maria});
    ASSERT_EQ(mariannesScan.status, 0) << mariannesScan.fehler;
    EXPECT_EQ(mariannesScan.aus, inEF("Meyerhoff_Marianne.abi").string() + "\n");
    EXPECT_EQ(dateiLesen(inEF("Meyer_Maria.abi")), mariasPlan);
    EXPECT_TRUE(enthaelt(cli({"stufe", schule.text()}, tmp).aus, "Marianne Meyerhoff"));

    // A slip that fits one student needs no choice; --ausgabe names the file as before.
    Lauf lena = scan({"--", zettel("SchmiLena(")});
    EXPECT_EQ(lena.status, 0) << lena.fehler;
    EXPECT_EQ(lena.aus, inEF("Schmi_Lena.abi").string() + "\n");
    const auto ausgabe = tmp.pfad / "lena.abi";
    // With --ausgabe the caller already knows the path, so nothing is printed. The plan written is
    // the same as the one filed in the directory.
    EXPECT_EQ(scan({"--ausgabe", ausgabe.string(), "--", zettel("SchmiLena(")}).aus, "");
    EXPECT_EQ(dateiLesen(ausgabe), dateiLesen(inEF("Schmi_Lena.abi")));

    // This directory is not created by the test, so there is no class list to match the slip
    // against.
    Lauf ohneListe = cli({"scan", "--verzeichnis", tmp.text() + "/leer", "--", maria}, tmp);
    EXPECT_EQ(ohneListe.status, 2);
    EXPECT_TRUE(enthaelt(ohneListe.fehler, "liegt keine lesbare Schülerliste")) << ohneListe.fehler;
}

namespace {

TEST_F(Jahrgang, ZettelSaysWhyASlipIsNotPrinted) {
    // Each plan differs from a printable one in a single field, so the message can be traced to
    // that field.
    planSpeichern(tmp.pfad / "ohneFS.abi", "Ohne", "Fs", [](model::Modell& m) { m.Sek1Fremdsprachen = 0; });
    planSpeichern(tmp.pfad / "nurI8.abi", "Nur", "Itala", [](model::Modell& m) { m.Sek1Fremdsprachen = 2; });
    std::filesystem::copy_file(fallPlan("vorname_klein"), tmp.pfad / "klein.abi");
    const std::string gut = datei("Müller_Anna.abi");
    // Stands for a PDF from an earlier run. It is the target of the last case and must survive
    // every failure.
    const auto alt = tmp.pfad / "alt.pdf";
    // grund is a part of the error text; for the printable case it is empty and matches anything.
    // vorher is shell text placed before the command.
    struct Fall {
        const char* name;
        std::string plan;
        std::filesystem::path pdf;
        int status;
        std::string grund;  // part of stderr
        std::string vorher = "";
    };
    const Fall faelle[] = {
        {"printable", gut, tmp.pfad / "gut.pdf", 0, ""},
        {"no second foreign language", (tmp.pfad / "ohneFS.abi").string(), tmp.pfad / "a.pdf", 1,
         "Wenn Sie in Klasse 6 bis 9 keine zweite Fremdsprache belegt haben, und Italienisch nicht ab Klasse 8 gelernt "
         "haben, müssen Sie bis zur Jahrgangstufe Q2 die neueinsetzende"},
        {"Italian from 8 not continued", (tmp.pfad / "nurI8.abi").string(), tmp.pfad / "b.pdf", 1,
         "jedoch Italienisch ab Klasse 8 gelernt haben,"},
        {"name check", (tmp.pfad / "klein.abi").string(), tmp.pfad / "c.pdf", 1,
         "Vor- und Nachnamen müssen mit Großbuchstaben beginnen !"},
        {"missing directory", gut, tmp.pfad / "fehlt" / "z.pdf", 2, "Verzeichnis nicht gefunden"},
        {"full file system", gut, alt, 2, "erlaubte Größe", "trap '' XFSZ; ulimit -f 2; "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Written anew in every round, so a case that damages the file cannot affect the next one.
        dateiSchreiben(alt, "alte PDF");
        // In the last case ulimit caps the file size. The trap makes the shell and the tool ignore
        // the signal for exceeding it, so the write fails with an error the tool can report
        // instead of ending the process.
        Lauf lauf = cli({"zettel", f.plan, "--pdf", f.pdf.string(), "--datum", Datum}, tmp, f.vorher);
        EXPECT_EQ(lauf.status, f.status) << lauf.fehler;
        EXPECT_TRUE(enthaelt(lauf.fehler, f.grund)) << lauf.fehler;
        // Messages of the graphics library must not reach the user next to the tool's own.
        EXPECT_FALSE(enthaelt(lauf.fehler, "QPainter")) << lauf.fehler;
        if (f.status == 0) {
            EXPECT_EQ(dateiLesen(f.pdf).substr(0, 5), "%PDF-");
        } else if (f.pdf != alt) {
            // A failed print leaves no partial PDF. The case that writes to alt is left out here
            // because that file exists beforehand; its content is checked below.
            EXPECT_FALSE(std::filesystem::exists(f.pdf));
        }
        EXPECT_EQ(dateiLesen(alt), "alte PDF");
        // Names starting with a dot would be leftovers of a file written beside the target before
        // replacing it.
        for (const auto& e : std::filesystem::directory_iterator(tmp.pfad))
            EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();  // no new file left behind
    }
}

// The goal question on the checked-in plans without any grade and with every grade: the tool
// prints the sentence the grade window shows for the same plan, and the figures behind it.
TEST_F(Jahrgang, AbiturnoteZielAnswersAsTheGradeWindowDoes) {
    // ziel is given once with a point and twice with a comma; both are accepted and printed with a
    // comma. In German grades the smaller number is the better one, so 2,3 reaches 2,5 but not
    // 1,0. With no grade open, punkte is null because there is nothing left to score.
    struct Fall {
        const char* fall;
        const char* ziel;
        std::string satz;
        const char* json;
    };
    const Fall faelle[] = {
        {"noten_fehlen", "2.0", "Mit mindestens 11 Punkten in jedem der 44 offenen Kurse und Prüfungen erreichen Sie die Note 2,0.",
         "{\n    \"erreichbar\": true,\n    \"note\": \"2,0\",\n    \"offen\": 44,\n    \"punkte\": 11,\n    \"ziel\": \"2,0\"\n}\n"},
        {"alle_noten", "2,5", "Es ist keine Note mehr offen: Mit der Abiturnote 2,3 erreichen Sie die Note 2,5.",
         "{\n    \"erreichbar\": true,\n    \"note\": \"2,3\",\n    \"offen\": 0,\n    \"punkte\": null,\n    \"ziel\": \"2,5\"\n}\n"},
        {"alle_noten", "1,0", "Es ist keine Note mehr offen: Mit Ihren Noten erreichen Sie die Note 1,0 nicht.",
         "{\n    \"erreichbar\": false,\n    \"note\": \"2,3\",\n    \"offen\": 0,\n    \"punkte\": null,\n    \"ziel\": \"1,0\"\n}\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.fall) + " " + f.ziel);
        const std::vector<std::string> argumente = {"abiturnote", "--ziel", f.ziel, fallPlan(f.fall).string(), "--datum", "01.02.2021"};
        Lauf text = cli(argumente, tmp);
        // A goal that cannot be reached is an answer too, so the status is 0 in all cases.
        EXPECT_EQ(text.status, 0) << text.fehler;
        EXPECT_EQ(text.aus, f.satz + "\n");
        // The same call with --json, compared as a whole, including order and indentation.
        auto mitJson = argumente;
        mitJson.push_back("--json");
        Lauf json = cli(mitJson, tmp);
        EXPECT_EQ(json.status, 0) << json.fehler;
        EXPECT_EQ(json.aus, f.json);

        // The same plan opened by a student at home, checked, and the question asked in the grade
        // window.
        TempVerzeichnis zuHause;
        Programm p;
        // An empty directory without a class list makes this the student's own use. It is set
        // before starten so that the program starts with it.
        p.plattform.verzeichnis = zuHause.text();
        p.anwendung->starten();
        // The answer has to be queued before the click on Button3, which opens the file dialog and
        // takes it. Then the plan is checked, and the grade window is opened from Form2.
        p.plattform.oeffnenAntworten.push_back(files::textAusPfad(fallPlan(f.fall)));
        steuer(p.F1()).Button3->click();
        steuer(p.F1()).AbiFaecherPruefen->click();
        steuer(*p.anwendung->Form2).NotenBerechnungBut->click();
        auto& noten = *p.anwendung->Form4;
        steuer(noten).ZielnoteEdit->setText(f.ziel);
        steuer(noten).ZielnoteBut->click();
        auto texte = steuer(noten).Zeichenflaeche->canvas.opsOf<vcl::TextOp>();
        // The sentence may be drawn anywhere among the other texts of the window, but it must
        // match the tool's wording exactly.
        EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [&](auto& t) { return t.text == f.satz; }));
    }
}

TEST_F(Jahrgang, BadInputGetsItsOwnGermanMessage) {
    dateiSchreiben(tmp.pfad / "leer.abi", "");
    // The beginning of a good plan, too short for a complete record.
    dateiSchreiben(tmp.pfad / "kurz.abi", dateiLesen(ef() / files::pfadAusText("Müller_Anna.abi")).substr(0, 919));
    // A pipe without a writer blocks whoever opens it for reading, so the tool has to look at the
    // kind of file first or this test would hang.
    ASSERT_EQ(::mkfifo((tmp.pfad / "rohr.abi").c_str(), 0644), 0);
    const std::string gut = datei("Müller_Anna.abi"), leer = (tmp.pfad / "leer.abi").string();
    const std::string pdf = (tmp.pfad / "z.pdf").string();
    const std::string scan = dateiLesen(std::filesystem::path(KURSLOTSE_FAELLE) / "scan_gueltig" / "scan.txt");
    // The link points to itself and can never be resolved.
    std::filesystem::create_symlink("kreis.abi", tmp.pfad / "kreis.abi");
    // A backup without its main file is the trace of an interrupted save. The tool must refuse to
    // write there and name the backup, which holds the earlier content.
    dateiSchreiben(tmp.pfad / "halb.abi.sicherung", "alter Inhalt");
    // The message is compared as a part of the error text, so a case may quote just what sets it
    // apart.
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    const Fall faelle[] = {
        {{"pruefen", (tmp.pfad / "fehlt.abi").string()}, "„" + (tmp.pfad / "fehlt.abi").string() + "“ konnte nicht geöffnet werden (Datei nicht gefunden)"},
        {{"pruefen", ""}, "Es wurde kein Dateiname angegeben"},
        {{"pruefen", ef().string()}, "Das ist ein Verzeichnis"},
        {{"pruefen", (tmp.pfad / "rohr.abi").string()}, "keine gewöhnliche Datei"},
        {{"pruefen", leer}, "ist beschädigt und wurde nicht geladen: Sie enthält keinen vollständigen Satz"},
        {{"code", leer}, "keinen vollständigen Satz"},
        {{"zettel", leer, "--pdf", pdf}, "keinen vollständigen Satz"},
        {{"abiturnote", (tmp.pfad / "kurz.abi").string()}, "keinen vollständigen Satz"},
        {{"abiturnote", gut, "--ziel", "4,5"}, "Die Zielnote 4,5 liegt nicht im Bereich der Abiturnoten von 1,0 bis 4,0."},
        {{"abiturnote", gut, "--ziel", "gut"}, "„gut“ ist keine Zielnote"},
        {{"abiturnote", leer, "--ziel", "2,0"}, "keinen vollständigen Satz"},
        {{"pruefen", gut, "--datum", "29.02.2023"}, "Das Datum \"29.02.2023\" ist kein gültiges Datum"},
        {{"pruefen", gut, "--datum", "01.02.0000"}, "ist kein gültiges Datum"},
        {{"pruefen", gut, "--datum", "31.04.2021"}, "ist kein gültiges Datum"},
        {{"pruefen", gut, "--gibtsnicht"}, "Unbekannte Option 'gibtsnicht'."},
        {{"pruefen", gut, "--datum"}, "Fehlender Wert nach '--datum'."},
        {{"pruefen", "a\x1b[2J\x07.abi"}, "„a\\x1b[2J\\x07.abi“"},
        {{"pruefen", "\xff\xfe.abi"}, "„\\xff\\xfe.abi“"},
        {{"scan", scan, "--ausgabe", (tmp.pfad / "kreis.abi").string()}, "(Die symbolische Verknüpfung führt im Kreis)"},
        {{"scan", scan, "--ausgabe", (tmp.pfad / "halb.abi").string()},
         "(Ein früheres Speichern dieser Datei wurde unterbrochen, sie kann unvollständig sein; ihren Inhalt von davor "
         "enthält „" + (tmp.pfad / "halb.abi.sicherung").string() + "“."},
    };
    for (const auto& f : faelle) {
        // The last argument names the case in a failure report.
        SCOPED_TRACE(f.argumente.back());
        Lauf lauf = cli(f.argumente, tmp);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(enthaelt(lauf.fehler, f.meldung)) << lauf.fehler;
        // Control characters from a file name would act on the terminal. They have to appear in
        // escaped form, such as \x1b, as two of the cases expect.
        EXPECT_EQ(lauf.fehler.find_first_of("\x1b\x07"), std::string::npos) << lauf.fehler;
        EXPECT_FALSE(enthaelt(lauf.fehler, "Usage") || enthaelt(lauf.fehler, "QPainter")) << lauf.fehler;
    }
    // The zettel case with the empty plan must not have created its PDF.
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // A file name in another byte encoding and a leap day are fine.
    std::filesystem::copy_file(ef() / files::pfadAusText("Müller_Anna.abi"), tmp.pfad / "M\xfcller.abi");
    // The byte \xfc is ü in Latin-1 but not valid UTF-8, so the path has to reach the file system
    // unchanged. 2024 is a leap year, unlike 2023 in the cases above.
    Lauf latin1 = cli({"pruefen", (tmp.pfad / "M\xfcller.abi").string(), "--datum", "29.02.2024"}, tmp);
    EXPECT_EQ(latin1.status, 0) << latin1.fehler;

    // The help text is checked in German, including the part that comes from the library's option
    // parser.
    Lauf hilfe = cli({"pruefen", "--help"}, tmp);
    EXPECT_TRUE(enthaelt(hilfe.aus, "Aufruf: kurslotse-cli pruefen [Optionen] DATEI")) << hilfe.aus;
    EXPECT_TRUE(enthaelt(hilfe.aus, "Zeigt Hilfe zu den Kommandozeilenoptionen an.")) << hilfe.aus;
}

TEST_F(Jahrgang, StufeReportsEachBadFileOnItsOwnLine) {
    // Three more kinds of bad file join the damaged one from the fixture: empty, cut short and a
    // pipe, which must not stall the listing.
    dateiSchreiben(ef() / "Leer_L.abi", "");
    dateiSchreiben(ef() / "Kurz_K.abi", dateiLesen(ef() / "Fremd_Max.abi").substr(0, 500));
    ASSERT_EQ(::mkfifo((ef() / "Rohr_R.abi").c_str(), 0644), 0);
    Lauf lauf = cli({"stufe", tmp.text(), "--datum", Datum, "--csv", "--statistik"}, tmp);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    for (const char* datei : {"Leer_L.abi", "Kurz_K.abi", "Rohr_R.abi", "Kaputt_X.abi"}) {
        // If no line begins with the file name, zeileMit returns an empty string and both checks
        // below fail.
        std::string zeile = zeileMit(lauf.aus, datei);
        EXPECT_TRUE(enthaelt(zeile, std::string(datei) + "“")) << zeile;  // its own message
        EXPECT_TRUE(zeile.ends_with(";;;;")) << zeile;                  // and no Abitur subjects
    }
    EXPECT_TRUE(enthaelt(zeileMit(lauf.aus, "Rohr_R.abi"), "keine gewöhnliche Datei"));
    EXPECT_TRUE(enthaelt(zeileMit(lauf.aus, "Leer_L.abi"), "keinen vollständigen Satz"));
    EXPECT_TRUE(enthaelt(lauf.aus, "\nBiologie;LK;2;2;2;2\n")) << lauf.aus;  // the two good plans only

    // A class list that is no file is not taken for a missing one.
    TempVerzeichnis anderes;
    // Creates a directory under the name of the class list, so the path exists but cannot be read
    // as a file.
    std::filesystem::create_directories(anderes.pfad / "EF" / files::pfadAusText("Schüler EF.txt"));
    Lauf ordner = cli({"stufe", anderes.text()}, tmp);
    EXPECT_EQ(ordner.status, 2);
    EXPECT_TRUE(enthaelt(ordner.fehler, "Schüler EF.txt\" konnte nicht geöffnet werden (Das ist ein Verzeichnis)"))
        << ordner.fehler;
}

// Root reads every directory: as root, the tool runs as another user.
std::string ohneRootRechte() { return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups env " : ""; }

// A level directory on a share may let a teacher in without letting them list it, or not let them
// in at all: not an empty year group, and no missing class list.
TEST_F(Jahrgang, StufeSaysWhyALevelDirectoryCannotBeRead) {
    // The other user has to pass through this directory to reach EF, and temporary directories are
    // often closed to others.
    std::filesystem::permissions(tmp.pfad, std::filesystem::perms(0755));
    // With 0111 the directory can be entered but not listed; with no rights it cannot be entered
    // either. Both must give the same message.
    for (auto rechte : {std::filesystem::perms(0111), std::filesystem::perms::none}) {
        SCOPED_TRACE(int(rechte));
        std::filesystem::permissions(ef(), rechte);
        Lauf lauf = cli({"stufe", tmp.text(), "--datum", Datum}, tmp, ohneRootRechte());
        // Restored directly after the run, before the checks, so that the next round and the
        // removal of the temporary directory can work in it.
        std::filesystem::permissions(ef(), std::filesystem::perms(0755));
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        // The whole error text is compared, which rules out an additional complaint about the
        // class list.
        EXPECT_EQ(lauf.fehler, "kurslotse-cli: Das Stufenverzeichnis \"" + files::textAusPfad(ef()) +
                                   "\" konnte nicht gelesen werden (Dateizugriff verweigert).\n");
    }
}

// Spreadsheet programs save the class list in UTF-8, with or without a byte order mark.
TEST_F(Jahrgang, StufeReadsAClassListInUtf8) {
    // The lines end in CR LF and the first one holds the column titles. It replaces the list
    // written by the fixture.
    const std::string liste = "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n\"1\";\"1\";\"w\";\"EF\";\"a\";\"Müller\";\"Annabell\";\"2006\"\r\n";
    for (const std::string& bytes : {"\xEF\xBB\xBF" + liste, liste}) {
        dateiSchreiben(ef() / files::pfadAusText("Schüler EF.txt"), bytes);
        Lauf lauf = cli({"stufe", tmp.text(), "--datum", Datum}, tmp);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        // "ja" shows that the umlaut was read correctly, since the name would otherwise not match
        // the plan. Without --csv the columns are separated by " | ".
        EXPECT_TRUE(enthaelt(lauf.aus, "Annabell Müller | ja | möglich")) << lauf.aus;
    }
}

// In a folder the teachers share, a colleague who may write a student file saves a scan over it:
// the file stays its owner's, who can go on using it.
TEST_F(Jahrgang, ScanSavedOverAColleaguesFileStaysTheOwners) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to other users for this test";
    const auto geteilt = tmp.pfad / "geteilt", anna = geteilt / "anna.abi";
    std::filesystem::permissions(tmp.pfad, std::filesystem::perms(0755));
    std::filesystem::create_directory(geteilt);
    std::filesystem::copy_file(ef() / "Fremd_Max.abi", anna);
    // The folder belongs to group 1000 and that group may write in it. The set-group-ID bit below
    // passes the group on to new files.
    ASSERT_EQ(::chown(geteilt.c_str(), 0, 1000), 0);
    ASSERT_EQ(::chmod(geteilt.c_str(), 02770), 0);
    // Owner and group differ from root, so a file that was replaced instead of being written over
    // would show the colleague as its owner.
    ASSERT_EQ(::chown(anna.c_str(), 1001, 1000), 0);
    ASSERT_EQ(::chmod(anna.c_str(), 0660), 0);

    const std::string scan = dateiLesen(std::filesystem::path(KURSLOTSE_FAELLE) / "scan_gueltig" / "scan.txt");
    // Runs the tool as the given user in group 1000 and without further groups, so access rests on
    // the group rights alone.
    auto als = [](int nutzer) { return "setpriv --reuid=" + std::to_string(nutzer) + " --regid=1000 --clear-groups env "; };
    Lauf kollege = cli({"scan", scan, "--ausgabe", anna.string()}, tmp, als(1002));
    ASSERT_EQ(kollege.status, 0) << kollege.fehler;
    struct stat st {};
    ASSERT_EQ(::stat(anna.c_str(), &st), 0);
    // Owner, group and mode must all be as before, although user 1002 did the saving.
    EXPECT_EQ(st.st_uid, 1001u);
    EXPECT_EQ(st.st_gid, 1000u);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
    // The plan is the single entry: neither a backup nor a temporary file remains in the shared
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(geteilt), {}), 1);

    // The owner opens the file again. It began as a copy of another student's plan, so the name in
    // the code proves that the content was replaced.
    Lauf besitzer = cli({"code", anna.string()}, tmp, als(1001));
    ASSERT_EQ(besitzer.status, 0) << besitzer.fehler;
    EXPECT_TRUE(enthaelt(besitzer.aus, "MülleAnnab")) << besitzer.aus;  // the scanned plan
}

}  // namespace
