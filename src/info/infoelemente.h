#pragma once
#include <array>

#include "info/infotexte.h"
#include "vcl/controls.h"

namespace info {

// The controls of the information centre. Only the window itself reaches them: it inherits them
// privately.
struct Infoelemente {
    vcl::Memo *MemoVertiefungskurse, *MemoProjektkurse, *MemoVersetzung, *MemoAbiturfaecher, *MemoSchwerpunkt,
        *MemoStundenzahlen, *MemoKlausurwahlen;
    vcl::ListBox *ListBoxDefizite, *ListBoxLeistungskurse, *ListBoxZentralePruefungen, *ListBoxZusatzkurse;
    vcl::Button* OKButton;

    // The text control of each topic, by InfoThema.
    std::array<vcl::Control*, InfoThemenAnzahl> Textfelder{};
};

}  // namespace info
