/*
 * Checks that a plan saved through the form's buttons comes back unchanged, and that cancelled,
 * damaged or failed file operations leave the model and the old file alone. The fixture runs the
 * whole program on a simulated platform: a test queues a path as the dialog's answer, clicks the
 * button, then looks at the model, the form, the directory and the recorded error messages. Plans
 * are compared as packed records, so one comparison covers what a file holds.
 */
#include <gtest/gtest.h>

#include "testkit/dateien.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"

namespace fs = std::filesystem;
using files::SatzBytes;
using model::FachTyp;
using model::RasterTyp;

namespace {

// Starts from a default model, not the fixture's, so the record differs from an empty one only in
// what the callback sets. The parameter is a plain function pointer, so only lambdas without
// captures fit.
SatzBytes satzMit(void (*aendern)(model::Modell&)) {
    model::Modell M;
    aendern(M);
    return files::SatzBilden(M);
}

// Writes the number low byte first, the order the record uses. Going through the unsigned type
// keeps the shifts well defined for negative values: -5 becomes FB FF FF FF.
void zahlSetzen(SatzBytes& s, int pos, std::int32_t wert) {
    auto u = std::uint32_t(wert);
    for (int i = 0; i < 4; ++i) s[pos + i] = std::uint8_t(u >> (8 * i));
}

// The program in student mode, started in an empty temporary directory.
class Schuelerdatei : public ::testing::Test {
protected:
    // Declaration order matters: M and F refer into p, so p must be built before them, and tmp is
    // destroyed last, after the program that works in it.
    TempVerzeichnis tmp;
    Programm p;
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    void SetUp() override {
        // The directory has to be set before the start, because the program starts in it.
        p.plattform.verzeichnis = tmp.text();
        p.anwendung->starten();
    }
    // The answer must be queued before the click, since the click runs the dialog to its end. A
    // click with nothing queued acts as a cancelled dialog.
    void oeffnen(const fs::path& pfad) {
        p.plattform.oeffnenAntworten.push_back(files::textAusPfad(pfad));
        F.Button3->click();
    }
    void speichern(const fs::path& pfad) {
        p.plattform.speichernAntworten.push_back(files::textAusPfad(pfad));
        F.Button5->click();
    }
    SatzBytes planImModell() const { return files::SatzBilden(M); }
};

TEST_F(Schuelerdatei, GespeicherterPlanKommtBeimOeffnenZurueck) {
    plaene::druckfertigeWahl(M);
    M.Auswertung.Noten[1][3] = 11;
    M.Auswertung.KursAnzahl = 13;
    M.KursKuerzel[3] = "Bio";
    M.AbiturNote = 2.3L;
    M.NoteBerechnet = 1;
    // The fields were set behind the form's back, so it is redrawn before the buttons are used.
    F.LaufbahnDarstellen();
    speichern(tmp.pfad / "lena");

    fs::path datei = tmp.pfad / "lena.abi";
    // Taken after saving and before the model is changed; it serves as the expected file content
    // and later as the expected model.
    const SatzBytes gespeichert = planImModell();
    ASSERT_EQ(dateiLesen(datei), satzText(gespeichert));
    EXPECT_TRUE(p.plattform.fehlerMeldungen.empty());

    // Subjects, name and grade must all differ from the file now, otherwise opening could do
    // nothing and the comparison would still hold.
    F.Button2->click();  // clear the subjects
    M.Nachname = "Anders";
    M.AbiturNote = 0;
    oeffnen(datei);

    EXPECT_EQ(planImModell(), gespeichert);
    EXPECT_EQ(M.fach(RasterTyp::FS1), FachTyp::E5);
    EXPECT_EQ(F.FS11->text(), "Englisch");
    EXPECT_EQ(M.DateiName, "lena.abi");
    EXPECT_EQ(M.DateiPfad, files::textAusPfad(datei));
}

TEST_F(Schuelerdatei, AbiturboxOhneAuswahlWirdAlsNullGespeichert) {
    // Index -1 means that no entry is selected. It must reach the model and the byte at offset 16
    // as 0, not as -1.
    F.AbiDeu->setItemIndex(-1);
    speichern(tmp.pfad / "ohne.abi");
    EXPECT_EQ(M.AbiWahl[1], 0);
    EXPECT_EQ(dateiLesen(tmp.pfad / "ohne.abi")[16], 0);
}

TEST_F(Schuelerdatei, SpeichernHaengtAbiNurAnDateinamenOhnePunktAn) {
    // The dot in the directory name shows that only the last path component decides:
    // "Kurse.2024/anna" still gets the ending.
    fs::create_directories(tmp.pfad / "Kurse.2024");
    struct Fall {
        fs::path eingabe, datei;
    };
    const Fall faelle[] = {
        {tmp.pfad / "anna", tmp.pfad / "anna.abi"},
        {tmp.pfad / "Kurse.2024" / "anna", tmp.pfad / "Kurse.2024" / "anna.abi"},
        {tmp.pfad / "anna.txt", tmp.pfad / "anna.txt"},
    };
    for (const auto& f : faelle) {
        speichern(f.eingabe);
        EXPECT_EQ(fs::file_size(f.datei), files::SatzGroesse) << f.datei;
    }
    EXPECT_FALSE(fs::exists(tmp.pfad / "anna.txt.abi"));
}

TEST_F(Schuelerdatei, AbgebrochenerDialogTutNichts) {
    // No answer is queued for either click, so both dialogs appear once and end without a path.
    F.Button5->click();
    F.Button3->click();
    EXPECT_EQ(p.plattform.speichernDialoge.size(), 1u);
    EXPECT_EQ(p.plattform.oeffnenDialoge.size(), 1u);
    EXPECT_TRUE(fs::is_empty(tmp.pfad));
    EXPECT_EQ(M.DateiName, "");
}

TEST_F(Schuelerdatei, SaetzeUndRestbytes) {
    const SatzBytes erster = satzMit([](model::Modell& m) { m.Nachname = "Erster"; });
    const SatzBytes zweiter = satzMit([](model::Modell& m) { m.Nachname = "Zweiter"; });
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* nachname;  // nullptr: the model stays as it was
    };
    // Only whole records count, and the last whole one ends up in the model. 919 bytes are too few
    // for a record, so they are skipped even when filled with 0xFF, which would make no sensible
    // plan.
    const Fall faelle[] = {
        {"two records: the second wins", satzText(erster) + satzText(zweiter), "Zweiter"},
        {"trailing bytes are ignored", satzText(erster) + std::string(919, '\xFF'), "Erster"},
        {"shorter than a record", satzText(zweiter).substr(0, 919), nullptr},
        {"empty", "", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share one model and form, so these values are set anew; otherwise a result of
        // the previous case could pass for this one's.
        M.Nachname = "Vorher";
        M.ErsatzStart = 0, M.ErsatzEnde = 9;  // clamped even when nothing is read
        F.FS11->setText("alt");
        dateiSchreiben(tmp.pfad / "s.abi", f.inhalt);
        oeffnen(tmp.pfad / "s.abi");
        EXPECT_EQ(M.Nachname, f.nachname ? f.nachname : "Vorher");
        EXPECT_EQ(M.ErsatzStart, 1);
        EXPECT_EQ(M.ErsatzEnde, 6);
        EXPECT_NE(F.FS11->text(), "alt");  // the grid was redrawn
        EXPECT_TRUE(p.plattform.fehlerMeldungen.empty());
    }
}

TEST_F(Schuelerdatei, ErsatzzeitraumAusserhalbWirdBegrenzt) {
    struct Fall {
        int start, ende, startGeladen, endeGeladen;
    };
    // A bound outside 1 to 6 is not moved to the nearest limit but replaced by its default, 1 for
    // the start and 6 for the end: {7, 0} loads as 1 and 6, not as 6 and 1.
    const Fall faelle[] = {{0, 9, 1, 6}, {7, 0, 1, 6}, {-5, 7, 1, 6}, {3, 4, 3, 4}, {6, 6, 6, 6}};
    for (const auto& f : faelle) {
        // The bounds are patched into the finished bytes at offsets 376 and 380, so the file holds
        // the bad numbers whatever packing does with them.
        SatzBytes s = files::SatzBilden(model::Modell{});
        zahlSetzen(s, 376, f.start);
        zahlSetzen(s, 380, f.ende);
        dateiSchreiben(tmp.pfad / "e.abi", satzText(s));
        oeffnen(tmp.pfad / "e.abi");
        EXPECT_EQ(M.ErsatzStart, f.startGeladen) << f.start;
        EXPECT_EQ(M.ErsatzEnde, f.endeGeladen) << f.ende;
    }
}

TEST_F(Schuelerdatei, BeschaedigteOderFehlendeDateiAendertNichts) {
    plaene::druckfertigeWahl(M);
    F.LaufbahnDarstellen();
    M.DateiName = "bisher.abi";
    const SatzBytes vorher = planImModell();
    const std::string fs11 = F.FS11->text();

    SatzBytes kaputt = satzMit([](model::Modell& m) { m.Nachname = "Kaputt"; });
    kaputt[68] = 1;  // AbwahlEt has no value 1
    const SatzBytes heil = satzMit([](model::Modell& m) { m.Nachname = "Heil"; });
    // The sound record comes first: a reader that filled the model record by record would leave
    // "Heil" behind before it failed at the second.
    dateiSchreiben(tmp.pfad / "kaputt.abi", satzText(heil) + satzText(kaputt));

    struct Fall {
        fs::path datei;
        std::vector<std::string> meldungsteile;
    };
    const Fall faelle[] = {
        {tmp.pfad / "kaputt.abi", {"kaputt.abi", "beschädigt", "Satz 2", "AbwahlEt"}},
        {tmp.pfad / "fehlt.abi", {"fehlt.abi", "Datei nicht gefunden"}},
        {tmp.pfad, {"konnte nicht geöffnet werden"}},
    };
    for (const auto& f : faelle) {
        // Cleared so that the count of one below belongs to this case alone.
        p.plattform.fehlerMeldungen.clear();
        oeffnen(f.datei);
        EXPECT_EQ(planImModell(), vorher);
        EXPECT_EQ(M.DateiName, "bisher.abi");
        EXPECT_EQ(F.FS11->text(), fs11);
        ASSERT_EQ(p.plattform.fehlerMeldungen.size(), 1u);
        for (const auto& teil : f.meldungsteile)
            EXPECT_NE(p.plattform.fehlerMeldungen[0].find(teil), std::string::npos) << p.plattform.fehlerMeldungen[0];
    }
}

TEST_F(Schuelerdatei, SpeichernErsetztDieDateiOhneReste) {
    dateiSchreiben(tmp.pfad / "anna.abi", "alt");
    M.Nachname = "Neu";
    speichern(tmp.pfad / "anna.abi");
    EXPECT_EQ(dateiLesen(tmp.pfad / "anna.abi"), satzText(planImModell()));
    // A single directory entry means that no temporary file stays behind next to the saved one.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.pfad), fs::directory_iterator()), 1);
}

// Runs as root too, where permissions stop nothing: the places are unwritable by their kind.
TEST_F(Schuelerdatei, MisslungenesSpeichernBehaeltDieAlteDatei) {
    dateiSchreiben(tmp.pfad / "anna.abi", "alter Inhalt");
    // The inner directory keeps "anna.abi.tmp" from being empty, so a plain remove cannot clear it
    // out of the way either.
    fs::create_directories(tmp.pfad / "anna.abi.tmp" / "belegt");  // the new file cannot be written
    dateiSchreiben(tmp.pfad / "keinVerzeichnis", "");

    struct Fall {
        fs::path ziel;
    };
    // The second target has an ordinary file where its parent directory should be, so nothing can
    // be created below it.
    const Fall faelle[] = {{tmp.pfad / "anna.abi"}, {tmp.pfad / "keinVerzeichnis" / "anna.abi"}};
    for (const auto& f : faelle) {
        p.plattform.fehlerMeldungen.clear();
        speichern(f.ziel);
        ASSERT_EQ(p.plattform.fehlerMeldungen.size(), 1u) << f.ziel;
        EXPECT_NE(p.plattform.fehlerMeldungen[0].find(files::textAusPfad(f.ziel)), std::string::npos);
    }
    EXPECT_EQ(dateiLesen(tmp.pfad / "anna.abi"), "alter Inhalt");
}

}  // namespace
