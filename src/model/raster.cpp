/*
 * Supplies the fixed texts of the choice grid and the subjects each row offers at first. Names and
 * captions are read by the row's ordinal without a range check, so callers must pass a real row.
 * The offers are views of constant arrays, so they can be kept and copied freely.
 */
#include "model/raster.h"

namespace model {

namespace {
const std::array<std::string, RasterAnzahl> kennungen = {"FS1", "FS2", "NW1", "NW2", "De", "Ma", "Sp", "GW",
                                                          "Et",  "KM",  "Wa1", "Wa2", "VK1", "PK", "VK3"};
// Same order as RasterTyp. The captions of Wa2 and VK1 fit EFKurse::einVK; EFKurseFeld holds those
// for each EF option.
const std::array<std::string, RasterAnzahl> beschriftungen = {
    "1. Fremdspr.",   "2. Fremdspr.",    "1. Naturwiss.", "2. Naturwiss.",    "Deutsch",
    "Mathematik",     "Sport",           "Gesell.wiss.",  "Ethisches Fach",   "Künstleri. Fach",
    "1. WahlFach",    "2. WahlFach",     "Vertief.ku. Jg10", "Projektkurs", "Vertief.ku. Jg12"};
}  // namespace

const std::string& RasterKennung(RasterTyp r) { return kennungen[ord(r)]; }
const std::string& RasterBeschriftung(RasterTyp r) { return beschriftungen[ord(r)]; }

Angebot ZeilenAngebot(RasterTyp r) {
    switch (r) {
        case RasterTyp::FS1: case RasterTyp::FS2: return angebot::Fremdsprachen;
        case RasterTyp::NW1: case RasterTyp::NW2: return angebot::Naturwissenschaften;
        case RasterTyp::Sp: return angebot::Ersatzfaecher;
        case RasterTyp::GW: return angebot::Gesellschaft;
        case RasterTyp::Et: return angebot::Ethik;
        case RasterTyp::KM: return angebot::Kunst;
        case RasterTyp::Wa1: case RasterTyp::Wa2: return angebot::Wahlfaecher;
        case RasterTyp::VK1: case RasterTyp::VK3: return angebot::Vertiefungskurse;
        case RasterTyp::PK: return angebot::Projektkurse;
        // Listed without a default label, so that a compiler can warn when a new row has no case.
        case RasterTyp::De: case RasterTyp::Ma: break;
    }
    return {};
}

const std::string& EintragsText(FachTyp f) {
    // Sport's substitute box: Sport simply falls away.
    static const std::string keinErsatzfach = "kein weiteres Ersatzfach";
    // leer needs its own text because its Anzeigename is empty. fachAusAnzeigename turns this text
    // back into leer, as no subject bears it.
    return f == FachTyp::leer ? keinErsatzfach : Anzeigename(f);
}

// Indexed by the ordinal of AbiRolle: Drittes is 3 and gives "3. Abifach, schriftlich".
const std::array<std::string, 5> AbiRolleText = {"", "LK A", "LK B", "3. Abifach, schriftlich",
                                                 "4. Abifach, mündlich"};

}  // namespace model
