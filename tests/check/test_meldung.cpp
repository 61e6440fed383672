/*
 * Opens the report window on a prepared model and compares what it writes, how it colours the text
 * field and which buttons it enables. Showing the window runs the check, so a test first fills and
 * changes the model, then calls pruefen and reads the lines. The rules come in stages: if the
 * completeness rules report something, the combination and written course rules stay silent;
 * otherwise those two report together, in that order. Only a choice without messages gets the
 * success text. Cases start from the valid plan and break as little as possible, since the whole
 * report is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "check/berichtfenster.h"
#include "model/abifeld.h"
#include "model/zahltext.h"
#include "testkit/plaene.h"

using model::FachTyp;
using model::Modell;
using model::RasterTyp;
using model::Stufe;
using model::Zeitraum;
using model::Halbjahr;
using Zeilen = std::vector<std::string>;

namespace {

// First line of the report in the accepted and the rejected case alike, so the messages start at
// index 1.
const std::string Kopf = "Prüfung der eingegebenen Wahlen:";
// Background of the text field when the report lists faults.
constexpr vcl::Color Gelb = vcl::rgb(255, 255, 0);
// Background of the text field when the choice is accepted.
constexpr vcl::Color Hellgruen = vcl::rgb(180, 250, 170);

// The Abitur role of a row.
// Sets the Abitur role of a row by its number.
struct Rolle {
    // Refers into the model, so an assignment to the temporary object that rolle returns changes
    // the plan itself. It must not outlive the model.
    model::AbiRolle& r;
    // The numbers are 1 for LK A, 2 for LK B, 3 and 4 for the third and fourth Abitur subject, and
    // 0 for no role.
    void operator=(int zahl) { r = model::AbiRolle(zahl); }
};
Rolle rolle(Modell& M, RasterTyp r) { return {M.rolle(r)}; }

// Opens the report window on the model as it stands and returns the report.
const Zeilen& pruefen(Berichtfenster& b) {
    // The check runs when the window is activated. To check a second time, another window has to
    // be shown in between, as EveryActivationChecksTheCurrentChoiceAgain does with the main
    // window.
    b.F2.show();
    // A reference to the lines of the text field itself: it shows the new report after the next
    // check and is valid only as long as the window lives.
    return steuer(b.F2).Textfeld->lines;
}

struct Fall {
    const char* name;
    std::function<void(Modell&)> aendern;  // applied to the valid plan
    Zeilen meldungen;                      // the report after its heading
};

// Runs cases that must be rejected. The report has to consist of the heading and exactly the given
// messages in the given order, so a case also fails when its change sets off a further rule. A
// rejected choice can neither be printed nor taken on to the grade calculation.
void pruefeFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new window and model for each case, so no change carries over into the next one.
        Berichtfenster b;
        plaene::gueltigeWahl(b.M);
        fall.aendern(b.M);
        Zeilen erwartet = {Kopf};
        erwartet.insert(erwartet.end(), fall.meldungen.begin(), fall.meldungen.end());
        EXPECT_EQ(pruefen(b), erwartet);
        auto& f2 = b.F2;
        EXPECT_EQ(steuer(f2).Textfeld->color, Gelb);
        EXPECT_FALSE(steuer(f2).Wahlzetteldrucken->enabled);
        EXPECT_FALSE(steuer(f2).NotenBerechnungBut->enabled);
    }
}

// Roles of the four Abitur subjects, all other boxes empty.
void abitur(Modell& M, std::initializer_list<std::pair<RasterTyp, int>> rollen) {
    // The plan's own roles (German 1, biology 2, mathematics 3, history 4) have to go first. Left
    // in place they would occur twice, and that completeness message would hide the combination
    // rule under test. For the same reason callers give each of the four roles once.
    M.AbiWahl.fill(model::AbiRolle::keine);
    for (auto [raster, r] : rollen) rolle(M, raster) = r;
}

// Shared by the case table and the test of English as a continued elective, which looks for this
// line alone.
const std::string IsraelOhneReferenzfach = "Zum Projektkurs Israelprojekt fehlt das Referenzfach in JgSt Q1 (11) !";
const std::string ZweiWahlfaecherOhneVertiefung =
    "11 Grundkurse, d. h. 2 Wahlfächer, ohne Vertiefungskurs können nur gewählt werden, wenn Italienisch (ab 10) "
    "unter den Grundkursen der EF ist.";
const std::string ZuWenigKurse =
    "Sie haben ohne Zählung von Vertiefungskursen weniger als 38 Kurse in der Qualifikationsphase belegt.";
const std::string KeineNWSchriftlichInEF = "In der Stufe EF muss eine Naturwissenschaft (Biologie, Physik oder Chemie) schriftlich belegt sein.";
const std::string KeineGWSchriftlichInEF =
    "In der Stufe EF muss eine Gesellschaftswissenschaft (Geschich., Sozialwiss. oder Erdkunde) schriftlich belegt sein.";

}  // namespace

TEST(Meldung, EmptyGridListsTheCompletenessRulesOnly) {
    // The model holds the year group but no choices. Two empty science rows count as equal, and
    // the empty elective counts as a repetition of an empty row above, so those two messages
    // appear besides the ones for missing subjects.
    Berichtfenster b;
    EXPECT_EQ(pruefen(b), (Zeilen{
                              Kopf,
                              "Es wurde keine erste Fremdsprache gewählt.",
                              "Es wurde keine erste Naturwissenschaft gewählt.",
                              "Es wurde keine zweite Naturwisenschaft gewählt.",
                              "Es wurde keine Gesellschaftswissenschaft gewählt.",
                              "Es wurde kein ethisches Fach gewählt.",
                              "Es wurde kein künstlerisches Fach gewählt.",
                              "Es wurde kein erstes Wahlfach gewählt.",
                              "Es wurde kein zweites Wahlfach gewählt.",
                              "Es wurde kein erster  Vertiefungskurs gewählt.",
                              "Es wurde kein Projektkurs gewählt.",
                              "Die beiden Naturwissenschaften sind nicht verschieden.",
                              "Das Wahlfach wurde bereits weiter oben gewählt.",
                              "Es fehlt der LK 1.",
                              "Es fehlt der LK 2.",
                              "Es fehlt das 3. Abifach (schr.).",
                              "Es fehlt das 4. Abifach (mündl.).",
                          }));
    EXPECT_EQ(steuer(b.F2).Textfeld->color, Gelb);
    EXPECT_FALSE(steuer(b.F2).Wahlzetteldrucken->enabled);
    EXPECT_FALSE(steuer(b.F2).NotenBerechnungBut->enabled);
    // The report above has 16 messages below its heading, yet the counter stands at 17. It is a
    // figure of its own and can't be worked out from the number of messages.
    EXPECT_EQ(check::Pruefzugang::Fehlerzahl(b.F2), 17);
}

TEST(Meldung, EachCompletenessRuleOnItsOwn) {
    using enum RasterTyp;
    using enum FachTyp;
    // The texts are compared letter by letter, blanks included: a missing deepening course is
    // reported with two blanks after "erster" when one is planned, with a single blank when two
    // are. Cases that give role 4 to another row first take it from GW, because otherwise the
    // message about a fourth subject chosen twice would come up. The language focus needs a second
    // language, so cases that use the focus for something else fill FS2 with F6.
    pruefeFaelle({
        {"no first foreign language",
         [](Modell& M) { M.fach(FS1) = leer; },
         {"Es wurde keine erste Fremdsprache gewählt."}},
        {"no second language under the language focus",
         [](Modell& M) { M.SchwerpunktWahl = model::Schwerpunkt::Sprachen; },
         {"Es wurde keine zweite Fremdsprache gewählt."}},
        {"no first science",
         [](Modell& M) { M.fach(NW1) = leer; },
         {"Es wurde keine erste Naturwissenschaft gewählt."}},
        {"no second science",
         [](Modell& M) { M.fach(NW2) = leer; },
         {"Es wurde keine zweite Naturwisenschaft gewählt."}},
        {"no social science",
         [](Modell& M) { M.fach(GW) = leer; },
         {"Es wurde keine Gesellschaftswissenschaft gewählt."}},
        {"no ethics subject", [](Modell& M) { M.fach(Et) = leer; }, {"Es wurde kein ethisches Fach gewählt."}},
        {"no artistic subject", [](Modell& M) { M.fach(KM) = leer; }, {"Es wurde kein künstlerisches Fach gewählt."}},
        {"no first elective", [](Modell& M) { M.fach(Wa1) = leer; }, {"Es wurde kein erstes Wahlfach gewählt."}},
        {"no first of two deepening courses",
         [](Modell& M) { M.VK10Ent = model::EFKurse::zweiVKs, M.fach(Wa2) = leer; },
         {"Es wurde kein erster Vertiefungskurs gewählt."}},
        {"no second elective", [](Modell& M) { M.fach(Wa2) = leer; }, {"Es wurde kein zweites Wahlfach gewählt."}},
        {"no third elective",
         [](Modell& M) { M.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher, M.fach(VK1) = leer; },
         {"Es wurde kein drittes Wahlfach gewählt."}},
        {"no deepening course",
         [](Modell& M) { M.fach(VK1) = leer; },
         {"Es wurde kein erster  Vertiefungskurs gewählt."}},
        {"no second of two deepening courses",
         [](Modell& M) { M.VK10Ent = model::EFKurse::zweiVKs, M.fach(Wa2) = VKE, M.fach(VK1) = leer; },
         {"Es wurde kein zweiter Vertiefungskurs gewählt."}},
        {"no project course", [](Modell& M) { M.fach(PK) = leer; }, {"Es wurde kein Projektkurs gewählt."}},
        {"art project without art",
         [](Modell& M) { M.fach(PK) = PKKG, M.fach(KM) = Mu; },
         {"Zum Projektkurs Künstlerisches Gestalten fehlt das Referenzfach Kunst in JgSt Q1 (11) !"}},
        {"Israel project without reference subject",
         [](Modell& M) { M.fach(PK) = PKIA, M.fach(GW) = Sw, M.fach(Wa1) = Erd, M.fach(FS1) = F6; },
         {IsraelOhneReferenzfach}},
        {"Asia project without reference subject",
         [](Modell& M) { M.fach(PK) = PKAP, M.fach(GW) = Sw, M.fach(Wa1) = Erd, M.fach(FS1) = F6; },
         {"Zum Projektkurs Asienprojekt fehlt das Referenzfach in JgSt Q1 (11) !"}},
        {"no deepening course in Q2.2",
         [](Modell& M) { M.fach(VK3) = leer; },
         {"Es wurde kein Vertiefungskurs in JgSt Q2.2 (12.2) gewählt."}},
        {"equal sciences",
         [](Modell& M) { M.fach(NW2) = Bi; },
         {"Die beiden Naturwissenschaften sind nicht verschieden."}},
        {"equal languages",
         [](Modell& M) { M.SchwerpunktWahl = model::Schwerpunkt::Sprachen, M.fach(FS2) = E5; },
         {"Die beiden Fremdsprachen sind nicht verschieden."}},
        {"equal deepening courses",
         [](Modell& M) { M.VK10Ent = model::EFKurse::zweiVKs, M.fach(Wa2) = VKD; },
         {"Die beiden Vertiefungskurse der JgSt EF (10) sind nicht verschieden."}},
        {"first elective repeats a row above",
         [](Modell& M) { M.fach(Wa1) = Ku; },
         {"Das Wahlfach wurde bereits weiter oben gewählt."}},
        {"second elective repeats a row above",
         [](Modell& M) { M.fach(Wa2) = Bi; },
         {"Das zweite Wahlfach wurde bereits weiter oben gewählt."}},
        {"third elective repeats a row above",
         [](Modell& M) { M.VK10Ent = model::EFKurse::keinVKDreiWahlfaecher, M.fach(VK1) = Ph; },
         {"Das dritte Wahlfach wurde bereits weiter oben gewählt."}},
        {"Italian twice",
         [](Modell& M) { M.fach(Wa1) = I8, M.fach(Wa2) = I0; },
         {"Italienisch wurde in zwei verschiedenen Kursen gewählt."}},
        {"French twice",
         [](Modell& M) { M.fach(Wa1) = F6, M.fach(Wa2) = F0; },
         {"Französisch wurde in zwei verschiedenen Kursen gewählt."}},
        {"two new languages",
         [](Modell& M) { M.fach(Wa1) = I0, M.fach(Wa2) = F0; },
         {"Es kann nur eine neueinsetzende Fremdsprache in JgSt EF gewählt werden."}},
        {"no language continued through EF",
         [](Modell& M) { M.fach(FS1) = I0; },
         {"Es wurde keine Fremdsprache aus der Sekundarstufe I in der gesamten EF fortgeführt."}},
        {"computer science without a science in Q1 and Q2",
         [](Modell& M) { M.SchwerpunktWahl = model::Schwerpunkt::Sprachen, M.fach(FS2) = F6, M.fach(NW1) = Inf; },
         {"Informatik kann in Q1 und Q2 nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
          "Chemie oder Physik) in Q1 und Q2 durchgängig belegt ist."}},
        {"computer science without a science in Q and in EF",
         [](Modell& M) {
             // Differs from the case before only in the second elective. In the valid plan that
             // elective is a science, which satisfies the EF rule; with geography in its place the
             // EF message joins the one for Q1 and Q2.
             M.SchwerpunktWahl = model::Schwerpunkt::Sprachen, M.fach(FS2) = F6, M.fach(NW1) = Inf, M.fach(Wa2) = Erd;
         },
         {"Informatik kann in Q1 und Q2 nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
          "Chemie oder Physik) in Q1 und Q2 durchgängig belegt ist.",
          "Informatik kann in der EF nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
          "Chemie oder Physik) in der EF durchgängig belegt ist."}},
        {"no LK A", [](Modell& M) { rolle(M, De) = 0; }, {"Es fehlt der LK 1."}},
        {"no LK B", [](Modell& M) { rolle(M, NW1) = 0; }, {"Es fehlt der LK 2."}},
        {"no third Abitur subject", [](Modell& M) { rolle(M, Ma) = 0; }, {"Es fehlt das 3. Abifach (schr.)."}},
        {"no fourth Abitur subject", [](Modell& M) { rolle(M, GW) = 0; }, {"Es fehlt das 4. Abifach (mündl.)."}},
        {"LK A twice", [](Modell& M) { rolle(M, FS1) = 1; }, {"Der LK 1 wurde mehrfach gewählt."}},
        {"LK B twice", [](Modell& M) { rolle(M, FS1) = 2; }, {"Der LK 2 wurde mehrfach gewählt."}},
        {"third Abitur subject twice",
         [](Modell& M) { rolle(M, FS1) = 3; },
         {"Das 3. Abifach (schr.) wurde mehrfach gewählt."}},
        {"fourth Abitur subject twice",
         [](Modell& M) { rolle(M, FS1) = 4; },
         {"Das 4. Abifach (mündl.) wurde mehrfach gewählt."}},
        {"sport as fourth Abitur subject",
         [](Modell& M) { rolle(M, GW) = 0, rolle(M, Sp) = 4; },
         {"Sport kann nicht als 3. oder 4. Abiturfach gewählt werden."}},
        {"artistic Abitur subject dropped after Q1",
         [](Modell& M) { rolle(M, GW) = 0, rolle(M, KM) = 4, M.AbwahlKM = model::Abwahl::nachQ12; },
         {"Das künstlerische Fach als Abiturfach kann nicht nach JgSt Q1 (11) abgewählt werden."}},
        {"ethics Abitur subject dropped after Q1",
         [](Modell& M) { rolle(M, GW) = 0, rolle(M, Et) = 4, M.AbwahlEt = model::Abwahl::nachQ21; },
         {"Das ethische oder gesellschaftliche Fach als Abiturfach kann nicht nach JgSt Q1 (11) abgewählt werden."}},
        {"Q1 elective as Abitur subject dropped",
         [](Modell& M) {
             // The elective has to continue into Q1 for its drop to matter. Without the change to
             // PKEnt it would end after EF, which the next case shows to have a message of its
             // own.
             rolle(M, GW) = 0, rolle(M, Wa1) = 4, M.PKEnt = model::Q1Kurse::Wahlfach,
                      M.AbwahlWa1 = model::Abwahl::nachQ11;
         },
         {"Das erste Wahlfach als Abiturfach kann nicht nach JgSt Q1 (11) oder Q2.1 (12.1) abgewählt werden."}},
        {"elective ending after EF as Abitur subject",
         [](Modell& M) { rolle(M, GW) = 0, rolle(M, Wa1) = 4; },
         {"Das erste Wahlfach als Abiturfach kann nicht nach der JgSt EF abgewählt werden."}},
        {"literature as Abitur subject",
         [](Modell& M) { rolle(M, GW) = 0, rolle(M, KM) = 4, M.LitWahl = model::KMInQ2::Literatur; },
         {"Literatur, vokalpraktischer und instrumentalpraktischr Kurs können nicht als Abiturfach gewählt werden."}},
        {"Latin in Q1",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.fach(Wa1) = L6; },
         {"Latein kann nicht in JgSt 11 (Q1) gewählt werden."}},
        {"art and music in Q1",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.fach(Wa1) = Mu; },
         {"In JgSt 11 (Q1) kann aus stundenplantechnischen Gründen nicht gleichzeitig Kunst und Musik gewählt "
          "werden."}},
    });
}

TEST(Meldung, AnyCompletenessMessageHidesTheOtherRules) {
    using enum RasterTyp;
    // Breaks rules of both later stages at once: too few courses, too few hours and no written
    // social science. Each of these brings a message in the tests below when the choice is
    // complete, so their absence here shows that the completeness message holds them back.
    auto verstoesseGegenKombinationUndSchriftlich = [](Modell& M) {
        M.KurszahlQ = 30;
        M.StundenDifferenzQ = -3;
        M.schriftlich(GW) = 0;
    };
    pruefeFaelle({
        {"equal sciences", [&](Modell& M) { verstoesseGegenKombinationUndSchriftlich(M), M.fach(RasterTyp::NW2) = FachTyp::Bi; },
         {"Die beiden Naturwissenschaften sind nicht verschieden."}},
        {"two LK A", [&](Modell& M) { verstoesseGegenKombinationUndSchriftlich(M), rolle(M, FS1) = 1; },
         {"Der LK 1 wurde mehrfach gewählt."}},
    });
}

TEST(Meldung, EachCombinationRule) {
    using enum RasterTyp;
    using enum FachTyp;
    // A negative StundenDifferenzQ stands for missing hours; the text then depends on whether a
    // subject was dropped, which is why one of the two cases also drops art. In the geography case
    // English moves to the first elective, because Italian from EF as the only language would
    // already break the completeness rule about a language continued through EF.
    pruefeFaelle({
        {"LK A not allowed",
         [](Modell& M) {
             // History is not on the list for LK A. The other three subjects keep the remaining
             // rules satisfied: biology is allowed as LK B, and German and mathematics are the two
             // required core subjects.
             abitur(M, {{GW, 1}, {NW1, 2}, {De, 3}, {Ma, 4}});
         },
         {"Deutsch, Mathematik, Englisch, Sozialwissenschaften, Erdkunde oder Sport wurde nicht als LK A bewählt."}},
        {"LK B not allowed",
         [](Modell& M) {
             // Chemistry, the plan's second science, is not on the list for LK B, while German as
             // LK A is allowed.
             abitur(M, {{De, 1}, {NW2, 2}, {Ma, 3}, {GW, 4}});
         },
         {"Biologie,Physik, Geschichte, Mathematik, Deutsch oder Englisch wurde nicht als LK B gewählt."}},
        {"no language or German, and fewer than two core subjects",
         [](Modell& M) {
             // Of German, mathematics and a language only mathematics is left, so two rules fail
             // together: the one asking for a language or German and the one asking for two of the
             // three.
             abitur(M, {{Ma, 1}, {NW1, 2}, {GW, 3}, {Et, 4}});
         },
         {"Eine Fremdsprache oder Deutsch muss unter den Abiturfächern sein !",
          "Unter den vier Abiturfächern müssen zwei der Fächer Deutsch, Mathematik und Fremdsprache sein !"}},
        {"no science or mathematics",
         [](Modell& M) {
             // German and English satisfy the two-of-three rule, so only the missing science or
             // mathematics is reported.
             abitur(M, {{De, 1}, {FS1, 2}, {GW, 3}, {Et, 4}});
         },
         {"Eine Naturwissenschaft oder Mathematik muss unter den Abiturfächern sein !"}},
        {"no social science or religion",
         [](Modell& M) {
             // History has no role here and religion none either; with one of them the rule would
             // be met.
             abitur(M, {{De, 1}, {NW1, 2}, {Ma, 3}, {FS1, 4}});
         },
         {"Eine Gesellschaftswissenschaft oder Religion muss unter den Abiturfächern sein !"}},
        {"no core subject as LK",
         [](Modell& M) {
             // Sport and history are each allowed in their LK place, but neither is a core subject
             // or a science. German and mathematics as third and fourth subject don't make up for
             // that.
             abitur(M, {{Sp, 1}, {GW, 2}, {De, 3}, {Ma, 4}});
         },
         {"Ein Leistungskurs muss eine fortgeführte Fremdsprache, Mathematik, Deutsch oder eine Naturwissenschaft "
          "sein !"}},
        {"fewer than two of German, mathematics and a language",
         [](Modell& M) {
             // German alone of the three core subjects. Biology covers the science rule and
             // history the social science rule, so a single message remains.
             abitur(M, {{De, 1}, {NW1, 2}, {GW, 3}, {Et, 4}});
         },
         {"Unter den vier Abiturfächern müssen zwei der Fächer Deutsch, Mathematik und Fremdsprache sein !"}},
        {"sport with religion",
         [](Modell& M) {
             // Religion also meets the rule about a social science or religion, so leaving history
             // out adds no second message.
             abitur(M, {{Sp, 1}, {De, 2}, {Ma, 3}, {Et, 4}});
         },
         {"Sport und Religion können nicht gleichzeitig als Abiturfächer gewählt werden."}},
        // Without a deepening course in EF, an empty row VK1 is no fault of its own.
        {"two electives without deepening course or Italian",
         [](Modell& M) { M.VK10Ent = model::EFKurse::keinVKZweiWahlfaecher, M.fach(VK1) = leer; },
         {ZweiWahlfaecherOhneVertiefung}},
        {"too few hours after drops",
         [](Modell& M) { M.StundenDifferenzQ = -1.5, M.AbwahlKM = model::Abwahl::nachQ12; },
         {"Da zu viele Fächer abgewählt wurden, wird die minimale Stundenzahl von 68 Stunden in der "
          "Qualifikationsphase unterschritten."}},
        {"too few hours without drops",
         [](Modell& M) { M.StundenDifferenzQ = -1; },
         {"Wird ein Projektkurs gewählt, muss in JgSt Q2.2 (12.2) ein Vertiefungskurs gewählt werden, es sei denn es "
          "wird Italienisch als neueinsetzende Fremdsparche ab JgSt EF durchgängig belegt oder es sind 2 Zusatzkurse "
          "eingeplant. Sehr gute Schüler/innen sollen in diesem Fall statt der Wahl eines Vertiefungskurses in der "
          "Q2.2 (12.1) in der Q1.1 (11.1) ein Wahlfach fortführen."}},
        {"fewer than 38 courses", [](Modell& M) { M.KurszahlQ = 37; }, {ZuWenigKurse}},
        {"Q1 elective dropped after Q1.1",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.AbwahlWa1 = model::Abwahl::nachQ11; },
         {"Geschichte oder Sozialwissenschaften als Wahlfach darf nicht am Ende der JgSt Q1.1 abgewählt werden, da "
          "sonst in diesem Fach zusätzlich zur Belegung in der Q1 ein Zusatzkurs in der JgSt Q2 notwendig wäre."}},
        {"sport LK with a Q1 elective",
         [](Modell& M) {
             // History is the fourth subject here instead of religion, so that the ban on sport
             // together with religion stays out of the report.
             M.PKEnt = model::Q1Kurse::Wahlfach, abitur(M, {{Sp, 1}, {De, 2}, {Ma, 3}, {GW, 4}});
         },
         {"Aus stundenplantechnischen Gründen kann nicht gleichzeitig Sport-LK und ein Wahlfach in der Q1 (11) "
          "gewählt werden."}},
        {"geography alone with a new language in Q2",
         [](Modell& M) { M.fach(FS1) = I0, M.fach(Wa1) = E5, M.fach(GW) = Erd, M.ZusatzkursZahl = 2; },
         {"Aus stundenplantechnischen Gründen kann Erdkunde als einzige Gesellschaftswissenschaft in der Q1 nur "
          "gewählt werden, wenn keine neueinsetzende Fremdsprache in der JgST Q2 gewählt wird."}},
    });
}

TEST(Meldung, EachWrittenCourseRuleAfterTheCombinationRules) {
    using enum RasterTyp;
    // The valid plan is in EF; the Q1 rules are reached by changing Stufe. In the last case a
    // combination rule and both written course rules fail together: they are all reported, the
    // combination rule first.
    pruefeFaelle({
        {"no written science in EF", [](Modell& M) { M.schriftlich(NW1) = 0; }, {KeineNWSchriftlichInEF}},
        // In the second half-year of EF an elective that ended after EF.1 is no longer written.
        {"no written science in EF once the elective ended", [](Modell& M) {
             // The second elective is a written science, but AbwEF = 1 ends it after EF.1.
             M.schriftlich(NW1) = 0, M.schriftlich(Wa2) = 1, M.AbwEF = 1;
             // Period and half-year are set together so that the model describes one consistent
             // point in time. In the first half-year the same choice is accepted, see the next
             // test.
             M.Zeitraum = Zeitraum::KlausurwahlHj2, M.Halbjahr = Halbjahr::zweites;
         },
         {KeineNWSchriftlichInEF}},
        {"no written social science in EF", [](Modell& M) { M.schriftlich(GW) = 0; }, {KeineGWSchriftlichInEF}},
        {"no written science in Q1 and Q2.1", [](Modell& M) { M.Stufe = Stufe::Q1, M.schriftlich(NW1) = 0; },
         {"In den Stufen Q1 und Q2.1 muss bei naturwissenschaftlichem Schwerpunkt eine Naturwissenschaft oder "
          "Informatik durchgängig schriftlich belegt sein."}},
        {"no written social science in Q1", [](Modell& M) { M.Stufe = Stufe::Q1, M.schriftlich(GW) = 0; },
         {"In der Stufe Q1 muss eine Gesellschaftswissenschaft (Geschich., Sozialwiss. oder Erdkunde) durchgängig "
          "schriftlich belegt sein."}},
        {"combination rules before written courses", [](Modell& M) { M.KurszahlQ = 37, M.schriftlich(NW1) = 0, M.schriftlich(GW) = 0; },
         {ZuWenigKurse, KeineNWSchriftlichInEF, KeineGWSchriftlichInEF}},
    });
}

TEST(Meldung, WrittenCoursesMetByARunningElective) {
    using enum RasterTyp;
    // The counterparts to the cases above: the subject in the main row is not written, but an
    // elective of the same field is.
    const std::function<void(Modell&)> faelle[] = {
        [](Modell& M) {
            // The second elective ends after EF.1 here too, but in the first half-year it is still
            // running and its written work counts.
            M.schriftlich(NW1) = 0, M.schriftlich(Wa2) = 1, M.AbwEF = 1, M.Zeitraum = Zeitraum::KlausurwahlHj1;
        },
        [](Modell& M) { M.schriftlich(GW) = 0, M.schriftlich(Wa1) = 1; },
        [](Modell& M) {
            // In Q1 the first elective counts only if it is continued there, hence the change to
            // PKEnt.
            M.Stufe = Stufe::Q1, M.schriftlich(GW) = 0, M.PKEnt = model::Q1Kurse::Wahlfach, M.schriftlich(Wa1) = 1;
        },
    };
    for (const auto& aendern : faelle) {
        Berichtfenster b;
        plaene::gueltigeWahl(b.M);
        aendern(b.M);
        // Index 1 is the line after the heading. In a rejected choice the first message would
        // stand there, so this one line tells the two outcomes apart.
        EXPECT_EQ(pruefen(b).at(1), "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden");
    }
}

TEST(Meldung, IsraelProjectAcceptsEnglishAsContinuedElective) {
    struct {
        int PKEnt, AbwahlWa1;
        // Whether English is accepted as the reference subject of the project.
        bool angenommen;
    } const faelle[] = {{2, 0, true}, {2, 2, true}, {2, 3, true}, {2, 1, false}, {0, 0, false}};
    for (auto fall : faelle) {
        SCOPED_TRACE(testing::Message() << "PKEnt " << fall.PKEnt << ", AbwahlWa1 " << fall.AbwahlWa1);
        Berichtfenster b;
        auto& M = b.M;
        plaene::gueltigeWahl(M);
        // Social sciences and French take the places of history and English, so no other row
        // supplies a reference subject; the table has a case with the same two rows and geography
        // as elective that is rejected. English as the first elective is then what decides.
        M.fach(RasterTyp::PK) = FachTyp::PKIA, M.fach(RasterTyp::GW) = FachTyp::Sw;
        M.fach(RasterTyp::FS1) = FachTyp::F6, M.fach(RasterTyp::Wa1) = FachTyp::E5;
        M.PKEnt = model::Q1Kurse(fall.PKEnt), M.AbwahlWa1 = model::Abwahl(fall.AbwahlWa1);
        const Zeilen& bericht = pruefen(b);
        // Looks for this one message only. The combinations of PKEnt and drop code may bring other
        // messages, which don't matter here.
        EXPECT_EQ(std::find(bericht.begin(), bericht.end(), IsraelOhneReferenzfach) == bericht.end(), fall.angenommen);
    }
}

TEST(Meldung, SuccessTextAndHours) {
    Berichtfenster b;
    auto& M = b.M;
    plaene::gueltigeWahl(M);
    // The hours are set by hand to try out the text: 34 + 34 + 33.5 = 101.5, written with a comma.
    // That this is below the 102 named in the report doesn't lead to a rejection, so these sums
    // are only displayed; the cases above trigger the hours messages through StundenDifferenzQ.
    M.Stunden45EF = 34, M.Stunden45Q1 = 34, M.Stunden45Q2 = 33.5;
    // Entries 1 to 6 are the half-years from EF.1 to Q2.2; entry 0 is not shown. Different halves
    // appear as a pair, (26/25) for EF, equal ones as a single number, 26 for Q1. For Q2.2 the
    // report shows 26,5 although the entry is 26: that is with a deepening course in Q2.2, and the
    // next test shows the figure without one.
    M.Stunden60 = {0, 26, 25, 26, 26, 26, 26};
    M.KurszahlQ = 40;
    EXPECT_EQ(pruefen(b),
              (Zeilen{
                  Kopf,
                  "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden",
                  "nach Abgabe des Wahlzettels von der Schule nochmals geprüft. Bei weiteren Fragen",
                  "erhalten Sie Auskunft bei den Jahrgangsstufenleitern oder dem Oberstufenkoordinator.",
                  "Das Zustandekommen einzelner Kurse hängt immer auch vom Wahlverhalten der gesamten",
                  "Jahrgangsstufe ab. Die Regelungen gelten in dieser Form für den Abiturjahrgang 2024 (G8).",
                  "Wir wünschen Ihnen einen guten Start in die Oberstufe und allzeit viel Erfolg bis zum bestandenen "
                  "Abitur !",
                  "",
                  "Sie haben in 45-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:",
                  "JgSt EF: 34 Stunden   JgSt Q1: 34 Stunden   JgSt Q2: 33,5 Stunden",
                  "Damit haben Sie insgesamt 101,5 Wochenstunden belegt.",
                  "102 Wochenstunden sind mindestens notwendig, davon mind. 68 in Q1 und Q2.",
                  "Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt 40 Kurse belegt. 38 "
                  "Kurse sind mindestens notwendig.",
                  "",
                  "Sie haben in 60-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:",
                  "JgSt EF: (26/25) Stunden  JgSt Q1: 26 Stunden  JgSt Q2: (26/26,5) Stunden.",
              }));
    auto& f2 = b.F2;
    EXPECT_EQ(steuer(f2).Textfeld->color, Hellgruen);
    EXPECT_TRUE(steuer(f2).Wahlzetteldrucken->enabled);
    EXPECT_TRUE(steuer(f2).NotenBerechnungBut->enabled);
}

TEST(Meldung, SixtyMinuteHoursOfQ2WithoutDeepeningCourse) {
    Berichtfenster b;
    plaene::gueltigeWahl(b.M);
    // Both have to change. An empty VK3 alone brings the completeness message about the missing
    // deepening course in Q2.2, and there would be no hours line.
    b.M.VK12 = 0, b.M.fach(RasterTyp::VK3) = FachTyp::leer;
    b.M.Stunden60 = {0, 27, 27, 26, 25, 26, 24};
    // The hours in 60 minutes are the last line of the report. Here the 24 of Q2.2 is printed as
    // it stands, and the equal halves of EF shrink to one number.
    EXPECT_EQ(pruefen(b).back(), "JgSt EF: 27 Stunden  JgSt Q1: (26/25) Stunden  JgSt Q2: (26/24) Stunden.");
}

TEST(Meldung, HoursUseTheSystemDecimalSeparator) {
    FakePlattform plattform;
    plattform.trenner = ".";
    // The separator is asked for at each call and passed in, so the conversion itself needs no
    // window. Whole numbers get no decimal part, and values below one keep their leading zero.
    auto zahl = [&](double x) { return model::FliessKommaText(x, plattform.dezimalTrenner()); };
    EXPECT_EQ(zahl(33.5), "33.5");
    EXPECT_EQ(zahl(34), "34");
    EXPECT_EQ(zahl(-0.5), "-0.5");
    EXPECT_EQ(zahl(101.5), "101.5");
}

TEST(Meldung, Q2ChoiceNeedsTheEstimateBeforePrinting) {
    struct {
        Zeitraum zeitraum;
        int NoteBerechnet, Lehrermodus;
        // Either the calculated estimate or the teacher mode is enough to release printing in the
        // period of the subject choice; in the two periods for choosing written courses neither is
        // needed.
        bool drucken;
    } const faelle[] = {{Zeitraum::Faecherwahl, 0, 0, false},   {Zeitraum::Faecherwahl, 1, 0, true},
                        {Zeitraum::Faecherwahl, 0, 1, true},     {Zeitraum::KlausurwahlHj1, 0, 0, true},
                        {Zeitraum::KlausurwahlHj2, 0, 0, true}};
    // Follows directly after the success text, beginning with an empty line.
    const Zeilen hinweis = {
        "",
        "Zum Ausdruck des Wahlzettels muss zuerst die geschätzte Abiturnote berechnet werden.",
        "Die eingegebenen Noten können im Hauptmenü mit den gewählten Fächern gespeichert werden.",
    };
    for (auto fall : faelle) {
        SCOPED_TRACE(testing::Message() << "Zeitraum " << model::ord(fall.zeitraum) << ", NoteBerechnet "
                                        << fall.NoteBerechnet << ", Lehrermodus " << fall.Lehrermodus);
        Berichtfenster b;
        auto& M = b.M;
        plaene::gueltigeWahl(M);
        M.Stufe = Stufe::Q2, M.Zeitraum = fall.zeitraum;
        // Keeps the half-year in step with the period, as the second period for written courses
        // belongs to the second half-year.
        M.Halbjahr = fall.zeitraum == Zeitraum::KlausurwahlHj2 ? Halbjahr::zweites : Halbjahr::erstes;
        M.NoteBerechnet = std::uint8_t(fall.NoteBerechnet), M.Lehrermodus = std::uint8_t(fall.Lehrermodus);
        const Zeilen& bericht = pruefen(b);
        // The success text with its heading takes 16 lines, indexes 0 to 15. A shorter report must
        // stop the test here, since begin() + 16 below would otherwise lie beyond the end.
        ASSERT_GE(bericht.size(), 16u);
        EXPECT_EQ(bericht[1], "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden");
        EXPECT_EQ(Zeilen(bericht.begin() + 16, bericht.end()), fall.drucken ? Zeilen{} : hinweis);
        EXPECT_EQ(steuer(b.F2).Wahlzetteldrucken->enabled, fall.drucken);
        // The grade calculation stays available even while printing is locked, because it produces
        // the very estimate that printing waits for.
        EXPECT_TRUE(steuer(b.F2).NotenBerechnungBut->enabled);
    }
}

TEST(Meldung, EveryActivationChecksTheCurrentChoiceAgain) {
    Berichtfenster b;
    auto& M = b.M;
    plaene::gueltigeWahl(M);
    // A start action left over from before; the check has to replace it with nachBericht.
    M.StartAktion = model::StartAktionTyp::StufeLaden;
    M.fach(RasterTyp::FS1) = FachTyp::leer;
    // The heading and the one message about the missing first language.
    EXPECT_EQ(pruefen(b).size(), 2u);
    EXPECT_EQ(M.StartAktion, model::StartAktionTyp::nachBericht);
    // Takes the activation away from the report window, so that showing it again counts as a new
    // activation and checks again.
    b.hauptfenster.show();
    M.fach(RasterTyp::FS1) = FachTyp::E5;
    // Exactly the 16 lines of the success text: the earlier report is replaced, not added to.
    EXPECT_EQ(pruefen(b).size(), 16u);
    EXPECT_TRUE(steuer(b.F2).Wahlzetteldrucken->enabled);
    b.hauptfenster.show();
    // The way back matters as well: after an accepted choice a new fault must lock both buttons
    // again.
    M.KurszahlQ = 37;
    EXPECT_EQ(pruefen(b), (Zeilen{Kopf, ZuWenigKurse}));
    EXPECT_FALSE(steuer(b.F2).Wahlzetteldrucken->enabled);
    EXPECT_FALSE(steuer(b.F2).NotenBerechnungBut->enabled);
}

TEST(Meldung, WindowFollowsTheScreenAndScalesByItsWidth) {
    struct {
        vcl::Groesse screen;
        int breite, hoehe;
        vcl::Rect textfeld;
    } const faelle[] = {
        {{1280, 800}, 1020, 741, {8, 8, 900, 531}},
        {{1920, 1200}, 1530, 1111, {12, 12, 1350, 797}},
        {{1024, 768}, 816, 711, {6, 6, 720, 425}},
    };
    for (auto fall : faelle) {
        // The screen size has to go in through the constructor, which sets it on the platform
        // before OnCreate lays out the window.
        Berichtfenster b(fall.screen);
        auto& F2 = b.F2;
        EXPECT_EQ(F2.clientWidth, fall.breite);
        EXPECT_EQ(F2.clientHeight, fall.hoehe);
        EXPECT_EQ(steuer(F2).Textfeld->rect, fall.textfeld);
    }
}
