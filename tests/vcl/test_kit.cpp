/*
 * Pins down how the window kit reacts to code and to the user: when handlers run, when windows are
 * activated and painted, how scaling rounds, and what a screen reader is told. The tests drive
 * controls and a desktop directly and compare counters or a shared log of events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/form.h"

namespace {

// Forms write to one common log, which makes the order of events across windows testable. The log
// is held by reference and must outlive the forms, so tests declare it first.
struct ProtokollForm : vcl::Form {
    ProtokollForm(vcl::Desktop& d, std::string n, std::vector<std::string>& log)
        : Form(d, std::move(n), 100, 100), log_(log) {}
    void OnShow() override { log_.push_back(name + ".show"); }
    void OnActivate() override { log_.push_back(name + ".activate"); }
    std::vector<std::string>& log_;
};

}  // namespace

TEST(Kit, ComboBoxRunsHandlersOnlyForTheUsersChoice) {
    vcl::ComboBox box("Box", {});
    box.setItems({"a", "b"});
    int clicks = 0, changes = 0;
    box.onClick = [&] { ++clicks; };
    box.onChange = [&] { ++changes; };

    box.setText("b");
    EXPECT_EQ(box.itemIndex(), 1);
    // Text outside the list is kept as it is and only clears the selection to -1.
    box.setText("kein Eintrag");
    EXPECT_EQ(box.itemIndex(), -1);
    EXPECT_EQ(box.text(), "kein Eintrag");
    box.setItemIndex(0);
    EXPECT_EQ(box.text(), "a");
    EXPECT_EQ(changes + clicks, 0);

    box.choose("b");
    EXPECT_EQ(box.text(), "b");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 1);
}

TEST(Kit, CheckBoxSetFromCodeRunsItsClickHandlerWhenTheStateChanges) {
    vcl::CheckBox box("Box", {});
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    // The first call changes the state and counts 1, the second changes nothing, and the click
    // unchecks the box and counts 2.
    box.setChecked(true);
    box.setChecked(true);
    box.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(box.checked());
}

TEST(Kit, ClosingTheActiveWindowActivatesTheOneBelow) {
    std::vector<std::string> log;
    vcl::Desktop desktop;
    ProtokollForm haupt(desktop, "Haupt", log), bericht(desktop, "Bericht", log);
    haupt.show();
    bericht.show();
    bericht.show();  // already shown and active: nothing happens
    // Closing logs the second "Haupt.activate"; the desktop's report that follows adds none,
    // because Haupt is active already.
    bericht.close();
    desktop.activate(haupt);  // the window system reports the activation once more
    EXPECT_EQ(log, (std::vector<std::string>{"Haupt.show", "Haupt.activate", "Bericht.show", "Bericht.activate",
                                             "Haupt.activate"}));
    EXPECT_FALSE(bericht.visible());
}

TEST(Kit, ScalingMovesAndResizesEveryControlRounded) {
    vcl::Desktop desktop;
    vcl::Form form(desktop, "F", 100, 100);
    auto& edit = form.add<vcl::Edit>("E", {466, 83, 145, 32});
    // The factor is 1080/800 = 1.35: 466 becomes 629.1 and so 629, while 145 becomes 195.75 and so
    // 196, where truncating would give 195.
    form.scaleBy(1080, 800);
    EXPECT_EQ(edit.rect, (vcl::Rect{629, 112, 196, 43}));
}

TEST(Kit, AWindowIsPaintedWheneverItIsShownOrComesToTheFront) {
    std::vector<std::string> log;
    vcl::Desktop desktop;
    ProtokollForm haupt(desktop, "Haupt", log), noten(desktop, "Noten", log);
    int paints = 0;
    noten.add<vcl::PaintBox>("Tabelle", {0, 0, 10, 10}).onPaint = [&] { ++paints; };

    haupt.show();
    noten.show();
    noten.show();  // open and in front already: shown afresh all the same
    desktop.activate(noten);  // the window system confirms the activation: nothing is uncovered
    // One paint for each show(), none for activating the window already in front.
    EXPECT_EQ(paints, 2);
    desktop.activate(haupt);
    desktop.activate(noten);  // the user brings it back to the front
    EXPECT_EQ(paints, 3);
    haupt.show();
    haupt.close();  // uncovers the grade window
    EXPECT_EQ(paints, 4);
    // Counts calls of show() only: being brought to the front or uncovered paints the window but
    // is no request.
    EXPECT_EQ(noten.showRequests(), 2);
}

TEST(Kit, EveryFocusRequestCountsAlsoForTheSameControl) {
    std::vector<std::string> log;
    vcl::Desktop desktop;
    ProtokollForm form(desktop, "Form", log);
    auto& edit = form.add<vcl::Edit>("Edit", {0, 0, 10, 10});
    form.setFocus(edit);
    form.setFocus(edit);
    EXPECT_TRUE(edit.focused);
    EXPECT_EQ(form.focusRequests(), 2);
}

// Read-only cells and choice boxes add their content after the name, while an editable field gives
// its name alone. A name that already ends in a colon gets no second one, and without a name the
// shown text stands by itself.
TEST(Kit, AScreenReaderHearsAReadOnlyCellsTextAndWhatAChoiceBoxShows) {
    vcl::Edit zelle("FS11", {}), eingabe("VornameEdit", {});
    vcl::ComboBox box("AbiMa", {}), option("VK10EntBox", {}), ohneName("Schwerpunkt", {});
    zelle.zugangsName = "1. Fremdspr., EF", zelle.readOnly = true, zelle.setText("Englisch");
    eingabe.zugangsName = "Vorname", eingabe.setText("Anna");
    box.zugangsName = "Mathematik, Abiturfach", box.setText("LK A");
    option.zugangsName = "Vertief.ku. in EF:", option.setText("ja");
    ohneName.setText("Fremdsprachlicher Schwerpunkt");
    const std::pair<const vcl::Control*, const char*> faelle[] = {
        {&zelle, "1. Fremdspr., EF: Englisch"},     {&eingabe, "Vorname"},
        {&box, "Mathematik, Abiturfach: LK A"},     {&option, "Vertief.ku. in EF: ja"},
        {&ohneName, "Fremdsprachlicher Schwerpunkt"},
    };
    for (const auto& [c, name] : faelle) EXPECT_EQ(vcl::zugangsText(*c), name) << c->name;
    // With nothing to show, the separator is left out as well.
    box.setText("");
    EXPECT_EQ(vcl::zugangsText(box), "Mathematik, Abiturfach");
}
