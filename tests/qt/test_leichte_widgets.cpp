// The light widgets that stand in for Qt's heavier ones must measure and show what those would.
#include <gtest/gtest.h>

#include <QAccessible>

#include "gebundenes_programm.h"
#include "qt/anzeigefeld.h"
#include "qt/beschriftung.h"
#include "qt/zugang.h"
#include "testkit/plaene.h"

namespace {

// A one-line label grows to the width of its size hint, measured by itself: with every font and
// text of the main window, and with texts of its own.
TEST(Beschriftung, IstSoBreitWieDerSizeHint) {
    Programm p;
    GebundenesProgramm g{p};
    g.starten();
    g.binder.ausfuehren([&] {
        plaene::druckfertigeWahl(p.M());
        planner::Pruefzugang::LaufbahnDarstellen(p.F1());
    });
    int gemessen = 0;
    for (const auto& c : p.F1().controls()) {
        if (c->kind() != vcl::Kind::Label || static_cast<const vcl::Label&>(*c).wordWrap || !c->showing()) continue;
        auto* b = g.widget<qtui::Beschriftung>(*c);
        EXPECT_EQ(b->width(), std::max(c->rect.width, b->sizeHint().width()))
            << c->name << ": " << b->text().toStdString();
        ++gemessen;
    }
    EXPECT_GT(gemessen, 40);

    qtui::Beschriftung b;
    for (const char* text : {"W", "Abiturjahrgang 2024 G8 - Version 21.2a", "Öffnen ß ´"}) {
        for (bool fett : {false, true}) {
            QFont f("Tahoma");
            f.setPixelSize(fett ? 13 : 11);
            f.setBold(fett);
            b.setFont(f);
            b.setText(text);
            EXPECT_EQ(b.textBreite(), b.sizeHint().width()) << text << (fett ? " bold" : "");
        }
    }
}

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
