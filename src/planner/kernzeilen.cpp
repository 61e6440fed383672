// Core-subject rows and the focus: languages, sciences, social science, ethics, arts.
#include <algorithm>
#include <span>

#include "regeln/neue_sprache.h"
#include "model/kursplatz.h"
#include "planner/tform1.h"

namespace planner {

using namespace vcl;
using F = FachTyp;

namespace {

// Modern foreign languages (Latin is not one); "Französisch (ab 10)" is not offered in the list,
// but a row holding it is still understood.
constexpr FachTyp moderneSprachen[] = {F::E5, F::F6, F::I8, F::I0, F::F0};
constexpr FachTyp naturwiss[] = {F::Bi, F::Ph, F::Ch, F::Inf};
constexpr FachTyp naturwissOhneInformatik[] = {F::Bi, F::Ch, F::Ph};
constexpr FachTyp gesellschaftswiss[] = {F::Ge, F::Sw, F::Erd};
constexpr FachTyp ethisch[] = {F::eR, F::kR, F::Pl};
constexpr FachTyp kuenstlerisch[] = {F::Ku, F::Mu};

// One core row: what its box offers and which course position its grades belong to.
struct Kernzeile {
    RasterTyp raster;
    int positionNaturwiss, positionSprachen;  // course position by focus
    std::span<const FachTyp> faecher;
    bool neueSpracheMoeglich;  // a language newly started in EF may end the second elective early
};

namespace platz = model::kursplatz;
constexpr Kernzeile kernzeilen[] = {
    {RasterTyp::FS1, platz::ErsteSprache, platz::ErsteSprache, moderneSprachen, true},
    {RasterTyp::FS2, platz::Zweites, platz::Zweites, moderneSprachen, true},
    {RasterTyp::NW1, platz::Zweites, platz::Drittes, naturwiss, false},
    {RasterTyp::NW2, platz::Drittes, platz::Drittes, naturwiss, false},
    {RasterTyp::GW, platz::Gesellschaft, platz::Gesellschaft, gesellschaftswiss, false},
    {RasterTyp::Et, platz::Ethik, platz::Ethik, ethisch, false},
    {RasterTyp::KM, platz::Kunst, platz::Kunst, kuenstlerisch, false},
};

bool enthaelt(std::span<const FachTyp> menge, FachTyp fach) {
    return std::find(menge.begin(), menge.end(), fach) != menge.end();
}

}  // namespace

void TForm1::FachAusBoxSetzen(RasterTyp Raster, std::span<const FachTyp> Faecher) {
    ComboBox* box = zeile(Raster).wahl;
    if (box->itemIndex() < 0) box->setItemIndex(0);
    for (FachTyp fach : Faecher)
        if (box->text() == model::Anzeigename(fach)) {
            FachSetzen(Raster, fach, model::Basisname(fach));
            return;
        }
}

void TForm1::KernzeileChange(RasterTyp Raster) {
    const Kernzeile& z = *std::find_if(std::begin(kernzeilen), std::end(kernzeilen),
                                       [&](const Kernzeile& k) { return k.raster == Raster; });
    M.NotenVerwerfen(!M.sprachFokus() ? z.positionNaturwiss
                                                                                  : z.positionSprachen);
    FachAusBoxSetzen(Raster, z.faecher);
    if (z.neueSpracheMoeglich) FS10TestfuerAbEFEnt();
    NeuBerechnen();
}

void TForm1::WahlFS1Change() { KernzeileChange(RasterTyp::FS1); }
void TForm1::WahlFS2Change() { KernzeileChange(RasterTyp::FS2); }
void TForm1::WahlNW1Change() { KernzeileChange(RasterTyp::NW1); }
void TForm1::WahlNW2Change() { KernzeileChange(RasterTyp::NW2); }
void TForm1::WahlGWChange() { KernzeileChange(RasterTyp::GW); }
void TForm1::WahlEtChange() { KernzeileChange(RasterTyp::Et); }
void TForm1::WahlKMChange() { KernzeileChange(RasterTyp::KM); }

void TForm1::SchwerpunktChange() {
    SchwerpunktSetzen();
    NeuBerechnen();
}

// Shows the second language or second science row, or hides and empties it. Either way the row
// starts without an Abitur role.
void TForm1::ZweiteZeileZeigen(RasterTyp Raster, bool Zeigen) {
    Zeile& z = zeile(Raster);
    for (Control* c : std::initializer_list<Control*>{z.label, z.wahl, z.ef, z.q1, z.q2, z.abi}) c->visible = Zeigen;
    if (!Zeigen) {
        for (Edit* e : {z.ef, z.q1, z.q2}) e->setText("");
        M.fach(Raster) = FachTyp::leer;
    }
    M.rolle(Raster) = model::AbiRolle::keine;
    z.abi->setItemIndex(0);
}

void TForm1::SchwerpunktSetzen() {
    using model::Schwerpunkt;
    const std::optional<Schwerpunkt> wahl = model::optionVonText(model::SchwerpunktFeld, this->Schwerpunkt->text());
    if (wahl == Schwerpunkt::Naturwissenschaften) {
        // The first science moves back from course position 3 to 2.
        if (M.sprachFokus()) M.NotenVerschieben(platz::Drittes, platz::Zweites), M.NotenVerwerfen(platz::Drittes);
        M.SchwerpunktWahl = Schwerpunkt::Naturwissenschaften;
        ZweiteZeileZeigen(RasterTyp::NW2, true);
        ZweiteZeileZeigen(RasterTyp::FS2, false);
        M.schriftlich(RasterTyp::FS2) = M.imLetztenHalbjahr() ? 0 : 1;
    } else if (wahl == Schwerpunkt::Sprachen) {
        // The second language takes course position 2, the first science moves to 3.
        if (!M.sprachFokus()) M.NotenVerschieben(platz::Zweites, platz::Drittes), M.NotenVerwerfen(platz::Zweites);
        M.SchwerpunktWahl = Schwerpunkt::Sprachen;
        ZweiteZeileZeigen(RasterTyp::FS2, true);
        ZweiteZeileZeigen(RasterTyp::NW2, false);
        M.schriftlich(RasterTyp::NW2) = 0;
    }
    // Even the same focus again drops an Abitur role, so an earlier estimate no longer holds.
    M.NotenVerwerfen(0);
    FS10TestfuerAbEFEnt();
}

void TForm1::OffenhaltungSetzen() {
    for (Label* l : {Offenhaltung1, Offenhaltung2, Offenhaltung3}) l->visible = false;
    bool sprachenOffen = !M.sprachFokus();
    auto inS = [&](RasterTyp r) {
        return sprachenOffen ? enthaelt(moderneSprachen, M.fach(r)) : enthaelt(naturwissOhneInformatik, M.fach(r));
    };
    bool wa1 = inS(RasterTyp::Wa1), wa2 = inS(RasterTyp::Wa2), vk1 = inS(RasterTyp::VK1);
    if (!(wa1 || (wa2 && M.VK10Ent != model::EFKurse::zweiVKs) ||
          (vk1 && M.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher)))
        return;

    for (Label* l : {Offenhaltung1, Offenhaltung2, Offenhaltung3}) l->visible = true;
    Offenhaltung1->caption = sprachenOffen ? "Offenhaltung fremd-" : "Offenhaltung natur-";
    Offenhaltung2->caption = sprachenOffen ? "sprachl. Schwerpunkt" : "wiss. Schwerpunkt";
    Offenhaltung3->caption = "bis Ende JgSt EF.1";
    bool ganzeEF =
        wa1 || (wa2 && (M.VK10Ent < model::EFKurse::einVK || (M.VK10Ent == model::EFKurse::einVK && !M.AbwEF))) ||
        (vk1 && M.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher && !M.AbwEF);
    if (ganzeEF) Offenhaltung3->caption = "bis Ende JgSt EF";
    if (wa1 && (M.wahlfachInQ1()))
        Offenhaltung3->caption = M.AbwahlWa1 == model::Abwahl::keine || M.AbwahlWa1 == model::Abwahl::nachQ21
                                     ? "bis in JgSt Q2"
                                     : "bis in JgSt Q1";
}

// Hides the EF drop box of the second elective: the elective runs through the whole of EF.
void TForm1::AbwEFVerbergen() {
    Wa21->rect.width = skaliert(145);
    AbwEFLab->visible = false, AbwEFBox->visible = false;
    M.AbwEF = false;
    optionZeigen(AbwEFBox, model::EFAbwahlFeld, false);
    M.AbwEF2Gewaehlt = false;
}

void TForm1::FS10TestfuerAbEFEnt() {
    if (M.VK10Ent != model::EFKurse::einVK) return;
    if (!regeln::neueSpracheInEF(M)) {
        AbwEFVerbergen();
        return;
    }
    // The new language's extra period ends the second elective after EF.1, unless the student
    // has chosen to keep it.
    bool behalten = M.AbwEF2Gewaehlt;
    Wa21->rect.width = skaliert(behalten ? 145 : 81);
    M.AbwEF = !behalten;
    optionZeigen(AbwEFBox, model::EFAbwahlFeld, M.AbwEF);
    AbwEFLab->visible = true, AbwEFBox->visible = true;
    AbwEFLab->caption = "Abwahl 2. Wahlfa:";
}

void TForm1::wahlHandlerVerdrahten() {
    struct Verbindung {
        ComboBox* box;
        void (TForm1::*handler)();
    };
    const Verbindung verbindungen[] = {
        {WahlFS1, &TForm1::WahlFS1Change},       {WahlFS2, &TForm1::WahlFS2Change},
        {WahlNW1, &TForm1::WahlNW1Change},       {WahlNW2, &TForm1::WahlNW2Change},
        {WahlGW, &TForm1::WahlGWChange},         {WahlEt, &TForm1::WahlEtChange},
        {WahlKM, &TForm1::WahlKMChange},         {Schwerpunkt, &TForm1::SchwerpunktChange},
        {WahlWa1, &TForm1::WahlWa1Change},       {WahlWa2, &TForm1::WahlWa2Change},
        {WahlVK10, &TForm1::WahlVK10Change},     {WahlPK, &TForm1::WahlPKChange},
        {WahlVK30, &TForm1::WahlVK30Change},     {VK10EntBox, &TForm1::VK10EntBoxChange},
        {AbwEFBox, &TForm1::AbwEFBoxChange},     {PKEntBox, &TForm1::PKEntBoxChange},
        {LitJNBox, &TForm1::LitJNBoxChange},     {VK12JNBox, &TForm1::VK12JNBoxChange},
        {AbwKMBox, &TForm1::AbwahlKMChange},     {AbwEtBox, &TForm1::AbwahlEtChange},
        {AbwWa1Box, &TForm1::AbwahlWa1Change},
    };
    for (const auto& v : verbindungen) v.box->onChange = [this, h = v.handler] { (this->*h)(); };
}

}  // namespace planner
