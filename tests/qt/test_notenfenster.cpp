// The grade window in windows that never get a paint event: what it derives is right all the same.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "gebundenes_programm.h"
#include "testkit/plaene.h"

TEST(Notenfenster, ReopenedAfterTheCourseListChangedWithoutAnyPaint) {
    Programm p;
    GebundenesProgramm g{p};
    g.starten();
    auto& F = p.F1();
    auto& bericht = *p.anwendung->Form2;
    auto& noten = *p.anwendung->Form4;
    g.binder.ausfuehren([&] {
        plaene::druckfertigeWahl(p.M());
        planner::Pruefzugang::LaufbahnDarstellen(F);
    });
    auto klicken = [&](const vcl::Control& c) { g.widget<QAbstractButton>(c)->click(); };
    auto aktiv = [&](const vcl::Control& c) { return g.widget<QWidget>(c)->isEnabled(); };

    klicken(*steuer(F).AbiFaecherPruefen);
    klicken(*steuer(bericht).NotenBerechnungBut);
    EXPECT_EQ(grades::FehlendeNotenZaehlen(p.M().Auswertung), 44);
    EXPECT_FALSE(aktiv(*steuer(noten).AbiturNoteBerechnenBut));
    klicken(*steuer(noten).EingabeStartBut);
    while (grades::FehlendeNotenZaehlen(p.M().Auswertung) > 0) klicken(*steuer(noten).NotenButtons[9]);
    klicken(*steuer(noten).AbiturNoteBerechnenBut);
    ASSERT_EQ(p.M().NoteBerechnet, 1);

    g.waehlen(*steuer(F).WahlKM, "Musik");
    klicken(*steuer(F).AbiFaecherPruefen);
    klicken(*steuer(bericht).NotenBerechnungBut);
    EXPECT_EQ(grades::FehlendeNotenZaehlen(p.M().Auswertung), 4);
    EXPECT_FALSE(aktiv(*steuer(noten).AbiturNoteBerechnenBut));
    EXPECT_FALSE(aktiv(*steuer(noten).NotenAendernBut));
    klicken(*steuer(noten).EingabeStartBut);
    EXPECT_FALSE(aktiv(*steuer(noten).AbiturNoteBerechnenBut));

    // Nothing listens to the pointer moving over the table, so moving it runs nothing.
    EXPECT_FALSE(g.widget<QWidget>(*steuer(noten).Zeichenflaeche)->hasMouseTracking());
}
