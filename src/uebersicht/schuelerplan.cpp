#include "uebersicht/schuelerplan.h"

#include "files/pfad.h"
#include "plan/jahrgang.h"

namespace uebersicht {

namespace {
const std::string Komma = ",";
}  // namespace

Schuelerplan::Schuelerplan(const model::Modell& M)
    : modell_(std::make_unique<model::Modell>()), plan_(*modell_, [] { return Komma; }) {
    // The day only names the date; the month and year decide everything the rules look at.
    plan_.starten({1, M.AktMonat, M.AktJahr});
    modell_->DatumText = M.DatumText;
    modell_->Stammverzeichnis = M.Stammverzeichnis;
    modell_->Lehrermodus = M.Lehrermodus;
    modell_->StartAktion = model::StartAktionTyp::keine;
}

model::Ergebnis<> Schuelerplan::laden(const model::Modell::StufenEintragTyp& eintrag) {
    return plan_.dateiLaden(plan::stufenverzeichnis(*modell_) / files::pfadAusText(eintrag.Dateiname),
                            eintrag.Dateiname);
}

check::Pruefung Schuelerplan::pruefen() const { return check::pruefen(*modell_, Komma); }

}  // namespace uebersicht
