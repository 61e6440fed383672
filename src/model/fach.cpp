/*
 * Looks up a subject's texts in one constant table and sorts subjects into groups by ordinal. A
 * subject's enumeration value is its row index, so lookups, the reverse search and the range tests
 * all rest on the order in which FachTyp declares its values. The name functions share one
 * bounds-checked lookup and return references to strings that live until the program ends. The
 * table is filled at start-up, so tables that other files build then must not read it.
 */
#include "model/fach.h"

namespace model {

namespace {

struct FachNamen {
    std::string kennung, basis, anzeige, voll, kurz;
};

// Row i belongs to FachTyp(i): Inf has ordinal 34 and stands in row 34, counted from 0. A new
// subject needs its row at its enumerator's position and a larger FachAnzahl. A row too few still
// compiles and leaves empty names at the end.
const std::array<FachNamen, FachAnzahl> namen = {{
    {"leer", "", "", "", ""},
    {"E5", "Englisch", "Englisch (ab 5)", "Englisch (ab 5)", "Eng"},
    {"F6", "Französisch", "Französisch (ab 6)", "Französisch (ab 6)", "Fra"},
    {"L6", "Latein", "Latein (ab 6)", "Latein (ab 6)", "Lat"},
    {"I8", "Italienisch", "Italienisch (ab 8)", "Italienisch (ab 8)", "Ita"},
    {"I0", "Italienisch", "Italienisch (ab 10)", "Italienisch (ab 10)", "It0"},
    {"F0", "Französisch", "Französisch (ab 10)", "Französisch (ab 10)", "F0"},
    {"Bi", "Biologie", "Biologie", "Biologie", "Bio"},
    {"Ch", "Chemie", "Chemie", "Chemie", "Che"},
    {"Ph", "Physik", "Physik", "Physik", "Phy"},
    {"Mat", "Mathematik", "Mathematik", "Mathematik", "Mat"},
    {"Deu", "Deutsch", "Deutsch", "Deutsch", "Deu"},
    {"Spo", "Sport", "Sport", "Sport", "Spo"},
    {"Ge", "Geschichte", "Geschichte", "Geschichte", "Ge"},
    {"Sw", "Sozialwiss.", "Sozialwiss.", "Sozialwissenschaften", "Sowi"},
    {"Erd", "Erdkunde", "Erdkunde", "Erdkunde", "Erd"},
    {"kR", "kath. Religion", "kath. Religion", "kath. Religion", "ka.Rel"},
    {"eR", "evan. Religion", "evan. Religion", "evan. Religion", "ev.Rel"},
    {"Pl", "Philosophie", "Philosophie", "Philosophie", "Phil"},
    {"Ku", "Kunst", "Kunst", "Kunst", "Kun"},
    {"Mu", "Musik", "Musik", "Musik", "Mu"},
    {"Lit", "Literatur", "Literatur", "Literatur", "Lit"},
    {"VKD", "VK Deutsch", "VK Deutsch", "Vertiefungskurs Deutsch", "VTK Deu"},
    {"VKM", "VK Mathem.", "VK Mathem.", "Vertiefungskurs Mathematik", "VTK Mat"},
    {"VKE", "VK Englisch", "VK Englisch", "Vertiefungskurs Englisch", "VTK Eng"},
    {"PKSE", "Schüler experi.", "Schüler experi.", "Schüler experimentieren", "Sch.ex."},
    {"PKSF", "Schülerfirma", "Schülerfirma", "Schülerfirma", "Sch.fi."},
    {"PKKG", "Künstl. Gestalten", "Künstl. Gestalten", "Künstlerisches Gestalten", "Kün.Gest."},
    {"PKLT", "Lerntraining", "Lerntraining", "Lerntraining", "Lerntr."},
    {"PKIA", "Israelprojekt", "Israelprojekt", "Israelprojekt", "Isr-Aust."},
    {"VKL", "VK Latein", "VK Latein", "Vertiefungskurs Latein", "VTK La"},
    {"VKF", "VK Französ.", "VK Französ.", "Vertiefungskurs Französisch", "VTK Frz"},
    {"PKAP", "Asienprojekt", "Asienprojekt", "Asienprojekt", "Asienp."},
    {"Vo", "Vokalpraktischer Grundkurs", "Vokalpraktischer Grundkurs", "Vokalpraktischer Grundkurs", "vo.pa.GK"},
    {"Inf", "Informatik", "Informatik", "Informatik", "Inf"},
    {"PKHF", "Herausforderung", "Herausforderung", "Herausforderung", "Her.fo."},
    {"PKSO", "Soz. Engagem.", "Soziales Engagem.", "Soziales Engagement", "Soz.Eng."},
}};

// Both bounds belong to the range, which makes sense only for subjects declared side by side.
bool zwischen(FachTyp f, FachTyp von, FachTyp bis) { return ord(f) >= ord(von) && ord(f) <= ord(bis); }

const FachNamen& namenVon(FachTyp f) {
    // Static, so that a byte such as 200 also yields a reference that stays valid; indexing would
    // run past the 37 rows.
    static const FachNamen keinFach{};
    return istFach(f) ? namen[ord(f)] : keinFach;
}

}  // namespace

const std::string& Basisname(FachTyp f) { return namenVon(f).basis; }
const std::string& Anzeigename(FachTyp f) { return namenVon(f).anzeige; }
const std::string& Vollname(FachTyp f) { return namenVon(f).voll; }
const std::string& Kurzname(FachTyp f) { return namenVon(f).kurz; }
const std::string& FachKennung(FachTyp f) { return namenVon(f).kennung; }

FachTyp fachAusAnzeigename(const std::string& text) {
    // Row 0 can be skipped because an empty text ends in leer anyway. The match is exact and on
    // anzeige, which differs in every row, while basis is "Italienisch" for both I8 and I0.
    for (int i = 1; i < FachAnzahl; ++i)
        if (namen[i].anzeige == text) return FachTyp(i);
    return FachTyp::leer;
}

bool istFremdsprache(FachTyp f) { return zwischen(f, FachTyp::E5, FachTyp::F0); }
bool istModerneFremdsprache(FachTyp f) { return istFremdsprache(f) && f != FachTyp::L6; }
bool istNeueFremdsprache(FachTyp f) { return f == FachTyp::I0 || f == FachTyp::F0; }
// Inf does not count here, although the science rows of the grid offer it.
bool istNaturwissenschaft(FachTyp f) { return zwischen(f, FachTyp::Bi, FachTyp::Ph); }
bool istGesellschaftswiss(FachTyp f) { return zwischen(f, FachTyp::Ge, FachTyp::Erd); }
// Lit directly follows Mu in the enumeration but is not part of the group.
bool istKuenstlerisch(FachTyp f) { return f == FachTyp::Ku || f == FachTyp::Mu; }
bool istVertiefungskurs(FachTyp f) {
    // VKL and VKF (30, 31) are tested singly because the project courses PKSE to PKIA (25 to 29)
    // lie between them and VKD to VKE (22 to 24).
    return zwischen(f, FachTyp::VKD, FachTyp::VKE) || f == FachTyp::VKL || f == FachTyp::VKF;
}

}  // namespace model
