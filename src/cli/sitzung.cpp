#include "cli/sitzung.h"

#include <QDate>
#include <filesystem>
#include <regex>

namespace cli {

vcl::DatumZeit datumLesen(const std::string& text) {
    static const std::regex muster(R"((\d{2})\.(\d{2})\.(\d{4}))");
    std::smatch m;
    // Only days the calendar has: no 29th of February outside leap years, no year 0.
    if (std::regex_match(text, m, muster)) {
        vcl::DatumZeit d{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), 12, 0};
        if (QDate(d.jahr, d.monat, d.tag).isValid()) return d;
    }
    throw Eingabefehler("Das Datum \"" + text + "\" ist kein gültiges Datum der Form TT.MM.JJJJ.");
}

Sitzung::Sitzung(vcl::DatumZeit datum, std::string verzeichnis) {
    if (verzeichnis.empty()) verzeichnis = leeresVerzeichnis_.path().toStdString();
    plattform_ = std::make_unique<CliPlattform>(datum, std::move(verzeichnis));
    anwendung_ = std::make_unique<app::Anwendung>(*plattform_);
    anwendung_->starten();
}

void Sitzung::planLaden(const std::string& datei) {
    std::filesystem::path pfad(datei);
    plattform_->fehlerMeldungen.clear();
    if (!anwendung_->Dateien->SchuelerLaden(pfad, pfad.filename().string())) {
        const auto& meldungen = plattform_->fehlerMeldungen;
        throw Eingabefehler(meldungen.empty() ? "Die Datei \"" + datei + "\" konnte nicht gelesen werden."
                                              : meldungen.back());
    }
}

Bericht Sitzung::pruefen() {
    auto& F1 = *anwendung_->Form1;
    auto& F2 = *anwendung_->Form2;
    F1.show();
    F1.AbiFaecherPruefenClick();
    return {F2.NotenBerechnungBut->enabled, F2.Wahlzetteldrucken->enabled, F2.Textfeld->lines};
}

namespace {

// A memo's lines as the one message they are.
std::string alsSatz(const std::vector<std::string>& zeilen) {
    std::string satz;
    for (std::string zeile : zeilen) {
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        if (!zeile.empty()) satz += (satz.empty() ? "" : " ") + zeile;
    }
    return satz;
}

}  // namespace

std::optional<std::string> Sitzung::zettelDrucken() {
    auto& F2 = *anwendung_->Form2;
    F2.Wahlzetteldrucken->click();
    if (!F2.OKBut->enabled) {
        for (const vcl::Memo* memo : {F2.keinezweiteFSMemo, F2.keinI8Memo, F2.I0falschgewaehltMemo, F2.I8falschgewaehltMemo})
            if (memo->visible) return alsSatz(memo->lines);
        return "\"Drucken\" ist nicht möglich.";
    }
    F2.OKBut->click();
    if (F2.HilfeLab->visible) return F2.HilfeLab->caption;
    return std::nullopt;
}

}  // namespace cli
