// What the user does on the main window, each turned into one command of the plan.
#include <cmath>

#include "model/abifeld.h"
#include "model/optionsfelder.h"
#include "planner/tform1.h"

namespace planner {

using namespace vcl;

namespace {

// The value of the item a user chose in an option box, or none; the box's items are the first of
// its table.
template <class Feld>
auto gewaehlt(const Feld& feld, const ComboBox& box) {
    const int i = box.itemIndex();
    return i >= 0 && i < int(feld.size()) ? std::optional(feld[i].wert) : std::nullopt;
}

}  // namespace

void TForm1::verdrahten() {
    plan::Plan& p = plan_;
    for (int r = 0; r < model::RasterAnzahl; ++r) {
        ComboBox* box = RasterTyp(r) == RasterTyp::Sp ? WahlErsatzfach : zeilen[r].wahl;
        if (box)
            box->onChange = [this, &p, box, r] {
                if (auto fach = p.eintrag(RasterTyp(r), box->itemIndex()))
                    ausfuehren([&] { p.fachWaehlen(RasterTyp(r), *fach); });
            };
    }
    // An option box runs its command with the value of the chosen item.
    auto option = [this](ComboBox* box, const auto& feld, auto befehl) {
        box->onChange = [this, box, &feld, befehl] {
            if (auto wert = gewaehlt(feld, *box)) ausfuehren([&] { befehl(*wert); });
        };
    };
    option(Schwerpunkt, model::SchwerpunktFeld, [&p](model::Schwerpunkt s) { p.schwerpunktWaehlen(s); });
    option(VK10EntBox, model::EFKurseFeld, [&p](model::EFKurse k) { p.efKurseWaehlen(k); });
    option(AbwEFBox, model::EFAbwahlFeld, [&p](bool nachEF1) { p.efAbwahlWaehlen(nachEF1); });
    option(PKEntBox, model::Q1KurseFeld, [&p](model::Q1Kurse k) { p.q1KurseWaehlen(k); });
    option(LitJNBox, model::KMInQ2Feld, [&p](model::KMInQ2 k) { p.kmInQ2Waehlen(k); });
    option(VK12JNBox, model::VKInQ22Feld, [&p](bool ja) { p.vkInQ22Waehlen(ja); });
    option(AbwKMBox, model::AbwahlKMEtFeld, [&p](model::Abwahl a) { p.abwahlKMWaehlen(a); });
    option(AbwEtBox, model::AbwahlKMEtFeld, [&p](model::Abwahl a) { p.abwahlEtWaehlen(a); });
    option(AbwWa1Box, model::AbwahlWa1Feld, [&p](model::Abwahl a) { p.abwahlWa1Waehlen(a); });

    for (int i = 1; i <= model::AbiFelder; ++i) {
        ComboBox* box = zeile(model::abiZeile(i)).abi;
        // A box without a selected item counts as its first, the empty role.
        box->onChange = [this, &p, box, i] {
            ausfuehren([&] { p.rolleWaehlen(i, model::optionAusZahl(std::max(box->itemIndex(), 0), model::AbiRolle::keine)); });
        };
    }
    for (int r = 0; r < model::SchriftlichAnzahl; ++r) {
        CheckBox* box = zeilen[r].schriftlich;
        // German and mathematics are written by rule.
        if (RasterTyp(r) != RasterTyp::De && RasterTyp(r) != RasterTyp::Ma)
            box->onClick = [this, &p, box, r] { ausfuehren([&] { p.schriftlichWaehlen(RasterTyp(r), box->checked()); }); };
    }

    Button1->onClick = [this, &p] { ausfuehren([&] { p.abiFaecherLoeschen(); }); };
    Button2->onClick = [this, &p] { ausfuehren([&] { p.faecherLoeschen(); }); };
    AufraeumenBut->onClick = [this, &p] { ausfuehren([&] { p.leereAbiFaecherUmschalten(); }); };
    AbiFaecherPruefen->onClick = [this] { laufbahnPruefen(); };
    ErsatzfachBut->onClick = [this] { ersatzfachOeffnen(); };
    Button4->onClick = [this] { ersatzfachBestaetigen(); };
    ErsatzfachLoeschen->onClick = [this, &p] {
        ErsatzfachPanel->visible = false;
        ausfuehren([&] { p.ersatzfachLoeschen(); });
    };
    VeraltertBut->onClick = [this] { VeraltertPanel->visible = false; };
    for (int thema = 0; thema < int(infoKnoepfe.size()); ++thema)
        infoKnoepfe[thema]->onClick = [this, thema] {
            if (InfoZeigen) InfoZeigen(thema);
        };
}

void TForm1::laufbahnPruefen() {
    if (Form2) {
        vcl::Groesse screen = P.bildschirm();
        auto runde = [](double x) { return int(std::lround(x)); };
        Form2->clientHeight = runde(0.9 * screen.hoehe) - Form2->frameHeight;
        Form2->left = runde(0.05 * screen.hoehe);
        Form2->clientWidth = runde(0.8 * screen.breite) - Form2->frameWidth;
        Form2->top = runde(0.03 * screen.breite);
        Form2->show();
    }
    ausfuehren([this] { plan_.leereAbiFaecherVerbergen(); });
}

void TForm1::ersatzfachOeffnen() {
    // Item i is half-year i + 1 ("EF.1" .. "Q2.2").
    ErsatzFachStartBox->setItemIndex(plan_.modell().ErsatzStart - 1);
    ErsatzFachEndeBox->setItemIndex(plan_.modell().ErsatzEnde - 1);
    ErsatzfachPanel->visible = true;
}

void TForm1::ersatzfachBestaetigen() {
    // A box that selects nothing counts as its first half-year.
    int start = std::max(ErsatzFachStartBox->itemIndex(), 0) + 1, ende = std::max(ErsatzFachEndeBox->itemIndex(), 0) + 1;
    ErsatzfachPanel->visible = false;
    ausfuehren([&] { plan_.ersatzfachSetzen(start, ende); });
}

}  // namespace planner
