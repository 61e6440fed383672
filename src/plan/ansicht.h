#pragma once
// What the main window shows of a plan, as data: the choice boxes with their lists and texts, the
// half-year cells, the option boxes and the panels' texts. The plan's commands keep it in step
// with the model; a window, a page or a test only shows it. Some of it depends on the road to a
// plan, not on the plan alone (a box keeps showing its first item while its row is empty, a
// loaded plan's option box shows a text of its own), which is why it is kept and not derived.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/optionsfelder.h"
#include "model/raster.h"

namespace plan {

// A choice box: its items and the subject each stands for, and the text it shows, which need not
// be one of them.
struct Auswahl {
    std::vector<std::string> eintraege;
    std::vector<model::FachTyp> faecher;
    std::string text;
    bool sichtbar = true;

    // Loads what a row offers and shows its first item.
    void laden(model::Angebot angebot);
};

// The design widths of a half-year cell: a whole year, a course that ends in the middle of the
// year, and a year split between Sport and its substitute.
enum class Breite : std::uint8_t { voll, kurz, halb };

// A half-year cell of the grid (EF, Q1 or Q2, or the second half of a split Sport year).
struct Zelle {
    std::string text;
    bool sichtbar = true;
    std::optional<Breite> breite{};  // none: as the layout has it
};

// The colour an elective row takes from its subject's group; none keeps the row's own colour.
enum class Fachfarbe : std::uint8_t { Zeile, Fremdsprache, Naturwissenschaft, Gesellschaft, Kunst, ohneFach };

// One grid row.
struct Zeilenansicht {
    std::string beschriftung;
    bool sichtbar = true;  // its caption and choice box
    Auswahl wahl;          // rows without a box leave it empty
    std::array<Zelle, 3> zellen;  // EF, Q1, Q2
    Fachfarbe farbe = Fachfarbe::Zeile;
    Auswahl abi;  // the Abitur box, for rows that have one
};

// An option box below the grid and its caption.
struct Optionsfeld {
    std::string text;
    bool aktiv = true;
    bool sichtbar = true;
    std::string beschriftung;  // only where the caption changes

    // Shows the item of a value by its box's table; a value the box does not offer leaves the
    // text as it was.
    template <class Feld, class T>
    void zeigen(const Feld& feld, T wert) {
        if (auto t = model::textVonOption(feld, wert)) text = std::string(*t);
    }
};

// The hours panel and the course counts.
struct Stundenanzeige {
    std::string reserve, reserveVorAbwahl, vielWenig, stundenWort, abwaehlbar;
    bool reserveReicht = true;  // the reserve is not negative
    std::vector<std::string> liste;
    std::array<std::string, 3> stundenJeStufe, kurszahlen;
    std::string kurszahlQ;
};

struct Ansicht {
    std::array<Zeilenansicht, model::RasterAnzahl> zeilen;
    Zeilenansicht& zeile(model::RasterTyp r) { return zeilen[model::ord(r)]; }
    const Zeilenansicht& zeile(model::RasterTyp r) const { return zeilen[model::ord(r)]; }
    std::array<Zelle, 3> sportZweiteHaelfte;  // the second half-year of a split Sport year

    Optionsfeld schwerpunkt, efKurse, efAbwahl, q1Kurse, kmInQ2, vkInQ22, abwahlKM, abwahlEt, abwahlWa1;

    Stundenanzeige stunden;
    std::string kennung;  // the option code line of teacher mode

    std::string datum, ueberschrift, version;
    // The teacher view's version line, once a plan arrived whole; until then the window decides.
    std::optional<std::string> lehrerVersion;
    std::optional<bool> lehrerVersionSichtbar;
    bool veraltet = false;
    // The button that hides or shows the empty Abitur boxes, and its hint once a command set it.
    std::string aufraeumen;
    std::optional<std::string> aufraeumenHinweis;
};

}  // namespace plan
