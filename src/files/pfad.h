#pragma once
#include <filesystem>
#include <string>

namespace files {

// Texts are UTF-8; paths take and give them as UTF-8 on every platform.
inline std::filesystem::path pfadAusText(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
inline std::string textAusPfad(const std::filesystem::path& pfad) {
    std::u8string u8 = pfad.u8string();
    return std::string(u8.begin(), u8.end());
}

}  // namespace files
