#include <gtest/gtest.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <vector>

#include "files/dateizugriff.h"
#include "testkit/dateien.h"

namespace fs = std::filesystem;

namespace {

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

TEST(DateiErsetzen, EineVerknuepfungBleibtOderDasSpeichernWirdAbgelehnt) {
    TempVerzeichnis tmp;
    const fs::path& v = tmp.pfad;
    fs::create_directory(v / "ordner");
    dateiSchreiben(v / "ordner" / "da.abi", "alt");
    const std::pair<fs::path, fs::path> verknuepfungen[] = {
        {"weg.abi", "ordner/neu.abi"},       {"absolut.abi", v / "ordner" / "absolut.abi"},
        {"kette.abi", "glied.abi"},          {"glied.abi", "ordner/da.abi"},
        {"fehlt.abi", "nirgends/x.abi"},     {"selbst.abi", "selbst.abi"},
        {"hin.abi", "her.abi"},              {"her.abi", "hin.abi"},
        {"zumordner.abi", "ordner"},
    };
    for (const auto& [name, wohin] : verknuepfungen) fs::create_symlink(wohin, v / name);

    struct Fall {
        const char* name;
        fs::path ziel;
        fs::path geschrieben;  // empty: refused
        std::string grund = "";
    };
    const Fall faelle[] = {
        {"dangling: created where it points", "weg.abi", v / "ordner" / "neu.abi"},
        {"dangling, absolute", "absolut.abi", v / "ordner" / "absolut.abi"},
        {"a chain to a file", "kette.abi", v / "ordner" / "da.abi"},
        {"into a missing directory", "fehlt.abi", {},
         "Verzeichnis nicht gefunden; die Verknüpfung zeigt auf „" + (v / "nirgends" / "x.abi").string() + "“"},
        {"to itself", "selbst.abi", {}, "Die symbolische Verknüpfung führt im Kreis"},
        {"in a circle of two", "hin.abi", {}, "Die symbolische Verknüpfung führt im Kreis"},
        {"to a directory", "zumordner.abi", {},
         "Das ist ein Verzeichnis; die Verknüpfung zeigt auf „" + (v / "ordner").string() + "“"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto vorher = inhalt(v);
        auto ersetzt = files::dateiErsetzen(v / f.ziel, "neu");
        if (f.geschrieben.empty()) {
            ASSERT_FALSE(ersetzt);
            EXPECT_EQ(ersetzt.grund(), f.grund);
        } else {
            ASSERT_TRUE(ersetzt) << ersetzt.grund();
            vorher[f.geschrieben.lexically_relative(v).string()] = "neu";
        }
        EXPECT_EQ(inhalt(v), vorher);  // every link as it was, nothing else written or left behind
    }
}

constexpr uid_t Besitzer = 1001, Kollege = 1002;
constexpr gid_t Lehrer = 1000;

// Runs the function in a child process as the user given, in the teachers' group only: its exit
// status, or 128 + the signal that ended it.
int alsNutzer(uid_t nutzer, const std::function<int()>& tun) {
    pid_t kind = ::fork();
    if (kind == 0) {
        if (nutzer != 0 && (::setgroups(1, &Lehrer) != 0 || ::setgid(Lehrer) != 0 || ::setuid(nutzer) != 0)) ::_exit(100);
        ::_exit(tun());
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The save as a child's exit status; the reason of a failure goes to stderr.
int speichern(const fs::path& datei, const std::string& bytes) {
    auto ersetzt = files::dateiErsetzen(datei, bytes);
    if (!ersetzt) std::fprintf(stderr, "%s\n", ersetzt.grund().c_str());
    return ersetzt ? 0 : 1;
}

// A folder the teachers share (group-writable, new files take its group) with a student file of
// one of them that the whole group may write.
class GeteilterOrdner : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    fs::path ordner = tmp.pfad / "geteilt", datei = ordner / "anna.abi", sicherung = ordner / "anna.abi.sicherung";
    static constexpr mode_t Rechte = 0664;

    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to other users for this test";
        fs::permissions(tmp.pfad, fs::perms(0755));
        fs::create_directory(ordner);
        ASSERT_EQ(::chown(ordner.c_str(), 0, Lehrer), 0);
        ASSERT_EQ(::chmod(ordner.c_str(), 02770), 0);
        dateiSchreiben(datei, "alter Inhalt");
        ASSERT_EQ(::chown(datei.c_str(), Besitzer, Lehrer), 0);
        ASSERT_EQ(::chmod(datei.c_str(), Rechte), 0);
    }
    struct stat status(const fs::path& pfad) const {
        struct stat st {};
        EXPECT_EQ(::stat(pfad.c_str(), &st), 0);
        return st;
    }
    // Whether the owner can read the file and finds these bytes.
    static bool besitzerLiest(const fs::path& pfad, const std::string& bytes) {
        return alsNutzer(Besitzer, [&] {
                   auto d = files::Lesedatei::oeffnen(pfad);
                   auto gelesen = d ? d->alles() : model::Fehler{d.grund()};
                   return gelesen && *gelesen == bytes ? 0 : 1;
               }) == 0;
    }
};

TEST_F(GeteilterOrdner, DieDateiBehaeltBesitzerGruppeUndRechte) {
    struct Fall {
        const char* name;
        uid_t speichert;
        bool amOrt;  // written into the file itself, not replaced by a new one
    };
    const Fall faelle[] = {
        {"the owner: replaced by a new file", Besitzer, false},
        {"a colleague, who may not give a file away: written in place", Kollege, true},
        {"root: replaced, and handed to the owner", 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dateiSchreiben(datei, "alter Inhalt");
        const ino_t vorher = status(datei).st_ino;
        ASSERT_EQ(alsNutzer(f.speichert, [&] { return speichern(datei, "neuer Inhalt"); }), 0);
        const struct stat st = status(datei);
        EXPECT_EQ(st.st_uid, Besitzer);
        EXPECT_EQ(st.st_gid, Lehrer);
        EXPECT_EQ(st.st_mode & 07777, Rechte);
        EXPECT_EQ(st.st_ino == vorher, f.amOrt);
        EXPECT_TRUE(besitzerLiest(datei, "neuer Inhalt"));
        EXPECT_EQ(inhalt(ordner).size(), 1u);  // no copy or new file left beside it
    }
}

// The kernel stops a process whose file would grow beyond its limit: a save dies halfway, as in a
// crash, or, when the signal is ignored, the write fails.
void groessengrenze(void (*beiUeberschreiten)(int)) {
    rlimit grenze{1000, 1000}, keinAbbild{0, 0};
    ::setrlimit(RLIMIT_CORE, &keinAbbild);
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    ::signal(SIGXFSZ, beiUeberschreiten);
}

// A failed save whose reason says this, as a child's exit status.
int scheitert(const fs::path& datei, const std::string& bytes, const std::vector<std::string>& teile) {
    auto ersetzt = files::dateiErsetzen(datei, bytes);
    if (ersetzt) return 1;
    for (const auto& teil : teile)
        if (!enthaelt(ersetzt.grund(), teil)) return 2;
    return 0;
}

TEST_F(GeteilterOrdner, EinAbgebrochenesSpeichernLaesstDieAltenBytesDaUndWirdGemeldet) {
    const std::string gross(5000, 'n');
    ASSERT_EQ(alsNutzer(Kollege,
                        [&] {
                            groessengrenze(SIG_DFL);
                            return speichern(datei, gross);
                        }),
              128 + SIGXFSZ);
    EXPECT_EQ(dateiLesen(datei), gross.substr(0, 1000));  // broken off in the middle
    EXPECT_EQ(files::sicherungsPfad(datei), sicherung);
    EXPECT_EQ(status(sicherung).st_gid, Lehrer);
    EXPECT_TRUE(besitzerLiest(sicherung, "alter Inhalt"));

    // Every later save, the owner's too, leaves both files and names the copy.
    const auto liegengeblieben = inhalt(ordner);
    for (uid_t nutzer : {Besitzer, Kollege, uid_t(0)}) {
        SCOPED_TRACE(nutzer);
        EXPECT_EQ(alsNutzer(nutzer,
                            [&] {
                                return scheitert(datei, "neuer Inhalt",
                                                 {"Ein früheres Speichern dieser Datei wurde unterbrochen",
                                                  "„" + sicherung.string() + "“"});
                            }),
                  0);
        EXPECT_EQ(inhalt(ordner), liegengeblieben);
    }

    fs::remove(sicherung);  // someone has looked at both
    ASSERT_EQ(alsNutzer(Kollege, [&] { return speichern(datei, "neuer Inhalt"); }), 0);
    EXPECT_TRUE(besitzerLiest(datei, "neuer Inhalt"));
}

TEST_F(GeteilterOrdner, EinFehlschlagAmOrtSchreibtDieAltenBytesZurueck) {
    const ino_t vorher = status(datei).st_ino;
    EXPECT_EQ(alsNutzer(Kollege,
                        [&] {
                            groessengrenze(SIG_IGN);
                            return scheitert(datei, std::string(5000, 'n'), {"Die Datei überschreitet die erlaubte Größe"});
                        }),
              0);
    EXPECT_EQ(status(datei).st_ino, vorher);
    EXPECT_TRUE(besitzerLiest(datei, "alter Inhalt"));
    EXPECT_EQ(inhalt(ordner).size(), 1u);
}

}  // namespace
