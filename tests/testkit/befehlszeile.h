#pragma once
// The command-line tool started as a process, as a teacher starts it from a shell. The including
// test defines KURSLOTSE_CLI, the path of the built tool.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testkit/dateien.h"

struct Lauf {
    int status;
    std::string aus, fehler;
};

inline std::string zitiert(const std::string& s) {
    std::string z = "'";
    for (char c : s) z += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return z + "'";
}

// Runs the tool with these arguments under a German locale, after the shell commands given
// (limits for the process, or a change of directory); stderr is caught in a file below tmp.
inline Lauf cli(const std::vector<std::string>& argumente, const TempVerzeichnis& tmp, const std::string& vorher = "") {
    std::string befehl = vorher + "LC_ALL=de_DE.UTF-8 " + KURSLOTSE_CLI;
    for (const auto& a : argumente) befehl += " " + zitiert(a);
    auto fehlerDatei = tmp.pfad / "stderr.txt";
    befehl += " 2>" + zitiert(fehlerDatei.string());
    Lauf lauf{};
    FILE* rohr = popen(befehl.c_str(), "r");
    char puffer[4096];
    for (size_t n; (n = fread(puffer, 1, sizeof puffer, rohr)) > 0;) lauf.aus.append(puffer, n);
    lauf.status = WEXITSTATUS(pclose(rohr));
    lauf.fehler = dateiLesen(fehlerDatei);
    return lauf;
}
