/*
 * Implements the platform interface on public members: a test sets the state and answers before
 * the call and reads the recording vectors afterwards. The clock, screen size, separator and
 * directory are returned as they stand at the moment of the call, so a change shows at the next
 * query. The open, save, yes/no and selection dialogs have separate queues, so answers for one
 * kind never shift those of another.
 */
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "vcl/plattform.h"

// A platform whose date, screen and answers the test sets in advance. Dialogs take the next
// queued answer (none queued: cancelled / No); everything shown is recorded.
class FakePlattform : public vcl::Plattform {
public:
    vcl::DatumZeit datum{1, 2, 2021, 10, 0};
    vcl::Groesse screen{1280, 800};
    std::string trenner = ",";
    std::string verzeichnis = ".";

    // An empty optional can be queued too: {nullopt, "a.abi"} cancels the first dialog and answers
    // the second.
    std::deque<std::optional<std::string>> oeffnenAntworten, speichernAntworten;
    std::deque<bool> jaNeinAntworten;
    std::deque<std::optional<int>> auswahlAntworten;
    std::optional<vcl::DruckSeite> druckSeite;  // none: the print dialog is cancelled

    std::vector<vcl::DateiDialog> oeffnenDialoge, speichernDialoge;
    // Gets an entry for cancelled print dialogs as well.
    std::vector<int> druckDialogKopien;
    // One canvas per drucken call, in printing order.
    std::vector<vcl::Canvas> gedruckt;
    std::vector<std::string> fragen, informationen, fehlerMeldungen;
    struct Auswahl {
        std::string titel, text;
        std::vector<std::string> eintraege;
    };
    std::vector<Auswahl> auswahlen;

    vcl::DatumZeit jetzt() const override { return datum; }
    vcl::Groesse bildschirm() const override { return screen; }
    std::string dezimalTrenner() const override { return trenner; }
    std::string arbeitsVerzeichnis() const override { return verzeichnis; }

    std::optional<std::string> oeffnenDialog(const vcl::DateiDialog& d) override;
    std::optional<std::string> speichernDialog(const vcl::DateiDialog& d) override;
    std::optional<vcl::DruckSeite> druckDialog(int kopien) override;
    void drucken(const vcl::Canvas& seite) override { gedruckt.push_back(seite); }
    bool frageJaNein(const std::string& titel, const std::string& text) override;
    void information(const std::string& titel, const std::string& text) override;
    void fehler(const std::string& text) override { fehlerMeldungen.push_back(text); }
    std::optional<int> auswahl(const std::string& titel, const std::string& text,
                               const std::vector<std::string>& eintraege) override;
};
