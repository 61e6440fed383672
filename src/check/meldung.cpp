// The report: every broken rule, or the confirmation with the weekly hours.

#include "check/pruefregeln.h"
#include "check/tform2.h"
#include "model/zahltext.h"

namespace check {

namespace {

// "a" when both half-years have the same hours, else "(a/b)".
std::string halbjahre(int a, int b) {
    if (a == b) return std::to_string(a);
    return "(" + std::to_string(a) + "/" + std::to_string(b) + ")";
}
}  // namespace

void TForm2::FehlerSetzen(const std::string& Text1) {
    Textfeld->lines.push_back(Text1);
    ++Fehlerzahl;
}

std::string TForm2::FliessKomma(double Zahl) const {
    return model::FliessKommaText(Zahl, P.dezimalTrenner());
}

void TForm2::MeldungAnzeigen() {
    Textfeld->lines.clear();
    const Lage lage(M);
    Fehlerzahl = 0;
    FehlerSetzen("Prüfung der eingegebenen Wahlen:");

    auto anwenden = [&](std::span<const Regel> tabelle) {
        for (const Regel& regel : tabelle)
            if (regel.verletzt(lage)) FehlerSetzen(regel.meldung);
    };
    anwenden(Vollstaendigkeitsregeln());
    if (Fehlerzahl == 1) {
        anwenden(Kombinationsregeln());
        anwenden(Schriftlichregeln());
    }

    Wahlzetteldrucken->enabled = false;
    NotenBerechnungBut->enabled = false;
    if (Fehlerzahl != 1) {
        Textfeld->color = nichtMoeglich;
        return;
    }
    NotenBerechnungBut->enabled = true;
    Wahlzetteldrucken->enabled =
        M.Stufe < 2 || M.NoteBerechnet == 1 || M.Lehrermodus == 1 || (M.Stufe == 2 && M.Zeitraum > 1);
    Textfeld->color = moeglich;
    erfolgMelden();

    // A Q2 choice of the subject-choice period is printed only with an estimated grade.
    if (M.NoteBerechnet == 0 && M.Stufe == 2 && M.Zeitraum == 1 && M.Lehrermodus == 0) {
        FehlerSetzen("");
        FehlerSetzen("Zum Ausdruck des Wahlzettels muss zuerst die geschätzte Abiturnote berechnet werden.");
        FehlerSetzen("Die eingegebenen Noten können im Hauptmenü mit den gewählten Fächern gespeichert werden.");
    }
}

void TForm2::erfolgMelden() {
    const auto& s60 = M.Stunden60;
    std::string q2 = M.VK12 == 1 ? "(" + std::to_string(s60[5]) + "/" + std::to_string(s60[6]) + ",5)"
                                 : halbjahre(s60[5], s60[6]);
    FehlerSetzen("Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden");
    FehlerSetzen("nach Abgabe des Wahlzettels von der Schule nochmals geprüft. Bei weiteren Fragen");
    FehlerSetzen("erhalten Sie Auskunft bei den Jahrgangsstufenleitern oder dem Oberstufenkoordinator.");
    FehlerSetzen("Das Zustandekommen einzelner Kurse hängt immer auch vom Wahlverhalten der gesamten");
    FehlerSetzen("Jahrgangsstufe ab. Die Regelungen gelten in dieser Form für den Abiturjahrgang " + M.AbiJahrgang +
                 " (G8).");
    FehlerSetzen("Wir wünschen Ihnen einen guten Start in die Oberstufe und allzeit viel Erfolg bis zum bestandenen "
                 "Abitur !");
    FehlerSetzen("");
    FehlerSetzen("Sie haben in 45-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:");
    FehlerSetzen("JgSt EF: " + FliessKomma(M.Stunden45EF) + " Stunden   JgSt Q1: " + FliessKomma(M.Stunden45Q1) +
                 " Stunden   JgSt Q2: " + FliessKomma(M.Stunden45Q2) + " Stunden");
    FehlerSetzen("Damit haben Sie insgesamt " + FliessKomma(M.Stunden45EF + M.Stunden45Q1 + M.Stunden45Q2) +
                 " Wochenstunden belegt.");
    FehlerSetzen("102 Wochenstunden sind mindestens notwendig, davon mind. 68 in Q1 und Q2.");
    FehlerSetzen("Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt " +
                 std::to_string(M.KurszahlQ) + " Kurse belegt. 38 Kurse sind mindestens notwendig.");
    FehlerSetzen("");
    FehlerSetzen("Sie haben in 60-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:");
    FehlerSetzen("JgSt EF: " + halbjahre(s60[1], s60[2]) + " Stunden  JgSt Q1: " + halbjahre(s60[3], s60[4]) +
                 " Stunden  JgSt Q2: " + q2 + " Stunden.");
}

}  // namespace check
