#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/abifeld.h"
#include "model/auswertung.h"
#include "model/fach.h"
#include "model/kalender.h"
#include "model/optionen.h"
#include "model/raster.h"

namespace model {

// What the main window does the next time it becomes active. The student chooser and the report
// window leave it; an action is done once.
enum class StartAktionTyp : std::uint8_t {
    StufeLaden,          // at start-up: read the year group of the level directory
    SchuelerLaden,       // the student picked in the chooser
    AnderesVerzeichnis,  // a student file of another directory, through the open dialog
    keine,
    nachBericht,         // back from the report window: nothing to do either
};

// Everything the windows share: the choice grid, its options, the calendar values, the computed
// hours and counts, the student's names, the teacher-mode state and the course list. The
// application owns one; the windows hold a reference.
struct Modell {
    // Choice grid.
    std::array<FachTyp, RasterAnzahl> FachWahl{};
    std::array<AbiRolle, AbiFelder + 1> AbiWahl{};  // the role of each Abitur box; element 0 unused
    std::array<std::uint8_t, SchriftlichAnzahl> Schriftlich{};

    FachTyp& fach(RasterTyp r) { return FachWahl[ord(r)]; }
    FachTyp fach(RasterTyp r) const { return FachWahl[ord(r)]; }
    std::uint8_t& schriftlich(RasterTyp r) { return Schriftlich[ord(r)]; }
    std::uint8_t schriftlich(RasterTyp r) const { return Schriftlich[ord(r)]; }
    AbiRolle& rolle(RasterTyp r) { return AbiWahl[abiFeld(r)]; }  // rows De .. Wa1
    AbiRolle rolle(RasterTyp r) const { return abiFeld(r) <= AbiFelder ? AbiWahl[abiFeld(r)] : AbiRolle::keine; }

    // Option switches.
    Schwerpunkt SchwerpunktWahl = Schwerpunkt::Naturwissenschaften;
    EFKurse VK10Ent = EFKurse::einVK;
    bool AbwEF = false;           // the last elective of EF ends after EF.1
    bool AbwEF2Gewaehlt = false;  // the student chose to keep it for the whole year
    Q1Kurse PKEnt = Q1Kurse::Projektkurs;
    KMInQ2 LitWahl = KMInQ2::bleibt;
    bool VK12 = false;  // a deepening course in Q2.2
    Abwahl AbwahlKM = Abwahl::keine;
    Abwahl AbwahlEt = Abwahl::keine;
    Abwahl AbwahlWa1 = Abwahl::keine;
    FachTyp ZusatzFach1 = FachTyp::leer;
    FachTyp ZusatzFach2 = FachTyp::leer;
    int ZusatzkursZahl = 1;
    std::uint8_t ErsatzAktiv = 0;
    int ErsatzStart = 1;
    int ErsatzEnde = 6;
    FachTyp AlternativPK = FachTyp::leer;
    std::uint8_t AbiLeereVerborgen = 0;
    std::uint8_t NoteBerechnet = 0;
    std::string Vorname, Nachname;  // at most 50 characters each
    std::uint8_t Sek1Fremdsprachen = 0;
    std::uint8_t Lehrermodus = 0;
    StartAktionTyp StartAktion = StartAktionTyp::StufeLaden;

    bool wahlfachInQ1() const { return PKEnt != Q1Kurse::Projektkurs; }
    bool projektkursInQ1() const { return PKEnt != Q1Kurse::Wahlfach; }
    bool sprachFokus() const { return SchwerpunktWahl == Schwerpunkt::Sprachen; }
    // The choice is for Q2.2, the last half-year.
    bool imLetztenHalbjahr() const { return Stufe == model::Stufe::Q2 && Halbjahr == model::Halbjahr::zweites; }
    // The Sport substitute covers the half-year the choice is for.
    bool ersatzImHalbjahr() const { return ErsatzStart <= ord(HalbjahrNr) && ord(HalbjahrNr) <= ErsatzEnde; }
    // A substitute period read from a file or a slip: a bound that is no half-year falls back to
    // the first or the last.
    void ersatzZeitraumBerichtigen() {
        if (!istLaufbahnhalbjahr(ErsatzStart)) ErsatzStart = 1;
        if (!istLaufbahnhalbjahr(ErsatzEnde)) ErsatzEnde = 6;
    }

    // Year level, calendar and edition constants.
    model::Stufe Stufe = model::Stufe::EF;
    model::Zeitraum Zeitraum = model::Zeitraum::Faecherwahl;
    model::Halbjahr Halbjahr = model::Halbjahr::erstes;
    Laufbahnhalbjahr HalbjahrNr = Laufbahnhalbjahr::EF1;
    int AktMonat = 1, AktJahr = 2000;
    std::string DatumText;
    int GueltigJahr = 2021;
    std::uint8_t Veraltet = 0;
    std::string Abgabedatum, Abgabetag;
    std::string AbiJahrgang, Schuljahr, ProgrammVersion;
    std::string AbgabedatumP1, AbgabetagP1, AbgabedatumP2, AbgabetagP2, AbgabedatumP3, AbgabetagP3;

    // Hours and counts.
    double Stunden45EF = 0, Stunden45Q1 = 0, Stunden45Q2 = 0, StundenDifferenzQ = 0;
    std::array<int, 7> Stunden60{};  // 1..6: EF.1 .. Q2.2
    int KurszahlQ = 0;
    std::string Kennung1, Kennung2;

    double Skalierung = 1;

    // Course list of the current student and the estimate's results.
    AuswertungTyp Auswertung;
    ProKurs<std::string> KursKuerzel{};
    ProKurs<std::uint8_t> KursSchriftlich{};
    std::uint8_t PruefungenAusreichend = 0;
    std::uint8_t Zugelassen = 0;
    long double AbiturNote = 0;

    // ---- Student files and teacher mode: the year group of the level directory.
    struct NamenslistenEintrag {
        std::string Stufe, Nachname, Vorname;
    };
    struct StufenEintragTyp {
        std::string Nachname, Vorname;
        std::string Dateiname;  // without directory
        int ListenNr = 0;       // class-list entry, 0 = not recognised
        bool Erkannt = false;
    };
    std::string Stammverzeichnis;
    std::string DateiPfad;  // the student file last opened
    std::string DateiName;  // the name shown for the current student
    bool StufenModus = false;
    int ListenZeilenZahl = 0;                      // class-list lines after the header
    std::vector<NamenslistenEintrag> Namensliste;  // accepted entries; ListenNr n is element n−1
    std::vector<StufenEintragTyp> StufenDateien;   // entry j is element j−1
    int AktSchueler = 0;                           // current entry, 0 = none
    int ListenSchuelerZahl() const { return int(Namensliste.size()); }
    int StufenDateiZahl() const { return int(StufenDateien.size()); }
    // ---- end of student files

    // ---- Grade estimate: the examination block of the last run (see also Auswertung,
    // PruefungenAusreichend, Zugelassen and AbiturNote above).
    int Block2Punkte = 0;
    int Gesamtpunkte = 0;
    int PruefungenAb5 = 0;
    int LKPruefungenAb5 = 0;
    int AbweichZahl = 0;
    std::string AbweichFaecher;
    // ---- end of grade estimate

    // Keeping the grade table in step with the grid.
    void NotenVerwerfen(int Position);
    void NotenVerschieben(int Von, int Nach);
};

}  // namespace model
