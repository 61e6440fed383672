// Any bytes as a student file of a year group: the overview counts it once or not at all, and a
// proposal for any of its courses that does not come about passes the check without that course.
#include <cstdint>

#include "arbeitsplatz.h"
#include "check/kursliste.h"
#include "check/pruefung.h"
#include "files/pfad.h"
#include "files/satz.h"
#include "plan/jahrgang.h"
#include "plan/plan.h"
#include "testkit/dateien.h"
#include "uebersicht/ausfall.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const fs::path ef = arbeitsverzeichnis() / "EF";
    // One fixed student, whose name matches the file written next. The year group therefore has
    // exactly one file whatever the input bytes are, which the checks below rely on.
    dateiSchreiben(ef / files::pfadAusText("Schüler EF.txt"),
                   "Nr;Id;G;Klasse;Kurs;Name;Vorname;Jahr\r\n\"1\";\"1\";\"w\";\"EF\";\"a\";\"Muster\";\"Max\";\"2006\"\r\n");
    dateiSchreiben(ef / "Muster_Max.abi", std::string(reinterpret_cast<const char*>(daten), groesse));

    model::Modell M;
    plan::Plan lehrer(M, [] { return std::string(","); });
    lehrer.starten({1, 2, 2021});
    // Must be set before the level is read, as the EF directory lies beneath it.
    M.Stammverzeichnis = files::textAusPfad(arbeitsverzeichnis());
    sicherstellen(bool(plan::stufeLesen(M)) && M.StufenDateiZahl() == 1, "the year group was not read");
    // Taken after reading the level, so the comparison at the end covers the evaluation and the
    // proposals alone.
    const files::SatzBytes vorher = files::SatzBilden(M);

    const auto u = uebersicht::jahrgangAuswerten(M);
    sicherstellen(u.schueler.size() == 1, "the student file has no row");
    // Holds in one direction only: a file that loads may still have no courses.
    sicherstellen(u.schueler[0].geladen || u.kurse.empty(), "a file that does not load counts in a course");
    for (const auto& kurs : u.kurse) {
        sicherstellen(!kurs.kurs.empty(), "a course without a name");
        sicherstellen(kurs.teilnehmer.size() == 1, "a student counted twice or not at all");
        // Zero is allowed, since a course need not be taken in every half-year; with one student,
        // two would be a double count.
        for (int h = 0; h < uebersicht::Halbjahre; ++h) sicherstellen(kurs.anzahl(h) <= 1, "a student counted twice");
        for (const auto& betroffener : uebersicht::ausfallBedenken(M, kurs))
            for (const auto& vorschlag : betroffener.vorschlaege) {
                // A copy, because the proposal is const here and drawing up the course list
                // changes the model.
                model::Modell plan = vorschlag.plan;
                sicherstellen(check::pruefen(plan, ",").moeglich, "a proposal the check refuses");
                // Has to come before belegt, which looks for the cancelled course in the
                // Auswertung of this plan.
                check::kurslisteAufstellen(plan);
                sicherstellen(!uebersicht::belegt(plan.Auswertung, kurs.kurs, kurs.art), "a proposal that keeps the course");
            }
    }
    sicherstellen(files::SatzBilden(M) == vorher, "the overview changed the teacher's plan");
    return 0;
}
