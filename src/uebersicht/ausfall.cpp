#include "uebersicht/ausfall.h"

#include <functional>

#include "check/kursliste.h"
#include "files/pfad.h"
#include "model/abifeld.h"
#include "uebersicht/schuelerplan.h"

namespace uebersicht {

namespace {

using model::AbiRolle;
using model::RasterTyp;

class Vorschlaege {
public:
    Vorschlaege(const model::Modell& M, const Kurszeile& kurs, const model::Modell::StufenEintragTyp& eintrag)
        : M_(M), kurs_(kurs), eintrag_(eintrag) {}

    std::vector<Vorschlag> alle() {
        Schuelerplan basis(M_);
        if (!basis.laden(eintrag_)) return {};
        const model::Modell& B = basis.modell();
        const plan::Ansicht& ansicht = basis.plan().ansicht();
        auto beschriftung = [&](RasterTyp r) { return ansicht.zeile(r).beschriftung; };

        // The course's own rows: another subject of the row's list.
        for (int i = 0; i < model::RasterAnzahl; ++i) {
            RasterTyp r = RasterTyp(i);
            // Sport's box is its substitute's; German and mathematics have none.
            if (r == RasterTyp::Sp || model::Anzeigename(B.fach(r)) != kurs_.kurs) continue;
            const plan::Auswahl& wahl = ansicht.zeile(r).wahl;
            for (std::size_t j = 0; j < wahl.faecher.size(); ++j) {
                model::FachTyp fach = wahl.faecher[j];
                if (fach == B.fach(r)) continue;
                versuchen(Fachwechsel{beschriftung(r), wahl.eintraege[j]},
                          [&](plan::Plan& p) { p.fachWaehlen(r, fach); });
            }
        }
        // An LK: its role swapped with another Abitur subject's.
        if (kurs_.art == Kursart::LK)
            for (int lk = 1; lk <= model::AbiFelder; ++lk) {
                if (!model::istLK(B.AbiWahl[lk])) continue;
                for (int anderes = 1; anderes <= model::AbiFelder; ++anderes) {
                    if (anderes == lk || !model::istAbifach(B.AbiWahl[anderes])) continue;
                    const AbiRolle eigene = B.AbiWahl[lk], fremde = B.AbiWahl[anderes];
                    versuchen(Rollentausch{beschriftung(model::abiZeile(lk)), beschriftung(model::abiZeile(anderes))},
                              [&](plan::Plan& p) {
                                  p.rolleWaehlen(lk, fremde);
                                  p.rolleWaehlen(anderes, eigene);
                              });
                }
            }
        return std::move(gefunden_);
    }

private:
    // The change on a plan of its own, freshly loaded: a proposal when the check passes and the
    // course is gone.
    void versuchen(Aenderung aenderung, const std::function<void(plan::Plan&)>& aendern) {
        Schuelerplan s(M_);
        if (!s.laden(eintrag_)) return;
        aendern(s.plan());
        if (!s.pruefen().moeglich) return;
        // The plan as the change leaves it; the course list is looked at on a copy.
        model::Modell geaendert = s.modell();
        check::kurslisteAufstellen(s.modell());
        if (belegt(s.modell().Auswertung, kurs_.kurs, kurs_.art)) return;
        gefunden_.push_back({std::move(aenderung), std::move(geaendert)});
    }

    const model::Modell& M_;
    const Kurszeile& kurs_;
    const model::Modell::StufenEintragTyp& eintrag_;
    std::vector<Vorschlag> gefunden_;
};

}  // namespace

std::vector<Betroffener> ausfallBedenken(const model::Modell& M, const Kurszeile& kurs) {
    std::vector<Betroffener> betroffene;
    for (const Schueler& s : kurs.teilnehmer) {
        // The row may outlive a rescan of the year group.
        if (s.eintrag < 0 || s.eintrag >= M.StufenDateiZahl() || M.StufenDateien[s.eintrag].Dateiname != s.datei)
            continue;
        betroffene.push_back({s, Vorschlaege(M, kurs, M.StufenDateien[s.eintrag]).alle()});
    }
    return betroffene;
}

std::string aenderungsText(const Aenderung& aenderung) {
    if (auto* f = std::get_if<Fachwechsel>(&aenderung)) return f->zeile + ": " + f->fach;
    const auto& t = std::get<Rollentausch>(aenderung);
    return t.zeile + ": Rolle als Abiturfach tauschen mit " + t.tauschMit;
}

std::filesystem::path vorschlagsDatei(const std::filesystem::path& verzeichnis, const std::string& datei, int n) {
    // Names of the level directory end in ".abi" in any case; a name with a directory in it keeps
    // only its last part, so the proposal stays in the directory.
    const std::string stamm = files::textAusPfad(files::pfadAusText(datei).filename().stem());
    return verzeichnis / files::pfadAusText(stamm + "__" + std::to_string(n) + ".abi");
}

model::Ergebnis<> vorschlagSpeichern(const Vorschlag& vorschlag, const std::filesystem::path& pfad) {
    model::Modell M = vorschlag.plan;
    plan::Plan p(M, [] { return std::string(","); });
    return p.dateiSpeichern(pfad);
}

}  // namespace uebersicht
