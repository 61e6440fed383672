#pragma once
#include <string>
#include <string_view>

namespace files {

// Texts in student files, class lists and scans are single bytes in Windows-1252; inside the
// program they are UTF-8.

// One Windows-1252 byte as a Unicode code point; the five undefined bytes map to themselves.
char32_t zeichenAusWindows1252(unsigned char byte);
// The Windows-1252 byte of a code point, or '?' when the code page lacks the character.
unsigned char zeichenNachWindows1252(char32_t zeichen);

std::string ausWindows1252(std::string_view bytes);
// At most maxZeichen characters (0 = all); characters the code page lacks become '?'.
std::string nachWindows1252(std::string_view utf8, std::size_t maxZeichen = 0);

}  // namespace files
