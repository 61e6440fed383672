// The grid's cells as they show: over the notes that lie behind them, and wide enough for their
// texts, on the screen the windows are laid out for and on the smallest one.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "gebundenes_programm.h"
#include "qt/anzeigefeld.h"
#include "testkit/pruefzugang.h"

namespace {

// Wa12 and the three hint labels can occupy the same spot, so the test asks Qt which widget is on
// top instead of trusting the visible flags.
TEST(Rasterzellen, ContinuedElectiveCoversTheFocusHint) {
    TempVerzeichnis tmp;
    Programm p;
    p.plattform.verzeichnis = tmp.text();
    GebundenesProgramm g{p};
    g.starten();
    auto& s = steuer(p.F1());
    g.waehlen(*s.WahlWa1, "Englisch (ab 5)");
    g.waehlen(*s.PKEntBox, "Wahlfach");
    ASSERT_TRUE(s.Wa12->visible);
    QWidget* zelle = g.widget<QWidget>(*s.Wa12);
    int verdeckt = 0;
    for (vcl::Label* l : {s.Offenhaltung1, s.Offenhaltung2, s.Offenhaltung3}) {
        ASSERT_TRUE(l->visible) << l->name;
        QWidget* hinweis = g.widget<QWidget>(*l);
        ASSERT_EQ(hinweis->parentWidget(), zelle->parentWidget());
        // geometry() is relative to the parent, so the two rectangles can be intersected only
        // because the assertion above ensures a common parent.
        const QRect gemeinsam = hinweis->geometry() & zelle->geometry();
        if (gemeinsam.isEmpty()) continue;
        // childAt() returns the topmost visible child at a point; probing the middle of the
        // overlap therefore checks the stacking order.
        EXPECT_EQ(zelle->parentWidget()->childAt(gemeinsam.center()), zelle) << l->name << " lies over the cell";
        ++verdeckt;
    }
    // Hints that miss the cell are skipped, so without this count the test would pass when none
    // overlaps.
    EXPECT_GT(verdeckt, 0);
}

TEST(Rasterzellen, DeepeningCourseOfQ22FitsItsShortCell) {
    for (vcl::Groesse screen : {vcl::Groesse{1280, 800}, vcl::Groesse{1024, 768}}) {
        // Declared before the program so that it is destroyed after it, and the working directory
        // outlives its user.
        TempVerzeichnis tmp;
        Programm p({1, 2, 2021, 10, 0}, screen);
        p.plattform.verzeichnis = tmp.text();
        GebundenesProgramm g{p};
        g.starten();
        auto& s = steuer(p.F1());
        g.waehlen(*s.VK12JNBox, "ja");
        for (const char* kurs : {"VK Deutsch", "VK Englisch", "VK Mathem."}) {
            g.waehlen(*s.WahlVK30, kurs);
            // Proves that the pick reached the cell; otherwise the width below would be measured
            // for a text it doesn't show.
            ASSERT_EQ(s.VK33->text(), kurs);
            auto* feld = g.widget<qtui::Anzeigefeld>(*s.VK33);
            EXPECT_LE(QFontMetrics(feld->textSchrift()).horizontalAdvance(QString::fromUtf8(kurs)), feld->textRaum().width())
                << kurs << " at " << screen.breite << " × " << screen.hoehe;
        }
    }
}

}  // namespace
