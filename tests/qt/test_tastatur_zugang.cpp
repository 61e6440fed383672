// The main window without a mouse and through a screen reader's eyes: the Tab order, a choice
// made with keys alone, and the names and texts Qt's accessibility interface hands out.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "gebundenes_programm.h"
#include "testkit/dateien.h"
#include "testkit/tabfolge.h"

namespace {

class Tastatur : public GestartetesProgramm {
protected:

    // The control a widget shows, looked up through its parents (a combo box's own line edit).
    const vcl::Control* control(QWidget* w) const {
        for (; w; w = w->parentWidget())
            for (const auto& c : F.controls())
                if (g.binder.fenster(F)->widget(*c) == w) return c.get();
        return nullptr;
    }

    // The controls Tab visits from the focus box on, as Qt walks its focus chain.
    std::vector<std::string> tabFolge() const {
        QWidget* start = g.widget<QWidget>(*steuer(F).Schwerpunkt);
        QWidget* fenster = start->window();
        std::vector<std::string> namen;
        for (QWidget* w = start;; ) {
            bool haelt = (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(fenster) && w->isEnabled() &&
                         !w->focusProxy();
            if (const vcl::Control* c = haelt ? control(w) : nullptr; c && (namen.empty() || namen.back() != c->name))
                namen.push_back(c->name);
            w = w->nextInFocusChain();
            if (w == start) break;
        }
        return namen;
    }

    QAccessibleInterface* zugang(const vcl::Control& c) const {
        return QAccessible::queryAccessibleInterface(g.widget<QWidget>(c));
    }
};

TEST_F(Tastatur, TabGehtZeilenweiseDurchDasRasterDannOptionenDannKnoepfe) {
    const std::vector<std::string>& erwartet = leeresHauptfensterTabFolge();
    std::vector<std::string> folge = tabFolge();
    ASSERT_GE(folge.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(folge.begin(), folge.begin() + erwartet.size()), erwartet);
    // Every other stop is a button: no read-only cell, no list that only shows something.
    for (std::size_t i = erwartet.size(); i < folge.size(); ++i)
        EXPECT_EQ(F.find(folge[i])->kind(), vcl::Kind::Button) << folge[i];
}

TEST_F(Tastatur, AuswahlboxOeffnetBeimKlickAufDenTextMitAllenEintraegen) {
    auto* box = g.widget<QComboBox>(*steuer(F).WahlWa1);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_GE(box->maxVisibleItems(), box->count());
    box->hidePopup();
}

TEST_F(Tastatur, BildschirmleserNenntZeileSpalteUndInhalt) {
    g.waehlen(*steuer(F).WahlFS1, "Englisch (ab 5)");
    const std::pair<const vcl::Control*, const char*> namen[] = {
        {steuer(F).FS1BoxSchriftl, "1. Fremdspr., schriftlich"},
        {steuer(F).FS11, "1. Fremdspr., EF: Englisch"},
        {steuer(F).FS12, "1. Fremdspr., Q1: Englisch"},
        {steuer(F).FS13, "1. Fremdspr., Q2: Englisch"},
        {steuer(F).AbiFaecherPruefen, "Laufbahn Prüfen"},
    };
    for (auto [c, name] : namen) EXPECT_EQ(zugang(*c)->text(QAccessible::Name), name) << c->name;
    EXPECT_EQ(zugang(*steuer(F).AbiFaecherPruefen)->text(QAccessible::Description),
              "Prüft die Laufbahn und ermöglicht den Ausdruck des Wahlzettels");
    // The hours of the qualification phase fall short of the minimum: said in words, not only red.
    EXPECT_EQ(zugang(*steuer(F).StuDiffQualiEdit)->text(QAccessible::Description), "Stunden fehlen zum Minimum");
}

TEST_F(Tastatur, AuswahlboxHeisstNachZeileOderOptionMitDerWahlUndSagtSieAlsWert) {
    g.waehlen(*steuer(F).WahlFS1, "Englisch (ab 5)");
    g.waehlen(*steuer(F).AbiDeu, "LK A");
    struct Fall {
        const vcl::ComboBox* box;
        const char *name, *wert;
    };
    const Fall faelle[] = {
        {steuer(F).WahlFS1, "1. Fremdspr., Fach: Englisch (ab 5)", "Englisch (ab 5)"},
        {steuer(F).WahlNW1, "1. Naturwiss., Fach: Biologie", "Biologie"},  // shown, not yet chosen
        {steuer(F).AbiDeu, "Deutsch, Abiturfach: LK A", "LK A"},
        {steuer(F).Schwerpunkt, "Schwerpunkt: Naturwissenschaftlicher Schwerpunkt", "Naturwissenschaftlicher Schwerpunkt"},
        {steuer(F).VK12JNBox, "Vertiefungsk. in Q2.2: nein", "nein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.box->name);
        QAccessibleInterface* z = zugang(*f.box);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->role(), QAccessible::ComboBox);
        EXPECT_EQ(z->text(QAccessible::Name), f.name);
        EXPECT_EQ(z->text(QAccessible::Value), f.wert);
    }
    // The list stays reachable as the box's child and opens through the box's action.
    QAccessibleInterface* box = zugang(*steuer(F).WahlKM);
    ASSERT_GE(box->childCount(), 1);
    EXPECT_EQ(box->child(0)->object(), g.widget<QComboBox>(*steuer(F).WahlKM)->view());
    box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(g.widget<QComboBox>(*steuer(F).WahlKM)->view()->isVisible());
    g.widget<QComboBox>(*steuer(F).WahlKM)->hidePopup();
}

}  // namespace
