#pragma once
// What every fuzz target needs: a private directory that lives as long as the process, and a
// check that stops the run with a message when a property fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline const std::filesystem::path& arbeitsverzeichnis() {
    static const std::filesystem::path pfad = [] {
        auto p = std::filesystem::temp_directory_path() / ("kurslotse-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] { std::filesystem::remove_all(arbeitsverzeichnis()); });
        return p;
    }();
    return pfad;
}

inline void sicherstellen(bool bedingung, const std::string& was) {
    if (bedingung) return;
    std::fprintf(stderr, "Eigenschaft verletzt: %s\n", was.c_str());
    std::abort();
}
