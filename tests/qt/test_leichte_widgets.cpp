// The light widgets that stand in for Qt's heavier ones must measure and show what those would.
#include <gtest/gtest.h>

#include <QAccessible>

#include "qt/anzeigefeld.h"
#include "qt/zugang.h"

namespace {

// A read-only cell is called by its name and read as its text.
TEST(Anzeigefeld, HeisstNachDemNamenUndSagtDenText) {
    qtui::zugangEinrichten();
    qtui::Anzeigefeld feld;
    feld.setText("Englisch");
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(&feld);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->role(), QAccessible::StaticText);
    EXPECT_TRUE(z->state().readOnly);
    EXPECT_EQ(z->text(QAccessible::Name), "Englisch");
    feld.setAccessibleName("1. Fremdspr., EF: Englisch");
    EXPECT_EQ(z->text(QAccessible::Name), "1. Fremdspr., EF: Englisch");
    EXPECT_EQ(z->text(QAccessible::Value), "Englisch");
}

}  // namespace
