#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "model/utf8.h"
#include "testkit/befehlszeile.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"

namespace {

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The student file of a checked-in case.
std::filesystem::path fallPlan(const std::string& fall) {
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
        p.F1().LaufbahnDarstellen();  // the plan as the window holds it after loading
        std::filesystem::create_directories(pfad.parent_path());
        ASSERT_TRUE(p.anwendung->Dateien->DateiSpeichern(pfad));
    }
    void SetUp() override {
        std::string liste = "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n";
        liste += files::nachWindows1252("\"1\";\"1\";\"w\";\"EF\";\"a\";\"Müller\";\"Annabell\";\"2006\"") + "\r\n";
        dateiSchreiben(ef() / files::pfadAusText("Schüler EF.txt"), liste);
        std::filesystem::copy_file(fallPlan("gueltige_ef_wahl"), ef() / files::pfadAusText("Müller_Anna.abi"));
        planSpeichern(ef() / "Fremd_Max.abi", "Fremd", "Max");
        std::filesystem::copy_file(fallPlan("beschaedigte_datei"), ef() / "Kaputt_X.abi");
    }
    std::string datei(const std::string& name) const { return files::textAusPfad(ef() / files::pfadAusText(name)); }
};

}  // namespace

TEST_F(Jahrgang, PruefenRejectsAMissingFileABadDateAndAnUnknownCommand) {
    Lauf fehlt = cli({"pruefen", (tmp.pfad / "fehlt.abi").string()}, tmp);
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_TRUE(enthaelt(fehlt.fehler, "fehlt.abi"));

    EXPECT_EQ(cli({"pruefen", datei("Fremd_Max.abi"), "--datum", "31.02.2021"}, tmp).status, 2);
    EXPECT_EQ(cli({"unbekannt"}, tmp).status, 2);
}

TEST_F(Jahrgang, CodeGivesTheSlipCodeInDigitsAndCharacters) {
    Lauf lauf = cli({"code", datei("Müller_Anna.abi")}, tmp);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    auto zeilenende = lauf.aus.find('\n');
    std::string folge = lauf.aus.substr(0, zeilenende);
    EXPECT_EQ(std::count(folge.begin(), folge.end(), ','), 26);
    EXPECT_TRUE(enthaelt(lauf.aus.substr(zeilenende), "MülleAnnab")) << lauf.aus;

    Lauf json = cli({"code", datei("Müller_Anna.abi"), "--json"}, tmp);
    EXPECT_TRUE(enthaelt(json.aus, "\"Symbol\""));
    EXPECT_TRUE(enthaelt(json.aus, "\"ZettelCode\""));
}

TEST_F(Jahrgang, ZettelPrintsAPdfOnlyForAValidPlanInTheValidityPeriod) {
    auto pdf = tmp.pfad / "zettel.pdf";
    Lauf lauf = cli({"zettel", datei("Müller_Anna.abi"), "--pdf", pdf.string(), "--datum", "01.02.2021"}, tmp);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(dateiLesen(pdf).substr(0, 5), "%PDF-");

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
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(enthaelt(lauf.aus, "Müller_Anna.abi;Annabell Müller;ja;möglich;Deutsch;Biologie;Mathematik;Geschichte"))
        << lauf.aus;
    EXPECT_TRUE(enthaelt(lauf.aus, "Fremd_Max.abi;Max Fremd;nein;möglich")) << lauf.aus;
    EXPECT_TRUE(enthaelt(lauf.aus, "Kaputt_X.abi;"));
    EXPECT_TRUE(enthaelt(lauf.aus, "Biologie;2;2;2;2"));
    EXPECT_TRUE(enthaelt(lauf.aus, "Leistungskurs;Schüler"));

    EXPECT_EQ(cli({"stufe", (tmp.pfad / "EF").string()}, tmp).status, 2);
}

TEST_F(Jahrgang, ScanThenCodeGivesBackTheScannedPlan) {
    const std::string text = dateiLesen(std::filesystem::path(KURSLOTSE_FAELLE) / "scan_gueltig" / "scan.txt");
    auto gescannt = tmp.pfad / "gescannt.abi";
    Lauf scan = cli({"scan", text, "--ausgabe", gescannt.string()}, tmp);
    ASSERT_EQ(scan.status, 0) << scan.fehler;
    EXPECT_EQ(cli({"code", gescannt.string()}, tmp).aus, cli({"code", datei("Müller_Anna.abi")}, tmp).aus);
}

// In a teacher's directory the tool files a slip as the window does. It cannot ask whose a slip is
// that fits several students, so it takes none unasked: --schueler says.
TEST_F(Jahrgang, ScanInATeachersDirectoryNeverGuessesTheStudent) {
    TempVerzeichnis schule;
    std::string liste = "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n";
    for (const char* namen : {"\"Meyer\";\"Maria\"", "\"Meyerhoff\";\"Marianne\"", "\"Schmidt\";\"Lena\""})
        liste += std::string("\"1\";\"1\";\"w\";\"EF\";\"a\";") + namen + ";\"2006\"\r\n";
    dateiSchreiben(schule.pfad / "EF" / files::pfadAusText("Schüler EF.txt"), liste);
    const std::u32string gueltig =
        model::utf8Dekodieren(dateiLesen(std::filesystem::path(KURSLOTSE_FAELLE) / "scan_gueltig" / "scan.txt"));
    auto zettel = [&](const std::string& namen) {  // 16 characters of the plan, 10 of the names, the marker
        return model::utf8Kodieren(gueltig.substr(0, 16)) + namen + model::utf8Kodieren(gueltig.substr(26));
    };
    const std::string maria = zettel("MezerMaria");  // Y and Z swap places as the scanner types
    auto scan = [&](std::vector<std::string> mehr) {
        std::vector<std::string> argumente = {"scan", "--verzeichnis", schule.text()};
        argumente.insert(argumente.end(), mehr.begin(), mehr.end());
        return cli(argumente, tmp);
    };
    auto inEF = [&](const char* name) { return schule.pfad / "EF" / name; };

    Lauf offen = scan({"--", maria});
    EXPECT_EQ(offen.status, 1);
    EXPECT_TRUE(enthaelt(offen.fehler, "„Maria Meyer“ passt zu mehreren Schülern der Namensliste: Maria Meyer, "
                                       "Marianne Meyerhoff. Er wurde nicht gespeichert; --schueler"))
        << offen.fehler;
    EXPECT_EQ(offen.aus, "");

    Lauf fremd = scan({"--schueler", "Lena Schmidt", "--", maria});
    EXPECT_EQ(fremd.status, 2);
    EXPECT_TRUE(enthaelt(fremd.fehler, "passt „Lena Schmidt“ nicht; in Frage kommen: Maria Meyer, Marianne Meyerhoff."))
        << fremd.fehler;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(schule.pfad / "EF"), {}), 1);  // the class list

    // Each student's slip in her own file; the second does not replace the first.
    Lauf mariasScan = scan({"--schueler", "Maria Meyer", "--", maria});
    ASSERT_EQ(mariasScan.status, 0) << mariasScan.fehler;
    EXPECT_EQ(mariasScan.aus, inEF("Meyer_Maria.abi").string() + "\n");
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
    EXPECT_EQ(scan({"--ausgabe", ausgabe.string(), "--", zettel("SchmiLena(")}).aus, "");
    EXPECT_EQ(dateiLesen(ausgabe), dateiLesen(inEF("Schmi_Lena.abi")));

    Lauf ohneListe = cli({"scan", "--verzeichnis", tmp.text() + "/leer", "--", maria}, tmp);
    EXPECT_EQ(ohneListe.status, 2);
    EXPECT_TRUE(enthaelt(ohneListe.fehler, "liegt keine lesbare Schülerliste")) << ohneListe.fehler;
}

namespace {

// The line of a listing that begins with the text given.
std::string zeileMit(const std::string& text, const std::string& anfang) {
    for (std::size_t ab = 0; ab < text.size();) {
        std::size_t ende = std::min(text.find('\n', ab), text.size());
        std::string zeile = text.substr(ab, ende - ab);
        if (zeile.starts_with(anfang)) return zeile;
        ab = ende + 1;
    }
    return "";
}

const std::string Datum = "01.02.2021";

TEST_F(Jahrgang, ZettelSaysWhyASlipIsNotPrinted) {
    planSpeichern(tmp.pfad / "ohneFS.abi", "Ohne", "Fs", [](model::Modell& m) { m.Sek1Fremdsprachen = 0; });
    planSpeichern(tmp.pfad / "nurI8.abi", "Nur", "Itala", [](model::Modell& m) { m.Sek1Fremdsprachen = 2; });
    std::filesystem::copy_file(fallPlan("vorname_klein"), tmp.pfad / "klein.abi");
    const std::string gut = datei("Müller_Anna.abi");
    const auto alt = tmp.pfad / "alt.pdf";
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
        dateiSchreiben(alt, "alte PDF");
        Lauf lauf = cli({"zettel", f.plan, "--pdf", f.pdf.string(), "--datum", Datum}, tmp, f.vorher);
        EXPECT_EQ(lauf.status, f.status) << lauf.fehler;
        EXPECT_TRUE(enthaelt(lauf.fehler, f.grund)) << lauf.fehler;
        EXPECT_FALSE(enthaelt(lauf.fehler, "QPainter")) << lauf.fehler;
        if (f.status == 0) {
            EXPECT_EQ(dateiLesen(f.pdf).substr(0, 5), "%PDF-");
        } else if (f.pdf != alt) {
            EXPECT_FALSE(std::filesystem::exists(f.pdf));
        }
        EXPECT_EQ(dateiLesen(alt), "alte PDF");
        for (const auto& e : std::filesystem::directory_iterator(tmp.pfad))
            EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();  // no new file left behind
    }
}

TEST_F(Jahrgang, BadInputGetsItsOwnGermanMessage) {
    dateiSchreiben(tmp.pfad / "leer.abi", "");
    dateiSchreiben(tmp.pfad / "kurz.abi", dateiLesen(ef() / files::pfadAusText("Müller_Anna.abi")).substr(0, 919));
    ASSERT_EQ(::mkfifo((tmp.pfad / "rohr.abi").c_str(), 0644), 0);
    const std::string gut = datei("Müller_Anna.abi"), leer = (tmp.pfad / "leer.abi").string();
    const std::string pdf = (tmp.pfad / "z.pdf").string();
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
        {{"pruefen", gut, "--datum", "29.02.2023"}, "Das Datum \"29.02.2023\" ist kein gültiges Datum"},
        {{"pruefen", gut, "--datum", "01.02.0000"}, "ist kein gültiges Datum"},
        {{"pruefen", gut, "--datum", "31.04.2021"}, "ist kein gültiges Datum"},
        {{"pruefen", gut, "--gibtsnicht"}, "Unbekannte Option 'gibtsnicht'."},
        {{"pruefen", gut, "--datum"}, "Fehlender Wert nach '--datum'."},
        {{"pruefen", "a\x1b[2J\x07.abi"}, "„a\\x1b[2J\\x07.abi“"},
        {{"pruefen", "\xff\xfe.abi"}, "„\\xff\\xfe.abi“"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.back());
        Lauf lauf = cli(f.argumente, tmp);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(enthaelt(lauf.fehler, f.meldung)) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find_first_of("\x1b\x07"), std::string::npos) << lauf.fehler;
        EXPECT_FALSE(enthaelt(lauf.fehler, "Usage") || enthaelt(lauf.fehler, "QPainter")) << lauf.fehler;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // A file name in another byte encoding and a leap day are fine.
    std::filesystem::copy_file(ef() / files::pfadAusText("Müller_Anna.abi"), tmp.pfad / "M\xfcller.abi");
    Lauf latin1 = cli({"pruefen", (tmp.pfad / "M\xfcller.abi").string(), "--datum", "29.02.2024"}, tmp);
    EXPECT_EQ(latin1.status, 0) << latin1.fehler;

    Lauf hilfe = cli({"pruefen", "--help"}, tmp);
    EXPECT_TRUE(enthaelt(hilfe.aus, "Aufruf: kurslotse-cli pruefen [Optionen] DATEI")) << hilfe.aus;
    EXPECT_TRUE(enthaelt(hilfe.aus, "Zeigt Hilfe zu den Kommandozeilenoptionen an.")) << hilfe.aus;
}

TEST_F(Jahrgang, StufeReportsEachBadFileOnItsOwnLine) {
    dateiSchreiben(ef() / "Leer_L.abi", "");
    dateiSchreiben(ef() / "Kurz_K.abi", dateiLesen(ef() / "Fremd_Max.abi").substr(0, 500));
    ASSERT_EQ(::mkfifo((ef() / "Rohr_R.abi").c_str(), 0644), 0);
    Lauf lauf = cli({"stufe", tmp.text(), "--datum", Datum, "--csv", "--statistik"}, tmp);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    for (const char* datei : {"Leer_L.abi", "Kurz_K.abi", "Rohr_R.abi", "Kaputt_X.abi"}) {
        std::string zeile = zeileMit(lauf.aus, datei);
        EXPECT_TRUE(enthaelt(zeile, std::string(datei) + "“")) << zeile;  // its own message
        EXPECT_TRUE(zeile.ends_with(";;;;")) << zeile;                  // and no Abitur subjects
    }
    EXPECT_TRUE(enthaelt(zeileMit(lauf.aus, "Rohr_R.abi"), "keine gewöhnliche Datei"));
    EXPECT_TRUE(enthaelt(zeileMit(lauf.aus, "Leer_L.abi"), "keinen vollständigen Satz"));
    EXPECT_TRUE(enthaelt(lauf.aus, "\nBiologie;2;2;2;2\n")) << lauf.aus;  // the two good plans only

    // A class list that is no file is not taken for a missing one.
    TempVerzeichnis anderes;
    std::filesystem::create_directories(anderes.pfad / "EF" / files::pfadAusText("Schüler EF.txt"));
    Lauf ordner = cli({"stufe", anderes.text()}, tmp);
    EXPECT_EQ(ordner.status, 2);
    EXPECT_TRUE(enthaelt(ordner.fehler, "Schüler EF.txt\" konnte nicht geöffnet werden (Das ist ein Verzeichnis)"))
        << ordner.fehler;
}

}  // namespace
