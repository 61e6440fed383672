// Electives, deepening courses and project courses: the rows Wa1, Wa2, VK1, PK and VK3.
#include "model/kursplatz.h"
#include "planner/tform1.h"

namespace planner {

using F = FachTyp;

namespace {

// Choices for Wa1, for Wa2 unless zweiVKs holds, and for VK1 when there is no deepening course.
constexpr FachTyp wahlfaecher[] = {F::Bi, F::Ph, F::Ch, F::Inf, F::E5, F::F6, F::L6, F::I8,
                                   F::I0, F::F0, F::Ge, F::Sw, F::Erd, F::Ku, F::Mu};
constexpr FachTyp vertiefungskurse[] = {F::VKD, F::VKE, F::VKM, F::VKL, F::VKF};
constexpr FachTyp projektkurse[] = {F::PKHF, F::PKLT, F::PKIA, F::PKAP, F::PKSE, F::PKSF, F::PKKG, F::PKSO};
// The first three entries of vertiefungskurse in the same order; VKL and VKF cannot be chosen for
// VK3.
constexpr FachTyp vertiefungskurseQ2[] = {F::VKD, F::VKE, F::VKM};

}  // namespace

// Foreign languages are always written in EF.
void TForm1::WahlfachSchriftlichSetzen(RasterTyp Raster) {
    // Reads the subject already stored in the row, so callers run FachAusBoxSetzen first. It only
    // ever sets the mark: for other subjects the old value stays.
    if (model::istFremdsprache(M.fach(Raster))) M.schriftlich(Raster) = 1;
}

void TForm1::WahlWa1Change() {
    FachAusBoxSetzen(RasterTyp::Wa1, wahlfaecher);
    FS10TestfuerAbEFEnt();
    // Only a continued elective is a course of Q1/Q2 with grades of its own.
    M.NotenVerwerfen(M.wahlfachInQ1() ? model::kursplatz::NachKunst : 0);
    // A language is written up to the last half-year; in it, only as a written Abitur subject,
    // otherwise the mark becomes 0. Other subjects keep their mark.
    if (model::istFremdsprache(M.fach(RasterTyp::Wa1))) {
        M.schriftlich(RasterTyp::Wa1) =
            !M.imLetztenHalbjahr() || model::schriftlichesAbifach(M.rolle(RasterTyp::Wa1)) ? 1 : 0;
    }
    NeuBerechnen();
}

void TForm1::WahlWa2Change() {
    // With two deepening courses the second one takes the row of Wa2, the first one that of VK1.
    if (M.VK10Ent == model::EFKurse::zweiVKs)
        FachAusBoxSetzen(RasterTyp::Wa2, vertiefungskurse);
    else
        FachAusBoxSetzen(RasterTyp::Wa2, wahlfaecher);
    FS10TestfuerAbEFEnt();
    M.NotenVerwerfen(0);
    WahlfachSchriftlichSetzen(RasterTyp::Wa2);
    NeuBerechnen();
}

void TForm1::WahlVK10Change() {
    if (M.VK10Ent == model::EFKurse::einVK || M.VK10Ent == model::EFKurse::zweiVKs)
        FachAusBoxSetzen(RasterTyp::VK1, vertiefungskurse);
    else
        FachAusBoxSetzen(RasterTyp::VK1, wahlfaecher);
    M.NotenVerwerfen(0);
    WahlfachSchriftlichSetzen(RasterTyp::VK1);
    NeuBerechnen();
}

void TForm1::WahlPKChange() {
    // PKEnt decides the course place whose grades are dropped; with any value but these two, no
    // grades are dropped here.
    if (M.PKEnt == model::Q1Kurse::Projektkurs) M.NotenVerwerfen(model::kursplatz::NachKunst);
    if (M.PKEnt == model::Q1Kurse::ProjektkursUndWahlfach) M.NotenVerwerfen(model::kursplatz::Projektkurs);
    FachAusBoxSetzen(RasterTyp::PK, projektkurse);
    NeuBerechnen();
}

void TForm1::WahlVK30Change() {
    FachAusBoxSetzen(RasterTyp::VK3, vertiefungskurseQ2);
    M.NotenVerwerfen(0);
    NeuBerechnen();
}

}  // namespace planner
