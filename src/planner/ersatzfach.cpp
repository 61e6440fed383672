// Substitute subject for Sport: a student exempt from Sport for some half-years takes another
// subject there, or none at all ("kein weiteres Ersatzfach").
#include "model/kursplatz.h"
#include "planner/tform1.h"

namespace planner {

namespace {
constexpr int VolleBreite = 145, HalbeBreite = 70;
const char* const Sport = "Sport";
}  // namespace

void TForm1::ErsatzfachButClick() {
    // Item i is half-year i + 1 ("EF.1" .. "Q2.2"); a period out of range selects nothing.
    ErsatzFachStartBox->setItemIndex(M.ErsatzStart - 1);
    ErsatzFachEndeBox->setItemIndex(M.ErsatzEnde - 1);
    ErsatzfachPanel->visible = true;
}

void TForm1::WahlErsatzfachChange() {
    M.NotenVerwerfen(model::kursplatz::Sport);
    if (WahlErsatzfach->itemIndex() < 0) WahlErsatzfach->setItemIndex(0);
    // "kein weiteres Ersatzfach" names no subject: Sport simply falls away.
    M.fach(RasterTyp::Sp) = model::fachAusAnzeigename(WahlErsatzfach->text());
    FS10TestfuerAbEFEnt();
    NeuBerechnen();
}

void TForm1::ErstzfachSetzenClick() {
    // Sport's courses change, so an estimate made before (and a slip printed from its course
    // list) no longer holds.
    M.NotenVerwerfen(0);
    M.ErsatzAktiv = 1;
    // A box that selects nothing would give half-year 0.
    for (vcl::ComboBox* box : {ErsatzFachStartBox, ErsatzFachEndeBox})
        if (box->itemIndex() < 0) box->setItemIndex(0);
    if (ErsatzFachEndeBox->itemIndex() < ErsatzFachStartBox->itemIndex())
        ErsatzFachEndeBox->setItemIndex(ErsatzFachStartBox->itemIndex());
    M.ErsatzStart = ErsatzFachStartBox->itemIndex() + 1;
    M.ErsatzEnde = ErsatzFachEndeBox->itemIndex() + 1;
    ErsatzfachDarstellen();
    NeuBerechnen();
    ErsatzfachPanel->visible = false;
}

void TForm1::ErsatzfachLoeschenClick() {
    M.NotenVerwerfen(0);  // as on confirming: Sport's courses change
    M.ErsatzAktiv = 0;
    ErsatzfachDarstellen();
    NeuBerechnen();
    ErsatzfachPanel->visible = false;
}

void TForm1::ErsatzfachDarstellen() {
    const std::array<vcl::Edit*, 3> voll = {SP1, Sp2, Sp3};
    const std::array<vcl::Edit*, 3> halb = {Sp1a, SP2a, Sp3a};
    for (int stufe = 0; stufe < 3; ++stufe) {
        voll[stufe]->rect.width = skaliert(VolleBreite);
        voll[stufe]->setText(Sport);
        halb[stufe]->visible = false;
    }
    if (M.ErsatzAktiv == 1) {
        FachTyp fach = M.fach(RasterTyp::Sp);
        const std::string ersatz = model::istFach(model::ord(fach)) ? model::Basisname(fach) : std::string();
        // A level whose two half-years differ shows the first in the narrowed full edit, the
        // second in the half edit at its right end.
        auto teilen = [&](int stufe, const std::string& erstes, const std::string& zweites) {
            voll[stufe]->rect.width = skaliert(HalbeBreite);
            voll[stufe]->setText(erstes);
            halb[stufe]->visible = true;
            halb[stufe]->setText(zweites);
        };
        for (int stufe = 0; stufe < 3; ++stufe) {
            int erstesHj = 2 * stufe + 1, zweitesHj = 2 * stufe + 2;
            if (M.ErsatzEnde == erstesHj) teilen(stufe, ersatz, Sport);
            if (M.ErsatzStart == zweitesHj) teilen(stufe, Sport, ersatz);
            if (M.ErsatzStart <= erstesHj && M.ErsatzEnde >= zweitesHj) voll[stufe]->setText(ersatz);
        }
        for (int stufe = 0; stufe < 3; ++stufe)
            for (vcl::Edit* edit : {voll[stufe], halb[stufe]})
                if (edit->text().empty()) edit->setText("fällt weg");
    }
}

}  // namespace planner
