// Every control a user acts on can be hit with the mouse at its centre, and every text shows whole,
// in every main state of every window, on every screen size the program supports.
#include <QLabel>
#include <QWidget>

#include "echtes_programm.h"

namespace {

// Decides by kind whether a user acts on the control. Text fields count unless read-only, lists
// and paint boxes only if a handler is attached; the rest, such as labels, are checked for
// legibility alone.
bool bedienbar(const vcl::Control& c) {
    switch (c.kind()) {
        case vcl::Kind::Button:
        case vcl::Kind::ComboBox:
        case vcl::Kind::CheckBox: return true;
        case vcl::Kind::Edit: return !static_cast<const vcl::Edit&>(c).readOnly;
        case vcl::Kind::Memo: return !static_cast<const vcl::Memo&>(c).readOnly;
        case vcl::Kind::ListBox: return bool(static_cast<const vcl::ListBox&>(c).onClick);
        case vcl::Kind::PaintBox: return bool(static_cast<const vcl::PaintBox&>(c).onMouseDown);
        default: return false;
    }
}

// A control inside a disabled panel cannot be used even if its own flag is set, so all its
// ancestors must be enabled as well.
bool aktiv(const vcl::Control& c) { return c.enabled && (!c.parent || aktiv(*c.parent)); }

class Erreichbar : public EchtesProgramm {
protected:
    // The panels the program opens over its window hide what lies beneath them on purpose.
    bool unterOffenemPanel(const vcl::Form& form, const vcl::Control& c) const {
        for (const char* name : {"ErsatzfachPanel", "ScanPanel", "NameneingabePanel"}) {
            const vcl::Control* panel = form.find(name);
            // A form without a panel of this name gives null. A closed panel hides nothing, and a
            // panel does not lie beneath itself.
            if (!panel || !panel->showing() || panel == &c) continue;
            // Climbs the parents to see whether the control belongs to the panel, at whatever
            // depth. If so, this panel is no excuse and the control stays in the check.
            const vcl::Control* p = c.parent;
            while (p && p != panel) p = p->parent;
            if (p == panel) continue;
            // Both sides are in the coordinates of the panel's parent. Only the centre matters, as
            // in erreichbar: with a panel at 100,100 of 200 × 100, a control centred at 150,120 is
            // skipped, one centred at 320,120 is still checked.
            if (widget(*panel)->geometry().contains(widget(c)->mapTo(widget(*panel)->parentWidget(), widget(c)->rect().center())))
                return true;
        }
        return false;
    }

    void allesErreichbar(const vcl::Form& form, const char* zustand) {
        SCOPED_TRACE(form.name + " " + zustand);
        EXPECT_TRUE(vorne(form));
        int geprueft = 0;
        for (const auto& c : form.controls()) {
            if (!c->showing() || unterOffenemPanel(form, *c)) continue;
            // Applies to disabled controls and plain labels too; only the mouse check below is
            // limited to what can be operated.
            EXPECT_TRUE(lesbar(*c));
            if (!bedienbar(*c) || !aktiv(*c)) continue;
            EXPECT_TRUE(erreichbar(*c));
            ++geprueft;
        }
        // Keeps a state from passing merely because no usable control was showing.
        EXPECT_GT(geprueft, 0);
    }
};

}  // namespace

// Walks through the states in one run, each reached by clicks from the one before, so the order of
// the steps matters. The waits between them make sure that the next window is in front before it
// is examined.
TEST_F(Erreichbar, PlanReportNamePanelAndGradeWindow) {
    starten();
    allesErreichbar(F1, "empty grid");

    auto& info = *anwendung.Form3;
    klicken(*steuer(F1).VertiefungsKurseBut);
    ASSERT_TRUE(warten([&] { return vorne(info); }));
    allesErreichbar(info, "information centre");
    klicken(*steuer(info).OKButton);
    ASSERT_TRUE(warten([&] { return vorne(F1); }));

    klicken(*steuer(F1).ErsatzfachBut);
    ASSERT_TRUE(warten([&] { return widget(*steuer(F1).ErsatzfachPanel)->isVisible(); }));
    allesErreichbar(F1, "substitute panel");
    klicken(*steuer(F1).ErsatzfachLoeschen);

    // Everything checked on the main window up to here used the empty grid; from here on the plan
    // is filled.
    druckfertigeWahlZeigen();
    allesErreichbar(F1, "valid plan");

    klicken(*steuer(F1).AbiFaecherPruefen);
    ASSERT_TRUE(warten([&] { return vorne(bericht); }));
    allesErreichbar(bericht, "report");
    klicken(*steuer(bericht).Wahlzetteldrucken);
    ASSERT_TRUE(warten([&] { return widget(*steuer(bericht).NameneingabePanel)->isVisible(); }));
    allesErreichbar(bericht, "name panel");
    klicken(*steuer(bericht).ZurueckBut);
    ASSERT_TRUE(warten([&] { return vorne(F1); }));

    // The way back from the name panel led to the main window, so the report has to be opened
    // again to reach the grades.
    klicken(*steuer(F1).AbiFaecherPruefen);
    ASSERT_TRUE(warten([&] { return vorne(bericht); }));
    klicken(*steuer(bericht).NotenBerechnungBut);
    ASSERT_TRUE(warten([&] { return vorne(noten); }));
    allesErreichbar(noten, "notice");
    klicken(*steuer(noten).EingabeStartBut);
    allesErreichbar(noten, "entry");
    // A fatal failure inside the helper ends only the helper; this wrapper ends the test, so that
    // "result" is not checked without an estimate.
    ASSERT_NO_FATAL_FAILURE(abiturnoteBerechnen(10));
    allesErreichbar(noten, "result");
    klicken(*steuer(noten).NotenAendernBut);
    allesErreichbar(noten, "changing grades");
}

class ErreichbarLehrer : public Erreichbar {
protected:
    // Only prepares the files; the tests start the program themselves, afterwards.
    void SetUp() override { lehrerStufeAnlegen(); }
};

TEST_F(ErreichbarLehrer, ChooserAndScanPanel) {
    starten();
    auto& waehler = *anwendung.Form5;
    klicken(*steuer(F1).Button3);
    ASSERT_TRUE(warten([&] { return vorne(waehler); }));
    allesErreichbar(waehler, "chooser");
    klicken(*steuer(waehler).SchliessenBut);
    ASSERT_TRUE(warten([&] { return vorne(F1); }));

    klicken(*steuer(F1).ScanBut);
    ASSERT_TRUE(warten([&] { return widget(*steuer(F1).ScanPanel)->isVisible(); }));
    allesErreichbar(F1, "scan panel");
}

// Stepping through the year group: the line at the top says where one is, and previous and next
// cannot be pressed where they lead nowhere.
TEST_F(ErreichbarLehrer, PreviousAndNextStopAtTheEndsOfTheYearGroup) {
    starten();
    QWidget* vorher = widget(*steuer(F1).VorherigerSchuelerBut);
    QWidget* weiter = widget(*steuer(F1).NaechsterSchuelerBut);
    ASSERT_TRUE(warten([&] { return weiter->isVisible(); }));
    // No student has been stepped to yet, so there is no previous one, while the single student of
    // the class still lies ahead.
    EXPECT_FALSE(vorher->isEnabled());
    EXPECT_TRUE(weiter->isEnabled());

    klicken(*steuer(F1).NaechsterSchuelerBut);
    auto* kopf = qobject_cast<QLabel*>(widget(*steuer(F1).VersionsLab));
    ASSERT_NE(kopf, nullptr);
    ASSERT_TRUE(warten([&] { return kopf->text() == "Johanna Müller, Abi 2024 (1 von 1)"; })) << kopf->text().toStdString();
    // With one student in the class, the first is also the last, so both directions are closed at
    // "1 von 1".
    EXPECT_FALSE(vorher->isEnabled());
    EXPECT_FALSE(weiter->isEnabled());

    // A marker in place of "Müller": loading a student would overwrite it. The click counter
    // watches the window and not the button, so a click on the disabled button still counts as
    // arrived.
    M.Nachname = "bearbeitet";
    klicken(*steuer(F1).NaechsterSchuelerBut);  // the last: a click on the dead button loads nothing
    EXPECT_EQ(M.Nachname, "bearbeitet");
    EXPECT_EQ(M.AktSchueler, 1);
}
