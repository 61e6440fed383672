// Tab leads once round the main window's controls, in the order of its grid, and Shift+Tab back.
#include "echtes_programm.h"
#include "testkit/tabfolge.h"

namespace {
class Tastatur : public EchtesProgramm {};
}  // namespace

TEST_F(Tastatur, TabGehtEinmalRundUmsHauptfensterUndShiftTabZurueck) {
    starten();
    tabBis(*steuer(F1).Schwerpunkt);
    std::vector<std::string> folge = {steuer(F1).Schwerpunkt->name};
    for (int i = 0; i < 100; ++i) {
        taste(Qt::Key_Tab);
        const vcl::Control* c = fokus();
        ASSERT_NE(c, nullptr) << "Tab left the controls after " << folge.back();
        if (c == steuer(F1).Schwerpunkt) break;
        folge.push_back(c->name);
    }
    ASSERT_TRUE(hatFokus(*steuer(F1).Schwerpunkt)) << "Tab does not come round to the focus box";

    const std::vector<std::string>& erwartet = leeresHauptfensterTabFolge();
    ASSERT_GE(folge.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(folge.begin(), folge.begin() + erwartet.size()), erwartet);
    // The rest are the buttons: no read-only cell, no list that only shows something.
    for (std::size_t i = erwartet.size(); i < folge.size(); ++i)
        EXPECT_EQ(F1.find(folge[i])->kind(), vcl::Kind::Button) << folge[i];

    for (auto zurueck = folge.rbegin(); zurueck != folge.rbegin() + 3; ++zurueck) {
        taste(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_NE(fokus(), nullptr);
        EXPECT_EQ(fokus()->name, *zurueck);
    }
}
