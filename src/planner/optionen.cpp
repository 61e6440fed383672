// The option boxes below the grid: electives and deepening courses of EF, the EF drop of the
// last elective, project course or continued elective in Q1, the artistic subject in Q2, the
// deepening course of Q2.2 and the drops of the qualification phase.
#include <algorithm>
#include <iterator>

#include "model/abifeld.h"
#include "planner/tform1.h"

namespace planner {

using namespace vcl;

namespace {

// How EF combines electives and deepening courses (VK10Ent), with the third row's caption and
// list; without a list the row is hidden.
struct EFVariante {
    const char* text;
    std::uint8_t vk10Ent;
    const char* vk1Beschriftung;
    const model::TextfeldTyp* vk1Liste;
};

const EFVariante efVarianten[] = {
    {"kein VTK+11 GKs (2 Wa.fä., nur m. It10/F10)", 0, "", nullptr},
    {"kein VTK+12 GKs (3 Wahlfächer)", 1, "3. Wahlfach", &model::ListeWahlfach3},
    {"ein VTK+11 GKs (2 Wahlfächer)", 2, "Vertief.k. Jg10", &model::ListeVK10},
    {"zwei VTK+10 GKs (1 Wahlfach)", 3, "2.Vertief.k. Jg10", &model::ListeVK10},
};

// What replaces the artistic subject in Q2 (LitWahl) and what its Q2 cell shows.
struct KMErsatz {
    const char* text;
    std::uint8_t litWahl;
    const char* anzeige;
};

const KMErsatz kmErsatz[] = {
    {"Literatur", 1, "Literatur"},
    {"vok.prak. GK", 2, "vokalprak. GK"},
    {"inst.prak. GK", 3, "inst.prak. GK"},
};

struct Abwahl {
    const char* text;
    std::uint8_t wert;
};

// The artistic and the ethical subject can be dropped after Q1.2 or Q2.1 (AbwahlKM, AbwahlEt), the
// continued elective also after Q1.1 (AbwahlWa1).
const Abwahl abwahlenKMEt[] = {{"keine Abw.", 0}, {"nach Q1.2", 2}, {"nach Q2.1", 3}};
const Abwahl abwahlenWa1[] = {{"keine Abw.", 0}, {"nach Q1.1", 1}, {"nach Q1.2", 2}, {"nach Q2.1", 3}};

// The option whose text the box shows, or none.
template <class T, std::size_t N>
const T* gewaehlt(const T (&optionen)[N], const ComboBox& box) {
    auto it = std::find_if(std::begin(optionen), std::end(optionen),
                           [&](const T& o) { return box.text() == o.text; });
    return it == std::end(optionen) ? nullptr : it;
}

}  // namespace

void TForm1::NachOptionNeuBerechnen() {
    ZusatzkurseSetzen();
    StundenzahlBerechnen();
    KurszahlSetzen();
    M.NotenVerwerfen(0);
    SchriftlichkeitSetzen();
}

void TForm1::VK10EntBoxChange() {
    if (const EFVariante* v = gewaehlt(efVarianten, *VK10EntBox)) {
        // The second row holds a deepening course only with two of them; switching to or from
        // that reloads and empties it.
        bool zweiVKs = v->vk10Ent == 3;
        if (zweiVKs || M.VK10Ent == 3) {
            Wa20->caption = zweiVKs ? "1.Vertief.k. Jg10" : "2. Wahlfach";
            WahlSpalteSetzen(RasterTyp::Wa2, zweiVKs ? model::ListeVK10 : model::ListeWahlfach);
            FachSetzen(RasterTyp::Wa2, FachTyp::leer, "");
        }
        VK10->caption = v->vk1Beschriftung;
        for (Control* c : std::initializer_list<Control*>{VK10, WahlVK10, VK11}) c->visible = v->vk1Liste != nullptr;
        if (v->vk1Liste) WahlSpalteSetzen(RasterTyp::VK1, *v->vk1Liste);
        FachSetzen(RasterTyp::VK1, FachTyp::leer, "");
        M.VK10Ent = v->vk10Ent;
        M.AbwEF2Gewaehlt = 0;
        VK11->rect.width = skaliert(145);
        if (v->vk10Ent == 1) {
            // The third elective ends after EF.1 unless the student keeps it.
            AbwEFLab->visible = true, AbwEFBox->visible = true;
            AbwEFLab->caption = "Abwahl 3. Wahlfa:";
            M.AbwEF = 1;
            AbwEFBox->setText("nach 1. Hj. EF");
            VK11->rect.width = skaliert(81);
            Wa21->rect.width = skaliert(145);
        } else if (v->vk10Ent == 2) {
            FS10TestfuerAbEFEnt();
        } else {
            AbwEFVerbergen();
        }
    }
    OffenhaltungSetzen();
    KurszahlSetzen();
    StundenzahlBerechnen();
    M.NotenVerwerfen(0);
    SchriftlichkeitSetzen();
}

void TForm1::AbwEFBoxChange() {
    Edit* letztesWahlfach = M.VK10Ent == 1 ? VK11 : M.VK10Ent == 2 ? Wa21 : nullptr;
    bool nachEF1 = AbwEFBox->text() == "nach 1. Hj. EF";
    if (letztesWahlfach) letztesWahlfach->rect.width = skaliert(nachEF1 ? 81 : 145);
    M.AbwEF = nachEF1 ? 1 : 0;
    M.AbwEF2Gewaehlt = nachEF1 ? 0 : 1;
    ZusatzkurseSetzen();
    StundenzahlBerechnen();
    KurszahlSetzen();
    SchriftlichkeitSetzen();
    OffenhaltungSetzen();
}

// The elective box keeps showing the elective, named as in the grid, after its list is reloaded.
void TForm1::Wa1ListeLaden() {
    WahlSpalteSetzen(RasterTyp::Wa1, model::ListeWahlfach);
    if (M.fach(RasterTyp::Wa1) != FachTyp::leer) WahlWa1->setText(model::Basisname(M.fach(RasterTyp::Wa1)));
}

// A continued elective with an Abitur role is written.
void TForm1::Wa1SchriftlichNachAbiRolle() {
    int rolle = M.AbiWahl[model::abiFeld(RasterTyp::Wa1)];
    if (M.Stufe == 2 && M.Halbjahr == 2)
        M.schriftlich(RasterTyp::Wa1) = rolle >= 1 && rolle <= 3 ? 1 : 0;
    else if (rolle >= 1 && rolle <= 4)
        M.schriftlich(RasterTyp::Wa1) = 1;
}

void TForm1::PKEntBoxChange() {
    const std::string& text = PKEntBox->text();
    const std::string& wa1 = model::Basisname(M.fach(RasterTyp::Wa1));
    if (text == "Projektkurs") {
        M.NotenVerwerfen(10);
        M.PKEnt = 0;
        PK0->visible = true, WahlPK->visible = true;
        WahlSpalteSetzen(RasterTyp::PK, model::ListePK);
        Wa1ListeLaden();
        Wa12->setText("");
        Wa12->visible = false, Wa13->visible = false;
        PK1->visible = true;
        AbwWa1Lab->enabled = false, AbwWa1Box->enabled = false;
        M.AbwahlWa1 = 0;
        AbwWa1Box->setText("keine Abwahl");
    } else if (text == "Wahlfach") {
        M.NotenVerwerfen(10);
        M.PKEnt = 1;
        PK0->visible = false, WahlPK->visible = false;
        M.fach(RasterTyp::PK) = FachTyp::leer;
        PK1->setText("");
        PK1->visible = false;
        Wa1ListeLaden();
        Wa12->visible = true, Wa13->visible = true;
        for (Edit* e : {Wa11, Wa12, Wa13}) e->setText(wa1);
        Wa1SchriftlichNachAbiRolle();
    } else if (text == "Pro.ku. + Wa.fa.") {
        M.NotenVerwerfen(10);
        M.NotenVerwerfen(11);
        M.PKEnt = 2;
        for (Control* c : std::initializer_list<Control*>{PK0, WahlPK, PK1}) c->visible = true;
        WahlSpalteSetzen(RasterTyp::PK, model::ListePK);
        Wa1ListeLaden();
        if (M.fach(RasterTyp::PK) != FachTyp::leer) WahlPK->setText(model::Basisname(M.fach(RasterTyp::PK)));
        Wa12->visible = true, Wa13->visible = true;
        for (Edit* e : {Wa11, Wa12, Wa13}) e->setText(wa1);
        Wa1SchriftlichNachAbiRolle();
    }
    OffenhaltungSetzen();
    ZusatzkurseSetzen();
    StundenzahlBerechnen();
    KurszahlSetzen();
    SchriftlichkeitSetzen();
}

void TForm1::LitJNBoxChange() {
    M.NotenVerwerfen(12);
    if (const KMErsatz* e = gewaehlt(kmErsatz, *LitJNBox)) {
        KM3->setText(e->anzeige);
        KM3->visible = true;
        M.LitWahl = e->litWahl;
        // A replaced artistic subject runs to the end and is never written in Q2.
        M.AbwahlKM = 0;
        AbwKMBox->setText("keine Abw.");
        if (M.Stufe == 2) {
            M.schriftlich(RasterTyp::KM) = 0;
            KMBoxSchriftl->setChecked(false);
        }
    } else if (LitJNBox->text() == "Ku./Mu. bleibt") {
        KM3->setText(model::Basisname(M.fach(RasterTyp::KM)));
        M.LitWahl = 0;
        bool schriftlWahlOffen = M.Stufe == 1 || (M.Stufe == 2 && (M.Zeitraum == 1 || M.Zeitraum == 2));
        if (schriftlWahlOffen && M.AbiWahl[model::abiFeld(RasterTyp::KM)] > 0) M.schriftlich(RasterTyp::KM) = 1;
    }
    NachOptionNeuBerechnen();
}

void TForm1::VK12JNBoxChange() {
    M.VK12 = VK12JNBox->text() == "ja" ? 1 : 0;
    for (Control* c : std::initializer_list<Control*>{VK30, VK33, WahlVK30}) c->visible = M.VK12 == 1;
    WahlSpalteSetzen(RasterTyp::VK3, model::ListeVK12);
    FachSetzen(RasterTyp::VK3, FachTyp::leer, "");
    StundenzahlBerechnen();
    KurszahlSetzen();
    M.NotenVerwerfen(0);
}

void TForm1::AbwahlKMChange() {
    if (const Abwahl* a = gewaehlt(abwahlenKMEt, *AbwKMBox)) {
        M.AbwahlKM = a->wert;
        // A dropped artistic subject cannot be replaced in Q2.
        if (M.AbwahlKM != 0 && M.LitWahl != 0) {
            M.LitWahl = 0;
            LitJNBox->setText("Ku./Mu. bleibt");
            KM3->setText(model::Basisname(M.fach(RasterTyp::KM)));
        }
    }
    NachOptionNeuBerechnen();
}

void TForm1::AbwahlEtChange() {
    if (const Abwahl* a = gewaehlt(abwahlenKMEt, *AbwEtBox)) M.AbwahlEt = a->wert;
    NachOptionNeuBerechnen();
}

void TForm1::AbwahlWa1Change() {
    if (const Abwahl* a = gewaehlt(abwahlenWa1, *AbwWa1Box)) M.AbwahlWa1 = a->wert;
    OffenhaltungSetzen();
    NachOptionNeuBerechnen();
}

}  // namespace planner
