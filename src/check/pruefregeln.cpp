// The rules of the course-path check, one entry per rule, in the order the report lists them.
#include "check/pruefregeln.h"

#include <algorithm>
#include <initializer_list>

#include "model/abifeld.h"

namespace check {

using model::FachTyp;
using model::RasterTyp;
using model::Stufe;
using model::abiFeld;
using model::KeinAbiFeld;
using enum model::FachTyp;
using enum model::RasterTyp;

// Counts how often each Abitur role is given out over the boxes, which are numbered from 1. Each
// comparison adds 0 or 1, so the rules can read 0 as a missing role and anything above 1 as a role
// chosen more than once.
Lage::Lage(const model::Modell& modell) : m(modell) {
    using model::AbiRolle;
    for (int i = 1; i <= model::AbiFelder; ++i) {
        AbiRolle rolle = m.AbiWahl[i];
        lkA += rolle == AbiRolle::LKA, lkB += rolle == AbiRolle::LKB;
        ab3 += rolle == AbiRolle::Drittes, ab4 += rolle == AbiRolle::Viertes;
    }
}

namespace {

// A linear search over a short set; an empty row gives false unless leer is listed itself.
bool einer(FachTyp f, std::initializer_list<FachTyp> menge) { return std::find(menge.begin(), menge.end(), f) != menge.end(); }
bool nw(FachTyp f) { return model::istNaturwissenschaft(f); }
bool nwOderInf(FachTyp f) { return nw(f) || f == Inf; }
bool gw(FachTyp f) { return model::istGesellschaftswiss(f); }
bool neueFS(FachTyp f) { return model::istNeueFremdsprache(f); }
bool fortgefuehrteFS(FachTyp f) { return einer(f, {E5, F6, L6}); }
// I8 and I0 are two entries for the same language. Treating them as one kind lets the counting
// rule notice Italian taken twice under different codes, which a plain comparison of rows would
// miss.
bool italienisch(FachTyp f) { return einer(f, {I8, I0}); }
bool franzoesisch(FachTyp f) { return einer(f, {F6, F0}); }

// How many of the rows that can hold a language (FS1, FS2 with the language focus, the three
// electives of EF) hold one of this kind.
int sprachenZaehlen(const Lage& l, bool (*art)(FachTyp)) {
    // Each call of art adds 0 or 1. With I0 in FS1 and I8 in Wa1 the count for italienisch is 2,
    // which breaks the rule that allows one. FS2 and VK1 are added only when the focus or the EF
    // choice makes them language rows, so values left in them otherwise do no harm.
    int n = art(l.fach(FS1)) + art(l.fach(Wa1)) + art(l.fach(Wa2));
    if (l.m.sprachFokus()) n += art(l.fach(FS2));
    if (l.m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher) n += art(l.fach(VK1));
    return n;
}

// The row equals one of the rows above it that are in use under the current focus.
bool wieGrundfach(const Lage& l, FachTyp f) {
    // Two empty rows compare equal here, which is why the rules for the second and third elective
    // test for leer before they call it. NW2 and FS2 take turns: the first is compared without the
    // language focus, the second with it.
    return f == l.fach(NW1) || (!l.m.sprachFokus() && f == l.fach(NW2)) || f == l.fach(FS1) ||
           (l.m.sprachFokus() && f == l.fach(FS2)) || f == l.fach(GW) || f == l.fach(KM);
}

// The second or third elective of EF ends after EF.1 and does not count for the whole EF.
bool wa2EndetNachEF1(const Lage& l) { return l.m.AbwEF && l.m.VK10Ent == model::EFKurse::einVK; }
// AbwEF ends the last elective, and which row that is depends on VK10Ent: VK1 with three
// electives, Wa2 with two electives and one VK. In the other combinations the flag has no effect
// in these two helpers.
bool vk1EndetNachEF1(const Lage& l) { return l.m.AbwEF && l.m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher; }

// Covers just the two drops that are possible for ethics and the arts. A drop after Q1.1 gives
// false, so rules on the first elective test that code themselves.
bool abgewaehlt(model::Abwahl abwahl) { return abwahl == model::Abwahl::nachQ12 || abwahl == model::Abwahl::nachQ21; }

// Each entry pairs a test with its message, and the test is true when the rule is broken. The
// tests are independent of each other, so one choice can break several. Rows that are in use only
// under a certain focus or EF choice are guarded by that condition, since they may still hold a
// value from before.
const Regel vollstaendigkeit[] = {
    {[](const Lage& l) { return l.fach(FS1) == leer; }, "Es wurde keine erste Fremdsprache gewählt."},
    {[](const Lage& l) { return l.fach(FS2) == leer && l.m.sprachFokus(); },
     "Es wurde keine zweite Fremdsprache gewählt."},
    {[](const Lage& l) { return l.fach(NW1) == leer; }, "Es wurde keine erste Naturwissenschaft gewählt."},
    {[](const Lage& l) { return l.fach(NW2) == leer && !l.m.sprachFokus(); },
     "Es wurde keine zweite Naturwisenschaft gewählt."},
    {[](const Lage& l) { return l.fach(GW) == leer; }, "Es wurde keine Gesellschaftswissenschaft gewählt."},
    {[](const Lage& l) { return l.fach(Et) == leer; }, "Es wurde kein ethisches Fach gewählt."},
    {[](const Lage& l) { return l.fach(KM) == leer; }, "Es wurde kein künstlerisches Fach gewählt."},
    {[](const Lage& l) { return l.fach(Wa1) == leer; }, "Es wurde kein erstes Wahlfach gewählt."},
    {[](const Lage& l) { return l.fach(Wa2) == leer && l.m.VK10Ent == model::EFKurse::zweiVKs; },
     "Es wurde kein erster Vertiefungskurs gewählt."},
    {[](const Lage& l) { return l.fach(Wa2) == leer && l.m.VK10Ent != model::EFKurse::zweiVKs; },
     "Es wurde kein zweites Wahlfach gewählt."},
    {[](const Lage& l) { return l.fach(VK1) == leer && l.m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher; },
     "Es wurde kein drittes Wahlfach gewählt."},
    {[](const Lage& l) { return l.fach(VK1) == leer && l.m.VK10Ent == model::EFKurse::einVK; },
     "Es wurde kein erster  Vertiefungskurs gewählt."},
    {[](const Lage& l) { return l.fach(VK1) == leer && l.m.VK10Ent == model::EFKurse::zweiVKs; },
     "Es wurde kein zweiter Vertiefungskurs gewählt."},
    {[](const Lage& l) { return l.fach(PK) == leer && l.m.projektkursInQ1(); }, "Es wurde kein Projektkurs gewählt."},
    {[](const Lage& l) { return l.m.projektkursInQ1() && l.fach(PK) == PKKG && l.fach(KM) != Ku; },
     "Zum Projektkurs Künstlerisches Gestalten fehlt das Referenzfach Kunst in JgSt Q1 (11) !"},
    {[](const Lage& l) { return l.m.projektkursInQ1() && l.fach(PK) == PKIA && !referenzfachVorhanden(l.m); },
     "Zum Projektkurs Israelprojekt fehlt das Referenzfach in JgSt Q1 (11) !"},
    {[](const Lage& l) { return l.m.projektkursInQ1() && l.fach(PK) == PKAP && !referenzfachVorhanden(l.m); },
     "Zum Projektkurs Asienprojekt fehlt das Referenzfach in JgSt Q1 (11) !"},
    {[](const Lage& l) { return l.m.VK12 && l.fach(VK3) == leer; },
     "Es wurde kein Vertiefungskurs in JgSt Q2.2 (12.2) gewählt."},
    {[](const Lage& l) { return !l.m.sprachFokus() && l.fach(NW1) == l.fach(NW2); },
     "Die beiden Naturwissenschaften sind nicht verschieden."},
    {[](const Lage& l) { return l.m.sprachFokus() && l.fach(FS1) == l.fach(FS2); },
     "Die beiden Fremdsprachen sind nicht verschieden."},
    {[](const Lage& l) { return l.m.VK10Ent == model::EFKurse::zweiVKs && l.fach(Wa2) == l.fach(VK1); },
     "Die beiden Vertiefungskurse der JgSt EF (10) sind nicht verschieden."},
    {[](const Lage& l) { return wieGrundfach(l, l.fach(Wa1)); }, "Das Wahlfach wurde bereits weiter oben gewählt."},
    {[](const Lage& l) {
         // With two VKs the row Wa2 holds the first of them and not an elective, so it is not
         // compared. An empty row is left to the earlier rule about the missing second elective.
         FachTyp f = l.fach(Wa2);
         return l.m.VK10Ent != model::EFKurse::zweiVKs && f != leer && (wieGrundfach(l, f) || f == l.fach(Wa1));
     },
     "Das zweite Wahlfach wurde bereits weiter oben gewählt."},
    {[](const Lage& l) {
         // Each elective is compared only with rows above it, so a repeated subject is reported at
         // the lower row. Bi in both Wa1 and Wa2, for instance, breaks the rule of the second
         // elective and not that of the first.
         FachTyp f = l.fach(VK1);
         return f != leer && l.m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher &&
                (wieGrundfach(l, f) || f == l.fach(Wa1) || f == l.fach(Wa2));
     },
     "Das dritte Wahlfach wurde bereits weiter oben gewählt."},
    {[](const Lage& l) { return sprachenZaehlen(l, italienisch) > 1; },
     "Italienisch wurde in zwei verschiedenen Kursen gewählt."},
    {[](const Lage& l) { return sprachenZaehlen(l, franzoesisch) > 1; },
     "Französisch wurde in zwei verschiedenen Kursen gewählt."},
    {[](const Lage& l) { return sprachenZaehlen(l, neueFS) > 1; },
     "Es kann nur eine neueinsetzende Fremdsprache in JgSt EF gewählt werden."},
    {[](const Lage& l) {
         // With a new language in FS1 and no language focus, only an elective can continue a
         // language from lower secondary school, and it has to last through EF. F6 in Wa2 does not
         // help when one VK is chosen and AbwEF is set, because that elective ends after EF.1.
         return neueFS(l.fach(FS1)) && !l.m.sprachFokus() && !fortgefuehrteFS(l.fach(Wa1)) &&
                (!fortgefuehrteFS(l.fach(Wa2)) || wa2EndetNachEF1(l)) &&
                (!fortgefuehrteFS(l.fach(VK1)) || vk1EndetNachEF1(l));
     },
     "Es wurde keine Fremdsprache aus der Sekundarstufe I in der gesamten EF fortgeführt."},
    {[](const Lage& l) {
         // Under the language focus NW2 is not in use, so with Inf in NW1 the science must come
         // from Wa1 and stay for all of Q1 and Q2. Bi in Wa1 that is dropped after Q2.1 therefore
         // still breaks the rule.
         return l.m.sprachFokus() && l.fach(NW1) == Inf &&
                (!nw(l.fach(Wa1)) || !l.m.wahlfachInQ1() || l.m.AbwahlWa1 != model::Abwahl::keine);
     },
     "Informatik kann in Q1 und Q2 nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
     "Chemie oder Physik) in Q1 und Q2 durchgängig belegt ist."},
    {[](const Lage& l) {
         // The same demand for EF alone, where all three electives can supply the science. Wa1
         // needs no further test, while Wa2 and VK1 count only if they do not end after EF.1.
         return l.m.sprachFokus() && l.fach(NW1) == Inf && !nw(l.fach(Wa1)) &&
                (!nw(l.fach(Wa2)) || wa2EndetNachEF1(l)) && (!nw(l.fach(VK1)) || vk1EndetNachEF1(l));
     },
     "Informatik kann in der EF nur belegt werden, wenn darüberhinaus eine Naturwissenschaft (d. h.Biologie, "
     "Chemie oder Physik) in der EF durchgängig belegt ist."},
    {[](const Lage& l) { return l.lkA == 0; }, "Es fehlt der LK 1."},
    {[](const Lage& l) { return l.lkB == 0; }, "Es fehlt der LK 2."},
    {[](const Lage& l) { return l.ab3 == 0; }, "Es fehlt das 3. Abifach (schr.)."},
    {[](const Lage& l) { return l.ab4 == 0; }, "Es fehlt das 4. Abifach (mündl.)."},
    {[](const Lage& l) { return l.lkA > 1; }, "Der LK 1 wurde mehrfach gewählt."},
    {[](const Lage& l) { return l.lkB > 1; }, "Der LK 2 wurde mehrfach gewählt."},
    {[](const Lage& l) { return l.ab3 > 1; }, "Das 3. Abifach (schr.) wurde mehrfach gewählt."},
    {[](const Lage& l) { return l.ab4 > 1; }, "Das 4. Abifach (mündl.) wurde mehrfach gewählt."},
    {[](const Lage& l) { return l.rolle(Sp) == model::AbiRolle::Drittes || l.rolle(Sp) == model::AbiRolle::Viertes; },
     "Sport kann nicht als 3. oder 4. Abiturfach gewählt werden."},
    {[](const Lage& l) { return l.abifach(KM) && abgewaehlt(l.m.AbwahlKM); },
     "Das künstlerische Fach als Abiturfach kann nicht nach JgSt Q1 (11) abgewählt werden."},
    {[](const Lage& l) { return l.abifach(Et) && abgewaehlt(l.m.AbwahlEt); },
     "Das ethische oder gesellschaftliche Fach als Abiturfach kann nicht nach JgSt Q1 (11) abgewählt werden."},
    {[](const Lage& l) { return l.abifach(Wa1) && l.m.AbwahlWa1 != model::Abwahl::keine; },
     "Das erste Wahlfach als Abiturfach kann nicht nach JgSt Q1 (11) oder Q2.1 (12.1) abgewählt werden."},
    {[](const Lage& l) { return l.abifach(Wa1) && l.m.PKEnt == model::Q1Kurse::Projektkurs; },
     "Das erste Wahlfach als Abiturfach kann nicht nach der JgSt EF abgewählt werden."},
    {[](const Lage& l) { return l.abifach(KM) && l.m.LitWahl != model::KMInQ2::bleibt; },
     "Literatur, vokalpraktischer und instrumentalpraktischr Kurs können nicht als Abiturfach gewählt werden."},
    {[](const Lage& l) { return l.m.wahlfachInQ1() && l.fach(Wa1) == L6; },
     "Latein kann nicht in JgSt 11 (Q1) gewählt werden."},
    {[](const Lage& l) {
         // Row KM is not looked at, because it must already hold an artistic subject; the same
         // subject in both rows is also reported by the rule on repeated electives.
         return l.m.wahlfachInQ1() && einer(l.fach(Wa1), {Ku, Mu});
     },
     "In JgSt 11 (Q1) kann aus stundenplantechnischen Gründen nicht gleichzeitig Kunst und Musik gewählt werden."},
};

// A language continued as first elective through Q1 counts like one in the core rows.
bool wahlfachSpracheImAbitur(const Lage& l) {
    // L6 is not in the set; taking it as first elective in Q1 is refused by a rule of its own in
    // the table above.
    return l.m.wahlfachInQ1() && l.abifach(Wa1) && einer(l.fach(Wa1), {E5, F6, I8, I0, F0});
}

// One such drop is enough. The result selects between the two messages for a negative
// StundenDifferenzQ: with a drop the message blames the dropped subjects, without one it explains
// the need for a further course. The two rules use opposite tests, so they cannot both apply.
bool zuVieleAbwahlen(const Lage& l) {
    return abgewaehlt(l.m.AbwahlKM) || abgewaehlt(l.m.AbwahlEt) || (l.m.wahlfachInQ1() && abgewaehlt(l.m.AbwahlWa1));
}

// A language begun in EF runs on into Q2.
bool neueFSInQ2(const Lage& l) {
    // An elective dropped after Q2.1 is still taken in the first half of Q2 and so counts; one
    // dropped after Q1.2 does not.
    return neueFS(l.fach(FS1)) || (l.m.sprachFokus() && neueFS(l.fach(FS2))) ||
           (neueFS(l.fach(Wa1)) && l.m.wahlfachInQ1() &&
            (l.m.AbwahlWa1 == model::Abwahl::keine || l.m.AbwahlWa1 == model::Abwahl::nachQ21));
}

// Several tests here negate a list of permitted cases. To permit another subject, add it inside
// the negated part; added outside, it would have the opposite effect. Where no box has the role in
// question, such a test is true as well, so its message can appear together with the one about the
// missing role.
const Regel kombination[] = {
    {[](const Lage& l) {
         // De, Ma and Sp are settled by their row, while the other rows can hold several subjects
         // and need the subject checked too. With LKA on GW, Sw or Erd satisfies the rule, but Ge
         // does not.
         return !(l.rolle(De) == model::AbiRolle::LKA || l.rolle(Ma) == model::AbiRolle::LKA ||
                  (l.rolle(FS1) == model::AbiRolle::LKA && l.fach(FS1) == E5) ||
                  (l.rolle(FS2) == model::AbiRolle::LKA && l.fach(FS2) == E5) ||
                  (l.rolle(GW) == model::AbiRolle::LKA && einer(l.fach(GW), {Sw, Erd})) ||
                  (l.rolle(Wa1) == model::AbiRolle::LKA && einer(l.fach(Wa1), {E5, Sw, Erd})) ||
                  l.rolle(Sp) == model::AbiRolle::LKA);
     },
     "Deutsch, Mathematik, Englisch, Sozialwissenschaften, Erdkunde oder Sport wurde nicht als LK A bewählt."},
    {[](const Lage& l) {
         // The permitted set differs from the one for LKA: in row GW only Ge is accepted, and the
         // sciences are limited to Bi and Ph. With LKB on NW1 holding Ch, no branch holds and the
         // rule is broken. NW2 and FS2 count only under the focus that uses them.
         return !((l.rolle(NW1) == model::AbiRolle::LKB && einer(l.fach(NW1), {Bi, Ph})) ||
                  (l.rolle(NW2) == model::AbiRolle::LKB && !l.m.sprachFokus() && einer(l.fach(NW2), {Bi, Ph})) ||
                  (l.rolle(GW) == model::AbiRolle::LKB && l.fach(GW) == Ge) ||
                  (l.rolle(FS1) == model::AbiRolle::LKB && l.fach(FS1) == E5) ||
                  (l.rolle(FS2) == model::AbiRolle::LKB && l.m.sprachFokus() && l.fach(FS2) == E5) ||
                  l.rolle(Ma) == model::AbiRolle::LKB || l.rolle(De) == model::AbiRolle::LKB ||
                  (l.rolle(Wa1) == model::AbiRolle::LKB && einer(l.fach(Wa1), {E5, Bi, Ph, Ge})));
     },
     "Biologie,Physik, Geschichte, Mathematik, Deutsch oder Englisch wurde nicht als LK B gewählt."},
    {[](const Lage& l) {
         // A role left on FS2 is ignored without the language focus, and one on Wa1 is ignored
         // when the elective does not go on into Q1.
         return !l.abifach(De) && !l.abifach(FS1) && (!l.abifach(FS2) || !l.m.sprachFokus()) &&
                !(l.m.wahlfachInQ1() && l.abifach(Wa1) && einer(l.fach(Wa1), {E5, F6, I8, I0, F0}));
     },
     "Eine Fremdsprache oder Deutsch muss unter den Abiturfächern sein !"},
    {[](const Lage& l) {
         return !l.abifach(Ma) && !l.abifach(NW1) && !l.abifach(NW2) &&
                !(l.m.wahlfachInQ1() && l.abifach(Wa1) && nw(l.fach(Wa1)));
     },
     "Eine Naturwissenschaft oder Mathematik muss unter den Abiturfächern sein !"},
    {[](const Lage& l) {
         // Row Et can stand in for the social science, but only with one of the three listed
         // subjects; Wa1 must both be a social science and continue in Q1.
         return !l.abifach(GW) && !(l.abifach(Et) && einer(l.fach(Et), {kR, eR, Pl})) &&
                !(l.m.wahlfachInQ1() && l.abifach(Wa1) && gw(l.fach(Wa1)));
     },
     "Eine Gesellschaftswissenschaft oder Religion muss unter den Abiturfächern sein !"},
    {[](const Lage& l) {
         return !(l.lk(De) || l.lk(Ma) || l.lk(FS1) || (l.lk(FS2) && l.m.sprachFokus()) || l.lk(NW1) ||
                  (l.lk(NW2) && !l.m.sprachFokus()) ||
                  (l.lk(Wa1) && einer(l.fach(Wa1), {E5, F6, I8, Bi, Ch, Ph}) && l.m.wahlfachInQ1()));
     },
     "Ein Leistungskurs muss eine fortgeführte Fremdsprache, Mathematik, Deutsch oder eine Naturwissenschaft sein !"},
    {[](const Lage& l) {
         // All languages are folded into one bool, so two of them count once. FS1 and FS2 as
         // Abitur subjects without De and Ma give 0 + 0 + 1 = 1 and break the rule, whereas De
         // with FS1 gives 2 and passes.
         bool fremdsprache = l.abifach(FS1) || (l.abifach(FS2) && l.m.sprachFokus()) || wahlfachSpracheImAbitur(l);
         return l.abifach(De) + l.abifach(Ma) + fremdsprache < 2;
     },
     "Unter den vier Abiturfächern müssen zwei der Fächer Deutsch, Mathematik und Fremdsprache sein !"},
    {[](const Lage& l) {
         // Only kR and eR clash with sport; Pl in the same row may be combined with it.
         return l.abifach(Sp) && l.abifach(Et) && einer(l.fach(Et), {kR, eR});
     },
     "Sport und Religion können nicht gleichzeitig als Abiturfächer gewählt werden."},
    {[](const Lage& l) {
         // Only the rows in use with two electives are searched for a new language. VK1 is left
         // out because it is an elective only when three are chosen.
         return l.m.VK10Ent == model::EFKurse::keinVKZweiWahlfaecher && !neueFS(l.fach(FS1)) &&
                !(l.m.sprachFokus() && neueFS(l.fach(FS2))) && !neueFS(l.fach(Wa1)) && !neueFS(l.fach(Wa2));
     },
     "11 Grundkurse, d. h. 2 Wahlfächer, ohne Vertiefungskurs können nur gewählt werden, wenn Italienisch (ab 10) "
     "unter den Grundkursen der EF ist."},
    {[](const Lage& l) { return l.m.StundenDifferenzQ < 0 && zuVieleAbwahlen(l); },
     "Da zu viele Fächer abgewählt wurden, wird die minimale Stundenzahl von 68 Stunden in der Qualifikationsphase "
     "unterschritten."},
    {[](const Lage& l) { return l.m.StundenDifferenzQ < 0 && !zuVieleAbwahlen(l); },
     "Wird ein Projektkurs gewählt, muss in JgSt Q2.2 (12.2) ein Vertiefungskurs gewählt werden, es sei denn es wird "
     "Italienisch als neueinsetzende Fremdsparche ab JgSt EF durchgängig belegt oder es sind 2 Zusatzkurse "
     "eingeplant. Sehr gute Schüler/innen sollen in diesem Fall statt der Wahl eines Vertiefungskurses in der Q2.2 "
     "(12.1) in der Q1.1 (11.1) ein Wahlfach fortführen."},
    {[](const Lage& l) { return l.m.KurszahlQ < 38; },
     "Sie haben ohne Zählung von Vertiefungskursen weniger als 38 Kurse in der Qualifikationsphase belegt."},
    {[](const Lage& l) {
         // Concerns only the drop after the first half-year of Q1; a later drop of Ge or Sw passes
         // this test, and other subjects are not affected.
         return l.m.wahlfachInQ1() && l.m.AbwahlWa1 == model::Abwahl::nachQ11 && einer(l.fach(Wa1), {Ge, Sw});
     },
     "Geschichte oder Sozialwissenschaften als Wahlfach darf nicht am Ende der JgSt Q1.1 abgewählt werden, da sonst "
     "in diesem Fach zusätzlich zur Belegung in der Q1 ein Zusatzkurs in der JgSt Q2 notwendig wäre."},
    {[](const Lage& l) { return l.lk(Sp) && l.m.wahlfachInQ1(); },
     "Aus stundenplantechnischen Gründen kann nicht gleichzeitig Sport-LK und ein Wahlfach in der Q1 (11) gewählt "
     "werden."},
    {[](const Lage& l) { return neueFSInQ2(l) && l.fach(GW) == Erd && l.m.ZusatzkursZahl == 2; },
     "Aus stundenplantechnischen Gründen kann Erdkunde als einzige Gesellschaftswissenschaft in der Q1 nur gewählt "
     "werden, wenn keine neueinsetzende Fremdsprache in der JgST Q2 gewählt wird."},
};

// In EF: an elective that still runs in the half-year the written choice is made for (in
// period 3 that is EF.2, when the last elective may have ended).
bool laeuftNoch(const Lage& l, RasterTyp r) {
    // False only when the choice is for the second half-year and AbwEF is set. With one VK and
    // both conditions met, Wa2 no longer runs; in an earlier period the same grid still counts it.
    bool ganzeEF = l.m.Zeitraum != model::Zeitraum::KlausurwahlHj2 || !l.m.AbwEF;
    switch (r) {
        case Wa1: return true;
        case Wa2:
            // With two VKs none of these cases holds and the result is false, because Wa2 then
            // carries a VK.
            return l.m.VK10Ent == model::EFKurse::keinVKZweiWahlfaecher ||
                   l.m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher ||
                   (l.m.VK10Ent == model::EFKurse::einVK && ganzeEF);
        case VK1: return l.m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher && ganzeEF;
        default: return false;
    }
}

// One and the same row has to be running, of the wanted kind and written. A written elective of
// another kind next to an unwritten one of the right kind does not satisfy the rule.
bool wahlfachSchriftlich(const Lage& l, bool (*art)(FachTyp)) {
    for (RasterTyp r : {Wa1, Wa2, VK1})
        if (laeuftNoch(l, r) && art(l.fach(r)) && l.geschrieben(r)) return true;
    return false;
}

// These tests begin with the stage they apply to, so outside it they are false and report nothing.
// They use the written flags of the half-year the choice is made for.
const Regel schriftlichkeit[] = {
    {[](const Lage& l) {
         // Uses nw and not nwOderInf, so written Informatik does not meet the demand in EF,
         // although it does in the rule for Q1 and Q2.1.
         return l.m.Stufe == Stufe::EF &&
                !((l.geschrieben(NW1) && nw(l.fach(NW1))) ||
                  (!l.m.sprachFokus() && l.geschrieben(NW2) && nw(l.fach(NW2))) || wahlfachSchriftlich(l, nw));
     },
     "In der Stufe EF muss eine Naturwissenschaft (Biologie, Physik oder Chemie) schriftlich belegt sein."},
    {[](const Lage& l) { return l.m.Stufe == Stufe::EF && !(l.geschrieben(GW) || wahlfachSchriftlich(l, gw)); },
     "In der Stufe EF muss eine Gesellschaftswissenschaft (Geschich., Sozialwiss. oder Erdkunde) schriftlich "
     "belegt sein."},
    {[](const Lage& l) {
         // The rule ends before the last half-year. That is why a first elective dropped after
         // Q2.1 is still accepted: it covers the whole span, while a drop after Q1.1 or Q1.2
         // leaves a gap.
         bool q1BisQ21 = l.m.Stufe != Stufe::EF && !l.m.imLetztenHalbjahr();
         return q1BisQ21 && !l.m.sprachFokus() &&
                !((l.geschrieben(NW1) && nwOderInf(l.fach(NW1))) || (l.geschrieben(NW2) && nwOderInf(l.fach(NW2))) ||
                  (l.m.wahlfachInQ1() && l.geschrieben(Wa1) && nwOderInf(l.fach(Wa1)) &&
                   (l.m.AbwahlWa1 == model::Abwahl::keine || l.m.AbwahlWa1 == model::Abwahl::nachQ21)));
     },
     "In den Stufen Q1 und Q2.1 muss bei naturwissenschaftlichem Schwerpunkt eine Naturwissenschaft oder "
     "Informatik durchgängig schriftlich belegt sein."},
    {[](const Lage& l) {
         // Only Q1 has to be covered, so the elective fails just for a drop after Q1.1; one
         // dropped after Q1.2 lasts to the end of the stage.
         return l.m.Stufe == Stufe::Q1 && !l.geschrieben(GW) &&
                !(l.geschrieben(Wa1) && gw(l.fach(Wa1)) && l.m.wahlfachInQ1() &&
                  l.m.AbwahlWa1 != model::Abwahl::nachQ11);
     },
     "In der Stufe Q1 muss eine Gesellschaftswissenschaft (Geschich., Sozialwiss. oder Erdkunde) durchgängig "
     "schriftlich belegt sein."},
};

}  // namespace

// The spans refer to the constant tables of this file, which live as long as the program, so
// callers may keep them without copying.
std::span<const Regel> Vollstaendigkeitsregeln() { return vollstaendigkeit; }
std::span<const Regel> Kombinationsregeln() { return kombination; }
std::span<const Regel> Schriftlichregeln() { return schriftlichkeit; }

// Looks for Ge or E5 in a row that is taken in Q1. Wa1 counts only when it is chosen beside the
// project course and not dropped after Q1.1: E5 there with a drop after Q1.2 is accepted, with one
// after Q1.1 it is not. The name check uses the same test for the alternative project course, so a
// change here affects both.
bool referenzfachVorhanden(const model::Modell& m) {
    return m.fach(GW) == Ge || m.fach(FS1) == E5 ||
           (m.fach(FS2) == E5 && m.sprachFokus()) ||
           (m.PKEnt == model::Q1Kurse::ProjektkursUndWahlfach && m.AbwahlWa1 != model::Abwahl::nachQ11 &&
            einer(m.fach(Wa1), {E5, Ge}));
}

}  // namespace check
