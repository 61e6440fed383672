// Abitur subjects: the roles per row, the written flags they force, hiding the empty boxes; the
// student's own written choices.
#include "model/abifeld.h"
#include "plan/plan.h"

namespace plan {

namespace {
const char* const AlleAnzeigen = "alle Abiturfächer anzeigen";
}  // namespace

void Plan::rolleWaehlen(int abiFeld, model::AbiRolle rolle) {
    RasterTyp r = model::abiZeile(abiFeld);
    M.NotenVerwerfen(0);
    M.AbiWahl[abiFeld] = rolle;
    A.zeile(r).abi.text = model::AbiRolleText[model::ord(rolle)];
    if (M.imLetztenHalbjahr()) {
        // The fourth Abitur subject is examined orally, so in Q2.2 it is no longer written.
        M.schriftlich(r) = model::schriftlichesAbifach(rolle) ? 1 : 0;
    } else if (r == RasterTyp::De || r == RasterTyp::Ma) {
        M.schriftlich(r) = 1;
    } else if (M.Stufe != model::Stufe::EF && model::istAbifach(rolle)) {
        M.schriftlich(r) = 1;
    }
    neuBerechnen();
}

void Plan::schriftlichWaehlen(RasterTyp zeile, bool schriftlich) {
    M.schriftlich(zeile) = schriftlich ? 1 : 0;
}

void Plan::abiWahlLeeren() {
    for (int i = 1; i <= model::AbiFelder; ++i) {
        A.zeile(model::abiZeile(i)).abi.text = "";
        M.AbiWahl[i] = model::AbiRolle::keine;
    }
}

void Plan::abiFaecherLoeschen() {
    M.NotenVerwerfen(0);
    abiWahlLeeren();
    neuBerechnen();
}

void Plan::abiFaecherAlleZeigen() {
    M.AbiLeereVerborgen = 0;
    A.aufraeumen = "leere Abiturfächer verbergen";
    A.aufraeumenHinweis = "blendet nicht gewählte Abiturfächer aus";
}

void Plan::leereAbiFaecherUmschalten() {
    if (M.AbiLeereVerborgen == 1) {
        abiFaecherAlleZeigen();
        // Only the second row of the current focus has an Abitur box to offer.
        A.zeile(M.sprachFokus() ? RasterTyp::FS2 : RasterTyp::NW2).abi.sichtbar = true;
        for (RasterTyp r : {RasterTyp::FS1, RasterTyp::NW1, RasterTyp::De, RasterTyp::Ma, RasterTyp::KM, RasterTyp::Et,
                            RasterTyp::GW, RasterTyp::Sp, RasterTyp::Wa1})
            A.zeile(r).abi.sichtbar = true;
    } else {
        leereAbiFaecherVerbergen();
        A.aufraeumenHinweis = "stellt wieder alle Eingabemöglichkeiten für Abiturfächer dar";
    }
}

void Plan::leereAbiFaecherVerbergen() {
    for (int i = 1; i <= model::AbiFelder; ++i) {
        Auswahl& abi = A.zeile(model::abiZeile(i)).abi;
        if (abi.text.empty()) abi.sichtbar = false;
    }
    M.AbiLeereVerborgen = 1;
    A.aufraeumen = AlleAnzeigen;
}

}  // namespace plan
