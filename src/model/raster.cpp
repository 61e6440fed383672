/*
 * Supplies the texts of the choice grid: the identifiers and captions of its rows, the subjects
 * its boxes offer and the names of the Abitur roles. Rows and roles are found by ordinal, whereas
 * subjects are listed by their display text.
 */
#include "model/raster.h"

namespace model {

namespace {
// Indexed by ord(RasterTyp), like beschriftungen below; both must follow the order of that
// enumeration.
const std::array<std::string, RasterAnzahl> kennungen = {"FS1", "FS2", "NW1", "NW2", "De", "Ma", "Sp", "GW",
                                                          "Et",  "KM",  "Wa1", "Wa2", "VK1", "PK", "VK3"};
const std::array<std::string, RasterAnzahl> beschriftungen = {
    "1. Fremdspr.",   "2. Fremdspr.",    "1. Naturwiss.", "2. Naturwiss.",    "Deutsch",
    "Mathematik",     "Sport",           "Gesell.wiss.",  "Ethisches Fach",   "Künstleri. Fach",
    "1. WahlFach",    "2. WahlFach",     "Vertief.ku. Jg10", "Projektkurs", "Vertief.ku. Jg12"};
}  // namespace

const std::string& RasterKennung(RasterTyp r) { return kennungen[ord(r)]; }
const std::string& RasterBeschriftung(RasterTyp r) { return beschriftungen[ord(r)]; }

// The subject texts in these lists must equal an Anzeigename letter for letter, or
// fachAusAnzeigename returns leer for them.
const TextfeldTyp ListeFS = {"Englisch (ab 5)", "Französisch (ab 6)", "Italienisch (ab 8)", "Italienisch (ab 10)"};
const TextfeldTyp ListeNW = {"Biologie", "Chemie", "Physik", "Informatik"};
// The last item is no subject; fachAusAnzeigename gives leer for it.
const TextfeldTyp ListeErsatzfach = {"Biologie",       "Chemie",          "Physik",
                                     "Englisch (ab 5)", "Französisch (ab 6)", "Latein (ab 6)",
                                     "Italienisch (ab 8)", "Italienisch (ab 10)", "Geschichte",
                                     "Sozialwiss.",    "Erdkunde",        "Kunst",
                                     "Musik",          "kein weiteres Ersatzfach"};
const TextfeldTyp ListeGW = {"Geschichte", "Sozialwiss.", "Erdkunde"};
const TextfeldTyp ListeEt = {"kath. Religion", "evan. Religion", "Philosophie"};
const TextfeldTyp ListeKM = {"Kunst", "Musik"};
const TextfeldTyp ListeWahlfach = {"Biologie",        "Chemie",             "Physik",        "Informatik",
                                   "Englisch (ab 5)", "Französisch (ab 6)", "Latein (ab 6)", "Italienisch (ab 8)",
                                   "Italienisch (ab 10)", "Geschichte",     "Sozialwiss.",   "Erdkunde",
                                   "Kunst",           "Musik"};
// Initialised from ListeWahlfach, which must stay defined above it.
const TextfeldTyp ListeWahlfach3 = ListeWahlfach;
// With EFKurse::zweiVKs this list serves both Wa2 and VK1.
const TextfeldTyp ListeVK10 = {"VK Deutsch", "VK Mathem.", "VK Englisch"};
const TextfeldTyp ListeVK12 = {"VK Deutsch", "VK Mathem.", "VK Englisch"};
// "Soziales Engagem." is the Anzeigename of PKSO; its Basisname "Soz. Engagem." would not be
// found.
const TextfeldTyp ListePK = {"Schüler experi.", "Schülerfirma", "Künstl. Gestalten", "Lerntraining",
                             "Soziales Engagem."};

// Follows the ordinals of AbiRolle: Drittes is 3 and gives "3. Abifach, schriftlich".
const std::array<std::string, 5> AbiRolleText = {"", "LK A", "LK B", "3. Abifach, schriftlich",
                                                 "4. Abifach, mündlich"};

}  // namespace model
