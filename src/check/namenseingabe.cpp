// Name entry before the slip is printed: names, languages of lower secondary school and the
// alternative project course.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "check/pruefregeln.h"
#include "check/tform2.h"
#include "model/utf8.h"

namespace check {

using model::FachTyp;
using enum model::FachTyp;
using enum model::RasterTyp;

namespace {

constexpr std::size_t NamenLaenge = 50;

// The project courses the alternative box accepts, by the text it shows.
const std::pair<const char*, FachTyp> projektkurse[] = {
    {"Herausforderung", PKHF},   {"Lerntraining", PKLT},        {"Israelprojekt", PKIA},
    {"Asienprojekt", PKAP},      {"Schüler experi.", PKSE},     {"Schülerfirma", PKSF},
    {"Künstl. Gestalten", PKKG}, {"Soziales Engagem.", PKSO},
};

std::string erstwahlText(const model::Modell& m) {
    return "überbelegt ist (Erstwahl für den Projektkurs ist " + model::Anzeigename(m.fach(PK)) + "):";
}

// The Italian course X stands in one of the rows that can hold a language.
bool italienischGewaehlt(const model::Modell& m, FachTyp x) {
    // FS1 and Wa1 count unconditionally. FS2 counts only with the language focus, Wa2 unless there
    // are two VKs, and VK1 only with three electives and no VK.
    return m.fach(FS1) == x || (m.SchwerpunktWahl == model::Schwerpunkt::Sprachen && m.fach(FS2) == x) ||
           m.fach(Wa1) == x || (m.fach(Wa2) == x && m.VK10Ent != model::EFKurse::zweiVKs) ||
           (m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher && m.fach(VK1) == x);
}

// Stricter for the elective than italienischGewaehlt: Wa1 counts only if it is taken in Q1 and
// never dropped. Wa2 and VK1 do not count at all.
bool neueFSGewaehlt(const model::Modell& m) {
    auto neu = model::istNeueFremdsprache;
    return neu(m.fach(FS1)) || (m.SchwerpunktWahl == model::Schwerpunkt::Sprachen && neu(m.fach(FS2))) ||
           ((m.wahlfachInQ1()) && neu(m.fach(Wa1)) && m.AbwahlWa1 == model::Abwahl::keine);
}

// I8 is chosen in a row that runs through the whole EF.
bool i8Gewaehlt(const model::Modell& m) {
    // The comparison with einVK relies on the order of the EFKurse values. With exactly one VK,
    // Wa2 counts only while AbwEF is 0, and VK1 has the same condition.
    return m.fach(FS1) == I8 || (m.SchwerpunktWahl == model::Schwerpunkt::Sprachen && m.fach(FS2) == I8) ||
           m.fach(Wa1) == I8 ||
           (m.fach(Wa2) == I8 &&
            (m.VK10Ent < model::EFKurse::einVK || (m.VK10Ent == model::EFKurse::einVK && m.AbwEF == 0))) ||
           (m.VK10Ent == model::EFKurse::keinVKDreiWahlfaecher && m.fach(VK1) == I8 && m.AbwEF == 0);
}

bool erlaubtesZeichen(char32_t z) {
    static const std::u32string sonderzeichen = U" -ÄÖÜßàáäèéìíòóöùúü";
    return (z >= U'A' && z <= U'Z') || (z >= U'a' && z <= U'z') || sonderzeichen.find(z) != std::u32string::npos;
}

// Covers exactly the capitals that erlaubtesZeichen lets through; a name starting with a space, a
// hyphen or "ß" is refused.
bool grossbuchstabe(char32_t z) { return (z >= U'A' && z <= U'Z') || z == U'Ä' || z == U'Ö' || z == U'Ü'; }

}  // namespace

void TForm2::namenPanelVorbereiten() {
    NameneingabePanel->visible = false;
    NachnameEdit->setText(M.Nachname);
    VornameEdit->setText(M.Vorname);
    // Both flags are worked out once here and reused by every later click on the language boxes,
    // so they reflect the grid as it was when the panel was prepared.
    NeueFSGewaehlt = neueFSGewaehlt(M);
    I8Gewaehlt = i8Gewaehlt(M);
    // The four memos share one place on the panel, which works because WertZweiteFSSek1Setzen
    // shows at most one at a time.
    for (vcl::Memo* memo : {keinI8Memo, I0falschgewaehltMemo, I8falschgewaehltMemo}) {
        memo->rect.left = keinezweiteFSMemo->rect.left;
        memo->rect.top = keinezweiteFSMemo->rect.top;
    }
    // Keeps the click handlers quiet while the boxes are filled. Otherwise, with 3 stored, ticking
    // the first box could write 2 back to the model, and the second box would then be read from
    // that and stay empty.
    PanelBereit = 0;
    I8Sek1Box->setChecked(M.Sek1Fremdsprachen == 2 || M.Sek1Fremdsprachen == 3);
    ZweiteFSSek1Box->setChecked(M.Sek1Fremdsprachen == 1 || M.Sek1Fremdsprachen == 3);
    WertZweiteFSSek1Setzen();
    PanelBereit = 1;
    alternativPKVorbereiten();
}

void TForm2::ZweiteFSSek1BoxClick() {
    if (PanelBereit == 1) WertZweiteFSSek1Setzen();
}

void TForm2::I8Sek1BoxClick() {
    if (PanelBereit == 1) WertZweiteFSSek1Setzen();
}

// Stores the boxes as a sum, 1 for the second language and 2 for I8, so both give 3. Each
// combination then has its own conflict with the grid, which shows one memo and blocks OKBut.
void TForm2::WertZweiteFSSek1Setzen() {
    bool zweiteFS = ZweiteFSSek1Box->checked(), i8 = I8Sek1Box->checked();
    M.Sek1Fremdsprachen = (zweiteFS ? 1 : 0) + (i8 ? 2 : 0);
    // Ties OKBut to the memo, so each path calls this once, for the memo that decides. The other
    // memos are hidden directly, since a call with false would enable the button again.
    auto zeigen = [&](vcl::Memo* memo, bool sichtbar) {
        memo->visible = sichtbar;
        OKBut->enabled = !sichtbar;
    };
    if (zweiteFS && i8) {
        for (vcl::Memo* m : {keinezweiteFSMemo, keinI8Memo, I8falschgewaehltMemo}) m->visible = false;
        zeigen(I0falschgewaehltMemo, italienischGewaehlt(M, I0));
    } else if (zweiteFS) {
        for (vcl::Memo* m : {keinezweiteFSMemo, keinI8Memo, I0falschgewaehltMemo}) m->visible = false;
        // Here I8 in any row that counts is a conflict, hence the wider test rather than
        // I8Gewaehlt.
        zeigen(I8falschgewaehltMemo, italienischGewaehlt(M, I8));
    } else if (i8) {
        for (vcl::Memo* m : {keinezweiteFSMemo, I8falschgewaehltMemo, I0falschgewaehltMemo}) m->visible = false;
        // The reverse case: I8 must be chosen in a row that passes the stricter test, or printing
        // stays blocked.
        zeigen(keinI8Memo, I8Gewaehlt == 0);
    } else {
        keinI8Memo->visible = false, I0falschgewaehltMemo->visible = false;
        if (I8Gewaehlt == 1) {
            zeigen(I8falschgewaehltMemo, true);
            keinezweiteFSMemo->visible = false;
        } else {
            I8falschgewaehltMemo->visible = false;
            // With neither box ticked and no I8, a new language that continues into the
            // qualification phase is required.
            zeigen(keinezweiteFSMemo, NeueFSGewaehlt == 0);
        }
    }
}

// The alternative project course is asked for while the project course can still be changed.
bool TForm2::alternativPKInGebrauch() const {
    bool projektkurs = M.projektkursInQ1();
    return projektkurs && (M.Stufe == 0 || (M.Stufe == 1 && M.Zeitraum < 3));
}

void TForm2::alternativPKVorbereiten() {
    bool inGebrauch = alternativPKInGebrauch();
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{AlternativPKCombo, PKUebLab, PKLab1, PKLab2, PKEdit})
        c->visible = inGebrauch;
    // An alternative stored earlier stays in the model; it is merely neither shown nor checked.
    if (!inGebrauch) return;
    AlternativPKCombo->clear();
    for (const auto& eintrag : model::ListePK)
        if (!eintrag.empty()) AlternativPKCombo->addItem(eintrag);
    if (M.AlternativPK != FachTyp::leer) {
        AlternativPKCombo->setText(model::Anzeigename(M.AlternativPK));
        PKEdit->setText(model::Anzeigename(M.AlternativPK));
        PKLab2->caption = erstwahlText(M);
    } else {
        AlternativPKCombo->setText(model::ListePK[0]);
        PKLab2->caption = "überbelegt ist: bisher keine Alternativwahl getroffen";
        PKEdit->setText("");
    }
}

void TForm2::AlternativPKComboChange() {
    // A negative index means no list entry is selected; the first one is taken instead.
    if (AlternativPKCombo->itemIndex() < 0) AlternativPKCombo->setItemIndex(0);
    // The match is by displayed text, so the strings in projektkurse must equal the entries of
    // model::ListePK.
    for (const auto& [text, fach] : projektkurse)
        if (AlternativPKCombo->text() == text) {
            M.AlternativPK = fach;
            PKEdit->setText(model::Basisname(fach));  // "Soziales Engagem." shows short
        }
    if (M.AlternativPK != FachTyp::leer) PKLab2->caption = erstwahlText(M);
}

// The first failed check of the entries, or empty when all pass.
std::string TForm2::namensfehler() const {
    // Decoded to code points so that an umlaut counts as one character in the checks below. Empty
    // names return first, because front() and back() need at least one character.
    const std::u32string vorname = model::utf8Dekodieren(VornameEdit->text());
    const std::u32string nachname = model::utf8Dekodieren(NachnameEdit->text());
    if (vorname.empty()) return "Es wurde kein Vorname eingegeben.";
    if (nachname.empty()) return "Es wurde kein Nachname eingegeben.";
    if (alternativPKInGebrauch()) {
        if (M.AlternativPK == FachTyp::leer) return "Es wurde kein alternativer Projektkurs gewählt.";
        if (M.AlternativPK == M.fach(PK)) return "Erstwahl nund Alternativwahl für den Projektkurs sind identisch.";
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
    return {};
}

void TForm2::DruckenButClick() {
    // The language conflict is recorded only in the state of OKBut; namensfehler does not test it.
    if (!OKBut->enabled) return;
    if (std::string fehler = namensfehler(); !fehler.empty()) {
        HilfeLab->caption = fehler;
        HilfeLab->visible = true;
        return;
    }
    HilfeLab->visible = false;
    // The model takes the names only after they pass, and before the callback prints from it.
    M.Nachname = model::ersteZeichen(NachnameEdit->text(), NamenLaenge);
    M.Vorname = model::ersteZeichen(VornameEdit->text(), NamenLaenge);
    NameneingabePanel->visible = false;
    // With a computed estimate, the slip shows the course list that was evaluated.
    if (M.NoteBerechnet == 0) BerechnungVorbereiten();
    // The callback is set from outside the window; while it is empty, the entries are stored and
    // nothing is printed.
    if (WahlZettelDruck) WahlZettelDruck();
}

void TForm2::ZurueckButClick() {
    // Going back keeps the names without checking them, so the model can hold names that printing
    // would refuse. They reappear in the boxes when the panel is next prepared.
    M.Nachname = model::ersteZeichen(NachnameEdit->text(), NamenLaenge);
    M.Vorname = model::ersteZeichen(VornameEdit->text(), NamenLaenge);
    close();
}

}  // namespace check
