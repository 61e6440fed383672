#include <gtest/gtest.h>

#include <iomanip>
#include <locale>
#include <sstream>

#include "model/zahltext.h"

namespace {

TEST(Zahltext, RundetWieDieStandardausgabe) {
    struct Fall {
        double zahl;
        int stellen;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 0, "0"},           {34.5, 1, "34,5"},     {-1.5, 1, "-1,5"},     {-0.0, 1, "-0,0"},
        {0.25, 1, "0,2"},      {2.5, 0, "2"},         {-7.5, 0, "-8"},  // exact ties: to even
        {0.35, 1, "0,3"},      {2.675, 2, "2,67"},    {10.0 / 3, 2, "3,33"}, {-0.04, 1, "-0,0"},
        {1e6, 2, "1000000,00"}, {123.456, 0, "123"},  {0.05, 2, "0,05"},
    };
    for (const auto& f : faelle) EXPECT_EQ(model::Festkomma(f.zahl, f.stellen, ","), f.text) << f.zahl;
    EXPECT_EQ(model::FliessKommaText(34, ","), "34");
    EXPECT_EQ(model::FliessKommaText(34.25, ","), "34,2");
    EXPECT_EQ(model::FliessKommaText(7.5, "."), "7.5");
}

// The digits are those a stream in the classic locale writes, for every figure the program shows:
// hours in halves, averages of points, grades, and numbers too long for a short buffer.
TEST(Zahltext, GibtDieZiffernEinesStroms) {
    for (int i = -1000; i <= 1000; ++i)
        for (double zahl : {i / 2.0, i / 3.0, i / 7.0, i * 0.1, i * 1e297})
            for (int stellen = 0; stellen <= 2; ++stellen) {
                std::ostringstream strom;
                strom.imbue(std::locale::classic());
                strom << std::fixed << std::setprecision(stellen) << zahl;
                std::string erwartet = strom.str();
                if (auto punkt = erwartet.find('.'); punkt != std::string::npos) erwartet.replace(punkt, 1, ",");
                ASSERT_EQ(model::Festkomma(zahl, stellen, ","), erwartet) << zahl << " " << stellen;
            }
}

}  // namespace
