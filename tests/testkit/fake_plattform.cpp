/*
 * Records the arguments of every call before answering, so a test can see what was asked even when
 * it queued no answer. Dialogs with a queue share one helper that takes the next answer.
 */
#include "testkit/fake_plattform.h"

namespace {
// Each call uses up one answer: with {true, false} queued, the third call gets sonst.
template <class T>
T naechste(std::deque<T>& antworten, T sonst) {
    if (antworten.empty()) return sonst;
    T a = antworten.front();
    antworten.pop_front();
    return a;
}
}  // namespace

std::optional<std::string> FakePlattform::oeffnenDialog(const vcl::DateiDialog& d) {
    oeffnenDialoge.push_back(d);
    return naechste(oeffnenAntworten, std::optional<std::string>());
}

std::optional<std::string> FakePlattform::speichernDialog(const vcl::DateiDialog& d) {
    speichernDialoge.push_back(d);
    return naechste(speichernAntworten, std::optional<std::string>());
}

// Nothing is used up here: every call returns the same druckSeite until the test changes it.
std::optional<vcl::DruckSeite> FakePlattform::druckDialog(int kopien) {
    druckDialogKopien.push_back(kopien);
    return druckSeite;
}

bool FakePlattform::frageJaNein(const std::string& titel, const std::string& text) {
    fragen.push_back(titel + ": " + text);
    return naechste(jaNeinAntworten, false);
}

void FakePlattform::information(const std::string& titel, const std::string& text) {
    informationen.push_back(titel + ": " + text);
}

std::optional<int> FakePlattform::auswahl(const std::string& titel, const std::string& text,
                                          const std::vector<std::string>& eintraege) {
    auswahlen.push_back({titel, text, eintraege});
    return naechste(auswahlAntworten, std::optional<int>());
}
