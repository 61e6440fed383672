#pragma once
// The option boxes below the grid: each item's text and the value it stands for. The window
// shows the model through these tables and turns a user's choice back into a value.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "model/optionen.h"
#include "model/raster.h"

namespace model {

template <class T>
struct Option {
    T wert;
    std::string_view text;
};

// A box's table: entries with at least a value (wert) and an item text (text).

// The entry of the item a box shows, or none when the text is not one of its items.
template <class Feld>
constexpr const typename Feld::value_type* eintragVonText(const Feld& box, std::string_view text) {
    auto it = std::find_if(box.begin(), box.end(), [&](const auto& o) { return o.text == text; });
    return it == box.end() ? nullptr : &*it;
}

// The value of the item a box shows, or none.
template <class Feld>
constexpr auto optionVonText(const Feld& box, std::string_view text) {
    const auto* eintrag = eintragVonText(box, text);
    return eintrag ? std::optional(eintrag->wert) : std::nullopt;
}

// The entry of a value, or none when the box does not offer it.
template <class Feld, class T>
constexpr const typename Feld::value_type* eintragVonWert(const Feld& box, T wert) {
    auto it = std::find_if(box.begin(), box.end(), [&](const auto& o) { return o.wert == wert; });
    return it == box.end() ? nullptr : &*it;
}

// The item text of a value, or none when the box does not offer it.
template <class Feld, class T>
constexpr std::optional<std::string_view> textVonOption(const Feld& box, T wert) {
    const auto* eintrag = eintragVonWert(box, wert);
    return eintrag ? std::optional<std::string_view>(eintrag->text) : std::nullopt;
}

inline constexpr std::array<Option<Schwerpunkt>, 2> SchwerpunktFeld = {{
    {Schwerpunkt::Naturwissenschaften, "Naturwissenschaftlicher Schwerpunkt"},
    {Schwerpunkt::Sprachen, "Fremdsprachlicher Schwerpunkt"},
}};

// The EF option also decides what the rows Wa2 and VK1 hold: their captions and what their boxes
// offer. Without an offer for VK1 the row is hidden.
struct EFKurseOption {
    EFKurse wert;
    std::string_view text;
    std::string_view wa2Beschriftung;
    Angebot wa2Angebot;
    std::string_view vk1Beschriftung;
    Angebot vk1Angebot;
};
inline constexpr std::array<EFKurseOption, 4> EFKurseFeld = {{
    {EFKurse::keinVKZweiWahlfaecher, "kein VTK+11 GKs (2 Wa.fä., nur m. It10/F10)", "2. Wahlfach", angebot::Wahlfaecher,
     "", {}},
    {EFKurse::keinVKDreiWahlfaecher, "kein VTK+12 GKs (3 Wahlfächer)", "2. Wahlfach", angebot::Wahlfaecher,
     "3. Wahlfach", angebot::Wahlfaecher},
    {EFKurse::einVK, "ein VTK+11 GKs (2 Wahlfächer)", "2. Wahlfach", angebot::Wahlfaecher, "Vertief.k. Jg10",
     angebot::Vertiefungskurse},
    {EFKurse::zweiVKs, "zwei VTK+10 GKs (1 Wahlfach)", "1.Vertief.k. Jg10", angebot::Vertiefungskurse,
     "2.Vertief.k. Jg10", angebot::Vertiefungskurse},
}};

// Whether the last elective of EF ends after the first half-year (AbwEF).
inline constexpr std::array<Option<bool>, 2> EFAbwahlFeld = {{{true, "nach 1. Hj. EF"}, {false, "nach 2. Hj. EF"}}};

inline constexpr std::array<Option<Q1Kurse>, 3> Q1KurseFeld = {{
    {Q1Kurse::Projektkurs, "Projektkurs"},
    {Q1Kurse::Wahlfach, "Wahlfach"},
    {Q1Kurse::ProjektkursUndWahlfach, "Pro.ku. + Wa.fa."},
}};

// The last, "inst.prak. GK", is not offered in this edition: only a loaded plan can hold it.
inline constexpr std::size_t KMInQ2Angeboten = 3;
inline constexpr std::array<Option<KMInQ2>, 4> KMInQ2Feld = {{
    {KMInQ2::bleibt, "Ku./Mu. bleibt"},
    {KMInQ2::Literatur, "Literatur"},
    {KMInQ2::vokalpraktisch, "vok.prak. GK"},
    {KMInQ2::instrumentalpraktisch, "inst.prak. GK"},
}};

inline constexpr std::array<Option<bool>, 2> VKInQ22Feld = {{{true, "ja"}, {false, "nein"}}};

// The artistic and the ethical subject can be dropped after Q1.2 or Q2.1, the continued elective
// also after Q1.1.
inline constexpr std::array<Option<Abwahl>, 3> AbwahlKMEtFeld = {{
    {Abwahl::keine, "keine Abw."},
    {Abwahl::nachQ12, "nach Q1.2"},
    {Abwahl::nachQ21, "nach Q2.1"},
}};
inline constexpr std::array<Option<Abwahl>, 4> AbwahlWa1Feld = {{
    {Abwahl::keine, "keine Abw."},
    {Abwahl::nachQ11, "nach Q1.1"},
    {Abwahl::nachQ12, "nach Q1.2"},
    {Abwahl::nachQ21, "nach Q2.1"},
}};

// Texts some boxes show that are none of their items. They differ from the items, and that is
// intended: they stand until the user chooses an item.
namespace anzeige {
inline constexpr std::string_view ProjektkursGeladen = "Projekt";            // a loaded plan with a project course
inline constexpr std::string_view KMBleibtGeloescht = "Kunst/Musik bleibt";  // after "Fächer löschen"
inline constexpr std::string_view KeineAbwahlOhneWahlfach = "keine Abwahl";  // no continued elective any more
inline constexpr std::string_view EFOhneVKGeladen = "kein VTK+11 GKs (2 Wa.fä., nur mit It10/F10)";  // a loaded plan
}  // namespace anzeige

}  // namespace model
