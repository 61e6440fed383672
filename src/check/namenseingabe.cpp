// Name entry before the slip is printed: names, languages of lower secondary school and the
// alternative project course.
#include <initializer_list>
#include <utility>

#include "check/namenspruefung.h"
#include "check/tform2.h"

namespace check {

using model::FachTyp;
using enum model::FachTyp;
using enum model::RasterTyp;

namespace {

// The project courses the alternative box accepts, by the text it shows.
const std::pair<const char*, FachTyp> projektkurse[] = {
    {"Herausforderung", PKHF},   {"Lerntraining", PKLT},        {"Israelprojekt", PKIA},
    {"Asienprojekt", PKAP},      {"Schüler experi.", PKSE},     {"Schülerfirma", PKSF},
    {"Künstl. Gestalten", PKKG}, {"Soziales Engagem.", PKSO},
};

std::string erstwahlText(const model::Modell& m) {
    return "überbelegt ist (Erstwahl für den Projektkurs ist " + model::Anzeigename(m.fach(PK)) + "):";
}

}  // namespace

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
    for (vcl::Memo* memo : {keinI8Memo, I0falschgewaehltMemo, I8falschgewaehltMemo}) {
        memo->rect.left = keinezweiteFSMemo->rect.left;
        memo->rect.top = keinezweiteFSMemo->rect.top;
    }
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

void TForm2::WertZweiteFSSek1Setzen() {
    M.Sek1Fremdsprachen = (ZweiteFSSek1Box->checked() ? 1 : 0) + (I8Sek1Box->checked() ? 2 : 0);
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
    if (AlternativPKCombo->itemIndex() < 0) AlternativPKCombo->setItemIndex(0);
    for (const auto& [text, fach] : projektkurse)
        if (AlternativPKCombo->text() == text) {
            M.AlternativPK = fach;
            PKEdit->setText(model::Basisname(fach));  // "Soziales Engagem." shows short
        }
    if (M.AlternativPK != FachTyp::leer) PKLab2->caption = erstwahlText(M);
}

void TForm2::DruckenButClick() {
    if (!OKBut->enabled) return;
    if (auto fehler = namensfehler(M, VornameEdit->text(), NachnameEdit->text())) {
        HilfeLab->caption = *fehler;
        HilfeLab->visible = true;
        return;
    }
    HilfeLab->visible = false;
    zettelVorbereiten(M, VornameEdit->text(), NachnameEdit->text());
    NameneingabePanel->visible = false;
    if (WahlZettelDruck) WahlZettelDruck();
}

void TForm2::ZurueckButClick() {
    namenUebernehmen(M, VornameEdit->text(), NachnameEdit->text());
    close();
}

}  // namespace check
