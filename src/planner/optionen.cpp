// The option boxes below the grid: electives and deepening courses of EF, the EF drop of the
// last elective, project course or continued elective in Q1, the artistic subject in Q2, the
// deepening course of Q2.2 and the drops of the qualification phase.
#include "model/abifeld.h"
#include "model/kursplatz.h"
#include "planner/tform1.h"

namespace planner {

using namespace vcl;

namespace {

using model::Abwahl;
using model::EFKurse;
using model::KMInQ2;
using model::Q1Kurse;

// The value of the item a box shows, or none.
template <class Feld>
auto gewaehlt(const Feld& feld, const ComboBox& box) {
    return model::optionVonText(feld, box.text());
}

// What the Q2 edit of the artistic row shows when another course replaces it.
std::string ersatzInQ2(KMInQ2 wahl) {
    switch (wahl) {
        case KMInQ2::vokalpraktisch: return "vokalprak. GK";
        case KMInQ2::instrumentalpraktisch: return "inst.prak. GK";
        default: return "Literatur";
    }
}

}  // namespace

void TForm1::VK10EntBoxChange() {
    if (const model::EFKurseOption* v = model::eintragVonText(model::EFKurseFeld, VK10EntBox->text())) {
        // The second row holds a deepening course only with two of them; switching to or from
        // that reloads and empties it.
        if (v->wert == EFKurse::zweiVKs || M.VK10Ent == EFKurse::zweiVKs) {
            Wa20->caption = std::string(v->wa2Beschriftung);
            WahlSpalteSetzen(RasterTyp::Wa2, *v->wa2Liste);
            FachSetzen(RasterTyp::Wa2, FachTyp::leer, "");
        }
        VK10->caption = std::string(v->vk1Beschriftung);
        for (Control* c : std::initializer_list<Control*>{VK10, WahlVK10, VK11}) c->visible = v->vk1Liste != nullptr;
        if (v->vk1Liste) WahlSpalteSetzen(RasterTyp::VK1, *v->vk1Liste);
        FachSetzen(RasterTyp::VK1, FachTyp::leer, "");
        M.VK10Ent = v->wert;
        M.AbwEF2Gewaehlt = false;
        VK11->rect.width = skaliert(145);
        if (v->wert == EFKurse::keinVKDreiWahlfaecher) {
            // The third elective ends after EF.1 unless the student keeps it.
            AbwEFLab->visible = true, AbwEFBox->visible = true;
            AbwEFLab->caption = "Abwahl 3. Wahlfa:";
            M.AbwEF = true;
            optionZeigen(AbwEFBox, model::EFAbwahlFeld, true);
            VK11->rect.width = skaliert(81);
            Wa21->rect.width = skaliert(145);
        } else if (v->wert == EFKurse::einVK) {
            FS10TestfuerAbEFEnt();
        } else {
            AbwEFVerbergen();
        }
    }
    M.NotenVerwerfen(0);
    NeuBerechnen();
}

void TForm1::AbwEFBoxChange() {
    Edit* letztesWahlfach = M.VK10Ent == EFKurse::keinVKDreiWahlfaecher ? VK11
                            : M.VK10Ent == EFKurse::einVK               ? Wa21
                                                                        : nullptr;
    bool nachEF1 = gewaehlt(model::EFAbwahlFeld, *AbwEFBox) == true;
    if (letztesWahlfach) letztesWahlfach->rect.width = skaliert(nachEF1 ? 81 : 145);
    M.AbwEF = nachEF1;
    M.AbwEF2Gewaehlt = !nachEF1;
    NeuBerechnen();
}

// The elective box keeps showing the elective, named as in the grid, after its list is reloaded.
void TForm1::Wa1ListeLaden() {
    WahlSpalteSetzen(RasterTyp::Wa1, model::ListeWahlfach);
    if (M.fach(RasterTyp::Wa1) != FachTyp::leer) WahlWa1->setText(model::Basisname(M.fach(RasterTyp::Wa1)));
}

// A continued elective with an Abitur role is written.
void TForm1::Wa1SchriftlichNachAbiRolle() {
    model::AbiRolle rolle = M.rolle(RasterTyp::Wa1);
    if (M.imLetztenHalbjahr())
        M.schriftlich(RasterTyp::Wa1) = model::schriftlichesAbifach(rolle) ? 1 : 0;
    else if (model::istAbifach(rolle))
        M.schriftlich(RasterTyp::Wa1) = 1;
}

void TForm1::PKEntBoxChange() {
    const std::optional<Q1Kurse> wahl = gewaehlt(model::Q1KurseFeld, *PKEntBox);
    const std::string& wa1 = model::Basisname(M.fach(RasterTyp::Wa1));
    if (wahl == Q1Kurse::Projektkurs) {
        M.NotenVerwerfen(model::kursplatz::NachKunst);
        M.PKEnt = Q1Kurse::Projektkurs;
        PK0->visible = true, WahlPK->visible = true;
        WahlSpalteSetzen(RasterTyp::PK, model::ListePK);
        Wa1ListeLaden();
        Wa12->setText("");
        Wa12->visible = false, Wa13->visible = false;
        PK1->visible = true;
        AbwWa1Lab->enabled = false, AbwWa1Box->enabled = false;
        M.AbwahlWa1 = Abwahl::keine;
        AbwWa1Box->setText(std::string(model::anzeige::KeineAbwahlOhneWahlfach));
    } else if (wahl == Q1Kurse::Wahlfach) {
        M.NotenVerwerfen(model::kursplatz::NachKunst);
        M.PKEnt = Q1Kurse::Wahlfach;
        PK0->visible = false, WahlPK->visible = false;
        M.fach(RasterTyp::PK) = FachTyp::leer;
        PK1->setText("");
        PK1->visible = false;
        Wa1ListeLaden();
        Wa12->visible = true, Wa13->visible = true;
        for (Edit* e : {Wa11, Wa12, Wa13}) e->setText(wa1);
        Wa1SchriftlichNachAbiRolle();
    } else if (wahl == Q1Kurse::ProjektkursUndWahlfach) {
        M.NotenVerwerfen(model::kursplatz::NachKunst);
        M.NotenVerwerfen(model::kursplatz::Projektkurs);
        M.PKEnt = Q1Kurse::ProjektkursUndWahlfach;
        for (Control* c : std::initializer_list<Control*>{PK0, WahlPK, PK1}) c->visible = true;
        WahlSpalteSetzen(RasterTyp::PK, model::ListePK);
        Wa1ListeLaden();
        if (M.fach(RasterTyp::PK) != FachTyp::leer) WahlPK->setText(model::Basisname(M.fach(RasterTyp::PK)));
        Wa12->visible = true, Wa13->visible = true;
        for (Edit* e : {Wa11, Wa12, Wa13}) e->setText(wa1);
        Wa1SchriftlichNachAbiRolle();
    }
    NeuBerechnen();
}

void TForm1::LitJNBoxChange() {
    M.NotenVerwerfen(model::kursplatz::KunstErsatz);
    const std::optional<KMInQ2> wahl = gewaehlt(model::KMInQ2Feld, *LitJNBox);
    if (wahl && *wahl != KMInQ2::bleibt) {
        KM3->setText(ersatzInQ2(*wahl));
        KM3->visible = true;
        M.LitWahl = *wahl;
        // A replaced artistic subject runs to the end and is never written in Q2.
        M.AbwahlKM = Abwahl::keine;
        optionZeigen(AbwKMBox, model::AbwahlKMEtFeld, Abwahl::keine);
        if (M.Stufe == model::Stufe::Q2) {
            M.schriftlich(RasterTyp::KM) = 0;
            KMBoxSchriftl->setChecked(false);
        }
    } else if (wahl == KMInQ2::bleibt) {
        KM3->setText(model::Basisname(M.fach(RasterTyp::KM)));
        M.LitWahl = KMInQ2::bleibt;
        bool schriftlWahlOffen = M.Stufe == model::Stufe::Q1 ||
                                 (M.Stufe == model::Stufe::Q2 && M.Zeitraum != model::Zeitraum::KlausurwahlHj2);
        if (schriftlWahlOffen && model::istAbifach(M.rolle(RasterTyp::KM))) M.schriftlich(RasterTyp::KM) = 1;
    }
    M.NotenVerwerfen(0);
    NeuBerechnen();
}

void TForm1::VK12JNBoxChange() {
    M.VK12 = gewaehlt(model::VKInQ22Feld, *VK12JNBox) == true;
    for (Control* c : std::initializer_list<Control*>{VK30, VK33, WahlVK30}) c->visible = M.VK12;
    WahlSpalteSetzen(RasterTyp::VK3, model::ListeVK12);
    FachSetzen(RasterTyp::VK3, FachTyp::leer, "");
    M.NotenVerwerfen(0);
    NeuBerechnen();
}

void TForm1::AbwahlKMChange() {
    if (auto abwahl = gewaehlt(model::AbwahlKMEtFeld, *AbwKMBox)) {
        M.AbwahlKM = *abwahl;
        // A dropped artistic subject cannot be replaced in Q2.
        if (M.AbwahlKM != Abwahl::keine && M.LitWahl != KMInQ2::bleibt) {
            M.LitWahl = KMInQ2::bleibt;
            optionZeigen(LitJNBox, model::KMInQ2Feld, KMInQ2::bleibt);
            KM3->setText(model::Basisname(M.fach(RasterTyp::KM)));
        }
    }
    M.NotenVerwerfen(0);
    NeuBerechnen();
}

void TForm1::AbwahlEtChange() {
    if (auto abwahl = gewaehlt(model::AbwahlKMEtFeld, *AbwEtBox)) M.AbwahlEt = *abwahl;
    M.NotenVerwerfen(0);
    NeuBerechnen();
}

void TForm1::AbwahlWa1Change() {
    if (auto abwahl = gewaehlt(model::AbwahlWa1Feld, *AbwWa1Box)) M.AbwahlWa1 = *abwahl;
    M.NotenVerwerfen(0);
    NeuBerechnen();
}

}  // namespace planner
