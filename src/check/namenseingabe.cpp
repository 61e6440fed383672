// Name entry before the slip is printed: names, languages of lower secondary school and the
// alternative project course.
#include <initializer_list>
#include <utility>

#include "check/namenspruefung.h"
#include "check/tform2.h"

namespace check {

using model::FachTyp;
using enum model::RasterTyp;

namespace {

// Ends the sentence that the panel's labels begin, naming the first choice from row PK, so it has
// to be rebuilt when that row changes.
std::string erstwahlText(const model::Modell& m) {
    return "überbelegt ist (Erstwahl für den Projektkurs ist " + model::Anzeigename(m.fach(PK)) + "):";
}

}  // namespace

// Pairs each explanation with the memo that shows it. Sprachhinweis::keiner has no pair, so a loop
// that compares against it hides all four memos.
std::array<std::pair<Sprachhinweis, vcl::Memo*>, 4> TForm2::hinweisMemos() const {
    using enum Sprachhinweis;
    return {{{keineZweiteFS, keinezweiteFSMemo},
             {keinI8, keinI8Memo},
             {I0falschGewaehlt, I0falschgewaehltMemo},
             {I8falschGewaehlt, I8falschgewaehltMemo}}};
}

void TForm2::namenPanelVorbereiten() {
    NameneingabePanel->visible = false;
    NachnameEdit->setText(M.Nachname);
    VornameEdit->setText(M.Vorname);
    // At most one explanation is visible at a time, so the other memos are laid on the spot of the
    // first.
    for (vcl::Memo* memo : {keinI8Memo, I0falschgewaehltMemo, I8falschgewaehltMemo}) {
        memo->rect.left = keinezweiteFSMemo->rect.left;
        memo->rect.top = keinezweiteFSMemo->rect.top;
    }
    // While this is 0 the click handlers do nothing. Should setting a box raise its handler, the
    // first box would otherwise store its new value together with the old state of the second.
    PanelBereit = 0;
    const Sek1Sprachen sprachen = sek1Sprachen(M);
    I8Sek1Box->setChecked(sprachen.I8);
    ZweiteFSSek1Box->setChecked(sprachen.zweiteFS);
    // Called directly because the handlers are still muted; it sets the memos and OKBut for the
    // loaded state.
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

void TForm2::WertZweiteFSSek1Setzen() {
    // The boxes go into the model first, because sprachhinweis reads the languages from there and
    // not from the panel.
    sek1SprachenSetzen(M, {.zweiteFS = ZweiteFSSek1Box->checked(), .I8 = I8Sek1Box->checked()});
    Sprachhinweis hinweis = sprachhinweis(M);
    for (auto [art, memo] : hinweisMemos()) memo->visible = art == hinweis;
    OKBut->enabled = hinweis == Sprachhinweis::keiner;
}

void TForm2::alternativPKVorbereiten() {
    bool inGebrauch = alternativPKInGebrauch(M);
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{AlternativPKCombo, PKUebLab, PKLab1, PKLab2, PKEdit})
        c->visible = inGebrauch;
    if (!inGebrauch) return;
    AlternativPKCombo->clear();
    for (FachTyp pk : model::angebot::Projektkurse) AlternativPKCombo->addItem(model::EintragsText(pk));
    if (M.AlternativPK != FachTyp::leer) {
        AlternativPKCombo->setText(model::Anzeigename(M.AlternativPK));
        PKEdit->setText(model::Anzeigename(M.AlternativPK));
        PKLab2->caption = erstwahlText(M);
    } else {
        AlternativPKCombo->setText(model::EintragsText(model::angebot::Projektkurse[0]));
        PKLab2->caption = "überbelegt ist: bisher keine Alternativwahl getroffen";
        PKEdit->setText("");
    }
}

void TForm2::AlternativPKComboChange() {
    // With no entry selected the first one is taken, so the text read next belongs to an entry.
    if (AlternativPKCombo->itemIndex() < 0) AlternativPKCombo->setItemIndex(0);
    if (auto fach = alternativPKWaehlen(M, AlternativPKCombo->text()))
        PKEdit->setText(model::Basisname(*fach));  // "Soziales Engagem." shows short
    if (M.AlternativPK != FachTyp::leer) PKLab2->caption = erstwahlText(M);
}

void TForm2::DruckenButClick() {
    // OKBut carries the result of the language check, which namensfehler does not repeat.
    if (!OKBut->enabled) return;
    if (auto fehler = namensfehler(M, VornameEdit->text(), NachnameEdit->text())) {
        HilfeLab->caption = *fehler;
        HilfeLab->visible = true;
        // A screen reader reads what has the focus: the message, not the button pressed.
        setFocus(*HilfeLab);
        return;
    }
    HilfeLab->visible = false;
    // Names and course list must be in the model before the print callback runs; an unset callback
    // is skipped.
    zettelVorbereiten(M, VornameEdit->text(), NachnameEdit->text());
    NameneingabePanel->visible = false;
    if (WahlZettelDruck) WahlZettelDruck();
}

// Keeps the names as typed, without namensfehler, so an unfinished entry is there again when the
// panel is next prepared.
void TForm2::ZurueckButClick() {
    namenUebernehmen(M, VornameEdit->text(), NachnameEdit->text());
    close();
}

}  // namespace check
