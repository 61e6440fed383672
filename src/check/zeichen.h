#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "files/windows1252.h"

namespace check {

// The text cut to at most n characters (not bytes), as the short strings of the student file hold.
inline std::string ersteZeichen(const std::string& text, std::size_t n) {
    std::u32string zeichen = files::utf8Dekodieren(text);
    if (zeichen.size() <= n) return text;
    return files::utf8Kodieren(std::u32string_view(zeichen).substr(0, n));
}

}  // namespace check
