// The course-path check: every broken rule, or the confirmation with the weekly hours.
#include "check/pruefung.h"

#include "check/pruefregeln.h"
#include "model/zahltext.h"

namespace check {

namespace {

// "a" when both half-years have the same hours, else "(a/b)".
std::string halbjahre(int a, int b) {
    // Equal halves collapse to one number: 34 and 34 give "34", while 34 and 35 give "(34/35)".
    if (a == b) return std::to_string(a);
    return "(" + std::to_string(a) + "/" + std::to_string(b) + ")";
}

// Appends the confirmation behind the heading line that is already in zeilen. Stunden60 is read by
// half-year from index 1 (EF.1) to 6 (Q2.2), so index 0 plays no part here.
void erfolgMelden(const model::Modell& M, const std::string& dezimalTrenner, std::vector<std::string>& zeilen) {
    auto zahl = [&](double x) { return model::FliessKommaText(x, dezimalTrenner); };
    const auto& s60 = M.Stunden60;
    // Stunden60 holds whole hours, so with VK12 the half hour of Q2.2 is added as text. This form
    // keeps its brackets even for equal values: 33 and 33 become "(33/33,5)".
    std::string q2 = M.VK12 ? "(" + std::to_string(s60[5]) + "/" + std::to_string(s60[6]) + ",5)"
                                 : halbjahre(s60[5], s60[6]);
    zeilen.insert(zeilen.end(), {
        "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden",
        "nach Abgabe des Wahlzettels von der Schule nochmals geprüft. Bei weiteren Fragen",
        "erhalten Sie Auskunft bei den Jahrgangsstufenleitern oder dem Oberstufenkoordinator.",
        "Das Zustandekommen einzelner Kurse hängt immer auch vom Wahlverhalten der gesamten",
        "Jahrgangsstufe ab. Die Regelungen gelten in dieser Form für den Abiturjahrgang " + M.AbiJahrgang + " (G8).",
        "Wir wünschen Ihnen einen guten Start in die Oberstufe und allzeit viel Erfolg bis zum bestandenen Abitur !",
        "",
        "Sie haben in 45-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:",
        "JgSt EF: " + zahl(M.Stunden45EF) + " Stunden   JgSt Q1: " + zahl(M.Stunden45Q1) +
            " Stunden   JgSt Q2: " + zahl(M.Stunden45Q2) + " Stunden",
        "Damit haben Sie insgesamt " + zahl(M.Stunden45EF + M.Stunden45Q1 + M.Stunden45Q2) + " Wochenstunden belegt.",
        "102 Wochenstunden sind mindestens notwendig, davon mind. 68 in Q1 und Q2.",
        "Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt " + std::to_string(M.KurszahlQ) +
            " Kurse belegt. 38 Kurse sind mindestens notwendig.",
        "",
        "Sie haben in 60-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:",
        "JgSt EF: " + halbjahre(s60[1], s60[2]) + " Stunden  JgSt Q1: " + halbjahre(s60[3], s60[4]) +
            " Stunden  JgSt Q2: " + q2 + " Stunden.",
    });
}

}  // namespace

// The heading is pushed first, so a size of 1 means that no rule has reported anything. Both tests
// below count on that; another fixed line before them would make every choice look broken.
Pruefung pruefen(const model::Modell& M, const std::string& dezimalTrenner) {
    Pruefung p;
    auto& zeilen = p.meldungen;
    zeilen.push_back("Prüfung der eingegebenen Wahlen:");
    const Lage lage(M);
    // Walks a table in its own order and does not stop at the first broken rule, so the student
    // sees all messages of a table at once.
    auto anwenden = [&](std::span<const Regel> tabelle) {
        for (const Regel& regel : tabelle)
            if (regel.verletzt(lage)) zeilen.push_back(regel.meldung);
    };
    anwenden(Vollstaendigkeitsregeln());
    // Combinations and written courses are looked at only for a complete choice.
    if (zeilen.size() == 1) {
        // These two tables run without a test in between, so messages about written courses can
        // stand beside messages about the combination.
        anwenden(Kombinationsregeln());
        anwenden(Schriftlichregeln());
    }
    // The result must be taken before erfolgMelden, which adds lines to the same vector.
    p.moeglich = zeilen.size() == 1;
    if (!p.moeglich) return p;

    // One true condition is enough. For a Q2 choice in the subject-choice period, either a
    // calculated grade or teacher mode has to supply it.
    p.druckenMoeglich =
        M.Stufe != model::Stufe::Q2 || M.NoteBerechnet == 1 || M.Lehrermodus == 1 || model::istKlausurwahl(M.Zeitraum);
    erfolgMelden(M, dezimalTrenner, zeilen);
    // A Q2 choice of the subject-choice period is printed only with an estimated grade.
    if (M.NoteBerechnet == 0 && M.Stufe == model::Stufe::Q2 && M.Zeitraum == model::Zeitraum::Faecherwahl &&
        M.Lehrermodus == 0)
        zeilen.insert(zeilen.end(),
                      {"", "Zum Ausdruck des Wahlzettels muss zuerst die geschätzte Abiturnote berechnet werden.",
                       "Die eingegebenen Noten können im Hauptmenü mit den gewählten Fächern gespeichert werden."});
    return p;
}

}  // namespace check
