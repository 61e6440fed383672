// What the user does on the main window, each turned into one command of the plan.
#include <cmath>

#include "model/abifeld.h"
#include "planner/tform1.h"

namespace planner {

using namespace vcl;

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
    // An option box runs the command of the chosen item's value.
    for (std::size_t i = 0; i < Optionszeilen.size(); ++i) {
        ComboBox* box = this->*Optionszeilen[i].wahl;
        box->onChange = [this, &p, box, o = plan::Optionsboxen[i]] {
            if (plan::optionGibtEs(o, box->itemIndex())) ausfuehren([&] { plan::optionWaehlen(p, o, box->itemIndex()); });
        };
    }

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
