#pragma once
#include <array>
#include <string_view>

namespace files {

// Code 128 as the standard defines it.
constexpr int Code128StartB = 104;
constexpr int Code128Stopp = 106;
constexpr int Code128Schlussbalken = 107;  // not a value: the stop pattern's last bar on its own

// The bar/space patterns of the values 0..106, "1" a bar module and "0" a space module.
extern const std::array<std::string_view, 107> Code128Muster;

// The three bars of a symbol as (first module, last module), modules counted from 1.
struct Balken {
    int erstes, letztes;
    bool operator==(const Balken&) const = default;
};
using Code128BalkenTyp = std::array<std::array<Balken, 3>, 108>;

// The bars of every pattern, read from its first 12 modules (so the stop pattern gives its first
// three bars), and entry 107, the stop pattern's final two-module bar.
Code128BalkenTyp Code128Einlesen();

}  // namespace files
