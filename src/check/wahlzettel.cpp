/*
 * Prints the choice slip for a student's subjects on one page. The entry function asks the print
 * dialog for a page, draws everything onto a canvas and then hands that canvas to the platform;
 * without a page nothing is drawn. The drawing class only reads the model and turns it, section by
 * section, into sentences at fixed positions. A running course number passes through the sections:
 * the first six lines carry theirs in the text, later ones take the next number as they are drawn,
 * so the order of the sections decides the numbering.
 */
#include "check/wahlzettel.h"

#include <array>
#include <vector>

#include "check/druckseite.h"
#include "check/kurstabelle.h"
#include "check/barcode.h"
#include "check/namenspruefung.h"
#include "files/zettelcode.h"
#include "model/zahltext.h"
#include "regeln/offenhaltung.h"
#include "regeln/schriftlichkeit.h"

namespace check {

using model::Abwahl;
using model::FachTyp;
using model::RasterTyp;
using model::Stufe;
using model::Zeitraum;

namespace {

// One line of the subject list: numbered lines count the courses, the others are notes.
struct Zeile {
    // Decides more than the look: a numbered line uses up a course number and is set in size 12, a
    // note uses none and is set in size 10.
    bool nummeriert;
    std::string text;
};

class Wahlzettel {
public:
    Wahlzettel(const model::Modell& modell, vcl::Plattform& plattform, vcl::Canvas& canvas, int seitenBreite)
        : M(modell), P(plattform), S(canvas, seitenBreite) {}

    // aktuelleWahl must come before qualifikationsphase, because the second goes on counting where
    // the first stopped. The other sections do not touch the counter and sit at fixed places.
    void zeichnen() {
        kopf();
        aktuelleWahl();
        qualifikationsphase();
        stundenUndUnterschrift();
        abgabeKasten();
        pruefkennung();
        KurstabelleDrucken(S, M, P.dezimalTrenner());
    }

private:
    const model::Modell& M;
    vcl::Plattform& P;
    DruckSeite S;
    // Starts at 7 because aktuelleWahl and sport write 1 to 6 as plain text. It is not reset
    // anywhere, so each print needs a new object.
    int zaehler = 7;  // number of the next course line

    // ---- texts of the model

    std::string stufe() const { return model::StufenName(M.Stufe) + ":"; }
    const std::string& voll(RasterTyp r) const { return model::Vollname(M.fach(r)); }
    bool schriftlich(RasterTyp r) const { return M.schriftlich(r) == 1; }
    std::string mark(RasterTyp r) const { return schriftlich(r) ? "(schriftl.)" : "(mündl.)"; }
    std::string sm(RasterTyp r) const { return schriftlich(r) ? "schriftl." : "mündl."; }
    // A number outside the course path gives an empty text instead of being cast to a half-year
    // that does not exist.
    static std::string halbjahr(int nr) {
        return model::istLaufbahnhalbjahr(nr) ? model::HalbjahrName(model::Laufbahnhalbjahr(nr)) : "";
    }
    // The last elective of EF ends after EF.1: row Wa2 beside one VK, or the third elective.
    bool endetNachEF1(RasterTyp r) const {
        return M.AbwEF && ((r == RasterTyp::Wa2 && M.VK10Ent == model::EFKurse::einVK) ||
                                (r == RasterTyp::VK1 && M.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher));
    }

    // Each call uses up a number, so call it only for a line that is really drawn.
    std::string nummer() { return std::to_string(zaehler++) + ". "; }

    // ---- header

    void kopf() {
        S.bild(16.7, 1, 19.7, 4, "logo");
        check::BarCodeDrucken(S.canvas, S.seitenBreite, M);

        S.schrift(14, true);
        S.Textout1(2, 1, "Weidenauer Gymnasium Eschwald");
        const bool faecherwahl = M.Zeitraum == Zeitraum::Faecherwahl;
        const std::string art =
            faecherwahl ? "Wahlzettel für die Fächer der kommenden " : "Klausurwahlzettel für die Fächer der ";
        const std::string zusatz = M.Zeitraum == Zeitraum::KlausurwahlHj1   ? ", 1. Hj."
                                   : M.Zeitraum == Zeitraum::KlausurwahlHj2 ? ", 2. Hj."
                                                                            : "";
        S.Textout1(2, 1.8, art + "Jahrgangsstufe " + model::StufenNameMitJahrgang(M.Stufe) + zusatz);
        S.schrift(12, true);
        S.Textout1(2, 2.6,
                   std::string("gültig für das ") + (faecherwahl ? "kommende" : "") + " Schuljahr " + M.Schuljahr +
                       "  Abiturjahrgang " + M.AbiJahrgang);
        S.schrift(14, true);
        S.Textout1(2, 3.4, "Name :    " + M.Vorname + " " + M.Nachname);
        // While choosing subjects the student is still in the level below the one chosen for; below
        // EF that is a class.
        const int besucht = model::ord(M.Stufe) - (faecherwahl ? 1 : 0);
        // A Q1 choice in the subject-choice period gives 1 - 1 = 0, so EF is named as the level
        // attended. An EF choice gives -1, which must not be cast to a Stufe; the slip then shows
        // "Klasse :" and a line to fill in by hand.
        S.Textout1(13, 3.4, besucht < 0 ? "Klasse :" : "Stufe " + model::StufenNameMitJahrgang(Stufe(besucht)));
        if (besucht < 0) S.line1(14.8, 4, 16.5, 4);
        S.Textout1(2, 4.2, "Schule :");
        S.schrift(8, true);
        S.line1(4, 4.8, 12, 4.8);
        S.Textout1(4, 4.8, "(nur für Schüler anderer Schulen)");
    }

    // ---- the choice for the coming level

    void aktuelleWahl() {
        const bool fremdsprachlich = M.sprachFokus();
        S.schrift(12);
        S.Textout1(2, 5.35,
                   std::string("Die angegebene Klausurwahl gilt für das ") +
                       (M.Zeitraum == Zeitraum::KlausurwahlHj2 ? "2." : "1.") + " Halbjahr der " + stufe());
        S.Textout1(2, 5.9, fremdsprachlich ? "Fremdsprachlicher Schwerpunkt" : "Naturwissenschaftlicher Schwerpunkt");
        // An empty text means that no subject is kept open, and its row stays blank. The smaller
        // font has to be set back, since the lines after it rely on size 12.
        if (auto hinweis = offenhaltung(); !hinweis.empty()) {
            S.schrift(10);
            S.Textout1(2, 6.45, hinweis);
            S.schrift(12);
        }
        S.Textout1(2, 7.0, "Gewählte Fächer in der " + stufe());
        auto fach = [&](RasterTyp r) { return voll(r) + " " + mark(r); };
        S.Textout1(2, 7.55, "1. " + fach(RasterTyp::FS1));
        S.Textout1(2, 8.1, "2. " + fach(fremdsprachlich ? RasterTyp::FS2 : RasterTyp::NW1));
        S.Textout1(2, 8.65, "3. " + fach(fremdsprachlich ? RasterTyp::NW1 : RasterTyp::NW2));
        S.Textout1(2, 9.2, "4. Deutsch " + mark(RasterTyp::De));
        S.Textout1(2, 9.75, "5. Mathematik " + mark(RasterTyp::Ma));
        sport();

        // First free row below sport, in the grid of zeile. Sport ends at 10.3, which is row 8
        // (5.9 + 0.55 * 8); with a replacement it needs a second line at 10.85, row 9. The courses
        // therefore start at row 9 or 10.
        const int h = M.ErsatzAktiv == 1 ? 10 : 9;
        zeile(h, {true, fach(RasterTyp::GW)});
        zeile(h + 1, ethischKuenstlerisch(RasterTyp::Et, M.AbwahlEt));
        zeile(h + 2, ethischKuenstlerisch(RasterTyp::KM, M.AbwahlKM));
        // An elective carried into Q1 needs its planned end described; otherwise the row is
        // treated like the electives that end with EF.
        zeile(h + 3, M.wahlfachInQ1() ? fortgefuehrtesWahlfach() : wahlfachNurEF(RasterTyp::Wa1));
        zeile(h + 4, wahlfachNurEF(RasterTyp::Wa2));
        // With only two electives there is no third row. Row h + 5 then stays blank, because the
        // hint below keeps its place at h + 6.
        if (M.VK10Ent != model::EFKurse::keinVKZweiWahlfaecher) zeile(h + 5, wahlfachNurEF(RasterTyp::VK1));
        if (auto hinweis = umwahlHinweis(); !hinweis.empty()) {
            S.schrift(10);
            // At the latest this is row 16, at 5.9 + 0.55 * 16 = 14.7, still above the next
            // section, which starts at 15.5.
            S.Textout1(2, 5.9 + 0.55 * (h + 6), hinweis);
        }
    }

    // Maps row n to its height on the page and draws the number only for numbered lines, so notes
    // leave no gap in the counting.
    void zeile(int n, const Zeile& z) {
        S.schrift(z.nummeriert ? 12 : 10);
        S.Textout1(2, 5.9 + 0.55 * n, z.nummeriert ? nummer() + z.text : z.text);
    }

    // Writes course 6 by hand like the five before it. With an active replacement the text runs
    // over two lines, and the bracket opened in the first is closed in the second, whichever
    // branch writes it.
    void sport() {
        if (M.ErsatzAktiv != 1) {
            S.Textout1(2, 10.3, "6. Sport " + mark(RasterTyp::Sp));
            return;
        }
        std::string zeitraum = halbjahr(M.ErsatzStart);
        // A replacement for a single half-year names just that one; "bis" is added only when the
        // end lies after the start.
        if (M.ErsatzStart < M.ErsatzEnde) zeitraum += " bis " + halbjahr(M.ErsatzEnde);
        S.Textout1(2, 10.3, "6. Sport (in JgSt " + zeitraum);
        if (M.fach(RasterTyp::Sp) == FachTyp::leer) {
            S.Textout1(2, 10.85, "kein weiteres Ersatzfach gewählt)");
            return;
        }
        // While sport is replaced, the Sp row of the grid holds the replacement subject. Written
        // or oral is stated only if the replacement runs in the half-year concerned.
        S.Textout1(2, 10.85,
                   "  Erstzfach " + voll(RasterTyp::Sp) + (M.ersatzImHalbjahr() ? ", " + sm(RasterTyp::Sp) : "") + ")");
    }

    // The ethical or artistic subject; in Q2 it may have been dropped or replaced.
    Zeile ethischKuenstlerisch(RasterTyp r, Abwahl abwahl) const {
        // Drops matter only on a Q2 slip and are tested before the replacement courses, so a
        // subject already dropped becomes a note without a number. A drop after Q2.1 counts as
        // done only in the exam choice for the second half-year; before that the subject is still
        // listed as a course.
        const bool q2 = M.Stufe == Stufe::Q2;
        if (q2 && abwahl == Abwahl::nachQ12) return {false, voll(r) + " (abgewählt nach Q1.2)"};
        if (q2 && abwahl == Abwahl::nachQ21 && M.Zeitraum == Zeitraum::KlausurwahlHj2)
            return {false, voll(r) + " (abgewählt nach Q2.1)"};
        if (r == RasterTyp::KM && q2 && M.LitWahl != model::KMInQ2::bleibt) {
            static const std::array<std::string, 3> statt = {"Literatur statt ", "vokalpr. GK statt ",
                                                             "instrum.pr. GK statt "};
            // LitWahl starts with bleibt at 0, which the condition above excludes, so value 1
            // picks entry 0, "Literatur statt ". The table must follow the order of the enum. The
            // replacement course is printed as oral, whatever the grid says for the row.
            return {true, statt[model::ord(M.LitWahl) - 1] + voll(r) + " (mündl.)"};
        }
        return {true, voll(r) + " " + mark(r)};
    }

    // The first elective carried on into the qualification phase, with its planned end.
    Zeile fortgefuehrtesWahlfach() const {
        // Sorts by the planned drop, then by whether the elective still runs. A running one is a
        // numbered course with "soll"; one that no longer runs becomes a note and takes no number.
        const RasterTyp r = RasterTyp::Wa1;
        auto soll = [&](const std::string& ende) {
            return Zeile{true, voll(r) + " (" + sm(r) + ", soll " + ende + ")"};
        };
        auto ohne = [&](const std::string& text) { return Zeile{false, voll(r) + " " + text}; };
        // Until the drop the elective runs and is to be dropped; after it, it is noted as dropped.
        const bool laeuft = regeln::zeileLaeuft(M, M.AbwahlWa1);
        switch (M.AbwahlWa1) {
            case Abwahl::nachQ11:
                if (laeuft) return soll("am Ende des 1. Halbjahres der Q1 abgewählt werden");
                // On a Q1 slip the end of Q1.1 is described as coming, on a later one as past.
                return ohne(M.Stufe == Stufe::Q1 ? "(wird am Ende des 1. Halbjahres der Q1 abgewählt)"
                                                 : "(wurde am Ende des 1. Halbjahres der Q1 abgewählt)");
            case Abwahl::nachQ12:
                if (laeuft) return soll("am Ende des 2. Halbjahres der Q1 abgewählt werden");
                // In the subject-choice period Q1 is not over yet, hence "wird"; in the
                // exam-choice periods it is, hence "wurde".
                return ohne(M.Zeitraum == Zeitraum::Faecherwahl ? "(wird am Ende des 2. Halbjahres der Q1 abgewählt)"
                                                                : "(wurde am Ende des 2. Halbjahres der Q1 abgewählt)");
            case Abwahl::nachQ21:
                if (laeuft) return soll("am Ende des 1. Halbjahres der Q2 abgewählt werden");
                return ohne("(wird am Ende des 1. Halbjahres der Q2 abgewählt)");
            // Without a planned drop the switch is left, and the sentence about continuing to the
            // end of Q2 follows.
            case Abwahl::keine: break;
        }
        return soll("bis zum Ende der Q2 fortgeführt werden");
    }

    // An elective that ends with EF (or after EF.1): rows Wa1 (not carried on), Wa2 and VK1.
    Zeile wahlfachNurEF(RasterTyp r) const {
        // On slips for Q1 and Q2 these electives are notes, since they are no longer taken. On an
        // EF slip they are numbered courses, except one that has already ended after EF.1.
        const bool erstesWahlfach = r == RasterTyp::Wa1;
        const std::string lang = erstesWahlfach ? "  (" : " (";
        if (M.Stufe != Stufe::EF) {
            // A Q1 choice in the subject-choice period is made while EF is still running, so the
            // drop lies ahead; on all other slips after EF it is past.
            const bool kommend = M.Stufe == Stufe::Q1 && M.Zeitraum == Zeitraum::Faecherwahl;
            if (!erstesWahlfach && endetNachEF1(r))
                return {false, voll(r) + " (wurde am Ende des 1. Halbjahres der EF abgewählt)"};
            return {false, voll(r) + lang + (kommend ? "wird" : "wurde") + " am Ende der EF abgewählt)"};
        }
        if (endetNachEF1(r)) {
            // The exam choice for the second half-year of EF no longer covers a course that ends
            // after EF.1, so it is noted and not counted. Earlier it is still a course, with its
            // expected end.
            if (M.Zeitraum == Zeitraum::KlausurwahlHj2)
                return {false, voll(r) + " (wird am Ende des 1. Halbjahres der EF abgewählt)"};
            return {true,
                    voll(r) + " (" + sm(r) + ", wird voraussichtlich am Ende des 1. Halbjahres der EF abgewählt)"};
        }
        // A deepening course beside the electives is always oral.
        const std::string art = r == RasterTyp::VK1 && M.VK10Ent >= model::EFKurse::einVK ? "mündl." : sm(r);
        // The test above compares EFKurse values with >=, so the order of that enum is part of the
        // rule: moving a value across einVK changes which VK1 rows are printed as oral.
        return {true, voll(r) + lang + art + ", wird am Ende der EF abgewählt)"};
    }

    // Whether a subject of the other focus is kept open, and how long.
    std::string offenhaltung() const {
        // No value means nothing is kept open. The caller takes the empty text as a sign to leave
        // the line out.
        auto bis = regeln::offenGehalten(M);
        if (!bis) return "";
        // Names the focus that was not chosen, because that is the one being kept open.
        const std::string schwerpunkt = M.sprachFokus() ? "naturwissenschaftlicher" : "fremdsprachlicher";
        const std::string wird = M.Stufe != Stufe::EF ? "wurde" : "wird";
        switch (*bis) {
            case regeln::OffenBis::EF1:
                return " (" + schwerpunkt + " Schwerpunkt " + wird + " bis Ende der EF.1 offengehalten)";
            case regeln::OffenBis::EF:
                return " (" + schwerpunkt + " Schwerpunkt " + wird + " bis Ende der EF offengehalten)";
            case regeln::OffenBis::Q1:
                // Has its own tense: on a Q1 slip the general "wurde" would be too early, as the
                // subject still runs in that level.
                return "(" + schwerpunkt + " Schwerpunkt " + (M.Stufe == Stufe::Q2 ? "wurde" : "wird") +
                       " bis in JgSt Q1 offengehalten)";
            case regeln::OffenBis::Q2: return "(" + schwerpunkt + " Schwerpunkt wird bis in JgSt Q2 offengehalten)";
        }
        return "";
    }

    // Returns an empty text when neither hint applies, as for the second half-year or the first
    // exam choice in Q2; the caller then draws nothing.
    std::string umwahlHinweis() const {
        if (M.Zeitraum == Zeitraum::Faecherwahl)
            return "Die Klausurwahl kann in der 1. Woche des kommenden Halbjahres auf Wunsch umgewählt werden.";
        if (M.Zeitraum == Zeitraum::KlausurwahlHj1 && M.Stufe != Stufe::Q2)
            return "Die Klausurwahl für das 2. Halbjahr kann auf Wunsch im 2. Quartal umgewählt werden.";
        return "";
    }

    // ---- the planned qualification phase

    // The subject of the Abitur box that holds a role, in the boxes' order.
    std::string abiturFach(model::AbiRolle rolle) const {
        using enum RasterTyp;
        // Must keep the order of the boxes in AbiWahl, which are counted from 1: box 4 belongs to
        // boxen[3], mathematics. The first box with the role wins. If none has it the result is
        // empty, and the line shows only its heading.
        static constexpr std::array<RasterTyp, 11> boxen = {De, FS1, FS2, Ma, NW1, NW2, GW, Et, KM, Sp, Wa1};
        for (int b = 1; b <= 11; ++b) {
            if (M.AbiWahl[b] != rolle) continue;
            RasterTyp r = boxen[b - 1];
            // Sport is named directly because the grid row Sp may hold the replacement subject,
            // whose name voll would return.
            return r == De ? "Deutsch" : r == Ma ? "Mathematik" : r == Sp ? "Sport" : voll(r);
        }
        return "";
    }

    void qualifikationsphase() {
        // Turns a row of this section into a height: row 0 lies at 15.5, row 12 at 22.1. Row 12 is
        // the last one used, just above the hours at 22.6.
        auto y = [](int k) { return 15.5 + 0.55 * k; };
        S.schrift(12);
        static const std::array<std::string, 3> ueberschrift = {
            "Für die Jahrgangsstufe Q1 und Q2 sind folgende Kurse unverbindlich geplant:",
            "Für die Jahrgangsstufe Q1 und Q2 werden folgende Kurse gewählt:",
            "Für die Jahrgangsstufe Q1 und Q2 wurden folgende Kurse gewählt:"};
        S.Textout1(2, y(0), ueberschrift[model::ord(M.Stufe)]);
        S.Textout1(2, y(1), "Leistungskurs Block A: " + abiturFach(model::AbiRolle::LKA));
        S.Textout1(2, y(2), "Leistungskurs Block B: " + abiturFach(model::AbiRolle::LKB));
        // On an EF slip the third and fourth Abitur subjects follow the advanced courses in rows 3
        // and 4. On later slips they move down to rows 8 and 9, below the Q2 heading in row 7.
        const int ab3 = M.Stufe == Stufe::EF ? 3 : 8;
        S.Textout1(2, y(ab3),
                   "drittes Abiturfach (GK mit schriftl. Abiturprüf.): " + abiturFach(model::AbiRolle::Drittes));
        S.Textout1(2, y(ab3 + 1),
                   "viertes Abiturfach (GK mit mündl. Abiturprüf.): " + abiturFach(model::AbiRolle::Viertes));
        // Only the Q1 slip leaves room to write in an alternative, in the same rows to the right
        // of the two subjects.
        if (M.Stufe == Stufe::Q1) {
            S.Textout1(13.5, y(ab3), "Alternative : ___________________");
            S.Textout1(13.5, y(ab3 + 1), "Alternative : ___________________");
        }

        // The project course takes the rows the Abitur subjects leave free: 5 and 6 for EF, 3 and
        // 4 otherwise. The additional courses follow at p + 2, so row 7 or 5, even when there is
        // no project course.
        const int p = M.Stufe == Stufe::EF ? 5 : 3;
        // The project course belongs to Q1, so it gets a number only on the Q1 slip. The
        // alternative depends on it and is not printed alone.
        if (M.projektkursInQ1()) {
            S.Textout1(2, y(p),
                       (M.Stufe == Stufe::Q1 ? nummer() : "") + "Projektkurs: " + voll(RasterTyp::PK) + " (JgSt Q1)");
            if (alternativPKInGebrauch(M))
                S.Textout1(2, y(p + 1), "Alternativwahl für den Projektkurs : " + model::Vollname(M.AlternativPK));
        }
        if (M.ZusatzkursZahl >= 1) S.Textout1(2, y(p + 2), zusatzkurse());
        if (M.Stufe == Stufe::Q1)
            S.Textout1(2, y(7), "Für die Jahrgangsstufe Q2 sind folgende Kurse unverbindlich geplant:");
        if (M.Stufe == Stufe::Q2)
            S.Textout1(2, y(7),
                       "Für die Jahrgangsst. Q2 werden folgende Kurse gewählt: (endg. Festl. der Abiturfächer zu "
                       "Beginn der Q2)");

        // First row for the closing notes. Each note that applies takes the next row through q++,
        // so a missing one leaves no gap; with all three, a Q1 or Q2 slip fills rows 10, 11 and
        // 12.
        int q = M.Stufe == Stufe::EF ? 9 : 10;
        if (M.VK12) {
            // Only the exam choice for Q2.2 covers the half-year in which this course runs, so
            // only there is it a numbered course in bold. Other slips mention it as planned and
            // use no number.
            if (M.Stufe == Stufe::Q2 && M.Zeitraum == Zeitraum::KlausurwahlHj2) {
                S.schrift(12, true);
                S.Textout1(2, y(q++), nummer() + "In JgSt Q2.2 wird der " + voll(RasterTyp::VK3) + " belegt.");
                S.schrift(12);
            } else {
                S.Textout1(2, y(q++), "In JgSt Q2.2 ist der " + voll(RasterTyp::VK3) + " geplant.");
            }
        }
        if (auto hinweis = abwahlHinweis(); !hinweis.empty()) S.Textout1(2, y(q++), hinweis);
        if (M.LitWahl != model::KMInQ2::bleibt) {
            static const std::array<std::string, 3> statt = {"das Fach Literatur", "ein vokalpraktischer Grundkurs",
                                                             "ein instrumentalpraktischer Grundkurs"};
            S.Textout1(
                2, y(q++),
                "In JgSt Q2 soll statt " + voll(RasterTyp::KM) + " " + statt[model::ord(M.LitWahl) - 1] + " gewählt werden.");
        }
    }

    // Not const, because on a Q2 slip the additional courses use up course numbers. On other slips
    // they are only announced.
    std::string zusatzkurse() {
        const std::string& fach1 = model::Vollname(M.ZusatzFach1);
        if (M.ZusatzkursZahl == 1)
            return (M.Stufe == Stufe::Q2 ? nummer() : "") + "In JgSt Q2 wird der Zusatzkurs " + fach1 + " belegt.";
        std::string nummern;
        if (M.Stufe == Stufe::Q2) {
            // Two courses share one sentence but count separately: with the counter at 13 the line
            // starts "13. und 14. ", and the next course gets 15.
            nummern = std::to_string(zaehler) + ". und " + std::to_string(zaehler + 1) + ". ";
            zaehler += 2;
        }
        return nummern + "In JgSt Q2 werden die Zusatzkurse " + fach1 + " und " + model::Vollname(M.ZusatzFach2) +
               " belegt.";
    }

    // Ethical and artistic subject dropped in the qualification phase.
    std::string abwahlHinweis() const {
        // Covers only drops within the qualification phase after Q1.2 or Q2.1; for other values no
        // sentence is made.
        auto abgewaehlt = [](Abwahl v) { return v == Abwahl::nachQ12 || v == Abwahl::nachQ21; };
        auto bevorstehend = [&](Abwahl v) {
            // A drop after Q1.2 is past only on a Q2 slip of an exam-choice period. In the
            // subject-choice period for Q2 the student is still in Q1, so it is still to come.
            return v == Abwahl::nachQ21 ||
                   (v == Abwahl::nachQ12 && (M.Stufe != Stufe::Q2 || M.Zeitraum == Zeitraum::Faecherwahl));
        };
        auto verb = [&](Abwahl v) { return std::string(bevorstehend(v) ? "wird" : "wurde"); };
        auto wann = [](Abwahl v) { return std::string(v == Abwahl::nachQ12 ? "Q1, 2. Hj." : "Q2, 1. Hj."); };
        const Abwahl et = M.AbwahlEt, km = M.AbwahlKM;
        const std::string &ethisch = voll(RasterTyp::Et), &kuenstlerisch = voll(RasterTyp::KM);

        if (abgewaehlt(et) && abgewaehlt(km)) {
            // Subjects dropped at the same time share one plural sentence, for example "am Ende
            // der Q1, 2. Hj." for both. Otherwise each keeps its own verb and date, since one drop
            // may be past while the other is ahead.
            if (et == km)
                return ethisch + " und " + kuenstlerisch + " " + (bevorstehend(et) ? "werden" : "wurden") +
                       " am Ende der " + wann(et) + " abgewählt.";
            return ethisch + " " + verb(et) + " am Ende der  " + wann(et) + " und " + kuenstlerisch + " " + verb(km) +
                   " am Ende der " + wann(km) + " abgewählt.";
        }
        // Both drops together are dealt with above, so at most one of the next two conditions
        // holds.
        if (abgewaehlt(km)) return kuenstlerisch + " " + verb(km) + " am Ende der  " + wann(km) + " abgewählt.";
        if (abgewaehlt(et)) return ethisch + " " + verb(et) + " am Ende der  " + wann(et) + " abgewählt.";
        return "";
    }

    // ---- hours, date, signature, version and code

    void stundenUndUnterschrift() {
        auto Fk = [&](double x) { return model::FliessKommaText(x, P.dezimalTrenner()); };
        // Takes the indices of the two half-years in Stunden60: 1 and 2 for EF, 3 and 4 for Q1, 5
        // and 6 for Q2. Equal hours are written once, different ones as a bracketed pair.
        auto paar = [&](int a, int b) {
            int s1 = M.Stunden60[a], s2 = M.Stunden60[b];
            return s1 == s2 ? std::to_string(s1) : "(" + std::to_string(s1) + "/" + std::to_string(s2) + ")";
        };
        S.schrift(10);
        S.Textout1(2, 22.6,
                   "Damit haben Sie in 45-Minuten-Stunden gerechnet insgesamt " +
                       Fk(M.Stunden45EF + M.Stunden45Q1 + M.Stunden45Q2) + " Wochenstunden (EF: " + Fk(M.Stunden45EF) +
                       ", Q1: " + Fk(M.Stunden45Q1) + ", Q2: " + Fk(M.Stunden45Q2) + ") belegt.");
        S.Textout1(2, 23.15,
                   "Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt " +
                       std::to_string(M.KurszahlQ) + " Kurse belegt.");
        S.Textout1(
            2, 23.7,
            "Sie haben in 60-Minuten-Stunden gerechnet folgende Stundenzahlen belegt: (ggf. in Klammern 1. und 2. "
            "Halbjahr)");
        S.Textout1(2, 24.25,
                   "JgSt EF: " + paar(1, 2) + " Stunden  JgSt Q1: " + paar(3, 4) + " Stunden  JgSt Q2: " + paar(5, 6) +
                       " Stunden.");
        // The clock is read once, so date and time on the slip belong to the same moment even
        // around midnight.
        const vcl::DatumZeit jetzt = P.jetzt();
        S.schrift(10, true);
        using model::Zweistellig;
        S.Textout1(14.6, 24.25,
                   Zweistellig(jetzt.tag) + ". " + Zweistellig(jetzt.monat) + ". " + std::to_string(jetzt.jahr) + ", " +
                       Zweistellig(jetzt.stunde) + ". " + Zweistellig(jetzt.minute) + " Uhr");

        S.schrift(12);
        S.Textout1(2, 25.2, "Unterschrift eines Erziehungsberechtigten :");
        S.line1(9.5, 25.7, 18, 25.7);
        S.schrift(8);
        S.Textout1(2, 25.75, "bzw. volljährigen Schülers");
        S.Textout1(5, 26.35, files::Codefolge(files::ZettelCodeBilden(M)));
        S.Textout1(10, 25.75, "Kurslotse Version " + M.ProgrammVersion);
    }

    void abgabeKasten() {
        const std::string bis = "Abgabe bis " + M.Abgabetag + ", ";
        // Subjects for EF are chosen before the student enters that level, so this slip goes to
        // the class teacher or, from other schools, to the office. All others go to the letter box
        // or the advisers.
        const std::vector<std::string> zeilen =
            M.Stufe == Stufe::EF && M.Zeitraum == Zeitraum::Faecherwahl
                ? std::vector<std::string>{bis,           M.Abgabedatum + ", beim", "Klassenlehrer bzw.",
                                           "für Schüler", "anderer Schulen ",       "im Sekretariat."}
                : std::vector<std::string>{bis, M.Abgabedatum + ", im", "Oberstufenbriefkasten", "oder bei den",
                                           "Beratungslehrern"};
        S.schrift(14, true);
        // The longer list has six lines, the last at 7.2 + 0.55 * 5 = 9.95, inside the frame that
        // ends at 10.6. A further line would touch the frame, and just below it follows the text
        // of pruefkennung.
        for (size_t i = 0; i < zeilen.size(); ++i) S.Textout1(7.8, 7.2 + 0.55 * double(i), zeilen[i]);
        S.Rahmen(7.5, 7.1, 12.9, 10.6);
    }

    void pruefkennung() {
        S.schrift(8);
        S.Textout1(9, 10.7, "Prüfkennung:");
        S.Textout1(9, 11.1, M.Kennung1);
        S.Textout1(9, 11.5, M.Kennung2);
    }
};

}  // namespace

// The dialog comes first because the drawing needs the page width it returns; no page ends the
// call with nothing printed. The canvas is a variable of its own because it is still needed after
// the temporary Wahlzettel that drew on it is gone.
void WahlZettelDruck(const model::Modell& M, vcl::Plattform& P) {
    auto seite = P.druckDialog(1);
    if (!seite) return;
    vcl::Canvas canvas;
    Wahlzettel(M, P, canvas, seite->breite).zeichnen();
    P.drucken(canvas);
}

}  // namespace check
