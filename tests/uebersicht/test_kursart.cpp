/*
 * Checks how the course list's kinds map to those of the year group overview, and how these
 * convert to names and back.
 */
#include <gtest/gtest.h>

#include "uebersicht/kursart.h"

using model::FachArtTyp;
using uebersicht::Kursart;

// The third and fourth Abitur subjects are Grundkurse; Zusatz- and Projektkurse have kinds of their own.
TEST(Kursart, FollowsTheCourseListsKind) {
    const std::pair<FachArtTyp, Kursart> faelle[] = {
        {FachArtTyp::LKs, Kursart::LK}, {FachArtTyp::Ab3, Kursart::GK}, {FachArtTyp::Ab4, Kursart::GK},
        {FachArtTyp::Gk, Kursart::GK},  {FachArtTyp::Zk, Kursart::ZK},  {FachArtTyp::Pjku, Kursart::PK},
    };
    for (auto [art, erwartet] : faelle) EXPECT_EQ(uebersicht::kursart(art), erwartet) << int(art);
}

TEST(Kursart, NamesGoBothWays) {
    for (Kursart art : uebersicht::Kursarten)
        EXPECT_EQ(uebersicht::kursartAusName(uebersicht::kursartName(art)), art);
    // The round trip would also pass with wrong but matching names, so one name is fixed
    // literally.
    EXPECT_EQ(uebersicht::kursartName(Kursart::ZK), "ZK");
    // Names must match exactly, including case and spaces.
    for (const char* fremd : {"", "lk", "LK ", "Lk", "XX"}) EXPECT_FALSE(uebersicht::kursartAusName(fremd)) << fremd;
}
