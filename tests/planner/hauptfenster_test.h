#pragma once
// The main window after start-up, with the grade slots its handlers discard.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "testkit/programm.h"

class HauptfensterTest : public ::testing::Test {
protected:
    Programm p;
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    // Every grade slot of course position pos holds note(pos), and an estimate has been computed.
    void notenEintragen(const std::function<int(int pos)>& note = [](int) { return 10; }) {
        for (int k = 1; k <= model::NotenZeilen; ++k)
            for (int pos = 1; pos <= model::MaxKurse; ++pos) M.Auswertung.Noten[k][pos] = note(pos);
        M.NoteBerechnet = 1;
    }
    // The grades of course position pos, all five slots.
    std::vector<int> noten(int pos) const {
        std::vector<int> n;
        for (int k = 1; k <= model::NotenZeilen; ++k) n.push_back(M.Auswertung.Noten[k][pos]);
        return n;
    }
    // The course positions whose grades are gone.
    std::vector<int> verworfen() const {
        std::vector<int> pos;
        for (int i = 1; i <= model::MaxKurse; ++i)
            if (noten(i) == std::vector<int>(model::NotenZeilen, -1)) pos.push_back(i);
        return pos;
    }
};
