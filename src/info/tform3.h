#pragma once
#include <array>

#include "info/infotexte.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace info {

// The information centre: one fixed text per topic, shown one at a time.
class TForm3 : public vcl::Form {
public:
    TForm3(vcl::Desktop& desktop, vcl::Plattform& plattform);

    void OnCreate() override;
    void OnShow() override;
    void OKButtonClick();

    // Opens the window over most of the screen with the given topic; an open window switches to it.
    void ThemaOeffnen(int thema);

    vcl::Plattform& P;
    int InfoThema = 0;  // the topic to show, 0..10

    vcl::Memo *MemoVertiefungskurse, *MemoProjektkurse, *MemoVersetzung, *MemoAbiturfaecher, *MemoSchwerpunkt,
        *MemoStundenzahlen, *MemoKlausurwahlen;
    vcl::ListBox *ListBoxDefizite, *ListBoxLeistungskurse, *ListBoxZentralePruefungen, *ListBoxZusatzkurse;
    vcl::Button* OKButton;

    // The text control of each topic, by InfoThema.
    std::array<vcl::Control*, InfoThemenAnzahl> Textfelder{};
};

}  // namespace info
