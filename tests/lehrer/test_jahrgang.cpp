/*
 * Tests how the program finds a year group in its working directory and lets a teacher move
 * through it. Files are written into a temporary level directory first and the program is started
 * afterwards, because the class list and the student files are looked up at the start. The result
 * is then read from the model, the controls and the dialogs and messages that the test platform
 * records. A student file made by the fixture carries its own file name as last name, so
 * M.Nachname tells which file was loaded last. Auswahl adds a ready group of three files for the
 * tests of the selection window and the buttons for next and previous.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "lehrer_umgebung.h"

namespace fs = std::filesystem;

namespace {

using Jahrgang = LehrerUmgebung;

TEST_F(Jahrgang, OhneKlassenlisteBleibtDerSchuelermodus) {
    schuelerdatei("Müller_Anna.abi");  // a level directory alone is not enough
    starten();
    EXPECT_EQ(M.Lehrermodus, 0);
    EXPECT_FALSE(M.StufenModus);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).ScanBut, steuer(F).NaechsterSchuelerBut,
                                                                steuer(F).VorherigerSchuelerBut, steuer(F).LehrerVersionsLab})
        EXPECT_FALSE(c->visible) << c->name;
    // In student mode the button leads straight to the file dialog, while in teacher mode the same
    // button opens the selection window.
    steuer(F).Button3->click();
    EXPECT_EQ(p.plattform.oeffnenDialoge.size(), 1u);
    EXPECT_FALSE(p.anwendung->Form5->visible());
}

// The existence of the class list decides on teacher mode, not its contents. With no students in
// it the file is still listed, but unrecognised and with the list number 0.
TEST_F(Jahrgang, KlassenlisteNurMitKopfzeile) {
    klassenliste({});
    schuelerdatei("Müller_Anna.abi");
    starten();
    EXPECT_EQ(M.Lehrermodus, 1);
    EXPECT_TRUE(M.StufenModus);
    EXPECT_EQ(M.ListenSchuelerZahl(), 0);
    ASSERT_EQ(M.StufenDateiZahl(), 1);
    EXPECT_FALSE(M.StufenDateien[0].Erkannt);
    EXPECT_EQ(M.StufenDateien[0].ListenNr, 0);
    EXPECT_TRUE(steuer(F).ScanBut->visible);
    EXPECT_EQ(steuer(F).LehrerVersionsLab->caption, " G8 - Version 21.2a");
}

// A file name is split at the underscore into last and first name, and both parts may be
// shortened: "Müller_Annab" fits Annabell Müller because each part begins the name in the list.
// Whole names take precedence over such beginnings, and among several beginnings the later entry
// wins.
TEST_F(Jahrgang, DateienWerdenInDerKlassenlisteErkannt) {
    klassenliste({
        listenZeile("EF", "Müller", "Annabell"),    // 1
        listenZeile("10a", "Schmidt", "Lena"),      // not kept: its slot goes to the next line
        listenZeile("Q1", "Schmidt", "Lenara"),     // 2
        listenZeile("EF", "Müllerova", "Annalena"),  // 3
        "\"kurz\";\"EF\"",                          // too few fields: no level, not kept
        listenZeile("EF", "Meyer", "Maria"),         // 4
        listenZeile("EF", "Meyerhoff", "Marianne"),  // 5
    });
    for (const char* name : {"Müller_Annab.abi", "Müller_Anna.abi", "Schmidt_Lena.abi", "Notizen.abi",
                             "beta_c.abi", "liesmich.txt", "Meyer_Maria.abi", "Meyerhoff_Marianne.abi"})
        schuelerdatei(name);
    // A directory does not count as a student file, even when its name ends like one.
    fs::create_directories(ef() / "ordner.abi");
    starten();

    // The count of lines includes the two that are not kept, so 7 lines yield 5 students.
    EXPECT_EQ(M.ListenZeilenZahl, 7);
    EXPECT_EQ(M.ListenSchuelerZahl(), 5);
    // Namensliste starts at index 0 while list numbers start at 1, so index 1 is the student with
    // number 2. The line with 10a left no gap.
    EXPECT_EQ(M.Namensliste[1].Vorname, "Lenara");

    struct Erwartet {
        const char* datei;
        const char* vorname;
        const char* nachname;
        int listenNr;
    };
    // A recognised file shows the names from the class list, any other the parts of its own name.
    // The order also depends on how case is ignored: in lower case the underscore sorts before the
    // h, so Meyer_Maria precedes Meyerhoff, while upper case would turn the two round.
    const Erwartet erwartet[] = {
        // alphabetical without regard to case
        {"beta_c.abi", "c", "beta", 0},
        {"Meyer_Maria.abi", "Maria", "Meyer", 4},  // her whole names, though they begin the next entry's
        {"Meyerhoff_Marianne.abi", "Marianne", "Meyerhoff", 5},
        {"Müller_Anna.abi", "Annalena", "Müllerova", 3},  // two entries match: the later wins
        {"Müller_Annab.abi", "Annabell", "Müller", 1},
        {"Notizen.abi", "Notizen", "", 0},  // no "_": never recognised
        {"Schmidt_Lena.abi", "Lenara", "Schmidt", 2},
    };
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(M.StufenDateiZahl(), int(std::size(erwartet)));
    for (std::size_t j = 0; j < std::size(erwartet); ++j) {
        const auto& e = M.StufenDateien[j];
        EXPECT_EQ(e.Dateiname, erwartet[j].datei);
        EXPECT_EQ(e.Vorname, erwartet[j].vorname) << e.Dateiname;
        EXPECT_EQ(e.Nachname, erwartet[j].nachname) << e.Dateiname;
        EXPECT_EQ(e.ListenNr, erwartet[j].listenNr) << e.Dateiname;
        EXPECT_EQ(e.Erkannt, erwartet[j].listenNr > 0) << e.Dateiname;
    }
}

TEST_F(Jahrgang, BeliebigVieleZeilenUndDateien) {
    std::vector<std::string> zeilen;
    for (int i = 0; i < 320; ++i) zeilen.push_back(listenZeile("EF", "Name" + std::to_string(i), "Vor"));
    klassenliste(zeilen);
    // The files are empty, so recognition at the start has to rest on their names alone.
    for (int i = 0; i < 270; ++i) dateiSchreiben(ef() / ("Name" + std::to_string(i) + "_Vor.abi"), "");
    starten();
    EXPECT_EQ(M.ListenSchuelerZahl(), 320);
    ASSERT_EQ(M.StufenDateiZahl(), 270);
    for (const auto& e : M.StufenDateien) EXPECT_TRUE(e.Erkannt) << e.Dateiname;
}

// A year group of three files, the middle one not in the class list.
class Auswahl : public LehrerUmgebung {
protected:
    // Can be bound here because the base class has already constructed p, and Form5 exists before
    // the program is started.
    lehrer::TForm5& F5 = *p.anwendung->Form5;
    void SetUp() override {
        // Two students are in the list but three files are in the directory, which keeps the two
        // counts apart in the tests below.
        klassenliste({listenZeile("EF", "Adler", "Anna"), listenZeile("EF", "Zander", "Zoe")});
        for (const char* name : {"Adler_Anna.abi", "Falsch_Geschrieben.abi", "Zander_Zoe.abi"}) schuelerdatei(name);
        starten();
    }
    void zuruecknachHauptfenster() {  // another window of the program was active in between
        // Closing this window makes the main window active again, which is the moment at which a
        // pending action could run a second time.
        p.anwendung->Form3->show();
        p.anwendung->Form3->close();
    }
};

TEST_F(Auswahl, OeffnenZeigtDieStufe) {
    steuer(F).Button3->click();
    ASSERT_TRUE(F5.visible());
    EXPECT_TRUE(p.plattform.oeffnenDialoge.empty());
    EXPECT_EQ(F5.caption, "Schüler auswählen");
    // This label counts the files found, the next one the students in the class list, hence 3 and
    // 2.
    EXPECT_EQ(steuer(F5).StufenLab->caption, "Stufe EF, 3 Schüler/innen gefunden");
    EXPECT_EQ(steuer(F5).SchuelerzahlLab->caption, "Schülerzahl der Stufe: 2");
    EXPECT_EQ(steuer(F5).StufenverzeichnisLab->caption, "Stufenverzeichnis: " + files::textAusPfad(ef()));
    // The entries keep the order of the files, with the first name in front. The asterisk marks
    // the one that is not in the class list.
    EXPECT_EQ(steuer(F5).SchuelerCombo->items(),
              (std::vector<std::string>{"Anna Adler", "* Geschrieben Falsch", "Zoe Zander"}));
    EXPECT_EQ(steuer(F5).SchuelerCombo->text(), "Anna Adler");
    EXPECT_TRUE(steuer(F5).NichtErkanntBox->visible);
    EXPECT_EQ(steuer(F5).NichtErkanntBox->items.back(), "Geschrieben Falsch");
    // Three lines of explanation stand before the one unrecognised name.
    EXPECT_EQ(steuer(F5).NichtErkanntBox->items.size(), 4u);
}

TEST_F(Auswahl, GewaehlterSchuelerWirdGeladen) {
    steuer(F).Button3->click();
    // The index starts at 0, so 2 is the third student, shown as "3 von 3" in the caption.
    steuer(F5).SchuelerCombo->choose(2);
    steuer(F5).OeffnenBut->click();
    EXPECT_FALSE(F5.visible());
    EXPECT_EQ(M.Nachname, "Zander_Zoe.abi");
    EXPECT_EQ(M.DateiName, "Zander_Zoe.abi");
    EXPECT_EQ(M.DateiPfad, files::textAusPfad(ef() / "Zander_Zoe.abi"));
    EXPECT_EQ(steuer(F).VersionsLab->caption, "Zoe Zander, Abi 2024 (3 von 3)");

    F5.show();
    steuer(F5).SchuelerCombo->choose(1);
    steuer(F5).OeffnenBut->click();
    EXPECT_EQ(steuer(F).VersionsLab->caption, "Falsch_Geschrieben.abi (2 von 3)");  // not recognised: the file name
}

// The first student is preselected when the window opens, so the button has something to load
// without a choice.
TEST_F(Auswahl, OeffnenOhneWahlNimmtDenErsten) {
    steuer(F).Button3->click();
    steuer(F5).OeffnenBut->click();
    EXPECT_EQ(M.Nachname, "Adler_Anna.abi");
}

TEST_F(Auswahl, GeladenerSchuelerWirdBeimZurueckkehrenNichtNeuGeladen) {
    steuer(F).Button3->click();
    steuer(F5).OeffnenBut->click();
    // Serves as a mark: loading the file again would put "Adler_Anna.abi" back and lose what the
    // user had changed.
    M.Nachname = "geändert";
    zuruecknachHauptfenster();
    EXPECT_EQ(M.Nachname, "geändert");
}

TEST_F(Auswahl, AndereVerzeichnisse) {
    steuer(F).Button3->click();
    // The answer has to be queued before the click, since the dialog is answered while the click
    // is handled.
    p.plattform.oeffnenAntworten.push_back(files::textAusPfad(ef() / "Zander_Zoe.abi"));
    steuer(F5).InAnderenverzeichnissenSuchenBut->click();
    EXPECT_EQ(p.plattform.oeffnenDialoge.size(), 1u);
    EXPECT_EQ(M.Nachname, "Zander_Zoe.abi");
    // Choosing a file through the dialog leaves the level mode, even though this file lies in the
    // level directory. The main window then offers a button that leads back.
    EXPECT_FALSE(M.StufenModus);
    EXPECT_TRUE(steuer(F).ImStufenVerzeichnisSuchenBut->visible);
    EXPECT_EQ(steuer(F).ImStufenVerzeichnisSuchenBut->caption, "im Verzeichnis EF suchen");

    zuruecknachHauptfenster();  // the dialog does not come again
    EXPECT_EQ(p.plattform.oeffnenDialoge.size(), 1u);
    steuer(F).Button3->click();  // outside the level directory "Öffnen" is the dialog
    EXPECT_EQ(p.plattform.oeffnenDialoge.size(), 2u);

    // Restores the level mode and opens the selection window in one step.
    steuer(F).ImStufenVerzeichnisSuchenBut->click();
    EXPECT_TRUE(M.StufenModus);
    EXPECT_FALSE(steuer(F).ImStufenVerzeichnisSuchenBut->visible);
    EXPECT_TRUE(F5.visible());
}

TEST_F(Auswahl, LehrermodusAusschalten) {
    steuer(F).Button3->click();
    steuer(F5).LehrerModusBut->click();
    EXPECT_EQ(M.Lehrermodus, 0);
    EXPECT_FALSE(steuer(F).ScanBut->visible);
    EXPECT_FALSE(steuer(F).NaechsterSchuelerBut->visible);
    // With teacher mode off, the button has to behave as it does without a class list and open the
    // file dialog.
    steuer(F).Button3->click();
    EXPECT_EQ(p.plattform.oeffnenDialoge.size(), 1u);
}

TEST_F(Auswahl, SchliessenLaedtNichts) {
    steuer(F).Button3->click();
    steuer(F5).SchliessenBut->click();
    EXPECT_EQ(M.Nachname, "");
    // Closing must not leave an action behind that would load a student once the main window is
    // active again.
    EXPECT_EQ(M.StartAktion, model::StartAktionTyp::keine);
}

// Walks from before the first file to the last and back. AktSchueler counts from 1, and the two
// buttons are enabled according to whether a file exists in their direction.
TEST_F(Auswahl, NaechsterUndVorherigerSchuelerAnDenEnden) {
    EXPECT_FALSE(steuer(F).VorherigerSchuelerBut->enabled);
    EXPECT_TRUE(steuer(F).NaechsterSchuelerBut->enabled);
    steuer(F).VorherigerSchuelerBut->click();  // nothing chosen yet: nothing before
    EXPECT_EQ(M.DateiName, "");
    steuer(F).NaechsterSchuelerBut->click();  // nothing chosen yet: the first
    EXPECT_EQ(M.Nachname, "Adler_Anna.abi");
    EXPECT_FALSE(steuer(F).VorherigerSchuelerBut->enabled);
    EXPECT_TRUE(steuer(F).NaechsterSchuelerBut->enabled);
    steuer(F).VorherigerSchuelerBut->click();
    EXPECT_EQ(M.AktSchueler, 1);
    EXPECT_EQ(M.Nachname, "Adler_Anna.abi");
    steuer(F).NaechsterSchuelerBut->click();
    steuer(F).NaechsterSchuelerBut->click();
    EXPECT_EQ(M.Nachname, "Zander_Zoe.abi");
    EXPECT_TRUE(steuer(F).VorherigerSchuelerBut->enabled);
    EXPECT_FALSE(steuer(F).NaechsterSchuelerBut->enabled);
    // A changed name shows whether the last file is loaded again: a click beyond the end must
    // neither move on nor discard what was edited.
    M.Nachname = "bearbeitet";
    steuer(F).NaechsterSchuelerBut->click();  // the last: nothing after
    EXPECT_EQ(M.AktSchueler, 3);
    EXPECT_EQ(M.Nachname, "bearbeitet");
    steuer(F).VorherigerSchuelerBut->click();
    EXPECT_EQ(M.DateiName, "Falsch_Geschrieben.abi");
}

TEST_F(Auswahl, SpeichernSchlaegtDasStufenverzeichnisVor) {
    // A student has to be loaded first, as the suggested file name comes from that student's file.
    steuer(F).NaechsterSchuelerBut->click();
    steuer(F).Button5->click();
    ASSERT_EQ(p.plattform.speichernDialoge.size(), 1u);
    EXPECT_EQ(p.plattform.speichernDialoge[0].verzeichnis, files::textAusPfad(ef()));
    EXPECT_EQ(p.plattform.speichernDialoge[0].dateiName, "Adler_Anna.abi");
}

}  // namespace

namespace {

// Only a class list that is a regular file turns teacher mode on; a FIFO must not hang the start.
TEST_F(Jahrgang, KlassenlisteMussEineGewoehnlicheDateiSein) {
    const fs::path liste = ef() / files::pfadAusText("Schüler EF.txt");
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
    };
    const Fall faelle[] = {
        {"directory", [&] { fs::create_directories(liste); }},
        {"FIFO", [&] {
             // mkfifo does not create missing parent directories.
             fs::create_directories(ef());
             ASSERT_EQ(::mkfifo(liste.c_str(), 0644), 0);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both cases use the same path, so what the first one left there would make mkfifo fail in
        // the second.
        fs::remove_all(ef());
        f.anlegen();
        // A start belongs to one program, so each case builds its own instead of using the one
        // from the fixture.
        Programm programm;
        programm.plattform.verzeichnis = tmp.text();
        programm.anwendung->starten();
        EXPECT_EQ(programm.M().Lehrermodus, 0);
        EXPECT_FALSE(steuer(programm.F1()).ScanBut->visible);
        ASSERT_EQ(programm.plattform.fehlerMeldungen.size(), 1u);
        // Position 0 means that the message begins with this text. What follows gives the reason,
        // which may differ between the two cases.
        EXPECT_EQ(programm.plattform.fehlerMeldungen[0].find("Die Schülerliste \"" + files::textAusPfad(liste) +
                                                              "\" konnte nicht geöffnet werden"),
                  0u)
            << programm.plattform.fehlerMeldungen[0];
    }
}

// A level directory on a share may let its users in without letting them list it, or not let
// them in at all: either is said at the start, with the text the command line gives.
TEST_F(Jahrgang, EinUnlesbaresStufenverzeichnisWirdGemeldet) {
    klassenliste({listenZeile("EF", "Müller", "Annabell")});
    schuelerdatei("Müller_Anna.abi");
    // The ordinary user must be able to pass through the temporary directory, so that the refusal
    // comes from the level directory itself.
    fs::permissions(tmp.pfad, fs::perms(0755));
    const std::string meldung =
        "Das Stufenverzeichnis \"" + files::textAusPfad(ef()) + "\" konnte nicht gelesen werden (Dateizugriff verweigert).";
    // 0111 lets users enter but not list the directory, none refuses both. In the trace they
    // appear as decimal numbers, 73 and 0.
    for (fs::perms rechte : {fs::perms(0111), fs::perms::none}) {
        SCOPED_TRACE(int(rechte));
        fs::permissions(ef(), rechte);
        Programm programm;
        programm.plattform.verzeichnis = tmp.text();
        {
            // The block limits the change of user to the start. Its end restores the former rights
            // before the permissions are set back.
            AlsGewoehnlicherNutzer nutzer;
            programm.anwendung->starten();
        }
        // Reset before the checks, so that the next round and the removal of the directory find it
        // accessible.
        fs::permissions(ef(), fs::perms(0755));
        // Comparing the whole list also rules out a second message about the class list, which
        // cannot be reached either.
        EXPECT_EQ(programm.plattform.fehlerMeldungen, std::vector<std::string>{meldung});
        EXPECT_EQ(programm.M().Lehrermodus, 0);
        EXPECT_FALSE(steuer(programm.F1()).ScanBut->visible);
    }
}

// A save that was interrupted leaves a copy of the old bytes beside the file; the next start says
// which files to look at, and teacher mode goes on.
TEST_F(Jahrgang, UnterbrocheneSpeicherungenWerdenBeimStartGemeldet) {
    klassenliste({listenZeile("EF", "Müller", "Annabell")});
    for (const char* name : {"Müller_Anna.abi", "Berta.abi", "Zoe.abi"}) schuelerdatei(name);
    // Berta.abi gets no copy and must therefore be absent from the message.
    for (const char* name : {"Müller_Anna.abi", "Zoe.abi"})
        dateiSchreiben(ef() / files::pfadAusText(std::string(name) + ".sicherung"), "alter Inhalt");
    starten();
    ASSERT_EQ(p.plattform.fehlerMeldungen.size(), 1u);
    EXPECT_EQ(p.plattform.fehlerMeldungen[0],
              "Das letzte Speichern wurde unterbrochen bei \"Müller_Anna.abi\", \"Zoe.abi\": Neben jeder dieser "
              "Dateien liegt eine Sicherung ihres Inhalts von davor. Prüfen Sie beide Dateien und löschen Sie danach "
              "die Sicherung, erst dann kann die Datei wieder gespeichert werden.");
    EXPECT_EQ(M.Lehrermodus, 1);
    // The copies end in ".sicherung" and are not counted as student files, so the number stays 3.
    EXPECT_EQ(M.StufenDateiZahl(), 3);
}

// Spreadsheet programs save the class list in UTF-8; older lists are Windows-1252.
TEST_F(Jahrgang, KlassenlisteInUtf8OderWindows1252) {
    schuelerdatei("Müller_Anna.abi");
    // Written as raw bytes with its own header line, because the fixture's helper would not let
    // the test choose the encoding. A byte order mark falls into the header and not into a
    // student's line.
    const std::string zeilen = "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n" + listenZeile("EF", "Müller", "Annabell") + "\r\n";
    const std::pair<const char*, std::string> listen[] = {
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF" + zeilen},
        {"UTF-8", zeilen},
        {"Windows-1252", files::nachWindows1252(zeilen)},
    };
    for (const auto& [name, bytes] : listen) {
        SCOPED_TRACE(name);
        dateiSchreiben(ef() / files::pfadAusText("Schüler EF.txt"), bytes);
        Programm programm;
        programm.plattform.verzeichnis = tmp.text();
        programm.anwendung->starten();
        ASSERT_EQ(programm.M().StufenDateiZahl(), 1);
        // The file name contains an umlaut, so it matches the list only if the bytes were decoded
        // correctly. The first name Annabell is longer than the Anna of the file and must come
        // from the list.
        EXPECT_TRUE(programm.M().StufenDateien[0].Erkannt);
        EXPECT_EQ(programm.M().StufenDateien[0].Vorname, "Annabell");
        EXPECT_EQ(programm.M().Namensliste[0].Nachname, "Müller");
    }
}

// Entries that merely carry the name of a student file are listed, so that opening one says why
// it is none; directories are no entries.
TEST_F(Jahrgang, SonderdateienStehenInDerListeUndMeldenSichBeimOeffnen) {
    klassenliste({});
    schuelerdatei("Anna_A.abi");
    // The level directory already exists here, because the student file was written before.
    ASSERT_EQ(::mkfifo((ef() / "Rohr_R.abi").c_str(), 0644), 0);
    fs::create_directories(ef() / "Ordner_O.abi");
    starten();
    // The student file and the FIFO make two entries; the directory is left out.
    ASSERT_EQ(M.StufenDateiZahl(), 2);
    EXPECT_EQ(M.StufenDateien[1].Dateiname, "Rohr_R.abi");

    steuer(F).NaechsterSchuelerBut->click();
    EXPECT_EQ(M.Nachname, "Anna_A.abi");
    steuer(F).NaechsterSchuelerBut->click();
    // The name of the student loaded before stays, which shows that the failed opening left the
    // model's data in place.
    EXPECT_EQ(M.Nachname, "Anna_A.abi");  // nothing of the FIFO was taken
    ASSERT_EQ(p.plattform.fehlerMeldungen.size(), 1u);
    EXPECT_NE(p.plattform.fehlerMeldungen[0].find("keine gewöhnliche Datei"), std::string::npos);
}

}  // namespace
