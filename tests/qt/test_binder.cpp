/*
 * Checks that a vcl form and its Qt widgets stay in step in both directions. The fixture binds a
 * small form to a window; its tests either act on a widget as a user would and look at the form,
 * or change the form inside ausfuehren and look at the widget. Counters in the handlers tell a
 * user's choice from a state set by code. The drawing test needs no form: it compares a replayed
 * canvas with direct painting, pixel by pixel.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "qt/auswahlbox.h"
#include "qt/binder.h"
#include "qt/zeichnen.h"

namespace {

// A small form with one control of each kind the binder must forward.
struct TestForm : vcl::Form {
    explicit TestForm(vcl::Desktop& d) : Form(d, "Test", 400, 200) {
        box.setItems({"eins", "zwei", "drei"});
        // Selected before onChange is set, so this first choice cannot count in boxWechsel.
        box.setItemIndex(0);
        box.onChange = [this] {
            boxWechsel++;
            check.setChecked(box.text() == "drei");  // set by code: runs the click handler
        };
        check.onClick = [this] { checkKlicks++; };
        edit.onChange = [this] { label.caption = edit.text(); };
    }
    // These references are bound by add before the constructor body above runs, which already uses
    // them.
    vcl::ComboBox& box = add<vcl::ComboBox>("Box", {10, 10, 150, 24});
    vcl::CheckBox& check = add<vcl::CheckBox>("Check", {10, 50, 150, 20});
    vcl::Edit& edit = add<vcl::Edit>("Edit", {10, 80, 150, 24});
    vcl::Label& label = add<vcl::Label>("Label", {10, 120, 150, 20});
    int boxWechsel = 0, checkKlicks = 0;
};

struct BinderTest : ::testing::Test {
    vcl::Desktop desktop;
    TestForm form{desktop};
    qtui::Binder binder{desktop};
    qtui::FormFenster& fenster = binder.binde(form, true);

    void SetUp() override { binder.ausfuehren([&] { form.show(); }); }
    template <class W>
    W* widget(const vcl::Control& c) {
        // The cast is unchecked: W must match the widget class the binder made for this control.
        return static_cast<W*>(fenster.widget(c));
    }
};

}  // namespace

TEST_F(BinderTest, UserChoiceRunsHandlerAndCodeSetStateRunsNone) {
    auto* combo = widget<QComboBox>(form.box);
    auto* check = widget<QCheckBox>(form.check);

    // The handler sets the check box from code, which runs its click handler.
    combo->activated(2);
    // Index 2 is "drei", so the handler ticks the check box, and that change from false to true
    // counts as one click.
    EXPECT_EQ(form.boxWechsel, 1);
    EXPECT_EQ(form.box.text(), "drei");
    EXPECT_EQ(form.checkKlicks, 1);
    EXPECT_TRUE(check->isChecked());

    // Text and index set by code reach the widget without running the handler.
    binder.ausfuehren([&] { form.box.setText("kein Eintrag"); });
    EXPECT_EQ(static_cast<qtui::Auswahlbox*>(combo)->anzeige(), "kein Eintrag");
    binder.ausfuehren([&] { form.box.setItemIndex(1); });
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(form.boxWechsel, 1);

    // A user's click on the check box runs its handler once.
    check->click();
    EXPECT_EQ(form.checkKlicks, 2);
    EXPECT_FALSE(form.check.checked());
}

TEST_F(BinderTest, TypedCharactersReachTheEditOneByOne) {
    auto* edit = widget<QLineEdit>(form.edit);
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(form.edit.text(), "abc");
    // In this form the label gets its text from edit.onChange, so "abc" here shows that the
    // handler ran after the last key.
    EXPECT_EQ(widget<QLabel>(form.label)->text(), "abc");
}

TEST(Zeichnen, ReplayDrawsWhatTheCanvasRecorded) {
    vcl::Canvas canvas;
    canvas.brushColor = vcl::farbe::red;
    canvas.fillRect({10, 10, 20, 20});
    canvas.penColor = vcl::farbe::blue;
    canvas.moveTo(0, 50);
    canvas.lineTo(99, 50);

    QImage replay(100, 100, QImage::Format_RGB32), direkt(100, 100, QImage::Format_RGB32);
    replay.fill(Qt::white), direkt.fill(Qt::white);
    {
        QPainter p(&replay);
        qtui::zeichne(p, canvas);
    }
    {
        QPainter p(&direkt);
        p.fillRect(10, 10, 20, 20, Qt::red);
        p.setPen(Qt::blue);
        p.drawLine(0, 50, 99, 50);
    }
    EXPECT_EQ(replay, direkt);
}
