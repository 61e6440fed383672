// A window that is open already comes to the front when it is shown again, runs its activation
// then, and is placed where the program puts it.
#include <QPlainTextEdit>
#include <QPushButton>

#include "echtes_programm.h"

class Vordergrund : public MitDruckfertigerWahl {
protected:

    QString berichtText() const {
        return static_cast<QPlainTextEdit*>(widget(*steuer(bericht).Textfeld))->toPlainText();
    }
    bool drucken() const { return widget(*steuer(bericht).Wahlzetteldrucken)->isEnabled(); }
    void pruefen() {
        klicken(*steuer(F1).AbiFaecherPruefen);
        ASSERT_TRUE(warten([&] { return vorne(bericht); })) << "the report did not come to the front";
    }
};

TEST_F(Vordergrund, CheckingAgainWithTheReportOpenShowsTheNewReport) {
    pruefen();
    const QString erfolg = berichtText();
    ASSERT_TRUE(drucken());

    // The user moves the report aside; the next check puts it back in its place.
    QPoint ort = widget(*steuer(bericht).Textfeld)->window()->pos();
    widget(*steuer(bericht).Textfeld)->window()->move(ort + QPoint(60, 40));

    nachVorn(F1);
    waehlen(*steuer(F1).AbiGW, "LK A");  // a second "LK A", no fourth subject
    pruefen();
    EXPECT_NE(berichtText(), erfolg);
    EXPECT_FALSE(drucken());
    EXPECT_TRUE(warten([&] { return widget(*steuer(bericht).Textfeld)->window()->pos() == ort; }));
}

TEST_F(Vordergrund, GradeWindowReopenedAfterTheCourseListChanged) {
    pruefen();
    klicken(*steuer(bericht).NotenBerechnungBut);
    ASSERT_TRUE(warten([&] { return vorne(noten); }));
    klicken(*steuer(noten).EingabeStartBut);
    ASSERT_NO_FATAL_FAILURE(abiturnoteBerechnen(9));

    // Musik instead of Kunst, with the grade window left open behind.
    nachVorn(F1);
    waehlen(*steuer(F1).WahlKM, "Musik");
    pruefen();
    klicken(*steuer(bericht).NotenBerechnungBut);
    ASSERT_TRUE(warten([&] { return vorne(noten); }));
    EXPECT_EQ(grades::FehlendeNotenZaehlen(M.Auswertung), 4);
    EXPECT_TRUE(widget(*steuer(noten).EingabeStartBut)->isVisible());
    EXPECT_FALSE(widget(*steuer(noten).AbiturNoteBerechnenBut)->isEnabled());
    EXPECT_FALSE(widget(*steuer(noten).NotenAendernBut)->isEnabled());
    klicken(*steuer(noten).EingabeStartBut);
    EXPECT_FALSE(widget(*steuer(noten).AbiturNoteBerechnenBut)->isEnabled());
}

TEST_F(Vordergrund, InformationCentreComesBackToItsPlaceWithTheNextTopic) {
    auto& info = *anwendung.Form3;
    klicken(*steuer(F1).VertiefungsKurseBut);
    ASSERT_TRUE(warten([&] { return vorne(info); }));
    QWidget& fenster = *widget(*steuer(info).OKButton)->window();
    QPoint ort = fenster.pos();
    fenster.move(ort + QPoint(50, 30));

    nachVorn(F1);
    klicken(*steuer(F1).StundenzahlBut);
    ASSERT_TRUE(warten([&] { return vorne(info); }));
    EXPECT_TRUE(warten([&] { return fenster.pos() == ort; }));
}
