#include <gtest/gtest.h>

#include <map>

#include "files/dateizugriff.h"
#include "testkit/dateien.h"

namespace fs = std::filesystem;

namespace {

// Every entry of a directory with its bytes or where it points: what a save changed.
std::map<std::string, std::string> inhalt(const fs::path& verzeichnis) {
    std::map<std::string, std::string> eintraege;
    for (const auto& e : fs::recursive_directory_iterator(verzeichnis))
        eintraege[e.path().lexically_relative(verzeichnis).string()] =
            e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string() : e.is_regular_file() ? dateiLesen(e.path()) : "";
    return eintraege;
}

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

}  // namespace
