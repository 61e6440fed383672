#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// Texts inside the program are UTF-8; these read and write them character by character.

struct Utf8Zeichen {
    char32_t wert;
    std::size_t laenge;  // in bytes
};

// The character the text starts with, or nothing when its first bytes are no UTF-8 (a broken or
// overlong sequence, a surrogate, a code point beyond U+10FFFF). The text must not be empty.
std::optional<Utf8Zeichen> utf8Zeichen(std::string_view text);

// Every character of the text; a byte that starts none counts as one U+FFFD and never eats the
// character after it.
std::u32string utf8Dekodieren(std::string_view utf8);
std::string utf8Kodieren(std::u32string_view zeichen);

// The text cut to at most n characters (not bytes).
std::string ersteZeichen(const std::string& text, std::size_t n);

}  // namespace model
