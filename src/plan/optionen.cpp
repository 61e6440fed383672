// The options below the grid: electives and deepening courses of EF, the EF drop of the last
// elective, project course or continued elective in Q1, the artistic subject in Q2, the
// deepening course of Q2.2 and the drops of the qualification phase.
#include "model/abifeld.h"
#include "model/kursplatz.h"
#include "model/optionsfelder.h"
#include "plan/plan.h"

namespace plan {

using model::Abwahl;
using model::EFKurse;
using model::KMInQ2;
using model::Q1Kurse;

namespace {

// What the Q2 cell of the artistic row shows when another course replaces it.
std::string ersatzInQ2(KMInQ2 wahl) {
    switch (wahl) {
        case KMInQ2::vokalpraktisch: return "vokalprak. GK";
        case KMInQ2::instrumentalpraktisch: return "inst.prak. GK";
        default: return "Literatur";
    }
}

}  // namespace

void Plan::efKurseWaehlen(EFKurse wahl) {
    const model::EFKurseOption& v = *model::eintragVonWert(model::EFKurseFeld, wahl);
    A.efKurse.text = v.text;
    Zeilenansicht &wa2 = A.zeile(RasterTyp::Wa2), &vk1 = A.zeile(RasterTyp::VK1);
    // The second row holds a deepening course only with two of them; switching to or from that
    // reloads and empties it.
    if (wahl == EFKurse::zweiVKs || M.VK10Ent == EFKurse::zweiVKs) {
        wa2.beschriftung = v.wa2Beschriftung;
        listeLaden(RasterTyp::Wa2, v.wa2Angebot);
        fachSetzen(RasterTyp::Wa2, FachTyp::leer);
    }
    vk1.beschriftung = v.vk1Beschriftung;
    vk1.sichtbar = vk1.zellen[0].sichtbar = !v.vk1Angebot.empty();
    if (!v.vk1Angebot.empty()) listeLaden(RasterTyp::VK1, v.vk1Angebot);
    fachSetzen(RasterTyp::VK1, FachTyp::leer);
    M.VK10Ent = wahl;
    M.AbwEF2Gewaehlt = false;
    vk1.zellen[0].breite = Breite::voll;
    if (wahl == EFKurse::keinVKDreiWahlfaecher) {
        // The third elective ends after EF.1 unless the student keeps it.
        A.efAbwahl.sichtbar = true;
        A.efAbwahl.beschriftung = "Abwahl 3. Wahlfa:";
        M.AbwEF = true;
        A.efAbwahl.zeigen(model::EFAbwahlFeld, true);
        vk1.zellen[0].breite = Breite::kurz;
        wa2.zellen[0].breite = Breite::voll;
    } else if (wahl == EFKurse::einVK) {
        neueSpracheBeachten();
    } else {
        efAbwahlVerbergen();
    }
    M.NotenVerwerfen(0);
    neuBerechnen();
}

Zelle* Plan::letztesWahlfachEF() {
    if (M.VK10Ent == EFKurse::keinVKDreiWahlfaecher) return &A.zeile(RasterTyp::VK1).zellen[0];
    if (M.VK10Ent == EFKurse::einVK) return &A.zeile(RasterTyp::Wa2).zellen[0];
    return nullptr;
}

void Plan::efAbwahlWaehlen(bool nachEF1) {
    A.efAbwahl.zeigen(model::EFAbwahlFeld, nachEF1);
    if (Zelle* letztesWahlfach = letztesWahlfachEF()) letztesWahlfach->breite = nachEF1 ? Breite::kurz : Breite::voll;
    M.AbwEF = nachEF1;
    M.AbwEF2Gewaehlt = !nachEF1;
    neuBerechnen();
}

// The elective box keeps showing the elective, named as in the grid, after its list is reloaded.
void Plan::wa1ListeLaden() {
    listeLaden(RasterTyp::Wa1, model::angebot::Wahlfaecher);
    if (M.fach(RasterTyp::Wa1) != FachTyp::leer)
        A.zeile(RasterTyp::Wa1).wahl.text = model::Basisname(M.fach(RasterTyp::Wa1));
}

// A continued elective with an Abitur role is written.
void Plan::wa1SchriftlichNachRolle() {
    model::AbiRolle rolle = M.rolle(RasterTyp::Wa1);
    if (M.imLetztenHalbjahr())
        M.schriftlich(RasterTyp::Wa1) = model::schriftlichesAbifach(rolle) ? 1 : 0;
    else if (model::istAbifach(rolle))
        M.schriftlich(RasterTyp::Wa1) = 1;
}

void Plan::q1KurseWaehlen(Q1Kurse wahl) {
    A.q1Kurse.zeigen(model::Q1KurseFeld, wahl);
    Zeilenansicht &pk = A.zeile(RasterTyp::PK), &wa1 = A.zeile(RasterTyp::Wa1);
    auto& [wa11, wa12, wa13] = wa1.zellen;
    const std::string& fach = model::Basisname(M.fach(RasterTyp::Wa1));
    M.NotenVerwerfen(model::kursplatz::NachKunst);
    if (wahl == Q1Kurse::ProjektkursUndWahlfach) M.NotenVerwerfen(model::kursplatz::Projektkurs);
    M.PKEnt = wahl;
    pk.sichtbar = pk.zellen[1].sichtbar = M.projektkursInQ1();
    if (wahl == Q1Kurse::Projektkurs) {
        listeLaden(RasterTyp::PK, model::angebot::Projektkurse);
        wa1ListeLaden();
        wa12.text = "";
        wa12.sichtbar = wa13.sichtbar = false;
        A.abwahlWa1.aktiv = false;
        M.AbwahlWa1 = Abwahl::keine;
        A.abwahlWa1.text = model::anzeige::KeineAbwahlOhneWahlfach;
    } else {
        if (wahl == Q1Kurse::Wahlfach) {
            M.fach(RasterTyp::PK) = FachTyp::leer;
            pk.zellen[1].text = "";
        } else {
            listeLaden(RasterTyp::PK, model::angebot::Projektkurse);
        }
        wa1ListeLaden();
        if (wahl == Q1Kurse::ProjektkursUndWahlfach && M.fach(RasterTyp::PK) != FachTyp::leer)
            pk.wahl.text = model::Basisname(M.fach(RasterTyp::PK));
        wa12.sichtbar = wa13.sichtbar = true;
        wa11.text = wa12.text = wa13.text = fach;
        wa1SchriftlichNachRolle();
    }
    neuBerechnen();
}

void Plan::kmInQ2Waehlen(KMInQ2 wahl) {
    A.kmInQ2.zeigen(model::KMInQ2Feld, wahl);
    Zelle& km3 = A.zeile(RasterTyp::KM).zellen[2];
    M.NotenVerwerfen(model::kursplatz::KunstErsatz);
    if (wahl != KMInQ2::bleibt) {
        km3.text = ersatzInQ2(wahl);
        km3.sichtbar = true;
        M.LitWahl = wahl;
        // A replaced artistic subject runs to the end and is never written in Q2.
        M.AbwahlKM = Abwahl::keine;
        A.abwahlKM.zeigen(model::AbwahlKMEtFeld, Abwahl::keine);
        if (M.Stufe == model::Stufe::Q2) M.schriftlich(RasterTyp::KM) = 0;
    } else {
        km3.text = model::Basisname(M.fach(RasterTyp::KM));
        M.LitWahl = KMInQ2::bleibt;
        bool schriftlWahlOffen = M.Stufe == model::Stufe::Q1 ||
                                 (M.Stufe == model::Stufe::Q2 && M.Zeitraum != model::Zeitraum::KlausurwahlHj2);
        if (schriftlWahlOffen && model::istAbifach(M.rolle(RasterTyp::KM))) M.schriftlich(RasterTyp::KM) = 1;
    }
    M.NotenVerwerfen(0);
    neuBerechnen();
}

void Plan::vkInQ22Waehlen(bool ja) {
    A.vkInQ22.zeigen(model::VKInQ22Feld, ja);
    M.VK12 = ja;
    Zeilenansicht& vk3 = A.zeile(RasterTyp::VK3);
    vk3.sichtbar = vk3.zellen[2].sichtbar = ja;
    listeLaden(RasterTyp::VK3, model::angebot::Vertiefungskurse);
    fachSetzen(RasterTyp::VK3, FachTyp::leer);
    M.NotenVerwerfen(0);
    neuBerechnen();
}

void Plan::abwahlKMWaehlen(Abwahl abwahl) {
    A.abwahlKM.zeigen(model::AbwahlKMEtFeld, abwahl);
    M.AbwahlKM = abwahl;
    // A dropped artistic subject cannot be replaced in Q2.
    if (M.AbwahlKM != Abwahl::keine && M.LitWahl != KMInQ2::bleibt) {
        M.LitWahl = KMInQ2::bleibt;
        A.kmInQ2.zeigen(model::KMInQ2Feld, KMInQ2::bleibt);
        A.zeile(RasterTyp::KM).zellen[2].text = model::Basisname(M.fach(RasterTyp::KM));
    }
    M.NotenVerwerfen(0);
    neuBerechnen();
}

void Plan::abwahlEtWaehlen(Abwahl abwahl) {
    A.abwahlEt.zeigen(model::AbwahlKMEtFeld, abwahl);
    M.AbwahlEt = abwahl;
    M.NotenVerwerfen(0);
    neuBerechnen();
}

void Plan::abwahlWa1Waehlen(Abwahl abwahl) {
    A.abwahlWa1.zeigen(model::AbwahlWa1Feld, abwahl);
    M.AbwahlWa1 = abwahl;
    M.NotenVerwerfen(0);
    neuBerechnen();
}

}  // namespace plan
