#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "files/scantabellen.h"
#include "files/zettelcode.h"
#include "testkit/befehlszeile.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"

namespace {

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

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
        p.F1().LaufbahnDarstellen();  // saving reads the Abitur roles from the boxes
        std::filesystem::create_directories(pfad.parent_path());
        ASSERT_TRUE(p.anwendung->Dateien->DateiSpeichern(pfad));
    }
    void SetUp() override {
        std::string liste = "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n";
        liste += files::nachWindows1252("\"1\";\"1\";\"w\";\"EF\";\"a\";\"Müller\";\"Annabell\";\"2006\"") + "\r\n";
        dateiSchreiben(ef() / files::pfadAusText("Schüler EF.txt"), liste);
        planSpeichern(ef() / files::pfadAusText("Müller_Anna.abi"), "Müller", "Annabell");
        planSpeichern(ef() / "Fremd_Max.abi", "Fremd", "Max");
        dateiSchreiben(ef() / "Kaputt_X.abi", std::string(920, '\x63'));
    }
    std::string datei(const std::string& name) const { return files::textAusPfad(ef() / files::pfadAusText(name)); }
};

const std::string Erfolg = "Die Wahl ist nach den Berechnungen des Computers so möglich.";

}  // namespace

TEST_F(Jahrgang, PruefenReportsThePlanWithTheWindowsWordsAndStatus) {
    Lauf gut = cli({"pruefen", datei("Müller_Anna.abi"), "--datum", "01.02.2021"}, tmp);
    EXPECT_EQ(gut.status, 0) << gut.fehler << gut.aus;
    EXPECT_TRUE(enthaelt(gut.aus, Erfolg)) << gut.aus;

    Lauf kaputt = cli({"pruefen", datei("Kaputt_X.abi")}, tmp);
    EXPECT_EQ(kaputt.status, 2);
    EXPECT_TRUE(enthaelt(kaputt.fehler, "Kaputt_X.abi")) << kaputt.fehler;

    Lauf fehlt = cli({"pruefen", (tmp.pfad / "fehlt.abi").string()}, tmp);
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_TRUE(enthaelt(fehlt.fehler, "fehlt.abi"));

    EXPECT_EQ(cli({"pruefen", datei("Fremd_Max.abi"), "--datum", "31.02.2021"}, tmp).status, 2);
    EXPECT_EQ(cli({"unbekannt"}, tmp).status, 2);
}

TEST_F(Jahrgang, PruefenFailsForAPlanWithBrokenRules) {
    Programm leer;
    ASSERT_TRUE(leer.anwendung->Dateien->DateiSpeichern(tmp.pfad / "leer.abi"));
    Lauf lauf = cli({"pruefen", (tmp.pfad / "leer.abi").string(), "--datum", "01.02.2021"}, tmp);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_FALSE(enthaelt(lauf.aus, Erfolg));
}

TEST_F(Jahrgang, PruefenJsonHoldsWhatTheWindowShows) {
    Lauf lauf = cli({"pruefen", datei("Müller_Anna.abi"), "--datum", "01.02.2021", "--json"}, tmp);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;

    Programm p;
    ASSERT_TRUE(p.anwendung->Dateien->SchuelerLaden(ef() / files::pfadAusText("Müller_Anna.abi"), "Müller_Anna.abi"));
    p.F1().AbiFaecherPruefen->click();
    const auto& M = p.M();
    EXPECT_TRUE(enthaelt(lauf.aus, "\"moeglich\": true"));
    EXPECT_TRUE(enthaelt(lauf.aus, "\"drucken_moeglich\": true"));
    EXPECT_TRUE(enthaelt(lauf.aus, "\"Kennung1\": \"" + M.Kennung1 + "\""));
    EXPECT_TRUE(enthaelt(lauf.aus, "\"NW1\": \"Bi\""));
    EXPECT_TRUE(enthaelt(lauf.aus, "\"KurszahlQ\": " + std::to_string(M.KurszahlQ)));
    for (const auto& zeile : p.anwendung->Form2->Textfeld->lines)
        EXPECT_TRUE(enthaelt(lauf.aus, "\"" + zeile + "\"")) << zeile;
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

// What a scanner types for a slip code: the characters that the keyboard and name corrections
// turn back into the code's values.
std::string getippt(const files::ZettelCode& Z) {
    std::string bytes;
    for (int i = 1; i <= files::ZettelCodeLaenge; ++i)
        for (int c = 32; c < 256; ++c) {
            auto wert = files::ScanTastaturKorrektur(std::uint8_t(c - 32));
            if (i >= 17) wert = files::ScanNamenKorrektur(wert);
            if (wert == Z[i]) {
                bytes += char(c);
                break;
            }
        }
    return files::ausWindows1252(bytes);
}

TEST_F(Jahrgang, ScanThenCodeGivesBackTheScannedPlan) {
    Programm p;
    ASSERT_TRUE(p.anwendung->Dateien->SchuelerLaden(ef() / files::pfadAusText("Müller_Anna.abi"), "Müller_Anna.abi"));
    std::string text = getippt(files::ZettelCodeBilden(p.M()));
    auto gescannt = tmp.pfad / "gescannt.abi";
    Lauf scan = cli({"scan", text, "--ausgabe", gescannt.string()}, tmp);
    ASSERT_EQ(scan.status, 0) << scan.fehler;
    EXPECT_EQ(cli({"code", gescannt.string()}, tmp).aus, cli({"code", datei("Müller_Anna.abi")}, tmp).aus);

    EXPECT_EQ(cli({"scan", "zu kurz", "--ausgabe", gescannt.string()}, tmp).status, 2);
    std::string falscheMarke = text;
    falscheMarke.back() = 'C';
    Lauf fehlscan = cli({"scan", falscheMarke, "--ausgabe", (tmp.pfad / "nie.abi").string()}, tmp);
    EXPECT_EQ(fehlscan.status, 1);
    EXPECT_TRUE(enthaelt(fehlscan.fehler, "Fehlscan ! "));
    EXPECT_FALSE(std::filesystem::exists(tmp.pfad / "nie.abi"));
}

namespace {
// The plan of Müller_Anna.abi with every grade of the qualification phase and the examinations.
void alleNotenEintragen(model::Modell& M) {
    auto& A = M.Auswertung;
    for (int p = 1; p <= A.KursAnzahl; ++p)
        for (int h = 1; h <= model::NotenZeilen; ++h)
            if (A.KursZaehlArt[h][p] != model::ZaehlartTyp::nichtbelegt) A.Noten[h][p] = 8 + (p + h) % 5;
}
}  // namespace

TEST_F(Jahrgang, AbiturnoteComputesWhatTheGradeWindowComputes) {
    auto mitNoten = tmp.pfad / "noten.abi";
    auto ohneNoten = tmp.pfad / "ohne.abi";
    double fensterNote = 0;
    {
        Programm p;
        ASSERT_TRUE(p.anwendung->Dateien->SchuelerLaden(ef() / files::pfadAusText("Müller_Anna.abi"), "x"));
        p.anwendung->Form2->BerechnungVorbereiten();
        ASSERT_TRUE(p.anwendung->Dateien->DateiSpeichern(ohneNoten));
        alleNotenEintragen(p.M());
        ASSERT_TRUE(p.anwendung->Dateien->DateiSpeichern(mitNoten));
        p.F1().AbiFaecherPruefen->click();
        p.anwendung->Form2->NotenBerechnungBut->click();
        p.anwendung->Form4->AbiturNoteBerechnenBut->click();
        ASSERT_EQ(p.M().NoteBerechnet, 1);
        fensterNote = double(p.M().AbiturNote);
    }
    Lauf lauf = cli({"abiturnote", mitNoten.string(), "--datum", "01.02.2021", "--json"}, tmp);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    char note[32];
    std::snprintf(note, sizeof note, "\"AbiturNote\": %g", fensterNote);
    EXPECT_TRUE(enthaelt(lauf.aus, note)) << lauf.aus;
    EXPECT_TRUE(enthaelt(lauf.aus, "\"Seiten\""));

    Lauf text = cli({"abiturnote", mitNoten.string(), "--datum", "01.02.2021"}, tmp);
    EXPECT_EQ(text.status, 0);
    EXPECT_FALSE(text.aus.empty());

    Lauf fehlend = cli({"abiturnote", ohneNoten.string(), "--datum", "01.02.2021"}, tmp);
    EXPECT_EQ(fehlend.status, 2);
    EXPECT_TRUE(enthaelt(fehlend.fehler, "fehlende Noten")) << fehlend.fehler;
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
    planSpeichern(tmp.pfad / "klein.abi", "Klein", "lena");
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

    // The report names the same reason where it tells whether the plan can be printed.
    Lauf json = cli({"pruefen", (tmp.pfad / "klein.abi").string(), "--datum", Datum, "--json"}, tmp);
    EXPECT_TRUE(enthaelt(json.aus, "\"drucken_moeglich\": true"));
    EXPECT_TRUE(enthaelt(json.aus, "\"zettel_verweigert\": \"Vor- und Nachnamen müssen mit Großbuchstaben beginnen !\""))
        << json.aus;
    EXPECT_TRUE(enthaelt(cli({"pruefen", gut, "--datum", Datum, "--json"}, tmp).aus, "\"zettel_verweigert\": null"));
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

TEST_F(Jahrgang, AScannedSlipNoPlanPrintsStillOpens) {
    auto ziel = tmp.pfad / "r.abi";
    Lauf scan = cli({"scan", "--ausgabe", ziel.string(), "--", " Vä&-N     G$KM?AAAAABBBBBB"}, tmp);
    ASSERT_EQ(scan.status, 0) << scan.fehler;
    Lauf pruefen = cli({"pruefen", ziel.string(), "--json"}, tmp);
    EXPECT_NE(pruefen.status, 2) << pruefen.fehler;
    EXPECT_TRUE(enthaelt(pruefen.aus, "\"AbwahlEt\": 0"));
}

}  // namespace
