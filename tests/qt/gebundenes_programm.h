#pragma once
#include <gtest/gtest.h>

#include <string>

#include <QComboBox>

#include "qt/binder.h"
#include "testkit/dateien.h"
#include "testkit/programm.h"

// The whole program with a real window for each of its forms, bound as the program binds them.
// Tests drive it through the widgets only.
struct GebundenesProgramm {
    explicit GebundenesProgramm(Programm& programm) : p(programm), binder(programm.anwendung->desktop) {
        binder.bindeAlle(p.anwendung->fenster());
    }

    void starten() {
        binder.ausfuehren([&] { p.anwendung->starten(); });
    }

    // The widget showing a control of any of the windows.
    template <class W>
    W* widget(const vcl::Control& control) const {
        QWidget* w = binder.widget(control);
        if (!w) ADD_FAILURE() << "no widget for " << control.name;
        return static_cast<W*>(w);
    }

    // The user picks the item with this text from the box's list.
    void waehlen(const vcl::ComboBox& box, const std::string& text) const {
        auto* combo = widget<QComboBox>(box);
        int index = combo->findText(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_GE(index, 0) << box.name << " offers no \"" << text << "\"";
        emit combo->activated(index);
    }

    Programm& p;
    qtui::Binder binder;
};

// The program started in a temporary working directory and bound to widgets.
class GestartetesProgramm : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    Programm p;
    GebundenesProgramm g{p};
    planner::TForm1& F = p.F1();

    void SetUp() override {
        p.plattform.verzeichnis = tmp.text();
        g.starten();
    }
};
