// Abitur subjects: the roles per row, the written flags they force, the column's three buttons.
#include <array>
#include <cmath>

#include "model/abifeld.h"
#include "planner/tform1.h"

namespace planner {

namespace {
// Turns the choices of the Abitur column into roles in the model and derives from them which rows
// are written. A box index from 1 to AbiFelder leads through abiZeile to its grid row, and a
// change stores the role, adjusts the flag and then recalculates. The forced flags can also be
// derived for all rows at once, with separate rules for EF, the last half-year and the time
// between. Showing and hiding empty boxes shares M.AbiLeereVerborgen with the button's caption, so
// both are set together.
const char* const AlleAnzeigen = "alle Abiturfächer anzeigen";
}  // namespace

int TForm1::skaliert(int Entwurfsbreite) const { return int(std::lround(Entwurfsbreite * M.Skalierung)); }

void TForm1::AbiFachChange(int AbiIndex) {
    RasterTyp r = model::abiZeile(AbiIndex);
    Zeile& z = zeile(r);
    M.NotenVerwerfen(0);
    if (z.abi->itemIndex() < 0) z.abi->setItemIndex(0);
    // The item's position is read as the number of the role, so the order of the box's items must
    // match AbiRolle.
    model::AbiRolle rolle = M.AbiWahl[AbiIndex] = model::optionAusZahl(z.abi->itemIndex(), model::AbiRolle::keine);

    if (M.imLetztenHalbjahr()) {
        // The fourth Abitur subject is examined orally, so in Q2.2 it is no longer written.
        M.schriftlich(r) = model::schriftlichesAbifach(rolle) ? 1 : 0;
    } else if (r == RasterTyp::De || r == RasterTyp::Ma) {
        M.schriftlich(r) = 1;
    } else if (M.Stufe != model::Stufe::EF && model::istAbifach(rolle)) {
        // Between EF and the last half-year a role only raises the flag; going back to the empty
        // role does not lower it here.
        M.schriftlich(r) = 1;
        z.schriftlich->setChecked(true);
    }
    NeuBerechnen();
}

// Resets boxes and roles only. The written flags stay as they are, and the caller has to
// recalculate afterwards.
void TForm1::abiWahlLeeren() {
    for (int i = 1; i <= model::AbiFelder; ++i) {
        vcl::ComboBox* box = zeile(model::abiZeile(i)).abi;
        box->setText("");
        box->setItemIndex(0);
        M.AbiWahl[i] = model::AbiRolle::keine;
    }
}

void TForm1::AbiFaecherLoeschenClick() {
    M.NotenVerwerfen(0);
    abiWahlLeeren();
    NeuBerechnen();
}

// Goes by the text shown, not by the stored role, and leaves AbiLeereVerborgen to the caller.
void TForm1::leereAbiFaecherVerbergen() {
    for (int i = 1; i <= model::AbiFelder; ++i) {
        vcl::ComboBox* box = zeile(model::abiZeile(i)).abi;
        if (box->text().empty()) box->visible = false;
    }
}

void TForm1::AufraeumenButClick() {
    if (M.AbiLeereVerborgen == 1) {
        M.AbiLeereVerborgen = 0;
        AufraeumenBut->caption = "leere Abiturfächer verbergen";
        AufraeumenBut->hint = "blendet nicht gewählte Abiturfächer aus";
        // Only the second row of the current focus has an Abitur box to offer.
        (M.sprachFokus() ? AbiFS2 : AbiNW2)->visible = true;
        for (vcl::ComboBox* box : {AbiFS1, AbiNW1, AbiDeu, AbiMa, AbiKM, AbiEt, AbiGW, AbiSp, AbiWa1})
            box->visible = true;
    } else {
        M.AbiLeereVerborgen = 1;
        AufraeumenBut->caption = AlleAnzeigen;
        AufraeumenBut->hint = "stellt wieder alle Eingabemöglichkeiten für Abiturfächer dar";
        leereAbiFaecherVerbergen();
    }
}

void TForm1::AbiFaecherPruefenClick() {
    if (Form2) {
        vcl::Groesse screen = P.bildschirm();
        auto runde = [](double x) { return int(std::lround(x)); };
        // The shares of the screen are outer sizes, so the frame is taken off: a screen height of
        // 1080 with a frame of 40 gives 972 - 40 = 932.
        Form2->clientHeight = runde(0.9 * screen.hoehe) - Form2->frameHeight;
        Form2->left = runde(0.05 * screen.hoehe);
        Form2->clientWidth = runde(0.8 * screen.breite) - Form2->frameWidth;
        Form2->top = runde(0.03 * screen.breite);
        Form2->show();
    }
    leereAbiFaecherVerbergen();
    M.AbiLeereVerborgen = 1;
    AufraeumenBut->caption = AlleAnzeigen;
}

void TForm1::ZeileSchriftlichHerleiten(RasterTyp Zeile, int AbiIndex) {
    bool deutschOderMathe = Zeile == RasterTyp::De || Zeile == RasterTyp::Ma;
    model::AbiRolle rolle = M.AbiWahl[AbiIndex];
    std::uint8_t& flag = M.schriftlich(Zeile);
    if (M.Stufe == model::Stufe::EF) {
        if (model::istFremdsprache(M.fach(Zeile)) || deutschOderMathe) flag = 1;
    } else if (M.imLetztenHalbjahr()) {
        // Here the flag is assigned both ways, so even German or mathematics falls to 0 without a
        // written Abitur role. The other branches only raise it and otherwise keep what was
        // chosen.
        flag = model::schriftlichesAbifach(rolle) ? 1 : 0;
    } else {
        bool fremdsprache = Zeile == RasterTyp::FS1 || Zeile == RasterTyp::FS2;
        if (fremdsprache || model::istAbifach(rolle) || deutschOderMathe) flag = 1;
    }
}

void TForm1::PflichtklausurenHerleiten() {
    if (M.Stufe == model::Stufe::EF) {
        // The Abitur index is not looked at in EF.
        ZeileSchriftlichHerleiten(RasterTyp::Wa1, 11);
        if (M.VK10Ent != model::EFKurse::zweiVKs) ZeileSchriftlichHerleiten(RasterTyp::Wa2, 11);
        if (M.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher) ZeileSchriftlichHerleiten(RasterTyp::VK1, 11);
        for (RasterTyp r : {RasterTyp::De, RasterTyp::Ma, RasterTyp::FS1, RasterTyp::FS2}) M.schriftlich(r) = 1;
        // With an active substitute the row keeps its flag, since the substitute may be written.
        if (M.ErsatzAktiv != 1) M.schriftlich(RasterTyp::Sp) = 0;
        return;
    }
    for (int i = 1; i <= model::AbiFelder; ++i) {
        RasterTyp r = model::abiZeile(i);
        // The first elective reaches the qualification phase only when it is continued.
        if (r == RasterTyp::Wa1 && !M.wahlfachInQ1()) continue;
        ZeileSchriftlichHerleiten(r, i);
    }
}

// The handlers of the Abitur column, the Sport substitute, clearing and showing a plan.
void TForm1::abiturHandlerVerdrahten() {
    // The index is captured by value, so each handler keeps its own box number after the loop has
    // ended.
    for (int i = 1; i <= model::AbiFelder; ++i) zeile(model::abiZeile(i)).abi->onChange = [this, i] { AbiFachChange(i); };
    Button1->onClick = [this] { AbiFaecherLoeschenClick(); };
    AufraeumenBut->onClick = [this] { AufraeumenButClick(); };
    AbiFaecherPruefen->onClick = [this] { AbiFaecherPruefenClick(); };
    ErsatzfachBut->onClick = [this] { ErsatzfachButClick(); };
    WahlErsatzfach->onChange = [this] { WahlErsatzfachChange(); };
    Button4->onClick = [this] { ErstzfachSetzenClick(); };
    ErsatzfachLoeschen->onClick = [this] { ErsatzfachLoeschenClick(); };
    Button2->onClick = [this] { FaecherLoeschenClick(); };
}

}  // namespace planner
