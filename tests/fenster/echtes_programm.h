#pragma once
// The whole program in real windows on a real X server, driven as a user drives it: the mouse
// pointer moved and clicked at screen positions through the X server, keys sent to the window
// that has the keyboard focus. Tests wait for states, never for a fixed time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QPoint>
#include <QtCore/qnamespace.h>
#include <QString>

#include "app/anwendung.h"
#include "qt/binder.h"
#include "qt/qtplattform.h"
#include "testkit/dateien.h"
#include "testkit/pruefzugang.h"
#include "testkit/pruefzugang_bericht.h"
#include "testkit/pruefzugang_info.h"
#include "testkit/pruefzugang_noten.h"
#include "testkit/pruefzugang_waehler.h"

class QWidget;

// The machine as Qt sees it, but on a fixed day, with a decimal comma and a working directory of
// the test's own.
class FensterPlattform : public qtui::QtPlattform {
public:
    explicit FensterPlattform(std::string verzeichnis) : verzeichnis_(std::move(verzeichnis)) {}
    vcl::DatumZeit jetzt() const override { return {1, 2, 2021, 10, 0}; }
    std::string dezimalTrenner() const override { return ","; }
    std::string arbeitsVerzeichnis() const override { return verzeichnis_; }

private:
    std::string verzeichnis_;
};

// True when the tests run under a window manager (else on a bare X server).
bool mitFensterManager();

// Waits until the condition holds, handling events meanwhile; false after the time-out.
bool warten(const std::function<bool()>& bedingung, int ms = 5000);

class EchtesProgramm : public ::testing::Test {
protected:
    EchtesProgramm();
    ~EchtesProgramm() override;

    // Starts the program and waits until the main window is shown and active.
    void starten();
    // Runs set-up code on the program as a handler would, then shows the result.
    void einrichten(const std::function<void()>& schritt);
    // Puts the sample plan, ready to print, on the grid as a loaded file would.
    void druckfertigeWahlZeigen();
    // Makes the working directory a teacher's: a class list of the level EF with Johanna Müller
    // and her student file with the valid sample plan.
    void lehrerStufeAnlegen();

    QWidget* widget(const vcl::Control& control) const;
    qtui::FormFenster& fenster(const vcl::Form& form) const;
    // The control's centre on the screen.
    QPoint mitte(const vcl::Control& control) const;

    // The user clicks at a point of the screen, or at the centre of a control.
    void klicken(QPoint global);
    void klicken(const vcl::Control& control);
    // The user double-clicks at a point of the screen.
    void doppelklicken(QPoint global);
    // The user opens the box with a click and clicks the item with this text.
    void waehlen(const vcl::ComboBox& box, const std::string& text);
    // The user types: each character as a key press to the window with the keyboard focus.
    void tippen(const QString& text);
    // In the grade window's entry view: every missing grade as these points, then the estimate.
    void abiturnoteBerechnen(int punkte);
    // The user presses a key (with modifiers) on the window with the keyboard focus.
    void taste(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The keyboard focus is on the control (or on a part of it, such as a choice box's text).
    bool hatFokus(const vcl::Control& control) const;
    // The control of any window that has the keyboard focus, or none.
    const vcl::Control* fokus() const;
    // Its name, for a failure message.
    std::string fokusName() const;
    // The user presses Tab until the control has the keyboard focus; fails after a full round.
    void tabBis(const vcl::Control& control);
    // The user presses the control by keyboard: Tab to it, then the key.
    void druecken(const vcl::Control& knopf, Qt::Key key = Qt::Key_Space);
    // The user brings a window to the front by the window system's means.
    void nachVorn(const vcl::Form& form);

    // The window is on top at its centre and is the window system's active window.
    bool vorne(const vcl::Form& form) const;
    // The control a user acts on is hit at its centre: nothing of its window lies on top of it.
    ::testing::AssertionResult erreichbar(const vcl::Control& control) const;
    // The control's text shows whole, in the room the control gives it, and the control lies
    // within the panel or window it belongs to.
    ::testing::AssertionResult lesbar(const vcl::Control& control) const;
    // Runs once the next modal dialog is open (inside its event loop).
    void beiDialog(std::function<void(QWidget* dialog)> handeln);

    TempVerzeichnis tmp;
    FensterPlattform plattform{tmp.text()};
    app::Anwendung anwendung{plattform};
    qtui::Binder binder{anwendung.desktop};
    model::Modell& M = anwendung.modell;
    planner::TForm1& F1 = *anwendung.Form1;
    check::TForm2& bericht = *anwendung.Form2;
    grades::TForm4& noten = *anwendung.Form4;
};

// The program started with the print-ready sample plan on the grid.
class MitDruckfertigerWahl : public EchtesProgramm {
protected:
    void SetUp() override {
        starten();
        druckfertigeWahlZeigen();
    }
};
