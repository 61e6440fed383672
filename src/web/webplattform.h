#pragma once
#include <string>
#include <vector>

#include "vcl/plattform.h"

namespace web {

// A file the program saved; the page hands it to the browser as a download.
struct Download {
    std::string name;
    std::string bytes;
};

// The machine as the browser sees it. Dialogs and message boxes are HTML dialogs of the page; the
// program waits for them as for modal dialogs. Files live in the browser's memory: an opened file
// is copied in from the device, a saved one goes out as a download, printed pages go to the
// browser's print dialog once the handler is done.
class WebPlattform : public vcl::Plattform {
public:
    WebPlattform();

    vcl::DatumZeit jetzt() const override;
    vcl::Groesse bildschirm() const override;
    std::string dezimalTrenner() const override;
    std::string arbeitsVerzeichnis() const override;

    std::optional<std::string> oeffnenDialog(const vcl::DateiDialog& dialog) override;
    std::optional<std::string> speichernDialog(const vcl::DateiDialog& dialog) override;
    std::optional<vcl::DruckSeite> druckDialog(int kopien) override;
    void drucken(const vcl::Canvas& seite) override;

    bool frageJaNein(const std::string& titel, const std::string& text) override;
    void information(const std::string& titel, const std::string& text) override;
    void fehler(const std::string& text) override;
    // The browser holds no class list, so no scanned slip ever asks for its student.
    std::optional<int> auswahl(const std::string&, const std::string&, const std::vector<std::string>&) override {
        return std::nullopt;
    }

    // What the last handler saved and printed; taking it empties the lists.
    std::vector<Download> downloadsAbholen();
    std::vector<vcl::Canvas> seitenAbholen();

    // The A4 page of the browser's print: 300 dpi, margins of a quarter inch.
    static vcl::DruckSeite a4Seite();

private:
    int geoeffnet_ = 0;  // files opened so far
    std::vector<vcl::Canvas> seiten_;
};

}  // namespace web
