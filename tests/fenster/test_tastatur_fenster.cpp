// The report, its name panel and the grade window without a mouse: Tab to a button, Space or Return
// to press it, Escape to close a window, typing into the focused field, the arrow keys for the
// entry marker, points typed on the grade table.
#include <QLineEdit>

#include "echtes_programm.h"
#include "grades/ergebnisseiten.h"
#include "tasten.h"

namespace {

class TastaturFenster : public MitDruckfertigerWahl {
protected:
    void pruefen() {
        druecken(*steuer(F1).AbiFaecherPruefen);
        ASSERT_TRUE(warten([&] { return vorne(bericht); })) << "the report did not come to the front";
    }
    // From the main window to the grade window's entry view, and where the keys then go.
    void noteneingabeStarten() {
        pruefen();
        druecken(*steuer(bericht).NotenBerechnungBut);
        ASSERT_TRUE(warten([&] { return vorne(noten); })) << "the grade window did not come to the front";
        druecken(*steuer(noten).EingabeStartBut);
        ASSERT_TRUE(warten([&] { return widget(*steuer(noten).NotenButtons[10])->isEnabled(); }));
        // The button hid itself: the keys go to the table, not on to "Notenberechnung schließen".
        ASSERT_TRUE(warten([&] { return hatFokus(*steuer(noten).Zeichenflaeche); }))
            << "the focus is on " << fokusName();
    }
    grades::Stelle marke() const { return grades::Pruefzugang::marke(noten); }
    // The button opens the window; Escape closes it as its own close button does, and the main
    // window is in front again.
    void escapeSchliesst(const vcl::Control& knopf, const vcl::Form& form, const char* name) {
        druecken(knopf);
        ASSERT_TRUE(warten([&] { return vorne(form); })) << "the " << name << " did not come to the front";
        taste(Qt::Key_Escape);
        ASSERT_TRUE(warten([&] { return !fenster(form).isVisible(); })) << "Escape did not close the " << name;
        ASSERT_TRUE(warten([&] { return vorne(F1); }));
    }
};

}  // namespace

TEST_F(TastaturFenster, NamenFeldNimmtDenFokusUndZurueckBehaeltDieNamen) {
    pruefen();
    druecken(*steuer(bericht).Wahlzetteldrucken);
    ASSERT_TRUE(warten([&] { return widget(*steuer(bericht).NameneingabePanel)->isVisible(); }));
    // The panel covers the button just pressed: the keys go into the panel, to the first name.
    EXPECT_TRUE(hatFokus(*steuer(bericht).VornameEdit));
    static_cast<QLineEdit*>(widget(*steuer(bericht).VornameEdit))->selectAll();
    tippen("Jörg");
    taste(Qt::Key_Tab);
    EXPECT_TRUE(hatFokus(*steuer(bericht).NachnameEdit));
    druecken(*steuer(bericht).ZurueckBut);
    ASSERT_TRUE(warten([&] { return vorne(F1); })) << "the main window did not come back";
    EXPECT_EQ(M.Vorname, "Jörg");
}

TEST_F(TastaturFenster, NotenEingebenMarkeBewegenUndBerechnen) {
    pruefen();
    druecken(*steuer(bericht).NotenBerechnungBut);
    ASSERT_TRUE(warten([&] { return vorne(noten); })) << "the grade window did not come to the front";
    druecken(*steuer(noten).EingabeStartBut);
    ASSERT_TRUE(warten([&] { return widget(*steuer(noten).NotenButtons[10])->isEnabled(); }));

    // The marker moves with the arrow keys once the table has the focus.
    tabBis(*steuer(noten).Zeichenflaeche);
    const std::pair<Qt::Key, grades::Stelle> schritte[] = {
        {Qt::Key_Right, {2, 1}}, {Qt::Key_Down, {2, 2}}, {Qt::Key_Up, {2, 1}}, {Qt::Key_Left, {1, 1}}};
    for (auto [key, stelle] : schritte) {
        taste(key);
        EXPECT_EQ(grades::Pruefzugang::marke(noten), stelle) << key;
    }

    // The goal question by keyboard: Tab to the goal field, type, Tab on to the button, Space.
    tabBis(*steuer(noten).ZielnoteEdit);
    tippen("2,0");
    EXPECT_EQ(steuer(noten).ZielnoteEdit->text(), "2,0");
    taste(Qt::Key_Tab);
    EXPECT_TRUE(hatFokus(*steuer(noten).ZielnoteBut));
    taste(Qt::Key_Space);
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(noten), grades::Zielfrage);

    // Space on one grade button enters the grade and moves the marker on, slot after slot.
    tabBis(*steuer(noten).NotenButtons[10]);
    for (int i = 0; i < 80 && grades::FehlendeNotenZaehlen(M.Auswertung) > 0; ++i) taste(Qt::Key_Space);
    ASSERT_EQ(grades::FehlendeNotenZaehlen(M.Auswertung), 0);
    EXPECT_EQ(M.Auswertung.Noten[1][1], 10);

    druecken(*steuer(noten).AbiturNoteBerechnenBut);
    ASSERT_TRUE(warten([&] { return M.NoteBerechnet == 1; }));
    druecken(*steuer(noten).DefiziteBut);
    EXPECT_EQ(grades::Pruefzugang::Anzeigeseite(noten), grades::Defizite);
    druecken(*steuer(noten).NotenAendernBut);
    EXPECT_TRUE(widget(*steuer(noten).NotenButtons[10])->isEnabled());
    druecken(*steuer(noten).SchliessBut);
    EXPECT_TRUE(warten([&] { return !fenster(noten).isVisible(); }));
}

TEST_F(TastaturFenster, PunkteAufDerTabelleTippenUndBerechnen) {
    noteneingabeStarten();
    const auto& N = M.Auswertung.Noten;
    tippen("12");
    EXPECT_EQ(N[1][1], 12);
    tippen("1");
    EXPECT_EQ(marke(), (grades::Stelle{2, 1})) << "the marker waits on a 1";
    taste(Qt::Key_Return);
    EXPECT_EQ(N[2][1], 1);
    EXPECT_EQ(marke(), (grades::Stelle{3, 1}));
    taste(Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(N[3][1], 7);

    for (int i = 0; i < 80 && grades::FehlendeNotenZaehlen(M.Auswertung) > 0; ++i) tippen("9");
    ASSERT_EQ(grades::FehlendeNotenZaehlen(M.Auswertung), 0);
    EXPECT_TRUE(hatFokus(*steuer(noten).Zeichenflaeche));

    druecken(*steuer(noten).AbiturNoteBerechnenBut);
    ASSERT_TRUE(warten([&] { return M.NoteBerechnet == 1; }));
    // The button disabled itself: the keys go on to the result's explanations, not to "Alle Noten löschen".
    EXPECT_TRUE(warten([&] { return hatFokus(*steuer(noten).GewerteteKurseBut); }))
        << "the focus is on " << fokusName();
}

TEST_F(TastaturFenster, ReturnDruecktDenKnopfEscapeSchliesstBerichtUndInfo) {
    tabBis(*steuer(F1).AbiFaecherPruefen);
    taste(Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return vorne(bericht); })) << "Return did not press \"Laufbahn Prüfen\"";
    tabBis(*steuer(bericht).OKButton);
    taste(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(warten([&] { return !fenster(bericht).isVisible(); })) << "Enter did not press \"OK\"";
    ASSERT_TRUE(warten([&] { return vorne(F1); }));

    // Escape closes a window wherever the focus is in it.
    ASSERT_NO_FATAL_FAILURE(escapeSchliesst(*steuer(F1).AbiFaecherPruefen, bericht, "report"));
    escapeSchliesst(*steuer(F1).VertiefungsKurseBut, *anwendung.Form3, "information centre");
}

class TastaturLehrer : public TastaturFenster {
protected:
    void SetUp() override {
        lehrerStufeAnlegen();
        TastaturFenster::SetUp();
    }
};

TEST_F(TastaturLehrer, EscapeSchliesstDenWaehler) {
    escapeSchliesst(*steuer(F1).Button3, *anwendung.Form5, "chooser");
}

// In teacher mode a person's keys for the table wait a moment to be told from a scanner's burst.
TEST_F(TastaturLehrer, PunkteTippenNebenDerScanweiche) {
    noteneingabeStarten();
    const auto& N = M.Auswertung.Noten;
    Tasten tasten;
    tasten.tippen("12", Person);
    ASSERT_TRUE(warten([&] { return N[1][1] == 12; })) << "two digits did not make 12";
    tasten.tippen("1\r", Person);
    ASSERT_TRUE(warten([&] { return marke() == grades::Stelle{3, 1}; })) << "Return did not let the 1 stand";
    EXPECT_EQ(N[2][1], 1);
}
