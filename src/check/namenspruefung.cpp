/*
 * Decides whether the entered names, the lower secondary languages and the alternative project
 * course allow the slip to be printed, and stores them in the model. The language check compares
 * the two stored flags with the languages in the grid rows and yields one explanation or none. The
 * name check returns the first failure as text and changes nothing. Once both are passed,
 * zettelVorbereiten stores the names and builds the course list if no estimate exists.
 */
#include "check/namenspruefung.h"

#include <algorithm>

#include "check/kursliste.h"
#include "check/pruefregeln.h"
#include "model/utf8.h"

namespace check {

using model::FachTyp;
using model::Modell;
using enum model::FachTyp;
using enum model::RasterTyp;

namespace {

constexpr std::size_t NamenLaenge = 50;

// The project courses the alternative box accepts, by the name it shows.
constexpr FachTyp projektkurse[] = {PKHF, PKLT, PKIA, PKAP, PKSE, PKSF, PKKG, PKSO};

// The Italian course X stands in one of the rows that can hold a language.
bool italienischGewaehlt(const Modell& m, FachTyp x) {
    // A row counts only while it is in use as a language row: FS2 needs the language focus, Wa2 is
    // no elective when two VKs are chosen, and VK1 is one only with three electives. A leftover
    // value in an unused row is thus ignored.
    return m.fach(FS1) == x || (m.sprachFokus() && m.fach(FS2) == x) ||
           m.fach(Wa1) == x || (m.fach(Wa2) == x && m.VK10Ent != model::EFKurse::zweiVKs) ||
           (m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher && m.fach(VK1) == x);
}

// Looks for a new language that is kept: an elective counts only in Wa1, and only if it goes on
// into Q1 and is not dropped. Wa2 and VK1 are left out because they are electives of EF only.
bool neueFSGewaehlt(const Modell& m) {
    auto neu = model::istNeueFremdsprache;
    return neu(m.fach(FS1)) || (m.sprachFokus() && neu(m.fach(FS2))) ||
           (m.wahlfachInQ1() && neu(m.fach(Wa1)) && m.AbwahlWa1 == model::Abwahl::keine);
}

// I8 is chosen in a row that runs through the whole EF.
bool i8Gewaehlt(const Modell& m) {
    // Stricter than italienischGewaehlt, since an elective that ends early does not count: with
    // einVK and AbwEF set, I8 in Wa2 gives false. The less-than test relies on the declaration
    // order of EFKurse, so reordering its enumerators changes the result.
    return m.fach(FS1) == I8 || (m.sprachFokus() && m.fach(FS2) == I8) ||
           m.fach(Wa1) == I8 ||
           (m.fach(Wa2) == I8 &&
            (m.VK10Ent < model::EFKurse::einVK || (m.VK10Ent == model::EFKurse::einVK && !m.AbwEF))) ||
           (m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher && m.fach(VK1) == I8 && !m.AbwEF);
}

bool erlaubtesZeichen(char32_t z) {
    static const std::u32string sonderzeichen = U" -ÄÖÜßàáäèéìíòóöùúü";
    return (z >= U'A' && z <= U'Z') || (z >= U'a' && z <= U'z') || sonderzeichen.find(z) != std::u32string::npos;
}

bool grossbuchstabe(char32_t z) { return (z >= U'A' && z <= U'Z') || z == U'Ä' || z == U'Ö' || z == U'Ü'; }

}  // namespace

// M.Sek1Fremdsprachen holds them as 1 (second language) + 2 (Italian from class 8).
Sek1Sprachen sek1Sprachen(const Modell& M) {
    // The two flags are separate bits: 0 is neither, 1 the second language, 2 Italian from class 8
    // and 3 both.
    return {.zweiteFS = bool(M.Sek1Fremdsprachen & 1), .I8 = bool(M.Sek1Fremdsprachen & 2)};
}

void sek1SprachenSetzen(Modell& M, Sek1Sprachen sprachen) {
    M.Sek1Fremdsprachen = (sprachen.zweiteFS ? 1 : 0) + (sprachen.I8 ? 2 : 0);
}

// The two flags give four cases, tested from both set down to none. For example, a stored value of
// 2 without I8 in a row that lasts through EF gives keinI8, while a value of 1 with I8 in Wa1
// gives I8falschGewaehlt.
Sprachhinweis sprachhinweis(const Modell& M) {
    using enum Sprachhinweis;
    auto [zweiteFS, i8] = sek1Sprachen(M);
    // Whoever has had Italian since class 8 cannot begin it anew, so only I0 conflicts here.
    if (zweiteFS && i8) return italienischGewaehlt(M, I0) ? I0falschGewaehlt : keiner;
    if (zweiteFS) return italienischGewaehlt(M, I8) ? I8falschGewaehlt : keiner;
    if (i8) return i8Gewaehlt(M) ? keiner : keinI8;
    // Neither: Italian from class 8 cannot be continued, and a new language must be learnt.
    if (i8Gewaehlt(M)) return I8falschGewaehlt;
    return neueFSGewaehlt(M) ? keiner : keineZweiteFS;
}

// The texts are static, so the returned reference stays valid after the call; keiner yields an
// empty list.
const std::vector<std::string>& hinweisZeilen(Sprachhinweis hinweis) {
    static const std::vector<std::string> keine;
    static const std::vector<std::string> keineZweiteFS = {
        "Wenn Sie in Klasse 6 bis 9 keine zweite Fremdsprache belegt haben, ",
        "und Italienisch nicht ab Klasse 8 gelernt haben,",
        "müssen Sie bis zur Jahrgangstufe Q2 die neueinsetzende ",
        "Fremsprache Italinisch (ab 10)  lernen. ",
        "Wählen Sie Italienisch (ab 10) oder setzen Sie oben das Häkchen ",
        "für eine weitere belegte Fremdsprache in der Sekundarstufe 1.",
    };
    static const std::vector<std::string> keinI8 = {
        "Wenn Sie in Klasse 6 bis 9 keine zweite Fremdsprache belegt haben, ",
        "jedoch Italienisch ab Klasse 8 gelernt haben,",
        "müssen Sie bis zum Ende der Einführungsphase (EF)  ",
        "die Fremsprache Italinisch (ab 8)  fortsetzen.",
        "Wählen Sie Italienisch (ab 8) oder setzen Sie oben das Häkchen ",
        "für die zweite belegte Fremdsprache in der Sekundarstufe 1.",
    };
    static const std::vector<std::string> I0falsch = {
        "Sie hasben Italienisch ab Klasse 10 gewählt, obwohl Sie laut ",
        "obigen Angaben seit Klasse 8 Italiensche belegt haben.",
        "Wählen Sie Italienisch (ab 8) nehmen Sie oben das Häkchen ",
        "für die Belegung von Italienisch (ab 8) weg.",
    };
    static const std::vector<std::string> I8falsch = {
        "Sie haben die Fortsetzung von Italienisch ab Klasse 8 gewählt, ",
        "obwohl Sie laut obigen Angaben Italiensch nicht ab Klasse 8 ",
        "belegt haben.",
        "Wählen Sie Italienisch (ab 10) oder setzen Sie oben das Häkchen ",
        "für die Belegung von Italienisch (ab 8).",
    };
    switch (hinweis) {
        case Sprachhinweis::keineZweiteFS: return keineZweiteFS;
        case Sprachhinweis::keinI8: return keinI8;
        case Sprachhinweis::I0falschGewaehlt: return I0falsch;
        case Sprachhinweis::I8falschGewaehlt: return I8falsch;
        case Sprachhinweis::keiner: break;
    }
    return keine;
}

// In Q1 the question is dropped once the written choice for the second half-year is made; without
// a project course in Q1 it is not asked at all.
bool alternativPKInGebrauch(const Modell& M) {
    using model::Stufe;
    const bool bisQ11 = M.Stufe == Stufe::EF || (M.Stufe == Stufe::Q1 && M.Zeitraum != model::Zeitraum::KlausurwahlHj2);
    return M.projektkursInQ1() && bisQ11;
}

std::optional<FachTyp> alternativPKWaehlen(Modell& M, const std::string& text) {
    // The text must equal a display name exactly. Without a match the loop ends before anything in
    // M is touched.
    for (FachTyp fach : projektkurse)
        if (text == model::Anzeigename(fach)) {
            M.AlternativPK = fach;
            return fach;
        }
    return std::nullopt;
}

// The order of the checks matters: both names are known to be non-empty before front() and back()
// are used, which are undefined on an empty string. The user sees one message at a time, with
// missing names ahead of a wrong project course and that ahead of spelling.
std::optional<std::string> namensfehler(const Modell& M, const std::string& vornameText,
                                        const std::string& nachnameText) {
    // Decoding makes one element per code point, so an umlaut, which takes two bytes in UTF-8, is
    // compared as a single character.
    const std::u32string vorname = model::utf8Dekodieren(vornameText);
    const std::u32string nachname = model::utf8Dekodieren(nachnameText);
    if (vorname.empty()) return "Es wurde kein Vorname eingegeben.";
    if (nachname.empty()) return "Es wurde kein Nachname eingegeben.";
    if (alternativPKInGebrauch(M)) {
        if (M.AlternativPK == FachTyp::leer) return "Es wurde kein alternativer Projektkurs gewählt.";
        if (M.AlternativPK == M.fach(PK)) return "Erstwahl nund Alternativwahl für den Projektkurs sind identisch.";
        // PKKG needs Ku in row KM, while PKIA and PKAP share the test in referenzfachVorhanden;
        // the other project courses need no reference subject.
        if ((M.AlternativPK == PKKG && M.fach(KM) != Ku) ||
            ((M.AlternativPK == PKIA || M.AlternativPK == PKAP) && !referenzfachVorhanden(M)))
            return "Es fehlt ein Referenzfach zum alternativen Projektkurs.";
    }
    if (M.Veraltet == 1) return "Das Programm ist nicht mehr aktuell !";
    auto beide = [&](auto regel) { return regel(vorname) && regel(nachname); };
    if (!beide([](const std::u32string& n) { return std::all_of(n.begin(), n.end(), erlaubtesZeichen); }))
        return "Vor- und Nachnamen dürfen nur Buchstaben, Leerzeichen oder - enthalten !";
    if (!beide([](const std::u32string& n) { return grossbuchstabe(n.front()); }))
        return "Vor- und Nachnamen müssen mit Großbuchstaben beginnen !";
    if (!beide([](const std::u32string& n) { return n.back() != U' '; }))
        return "Vor- und Nachnamen dürfen nicht mit Leerzeichen enden !";
    return std::nullopt;
}

void namenUebernehmen(Modell& M, const std::string& vorname, const std::string& nachname) {
    M.Nachname = model::ersteZeichen(nachname, NamenLaenge);
    M.Vorname = model::ersteZeichen(vorname, NamenLaenge);
}

void zettelVorbereiten(Modell& M, const std::string& vorname, const std::string& nachname) {
    namenUebernehmen(M, vorname, nachname);
    // After an estimate the list holds evaluated grades and counting kinds, which
    // kurslisteAufstellen would overwrite, for instance by resetting them to Belegt.
    if (M.NoteBerechnet == 0) kurslisteAufstellen(M);
}

}  // namespace check
