#pragma once
#include <array>
#include <cstdint>
#include <type_traits>


namespace model {

// The options of a plan. Their ordinals are stored in student files and slip codes.

// The focus decides which core rows the grid holds (SchwerpunktWahl).
enum class Schwerpunkt : std::uint8_t { Naturwissenschaften, Sprachen };
// How EF combines electives and deepening courses (VK10Ent).
enum class EFKurse : std::uint8_t { keinVKZweiWahlfaecher, keinVKDreiWahlfaecher, einVK, zweiVKs };
// Project course, continued first elective or both in Q1 (PKEnt).
enum class Q1Kurse : std::uint8_t { Projektkurs, Wahlfach, ProjektkursUndWahlfach };
// What replaces the artistic subject in Q2 (LitWahl).
enum class KMInQ2 : std::uint8_t { bleibt, Literatur, vokalpraktisch, instrumentalpraktisch };
// When a course of the qualification phase ends early (AbwahlKM, AbwahlEt, AbwahlWa1).
enum class Abwahl : std::uint8_t { keine, nachQ11, nachQ12, nachQ21 };
// The Abitur role of an Abitur box, which is also the box's item index (AbiWahl).
enum class AbiRolle : std::int32_t { keine, LKA, LKB, Drittes, Viertes };

// The number an option is stored as.
template <class E>
    requires std::is_enum_v<E>
constexpr int ord(E wert) { return static_cast<int>(wert); }

// The last value of each option, for decoding stored bytes.
template <class T>
constexpr T letzterWert;
template <>
inline constexpr Schwerpunkt letzterWert<Schwerpunkt> = Schwerpunkt::Sprachen;
template <>
inline constexpr EFKurse letzterWert<EFKurse> = EFKurse::zweiVKs;
template <>
inline constexpr Q1Kurse letzterWert<Q1Kurse> = Q1Kurse::ProjektkursUndWahlfach;
template <>
inline constexpr KMInQ2 letzterWert<KMInQ2> = KMInQ2::instrumentalpraktisch;
template <>
inline constexpr Abwahl letzterWert<Abwahl> = Abwahl::nachQ21;
template <>
inline constexpr AbiRolle letzterWert<AbiRolle> = AbiRolle::Viertes;

// A stored number as an option; a number outside the option's values gives the fallback.
template <class T>
constexpr T optionAusZahl(long long zahl, T sonst) {
    return zahl >= 0 && zahl <= static_cast<long long>(letzterWert<T>) ? static_cast<T>(zahl) : sonst;
}

constexpr bool istLK(AbiRolle r) { return r == AbiRolle::LKA || r == AbiRolle::LKB; }
constexpr bool istAbifach(AbiRolle r) { return r != AbiRolle::keine; }
// LK or third subject: the Abitur subjects examined in writing.
constexpr bool schriftlichesAbifach(AbiRolle r) { return istLK(r) || r == AbiRolle::Drittes; }

}  // namespace model
