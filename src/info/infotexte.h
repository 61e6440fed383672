#pragma once
#include <array>
#include <span>

namespace info {

// How a topic's text is shown: in a memo (scrolls, one line per entry) or in a list box.
enum class TextArt { Memo, Liste };

// One topic of the information centre: the control that shows it and its lines.
struct InfoText {
    const char* control;
    TextArt art;
    std::span<const char* const> zeilen;
};

constexpr int InfoThemenAnzahl = 11;

// The topics in the order of the main window's info buttons (InfoThema 0..10).
const std::array<InfoText, InfoThemenAnzahl>& InfoTexte();

}  // namespace info
