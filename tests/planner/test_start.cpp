#include <gtest/gtest.h>

#include "testkit/programm.h"

using model::FachTyp;
using model::RasterTyp;

TEST(Start, EmptyGridAfterStartUp) {
    Programm p;
    auto& M = p.M();
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::Bi);
    EXPECT_EQ(M.fach(RasterTyp::FS1), FachTyp::leer);
    EXPECT_EQ(M.VK10Ent, 2);
    EXPECT_EQ(p.F1().WahlFS1->text(), "Englisch (ab 5)");
    EXPECT_EQ(p.F1().VersionsLab->caption, "Abiturjahrgang 2024 G8 - Version 21.2a");
}
