#include <gtest/gtest.h>

#include "model/utf8.h"

namespace {

struct Fall {
    const char* name;
    std::string_view bytes;
    std::u32string zeichen;
};

// Valid text of every length class, and the ways bytes fail to be UTF-8: each bad byte is one
// replacement character and the character after it survives.
const Fall faelle[] = {
    {"ASCII", "Jo", U"Jo"},
    {"two, three and four bytes", "ä€𝄞", U"ä€𝄞"},
    {"lone continuation byte", "a\x80" "b", U"a\uFFFDb"},
    {"lead byte before an ASCII letter", "a\xC3" "b", U"a\uFFFDb"},
    {"sequence cut at the end", "\xE2\x82", U"\uFFFD\uFFFD"},
    {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"no lead byte of five", "\xF8" "a", U"\uFFFDa"},
};

TEST(Utf8, DecodesCharactersAndReplacesEachBadByte) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(model::utf8Dekodieren(f.bytes), f.zeichen);
    }
}

TEST(Utf8, EncodingGivesBackValidText) {
    for (const Fall& f : faelle) {
        if (f.zeichen.find(U'\uFFFD') != std::u32string::npos) continue;
        SCOPED_TRACE(f.name);
        EXPECT_EQ(model::utf8Kodieren(f.zeichen), f.bytes);
    }
}

TEST(Utf8, CutCountsCharactersNotBytes) {
    EXPECT_EQ(model::ersteZeichen("Müller", 2), "Mü");
    EXPECT_EQ(model::ersteZeichen("Müller", 6), "Müller");
    EXPECT_EQ(model::ersteZeichen("€€€", 1), "€");
    EXPECT_EQ(model::ersteZeichen("", 3), "");
}

}  // namespace
