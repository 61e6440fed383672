#pragma once
#include <optional>
#include <string>
#include <vector>

#include "vcl/canvas.h"

namespace vcl {

struct DatumZeit {
    int tag = 1, monat = 1, jahr = 2000;
    int stunde = 0, minute = 0;
};

struct Groesse {
    int breite = 0, hoehe = 0;
};

// What a file dialog is opened with.
struct DateiDialog {
    std::string titel;
    std::string verzeichnis;  // initial directory, empty = current
    std::string dateiName;    // proposed file name
    std::string filter;       // e.g. "Abiturdateien (*.abi)|*.abi"
    std::string endung;       // added by the dialog to a typed name without extension, e.g. "abi"
};

// The page a print dialog hands back: its size in device pixels and its resolution.
struct DruckSeite {
    int breite = 0;
    int hoehe = 0;
    int dpi = 0;
};

// Everything the program takes from the machine it runs on. The toolkit provides the real one;
// tests fake it.
class Plattform {
public:
    virtual ~Plattform() = default;

    virtual DatumZeit jetzt() const = 0;
    virtual Groesse bildschirm() const = 0;
    virtual std::string dezimalTrenner() const = 0;
    // The directory the program was started in.
    virtual std::string arbeitsVerzeichnis() const = 0;

    // Modal dialogs; an empty result means the user cancelled.
    virtual std::optional<std::string> oeffnenDialog(const DateiDialog& dialog) = 0;
    virtual std::optional<std::string> speichernDialog(const DateiDialog& dialog) = 0;
    // Asks for a printer with the given number of copies; the page of the chosen printer, or none.
    virtual std::optional<DruckSeite> druckDialog(int kopien) = 0;
    // Sends one drawn page to the printer chosen in the last print dialog.
    virtual void drucken(const Canvas& seite) = 0;

    // Message boxes. The program's one question is an information box with Yes and No.
    virtual bool frageJaNein(const std::string& titel, const std::string& text) = 0;
    virtual void information(const std::string& titel, const std::string& text) = 0;
    virtual void fehler(const std::string& text) = 0;
    // A choice of one item of a list, none chosen at first: the index of the item chosen, or none
    // when the user cancelled.
    virtual std::optional<int> auswahl(const std::string& titel, const std::string& text,
                                       const std::vector<std::string>& eintraege) = 0;
};

}  // namespace vcl
