#pragma once
#include <string>
#include <vector>

#include "vcl/plattform.h"

namespace cli {

// The machine as the command-line tool sees it: a given date, the design screen, the system's
// decimal separator, no dialogs, and a printer that keeps the page for a PDF file.
class CliPlattform : public vcl::Plattform {
public:
    CliPlattform(vcl::DatumZeit datum, std::string verzeichnis);

    vcl::DatumZeit jetzt() const override { return datum_; }
    vcl::Groesse bildschirm() const override { return {1280, 800}; }
    std::string dezimalTrenner() const override { return dezimalTrenner_; }
    std::string arbeitsVerzeichnis() const override { return verzeichnis_; }

    std::optional<std::string> oeffnenDialog(const vcl::DateiDialog&) override { return std::nullopt; }
    std::optional<std::string> speichernDialog(const vcl::DateiDialog&) override { return std::nullopt; }
    std::optional<vcl::DruckSeite> druckDialog(int kopien) override;
    void drucken(const vcl::Canvas& seite) override { gedruckt.push_back(seite); }

    bool frageJaNein(const std::string&, const std::string&) override { return false; }
    void information(const std::string&, const std::string&) override {}
    void fehler(const std::string&) override {}
    std::optional<int> auswahl(const std::string&, const std::string&, const std::vector<std::string>&) override {
        return std::nullopt;
    }

    std::vector<vcl::Canvas> gedruckt;

private:
    vcl::DatumZeit datum_;
    std::string verzeichnis_;
    // Read once: a year group's overview asks for it thousands of times.
    std::string dezimalTrenner_;
};

}  // namespace cli
