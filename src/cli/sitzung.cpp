/*
 * Holds one plan with its model and platform, and drives the program's core in the order the
 * commands need: start on a date, read the year group or load a file, check, then print or save.
 * Failures of loading and saving become an Eingabefehler at once, a refused slip is returned as
 * text, and an unreadable year group is kept until stufe() asks for it.
 */
#include "cli/sitzung.h"

#include <QDate>
#include <filesystem>
#include <regex>

#include "check/namenspruefung.h"
#include "check/wahlzettel.h"
#include "cli/ausgabe.h"
#include "files/pfad.h"
#include "plan/jahrgang.h"

namespace cli {

vcl::DatumZeit datumLesen(const std::string& text) {
    static const std::regex muster(R"((\d{2})\.(\d{2})\.(\d{4}))");
    std::smatch m;
    // Only days the calendar has: no 29th of February outside leap years, no year 0.
    if (std::regex_match(text, m, muster)) {
        // The pattern wants two, two and four digits, so 1.2.2024 already fails there; 29.02.2023
        // matches but is turned down by QDate.
        vcl::DatumZeit d{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), 12, 0};
        if (QDate(d.jahr, d.monat, d.tag).isValid()) return d;
    }
    throw Eingabefehler("Das Datum \"" + text + "\" ist kein gültiges Datum der Form TT.MM.JJJJ.");
}

// Without a directory there is no year group to read, and no directory is made to find none in.
Sitzung::Sitzung(vcl::DatumZeit datum)
    : plattform_(std::make_unique<CliPlattform>(datum, std::string())),
      plan_(modell_, [this] { return plattform_->dezimalTrenner(); }) {
    plan_.starten({datum.tag, datum.monat, datum.jahr});
    modell_.StartAktion = model::StartAktionTyp::keine;
}

// leeresVerzeichnis_ is declared before plattform_, so the temporary directory already exists when
// its path is taken. It must live as long as the session, since QTemporaryDir deletes the
// directory on destruction.
Sitzung::Sitzung(vcl::DatumZeit datum, const std::string& verzeichnis)
    : leeresVerzeichnis_(verzeichnis.empty() ? std::make_unique<QTemporaryDir>() : nullptr),
      plattform_(std::make_unique<CliPlattform>(
          datum, leeresVerzeichnis_ ? leeresVerzeichnis_->path().toStdString() : verzeichnis)),
      plan_(modell_, [this] { return plattform_->dezimalTrenner(); }) {
    plan_.starten({datum.tag, datum.monat, datum.jahr});
    // What the program does when it first shows its window: read the year group of the directory.
    modell_.Stammverzeichnis = plattform_->arbeitsVerzeichnis();
    modell_.StartAktion = model::StartAktionTyp::keine;
    // A failure is only stored here, so a command that does not need the year group can go on.
    jahrgang_ = plan::stufeLesen(modell_);
}

const model::Modell& Sitzung::stufe(const std::string& verzeichnis) {
    if (!jahrgang_) throw Eingabefehler(jahrgang_.grund());
    if (modell_.Lehrermodus == 0)
        throw Eingabefehler("Im Verzeichnis \"" + verzeichnis + "\" gibt es keine Schülerliste der Stufe.");
    // An interrupted save is only a warning; the year group is still returned.
    if (auto hinweis = plan::unterbrocheneSpeicherungen(modell_)) fehlerAusgeben(*hinweis);
    return modell_;
}

void Sitzung::planLaden(const std::string& datei) {
    std::filesystem::path pfad(datei);
    if (auto geladen = plan_.dateiLaden(pfad, pfad.filename().string()); !geladen)
        throw Eingabefehler(geladen.grund());
}

void Sitzung::planSpeichern(const std::string& datei) {
    if (auto gespeichert = plan_.dateiSpeichern(files::pfadAusText(datei)); !gespeichert)
        throw Eingabefehler(gespeichert.grund());
}

Bericht Sitzung::pruefen() { return check::pruefen(modell(), plattform_->dezimalTrenner()); }

namespace {

// A memo's lines as the one message they are.
std::string alsSatz(const std::vector<std::string>& zeilen) {
    // Trailing spaces go and empty lines vanish: "a  ", "" and "b" become "a b".
    std::string satz;
    for (std::string zeile : zeilen) {
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        if (!zeile.empty()) satz += (satz.empty() ? "" : " ") + zeile;
    }
    return satz;
}

}  // namespace

std::optional<std::string> Sitzung::zettelDrucken() {
    auto& M = modell();
    if (auto hinweis = check::sprachhinweis(M); hinweis != check::Sprachhinweis::keiner)
        return alsSatz(check::hinweisZeilen(hinweis));
    if (auto fehler = check::namensfehler(M, M.Vorname, M.Nachname)) return fehler;
    // Reached only when both checks above pass. Preparing has to precede drawing, which works on
    // the same model.
    check::zettelVorbereiten(M, M.Vorname, M.Nachname);
    check::WahlZettelDruck(M, *plattform_);
    return std::nullopt;
}

}  // namespace cli
