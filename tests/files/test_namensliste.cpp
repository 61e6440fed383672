/*
 * Checks how the bytes of a name list become text and how one line of it is split into fields.
 */
#include <gtest/gtest.h>

#include "files/namensliste.h"

namespace {

TEST(Namensliste, DieBytesEntscheidenZwischenUtf8UndWindows1252) {
    struct Fall {
        const char* name;
        std::string bytes, text;
    };
    // A single byte that breaks UTF-8 makes the whole text Windows-1252: in the last case the
    // valid pair C3 BC turns into Ã¼ too. The literals are split before an e because the hex
    // escape would swallow it.
    const Fall faelle[] = {
        {"UTF-8 with byte order mark", "\xEF\xBB\xBFM\xC3\xBCller;Stra\xC3\x9F" "e", "Müller;Straße"},
        {"UTF-8 without", "M\xC3\xBCller;\xC3\x96zdemir", "Müller;Özdemir"},
        {"a byte order mark before ASCII", "\xEF\xBB\xBFNr;Name", "Nr;Name"},
        {"Windows-1252", "M\xFCller;Stra\xDF" "e;\x80", "Müller;Straße;€"},
        {"ASCII", "Nr;Name;Vorname", "Nr;Name;Vorname"},
        {"a lead byte not followed as UTF-8 wants", "\xC3(", "Ã("},
        {"UTF-8 and a Windows-1252 byte", "M\xC3\xBCller;M\xFCller", "MÃ¼ller;Müller"},
    };
    for (const auto& f : faelle) EXPECT_EQ(files::NamenslistenText(f.bytes), f.text) << f.name;
}

// The enclosing characters are characters, also where UTF-8 needs more than one byte for them.
TEST(Namensliste, FelderOhneIhreRandzeichen) {
    // Fields four, six and seven are the ones read here.
    auto eintrag = files::NamenslistenZeileLesen("1;2;3;«EF»;5;„Müller“;'Zoë';8");
    EXPECT_EQ(eintrag.Stufe, "EF");
    EXPECT_EQ(eintrag.Nachname, "Müller");
    EXPECT_EQ(eintrag.Vorname, "Zoë");
}

}  // namespace
