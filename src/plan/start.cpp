// The plan a student starts with: this edition's constants, the date's planning period and
// deadline, and every row empty.
#include "model/optionsfelder.h"
#include "model/zahltext.h"
#include "plan/plan.h"
#include "programmversion.h"

namespace plan {

// Holds the model by reference, so the model must outlive the plan. Only captions and fixed cells
// are set up here; starten() supplies what depends on the date.
Plan::Plan(model::Modell& modell, std::function<std::string()> dezimalTrenner) : M(modell), trenner_(std::move(dezimalTrenner)) {
    // Steps through the rows by number, which needs FS1 to VK3 to stay consecutive in the enum.
    for (RasterTyp r = RasterTyp::FS1; r <= RasterTyp::VK3; r = RasterTyp(model::ord(r) + 1))
        A.zeile(r).beschriftung = model::RasterBeschriftung(r);
    for (Zelle& z : A.sportZweiteHaelfte) z.sichtbar = false;
    // One cell each for EF, Q1 and Q2.
    A.zeile(RasterTyp::De).zellen = {Zelle{"Deutsch"}, Zelle{"Deutsch"}, Zelle{"Deutsch"}};
    A.zeile(RasterTyp::Ma).zellen = {Zelle{"Mathematik"}, Zelle{"Mathematik"}, Zelle{"Mathematik"}};
    A.zeile(RasterTyp::Sp).zellen = {Zelle{"Sport"}, Zelle{"Sport"}, Zelle{"Sport"}};
    A.efAbwahl.sichtbar = false, A.efAbwahl.beschriftung = "Abwahl 2. Wahlfa:";
    A.aufraeumen = "leere Abiturfächer verbergen";
}

// Works in order: the constants, then what the date selects from them, then options and rows, and
// the recomputation once all of these are set.
void Plan::starten(Datum heute) {
    // What this edition of the program is made for.
    M.Stufe = model::Stufe::EF;
    M.AbiJahrgang = "2024", M.Schuljahr = "2021/22", M.ProgrammVersion = model::Versionstext;
    M.AbgabedatumP1 = "23. April", M.AbgabetagP1 = "Freitag";
    M.AbgabedatumP2 = "24. August", M.AbgabetagP2 = "Dienstag";
    M.AbgabedatumP3 = "22. Dezember", M.AbgabetagP3 = "Mittwoch";
    M.GueltigJahr = 2021;

    M.DatumText =
        model::Zweistellig(heute.tag) + ". " + model::Zweistellig(heute.monat) + ". " + std::to_string(heute.jahr);
    M.AktMonat = heute.monat, M.AktJahr = heute.jahr;
    // Day and month carry no leading zero: 5 March 2021 becomes "5. 3. 2021".
    A.datum = std::to_string(heute.tag) + ". " + std::to_string(M.AktMonat) + ". " + std::to_string(M.AktJahr);

    // Planning period, hand-in deadline, half-year.
    M.Zeitraum = model::zeitraumImMonat(M.AktMonat);
    // Each step feeds the next: the month gives the period, the period the half-year, and level
    // and half-year together the HalbjahrNr.
    M.Halbjahr = model::halbjahrIm(M.Zeitraum);
    // One row per planning period, date before weekday. The periods count from 1, hence the index
    // less one: period 2 gives "24. August" and "Dienstag". A fourth period would need a row here.
    const std::string* abgabe[][2] = {{&M.AbgabedatumP1, &M.AbgabetagP1},
                                      {&M.AbgabedatumP2, &M.AbgabetagP2},
                                      {&M.AbgabedatumP3, &M.AbgabetagP3}};
    M.Abgabedatum = *abgabe[model::ord(M.Zeitraum) - 1][0], M.Abgabetag = *abgabe[model::ord(M.Zeitraum) - 1][1];
    M.HalbjahrNr = model::laufbahnhalbjahr(M.Stufe, M.Halbjahr);

    // Validity period of the rule set.
    M.Veraltet = M.AktJahr > M.GueltigJahr + 1 || (M.AktJahr == M.GueltigJahr + 1 && M.AktMonat > 2);
    // With GueltigJahr 2021, February 2022 still counts as valid, March 2022 is outdated, and so
    // is every month from 2023 on.
    A.veraltet = M.Veraltet == 1;

    // Headings.
    M.NoteBerechnet = 0;
    using model::Zeitraum;
    // The choice of subjects concerns the coming level and names no half-year; the two periods for
    // written exams add theirs.
    A.ueberschrift =
        std::string(M.Zeitraum == Zeitraum::Faecherwahl ? "Fächerwahlen für die kommende " : "Klausurwahlen für die ") +
        "JgSt " + model::StufenNameMitJahrgang(M.Stufe) +
        (M.Zeitraum == Zeitraum::KlausurwahlHj1   ? ", 1. Hj. "
         : M.Zeitraum == Zeitraum::KlausurwahlHj2 ? ", 2. Hj. "
                                                  : "");
    A.version = "Abiturjahrgang " + M.AbiJahrgang + " G8 - Version " + M.ProgrammVersion;

    // Options.
    M.LitWahl = model::KMInQ2::bleibt;
    M.Vorname.clear(), M.Nachname.clear();
    M.PKEnt = model::Q1Kurse::Projektkurs;
    A.zeile(RasterTyp::Wa1).zellen[1].sichtbar = false, A.zeile(RasterTyp::Wa1).zellen[2].sichtbar = false;
    M.VK10Ent = model::EFKurse::einVK;
    M.AbwEF = 0, M.AbwEF2Gewaehlt = 0, M.VK12 = 0, M.Sek1Fremdsprachen = 0;

    // Rows.
    kernzeilenLeeren();
    M.AlternativPK = FachTyp::leer;
    listeLaden(RasterTyp::Sp, model::ZeilenAngebot(RasterTyp::Sp));
    // The model's subject for the Sport row is the substitute, not Sport itself, whose cells the
    // constructor fills.
    M.fach(RasterTyp::Sp) = FachTyp::Bi;
    // The range spans all six half-years, 1 for EF.1 to 6 for Q2.2.
    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;
    weitereZeilenLeeren();

    // Focus, drops, additional courses and hours.
    M.AbiLeereVerborgen = 0;
    // Goes with VK12 = 0 above: uebernehmen() likewise shows this row and its Q2 cell only when
    // VK12 is set.
    A.zeile(RasterTyp::VK3).sichtbar = false, A.zeile(RasterTyp::VK3).zellen[2].sichtbar = false;
    schwerpunktSetzen(model::Schwerpunkt::Naturwissenschaften);
    M.AbwahlKM = model::Abwahl::keine, M.AbwahlEt = model::Abwahl::keine, M.AbwahlWa1 = model::Abwahl::keine;

    // Boxes back to their first items, no grades yet.
    abiWahlLeeren();
    for (auto& zeile : M.Auswertung.Noten) zeile.fill(-1);
    // These texts are picked by position, not looked up from the model's values. Whoever reorders
    // a table or changes a default such as VK10Ent or PKEnt above must adjust the index here too,
    // or box and model disagree.
    A.efKurse.text = model::EFKurseFeld[2].text;
    for (Optionsfeld* o : {&A.abwahlKM, &A.abwahlEt, &A.abwahlWa1}) o->text = model::AbwahlKMEtFeld[0].text;
    A.q1Kurse.text = model::Q1KurseFeld[0].text;
    A.kmInQ2.text = model::KMInQ2Feld[0].text;
    A.vkInQ22.zeigen(model::VKInQ22Feld, false);
    A.schwerpunkt.text = model::SchwerpunktFeld[0].text;

    schriftlichStartwerte();
    // Comes after the starting flags for written exams, so that it works on the finished model and
    // brings the view in step with it.
    neuBerechnen();

    // The first activation reads the year group.
    M.StartAktion = model::StartAktionTyp::StufeLaden;
}

}  // namespace plan
