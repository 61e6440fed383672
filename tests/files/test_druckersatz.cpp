#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "files/druckersatz.h"
#include "files/scantabellen.h"

namespace {

// Both directions agree: every stand-in the slip prints comes back as the value it stands for,
// and every other value comes back as it was.
TEST(Druckersatz, NameLettersComeBackAndNothingElseChanges) {
    std::set<int> ersatz;
    for (auto e : files::NamenErsatz) {
        SCOPED_TRACE(e.wert);
        EXPECT_LE(e.druck, 95) << "code set B";
        EXPECT_TRUE(ersatz.insert(e.druck).second) << "stand-in used twice";
        EXPECT_EQ(files::ScanNamenKorrektur(std::uint8_t(files::gedruckt(files::NamenErsatz, e.wert))), e.wert);
    }
    for (int v = 0; v <= 95; ++v) {
        if (ersatz.contains(v)) continue;
        EXPECT_EQ(files::ScanNamenKorrektur(std::uint8_t(v)), v) << v;
    }
}

// The option fields' stand-ins as a scanner with US key positions types them into a German layout.
TEST(Druckersatz, OptionStandInsComeBackThroughTheKeyboard) {
    const std::pair<int, int> getippt[] = {{'|', '\''}, {'}', '*'}, {'~', 176}};  // printed, received
    for (auto e : files::WahlErsatz) {
        SCOPED_TRACE(e.wert);
        int gedruckt = files::gedruckt(files::WahlErsatz, e.wert) + 32;
        auto it = std::find_if(std::begin(getippt), std::end(getippt), [&](auto p) { return p.first == gedruckt; });
        ASSERT_NE(it, std::end(getippt));
        EXPECT_EQ(files::ScanTastaturKorrektur(std::uint8_t(it->second - 32)), e.wert);
    }
}

}  // namespace
