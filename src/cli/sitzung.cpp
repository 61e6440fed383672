#include "cli/sitzung.h"

#include <filesystem>
#include <regex>

namespace cli {

vcl::DatumZeit datumLesen(const std::string& text) {
    static const std::regex muster(R"((\d{2})\.(\d{2})\.(\d{4}))");
    std::smatch m;
    if (std::regex_match(text, m, muster)) {
        vcl::DatumZeit d{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), 12, 0};
        static const int tage[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (d.monat >= 1 && d.monat <= 12 && d.tag >= 1 && d.tag <= tage[d.monat - 1]) return d;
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
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler))
        throw Eingabefehler("Die Datei \"" + datei + "\" gibt es nicht oder sie ist keine Schülerdatei.");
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
    F1.AbiFaecherPruefen->click();
    return {F2.NotenBerechnungBut->enabled, F2.Wahlzetteldrucken->enabled, F2.Textfeld->lines};
}

}  // namespace cli
