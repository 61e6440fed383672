#pragma once
#include <filesystem>
#include <string>

#include "model/kalender.h"

namespace files {

// Texts are UTF-8; paths take and give them as UTF-8 on every platform.
inline std::filesystem::path pfadAusText(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
inline std::string textAusPfad(const std::filesystem::path& pfad) {
    std::u8string u8 = pfad.u8string();
    return std::string(u8.begin(), u8.end());
}

// "EF", "Q1" or "Q2": the level text of Stufe, also the name of the level directory.
inline std::string StufenText(model::Stufe Stufe) {
    static const char* const texte[] = {"EF", "Q1", "Q2"};
    return texte[static_cast<int>(Stufe)];
}

}  // namespace files
