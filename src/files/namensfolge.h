#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace files {

// A name as a German reader files it: letters with umlaut or accent under their base letter,
// "ß" as "ss", upper and lower case alike (UTF-8 in, UTF-8 out).
std::string Sortierform(std::string_view name);

// Alphabetical order of names as a German reader expects it. Names of the same folded form keep
// one fixed order: the plain spelling before the one with umlaut, upper case before lower case.
bool AlphabetischVor(std::string_view a, std::string_view b);
// Sorts names in that order, folding each name once.
void AlphabetischOrdnen(std::vector<std::string>& namen);

}  // namespace files
