/*
 * Clicks through saving and opening a student's plan and checks the bytes on disk, the model, the
 * grid and the error messages. The fixture queues a path as the answer to the next file dialog and
 * then clicks the button, so one call runs dialog, file access and display. The record that
 * files::SatzBilden builds from the model is the yardstick: it is compared with the file after a
 * save and with an earlier record after a load. Several tests read or patch bytes at fixed offsets
 * (16, 68, 376, 380) and so depend on the record layout.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "files/dateizugriff.h"
#include "lehrer/lehrer_umgebung.h"

#include "testkit/dateien.h"
#include "testkit/plaene.h"
#include "testkit/programm.h"

namespace fs = std::filesystem;
using files::SatzBytes;
using model::FachTyp;
using model::RasterTyp;

namespace {

// Starts from a default model, so the record differs from an untouched one just by what aendern
// sets. The parameter is a plain function pointer, so the lambdas passed in cannot capture.
SatzBytes satzMit(void (*aendern)(model::Modell&)) {
    model::Modell M;
    aendern(M);
    return files::SatzBilden(M);
}

// Overwrites the four bytes from pos on, lowest byte first. Going through uint32 gives negative
// values their two's complement bits: -5 becomes 0xFFFFFFFB and is stored as FB FF FF FF. pos + 3
// must still lie inside the record.
void zahlSetzen(SatzBytes& s, int pos, std::int32_t wert) {
    auto u = std::uint32_t(wert);
    for (int i = 0; i < 4; ++i) s[pos + i] = std::uint8_t(u >> (8 * i));
}

// The program in student mode, started in an empty temporary directory.
class Schuelerdatei : public ::testing::Test {
protected:
    // The order of these members counts: M and F are references obtained from p, so p must be
    // declared before them, and with tmp first the program is destroyed before its directory.
    TempVerzeichnis tmp;
    Programm p;
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    void SetUp() override {
        p.plattform.verzeichnis = tmp.text();
        p.anwendung->starten();
    }
    // The answer has to be queued before the click, because the dialog and the load run within it.
    // With no answer queued the dialog counts as cancelled.
    void oeffnen(const fs::path& pfad) {
        p.plattform.oeffnenAntworten.push_back(files::textAusPfad(pfad));
        steuer(F).Button3->click();
    }
    // Same pattern as oeffnen, with the queue of the save dialog. A file name without a dot gets
    // ".abi", so the file written can have another name than pfad.
    void speichern(const fs::path& pfad) {
        p.plattform.speichernAntworten.push_back(files::textAusPfad(pfad));
        steuer(F).Button5->click();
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
    // The plan was put straight into the model, past the boxes, so the grid is drawn from it
    // before the save.
    planner::Pruefzugang::LaufbahnDarstellen(F);
    speichern(tmp.pfad / "lena");

    fs::path datei = tmp.pfad / "lena.abi";
    const SatzBytes gespeichert = planImModell();
    ASSERT_EQ(dateiLesen(datei), satzText(gespeichert));
    EXPECT_TRUE(p.plattform.fehlerMeldungen.empty());

    steuer(F).Button2->click();  // clear the subjects
    // Name and grade are changed by hand too, so that the equality after opening can come from the
    // file alone.
    M.Nachname = "Anders";
    M.AbiturNote = 0;
    oeffnen(datei);

    EXPECT_EQ(planImModell(), gespeichert);
    EXPECT_EQ(M.fach(RasterTyp::FS1), FachTyp::E5);
    EXPECT_EQ(steuer(F).FS11->text(), "Englisch");
    EXPECT_EQ(M.DateiName, "lena.abi");
    EXPECT_EQ(M.DateiPfad, files::textAusPfad(datei));
}

// An empty box has item index -1. The file must hold 0 for it, not the FF byte a stored -1 would
// give. AbiDeu belongs to AbiWahl[1], whose number starts at byte 16.
TEST_F(Schuelerdatei, AbiturboxOhneAuswahlWirdAlsNullGespeichert) {
    steuer(F).AbiDeu->setItemIndex(-1);
    speichern(tmp.pfad / "ohne.abi");
    EXPECT_EQ(M.AbiWahl[1], model::AbiRolle::keine);
    EXPECT_EQ(dateiLesen(tmp.pfad / "ohne.abi")[16], 0);
}

// Saving takes the Abitur roles from the plan; the plan must hold what the boxes show after
// every way the user changes them, including a change of focus that takes a row away.
TEST_F(Schuelerdatei, GespeicherteAbiturrollenSindDieDerBoxen) {
    // The order matters: AbiNW2 gets its role under the science focus, and the later switch to the
    // language focus takes that row away while it still holds "LK B".
    steuer(F).Schwerpunkt->choose("Naturwissenschaftlicher Schwerpunkt");
    steuer(F).AbiDeu->choose("LK A");
    steuer(F).AbiNW2->choose("LK B");
    steuer(F).AbiMa->choose("3. Abifach, schriftlich");
    steuer(F).AbiGW->choose("4. Abifach, mündlich");
    steuer(F).AbiDeu->choose("LK B");
    steuer(F).Schwerpunkt->choose("Fremdsprachlicher Schwerpunkt");
    steuer(F).AbiFS2->choose("LK A");
    speichern(tmp.pfad / "rollen.abi");

    const std::string datei = dateiLesen(tmp.pfad / "rollen.abi");
    // Each role takes four bytes from byte 16 on, so box 1 is at 16 and box 3 at 24. Comparing the
    // lowest byte is enough for these small indices.
    for (int i = 1; i <= model::AbiFelder; ++i)
        EXPECT_EQ(datei[16 + 4 * (i - 1)], steuer(F).zeile(model::abiZeile(i)).abi->itemIndex()) << "box " << i;
    // The loop would also pass if file and boxes were wrong in the same way, so two boxes are
    // pinned: the removed row is back at entry 0, and "LK A" is entry 1.
    EXPECT_EQ(steuer(F).AbiNW2->itemIndex(), 0);
    EXPECT_EQ(steuer(F).AbiFS2->itemIndex(), 1);
}

// The dot is looked for in the file name alone: the one in the directory "Kurse.2024" must not
// keep ".abi" from being added, while "anna.txt" stays as typed.
TEST_F(Schuelerdatei, SpeichernHaengtAbiNurAnDateinamenOhnePunktAn) {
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

// No answers are queued, so both dialogs open and return without a path. Neither click may write a
// file or give the model a file name.
TEST_F(Schuelerdatei, AbgebrochenerDialogTutNichts) {
    steuer(F).Button5->click();
    steuer(F).Button3->click();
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
        const char* nachname;
    };
    // A file may hold several records, and the last complete one counts. The 919 extra bytes are
    // less than a record, so they must neither be read as one nor make the file count as damaged.
    const Fall faelle[] = {
        {"two records: the second wins", satzText(erster) + satzText(zweiter), "Zweiter"},
        {"trailing bytes are ignored", satzText(erster) + std::string(919, '\xFF'), "Erster"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Name and grid get marker values in each round, so a load that changed nothing, or
        // skipped the redraw, would show.
        M.Nachname = "Vorher";
        steuer(F).FS11->setText("alt");
        dateiSchreiben(tmp.pfad / "s.abi", f.inhalt);
        oeffnen(tmp.pfad / "s.abi");
        EXPECT_EQ(M.Nachname, f.nachname);
        EXPECT_NE(steuer(F).FS11->text(), "alt");  // the grid was redrawn
        EXPECT_TRUE(p.plattform.fehlerMeldungen.empty());
    }
}

TEST_F(Schuelerdatei, ErsatzzeitraumAusserhalbWirdBegrenzt) {
    struct Fall {
        int start, ende, startGeladen, endeGeladen;
    };
    // A value outside 1 to 6 is not moved to the nearest bound: a bad start becomes 1 and a bad
    // end becomes 6, each on its own. So 7 and 0 load as 1 and 6, while 3 and 4 stay.
    const Fall faelle[] = {{0, 9, 1, 6}, {7, 0, 1, 6}, {-5, 7, 1, 6}, {3, 4, 3, 4}, {6, 6, 6, 6}};
    for (const auto& f : faelle) {
        SatzBytes s = files::SatzBilden(model::Modell{});
        zahlSetzen(s, 376, f.start);
        zahlSetzen(s, 380, f.ende);
        dateiSchreiben(tmp.pfad / "e.abi", satzText(s));
        oeffnen(tmp.pfad / "e.abi");
        EXPECT_EQ(M.ErsatzStart, f.startGeladen) << f.start;
        EXPECT_EQ(M.ErsatzEnde, f.endeGeladen) << f.ende;
    }
}

// A load has to check the whole file before it touches the model, the file name or the grid. Each
// refusal gives exactly one message, which must contain every part listed for its case.
TEST_F(Schuelerdatei, BeschaedigteOderFehlendeDateiAendertNichts) {
    plaene::druckfertigeWahl(M);
    planner::Pruefzugang::LaufbahnDarstellen(F);
    M.DateiName = "bisher.abi";
    const SatzBytes vorher = planImModell();
    const std::string fs11 = steuer(F).FS11->text();

    SatzBytes kaputt = satzMit([](model::Modell& m) { m.Nachname = "Kaputt"; });
    kaputt[68] = 1;  // AbwahlEt has no value 1
    const SatzBytes heil = satzMit([](model::Modell& m) { m.Nachname = "Heil"; });
    // The sound record comes first on purpose: a load that took over records while still reading
    // would leave "Heil" in the model before meeting the damaged one. The message counts records
    // from 1, hence "Satz 2".
    dateiSchreiben(tmp.pfad / "kaputt.abi", satzText(heil) + satzText(kaputt));
    dateiSchreiben(tmp.pfad / "leer.abi", "");
    dateiSchreiben(tmp.pfad / "kurz.abi", satzText(heil).substr(0, 919));
    // Opening a pipe for reading normally blocks until a writer appears. A load that did not
    // recognise it would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((tmp.pfad / "rohr.abi").c_str(), 0644), 0);

    struct Fall {
        fs::path datei;
        std::vector<std::string> meldungsteile;
    };
    const Fall faelle[] = {
        {tmp.pfad / "kaputt.abi", {"kaputt.abi", "beschädigt", "Satz 2", "AbwahlEt"}},
        {tmp.pfad / "fehlt.abi", {"fehlt.abi", "Datei nicht gefunden"}},
        {tmp.pfad / "leer.abi", {"leer.abi", "beschädigt", "keinen vollständigen Satz"}},
        {tmp.pfad / "kurz.abi", {"kurz.abi", "beschädigt", "keinen vollständigen Satz"}},
        {tmp.pfad / "rohr.abi", {"rohr.abi", "konnte nicht geöffnet werden", "keine gewöhnliche Datei"}},
        {tmp.pfad, {"konnte nicht geöffnet werden", "Verzeichnis"}},
    };
    for (const auto& f : faelle) {
        p.plattform.fehlerMeldungen.clear();
        oeffnen(f.datei);
        EXPECT_EQ(planImModell(), vorher);
        EXPECT_EQ(M.DateiName, "bisher.abi");
        EXPECT_EQ(steuer(F).FS11->text(), fs11);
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
    // The one entry left is anna.abi itself, so neither a temporary file nor a backup copy remains
    // after a successful save.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.pfad), fs::directory_iterator()), 1);
}

// A file system that takes no more than a few bytes: writes fail as on a full disk.
class Groessengrenze {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error code that the save can report.
    explicit Groessengrenze(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &vorher);
        // Just the soft limit is lowered. The hard limit keeps its value, so the destructor can
        // raise the soft one again without special rights.
        rlimit neu = vorher;
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Groessengrenze() { ::setrlimit(RLIMIT_FSIZE, &vorher); }

private:
    rlimit vorher{};
};

TEST_F(Schuelerdatei, MisslungenesSpeichernBehaeltDieAlteDateiUndHinterlaesstNichts) {
    // Root is not held back by permission bits, so the two write-protected cases need an ordinary
    // user for the whole test.
    AlsGewoehnlicherNutzer nutzer(tmp.pfad);
    struct Fall {
        const char* name;
        // Receives the case's own directory, which already holds anna.abi with old content, and
        // may change it before the save.
        std::function<fs::path(const fs::path& verzeichnis)> vorbereiten;  // gives the target
        const char* grund;
        std::optional<rlim_t> groessengrenze = std::nullopt;
    };
    const Fall faelle[] = {
        {"write-protected file",
         [](const fs::path& v) {
             // The directory stays writable, so renaming a new file over this one would succeed.
             // The refusal has to come from the mode of the file itself.
             fs::permissions(v / "anna.abi", fs::perms::owner_read | fs::perms::group_read);
             return v / "anna.abi";
         },
         "schreibgeschützt"},
        {"write-protected directory",
         [](const fs::path& v) {
             // Without write permission no new file can be created beside the target. Read and
             // execute stay, because the directory is still listed afterwards.
             fs::permissions(v, fs::perms::owner_read | fs::perms::owner_exec);
             return v / "anna.abi";
         },
         "Dateizugriff verweigert"},
        {"missing directory", [](const fs::path& v) { return v / "fehlt" / "anna.abi"; }, "Verzeichnis nicht gefunden"},
        {"a file where a directory belongs", [](const fs::path& v) { return v / "anna.abi" / "x.abi"; },
         "kein Verzeichnis"},
        {"a directory as target",
         [](const fs::path& v) {
             fs::create_directory(v / "ordner.abi");
             return v / "ordner.abi";
         },
         "Verzeichnis"},
        {"full file system", [](const fs::path& v) { return v / "anna.abi"; }, "erlaubte Größe", 100},
    };
    M.Nachname = "Neu";
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case works in a directory of its own, tmp/1 to tmp/6, so changed permissions and
        // extra entries do not reach the next one.
        fs::path v = tmp.pfad / std::to_string(++nr);
        dateiSchreiben(v / "anna.abi", "alter Inhalt");
        fs::path ziel = f.vorbereiten(v);
        // Taken after vorbereiten, since that may add entries such as ordner.abi, and before the
        // save, so that leftovers of the failed attempt show up as a difference.
        const auto vorher = inhalt(v);
        p.plattform.fehlerMeldungen.clear();
        {
            // The limit applies to the whole process, so it covers the save alone and is lifted at
            // the end of this block. 100 bytes leave room for the old content but not for a
            // record.
            std::optional<Groessengrenze> grenze;
            if (f.groessengrenze) grenze.emplace(*f.groessengrenze);
            speichern(ziel);
        }
        // Entries can be removed only from a writable directory, so the permissions are given back
        // before the test ends.
        fs::permissions(v, fs::perms::owner_all);
        EXPECT_EQ(inhalt(v), vorher);
        ASSERT_EQ(p.plattform.fehlerMeldungen.size(), 1u);
        const std::string& meldung = p.plattform.fehlerMeldungen[0];
        EXPECT_NE(meldung.find(files::textAusPfad(ziel)), std::string::npos) << meldung;
        EXPECT_NE(meldung.find(f.grund), std::string::npos) << meldung;
    }
}

// Calls files::dateiErsetzen directly for the first part, because there the test can supply the
// names tried for the new file. The second part saves through the window again.
TEST_F(Schuelerdatei, SpeichernUeberFremdeDateienUndVerknuepfungen) {
    dateiSchreiben(tmp.pfad / "anna.abi", "alter Inhalt");
    fs::permissions(tmp.pfad / "anna.abi", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    dateiSchreiben(tmp.pfad / "fremd", "fremde Datei");
    dateiSchreiben(tmp.pfad / "woanders", "Ziel einer Verknüpfung");
    fs::create_symlink(tmp.pfad / "woanders", tmp.pfad / "link");
    // A link may be created before its target exists. The directory and the file it leads to
    // follow in the next two lines.
    fs::create_symlink(tmp.pfad / "ordner" / "anna.abi", tmp.pfad / "verweis.abi");
    fs::create_directory(tmp.pfad / "ordner");
    dateiSchreiben(tmp.pfad / "ordner" / "anna.abi", "alt im Ordner");

    // The first names tried for the new file are taken by a foreign file and by a link.
    std::vector<fs::path> namen = {tmp.pfad / "fremd", tmp.pfad / "link"};
    // Hands out "fremd", then "link", then ".neu" beside the target. A name that is taken must
    // lead to another call: overwriting "fremd" or writing through "link" into "woanders" would
    // destroy foreign content.
    auto geber = [&](const fs::path& ziel) {
        if (namen.empty()) return ziel.parent_path() / ".neu";
        fs::path n = namen.front();
        namen.erase(namen.begin());
        return n;
    };
    ASSERT_TRUE(files::dateiErsetzen(tmp.pfad / "anna.abi", "neuer Inhalt", geber));
    EXPECT_EQ(dateiLesen(tmp.pfad / "anna.abi"), "neuer Inhalt");
    EXPECT_EQ(dateiLesen(tmp.pfad / "fremd"), "fremde Datei");
    EXPECT_EQ(dateiLesen(tmp.pfad / "woanders"), "Ziel einer Verknüpfung");
    EXPECT_TRUE(fs::is_symlink(tmp.pfad / "link"));
    EXPECT_FALSE(fs::exists(tmp.pfad / ".neu"));
    // The replacement must take over the mode of the old file, not the default mode of a newly
    // created one.
    EXPECT_EQ(fs::status(tmp.pfad / "anna.abi").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A link as target stays a link; the file it points to gets the plan.
    M.Nachname = "Verwiesen";
    speichern(tmp.pfad / "verweis.abi");
    EXPECT_TRUE(fs::is_symlink(tmp.pfad / "verweis.abi"));
    EXPECT_EQ(dateiLesen(tmp.pfad / "ordner" / "anna.abi"), satzText(planImModell()));
    // The new file may be prepared in the directory the link leads to, so that is where leftovers
    // are looked for.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.pfad / "ordner"), fs::directory_iterator()), 1);
}

// What a save can neither do nor undo without losing something is refused in the window with the
// reason: a link leading back to itself, a copy of old bytes an interrupted save left behind.
TEST_F(Schuelerdatei, SpeichernFolgtVerknuepfungenUndMeldetLiegengebliebeneSicherungen) {
    fs::create_directory(tmp.pfad / "ordner");
    // A relative link is resolved from the directory it lies in, not from the working directory.
    // Its target does not exist yet, so this save has to create ordner/neu.abi.
    fs::create_symlink("ordner/neu.abi", tmp.pfad / "weg.abi");
    fs::create_symlink("kreis.abi", tmp.pfad / "kreis.abi");
    dateiSchreiben(tmp.pfad / "anna.abi", "halb geschrieben");
    // With anna.abi half written, this copy is the last complete content. A new save must not
    // replace either file, and the message names the copy so that the user can find it.
    dateiSchreiben(tmp.pfad / "anna.abi.sicherung", "alter Inhalt");
    struct Fall {
        fs::path ziel;
        std::vector<std::string> meldungsteile;  // none: saved
    };
    const Fall faelle[] = {
        {tmp.pfad / "weg.abi", {}},
        {tmp.pfad / "kreis.abi", {"„" + (tmp.pfad / "kreis.abi").string() + "“ konnte nicht gespeichert werden",
                                  "Die symbolische Verknüpfung führt im Kreis"}},
        {tmp.pfad / "anna.abi", {"„" + (tmp.pfad / "anna.abi").string() + "“ konnte nicht gespeichert werden",
                                 "Ein früheres Speichern dieser Datei wurde unterbrochen",
                                 "„" + (tmp.pfad / "anna.abi.sicherung").string() + "“"}},
    };
    M.Nachname = "Neu";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        p.plattform.fehlerMeldungen.clear();
        // Taken anew in each round, because the first case adds ordner/neu.abi and a snapshot from
        // before the loop would no longer match.
        const auto vorher = inhalt(tmp.pfad);
        speichern(f.ziel);
        if (f.meldungsteile.empty()) {
            EXPECT_TRUE(p.plattform.fehlerMeldungen.empty());
            EXPECT_EQ(dateiLesen(tmp.pfad / "ordner" / "neu.abi"), satzText(planImModell()));
            continue;
        }
        EXPECT_EQ(inhalt(tmp.pfad), vorher);
        ASSERT_EQ(p.plattform.fehlerMeldungen.size(), 1u);
        for (const auto& teil : f.meldungsteile)
            EXPECT_NE(p.plattform.fehlerMeldungen[0].find(teil), std::string::npos) << p.plattform.fehlerMeldungen[0];
    }
    EXPECT_TRUE(fs::is_symlink(tmp.pfad / "weg.abi"));
}

}  // namespace
