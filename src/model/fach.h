#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace model {

// The subjects; the ordinals are stored in student files and slip codes.
enum class FachTyp : std::uint8_t {
    leer, E5, F6, L6, I8, I0, F0, Bi, Ch, Ph, Mat, Deu, Spo, Ge, Sw, Erd, kR, eR, Pl, Ku, Mu, Lit,
    VKD, VKM, VKE, PKSE, PKSF, PKKG, PKLT, PKIA, VKL, VKF, PKAP, Vo, Inf, PKHF, PKSO
};
constexpr int FachAnzahl = 37;

constexpr int ord(FachTyp f) { return int(f); }
constexpr bool istFach(int ordinal) { return ordinal >= 0 && ordinal < FachAnzahl; }
constexpr bool istFach(FachTyp f) { return istFach(ord(f)); }

// A subject's names; a byte that is no subject (a damaged plan filled in by hand) has empty names.
const std::string& Basisname(FachTyp f);
const std::string& Anzeigename(FachTyp f);
const std::string& Vollname(FachTyp f);
const std::string& Kurzname(FachTyp f);
// The symbolic name of the enumeration value ("leer", "E5", …).
const std::string& FachKennung(FachTyp f);

// The subject whose Anzeigename is this text, or leer.
FachTyp fachAusAnzeigename(const std::string& text);

// Subject groups of the planning rules.
bool istFremdsprache(FachTyp f);          // E5 .. F0
bool istModerneFremdsprache(FachTyp f);  // the foreign languages but Latin
bool istNeueFremdsprache(FachTyp f);      // I0, F0: started in EF
bool istNaturwissenschaft(FachTyp f);     // Bi, Ch, Ph
bool istGesellschaftswiss(FachTyp f);     // Ge, Sw, Erd
bool istKuenstlerisch(FachTyp f);         // Ku, Mu
bool istVertiefungskurs(FachTyp f);       // VKD, VKM, VKE, VKL, VKF

}  // namespace model
