#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "check/pruefung.h"
#include "cli/cliplattform.h"
#include "model/ergebnis.h"
#include "model/modell.h"
#include "plan/plan.h"

namespace cli {

// Bad input: a file that cannot be read, a wrong date, a wrong scan length. Exit status 2.
struct Eingabefehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses "TT.MM.JJJJ"; throws Eingabefehler for anything else.
vcl::DatumZeit datumLesen(const std::string& text);

// What the report window shows after "Laufbahn Prüfen".
using Bericht = check::Pruefung;

// A plan started on a date, as a student starts the program at home: there is no class list, so
// teacher mode stays off; or in a teacher's directory, whose year group it reads.
class Sitzung {
public:
    explicit Sitzung(vcl::DatumZeit datum);
    // An empty name stands for an empty directory.
    Sitzung(vcl::DatumZeit datum, const std::string& verzeichnis);

    // Opens a student file as "Öffnen" would; throws Eingabefehler with the reason.
    void planLaden(const std::string& datei);
    // Checks the plan as "Laufbahn Prüfen" does.
    Bericht pruefen();
    // Opens a student file and checks it.
    Bericht planPruefen(const std::string& datei) {
        planLaden(datei);
        return pruefen();
    }

    // Prints the slip with the plan's own names, after a check whose report offers the slip:
    // why the name panel refuses to print (the explanation of the languages, or the failed name
    // check), or nothing when the slip went to the printer.
    std::optional<std::string> zettelDrucken();

    // Saves the plan; throws Eingabefehler with the reason.
    void planSpeichern(const std::string& datei);

    // The model with the year group of the directory (as the command was given it); throws
    // Eingabefehler when it holds none or cannot be read. An interrupted save is told on stderr.
    const model::Modell& stufe(const std::string& verzeichnis);
    plan::Plan& plan() { return plan_; }
    model::Modell& modell() { return modell_; }
    CliPlattform& plattform() { return *plattform_; }

private:
    std::unique_ptr<QTemporaryDir> leeresVerzeichnis_;
    std::unique_ptr<CliPlattform> plattform_;
    model::Modell modell_;
    plan::Plan plan_;
    // Whether the year group of the directory could be read, as teacher mode reads it at start.
    model::Ergebnis<> jahrgang_;
};

}  // namespace cli
