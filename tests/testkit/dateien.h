#pragma once
// Temporary directories and whole-file reads and writes for tests that touch the disk.
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "files/pfad.h"
#include "files/satz.h"
#include "files/windows1252.h"

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempVerzeichnis {
public:
    TempVerzeichnis() {
        // create_directories accepts a directory that already exists, so only the two random
        // numbers keep simultaneous test runs apart.
        std::random_device zufall;
        pfad = std::filesystem::temp_directory_path() /
               ("kurslotse-test-" + std::to_string(zufall()) + "-" + std::to_string(zufall()));
        std::filesystem::create_directories(pfad);
    }
    ~TempVerzeichnis() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(pfad, ec);
    }
    // A copy would delete the directory while the other object still uses it.
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

    std::filesystem::path pfad;
    std::string text() const { return files::textAusPfad(pfad); }
};

inline void dateiSchreiben(const std::filesystem::path& pfad, const std::string& bytes) {
    std::filesystem::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << bytes;
}

// The class list of the level EF below a working directory, in Windows-1252 with a header line
// and CR LF line ends.
inline void klassenlisteSchreiben(const std::filesystem::path& arbeitsverzeichnis, const std::vector<std::string>& zeilen) {
    std::string text = "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n";
    for (const auto& z : zeilen) text += files::nachWindows1252(z) + "\r\n";
    dateiSchreiben(arbeitsverzeichnis / "EF" / files::pfadAusText("Schüler EF.txt"), text);
}

// A missing file reads as an empty string.
inline std::string dateiLesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

inline std::string satzText(const files::SatzBytes& satz) {
    return std::string(reinterpret_cast<const char*>(satz.data()), satz.size());
}

// Every entry of a directory with its bytes or where it points: what a save changed or left behind.
inline std::map<std::string, std::string> inhalt(const std::filesystem::path& verzeichnis) {
    std::map<std::string, std::string> eintraege;
    for (const auto& e : std::filesystem::recursive_directory_iterator(verzeichnis))
        eintraege[e.path().lexically_relative(verzeichnis).string()] =
            e.is_symlink()         ? "-> " + std::filesystem::read_symlink(e.path()).string()
            : e.is_regular_file() ? dateiLesen(e.path())
                                  : "";
    return eintraege;
}
