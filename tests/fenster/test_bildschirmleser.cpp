// What a screen reader hears, read over the session's accessibility bus as a screen reader reads
// it: every choice box says the text it shows, and says the new one once the choice changes; the
// name panel's error takes the focus and says itself.
#include "bildschirmleser.h"
#include "echtes_programm.h"

#include <QApplication>
#include <QLineEdit>

namespace {

class Bildschirmleser_ : public MitDruckfertigerWahl {
protected:
    void SetUp() override {
        MitDruckfertigerWahl::SetUp();
        ASSERT_TRUE(leser.verbunden()) << "the program is not on the accessibility bus";
    }
    QString gehoert(const vcl::Control& c) { return leser.name(widget(c)); }

    Bildschirmleser leser;
};

class BildschirmleserLehrer : public Bildschirmleser_ {
protected:
    void SetUp() override {
        lehrerStufeAnlegen();
        Bildschirmleser_::SetUp();
    }
};

}  // namespace

TEST_F(Bildschirmleser_, AuswahlboxenSagenZeileUndGezeigtenText) {
    struct Fall {
        const vcl::ComboBox* box;
        std::string vorher, wahl, nachher;
    };
    const Fall faelle[] = {
        {steuer(F1).AbiGW, "Gesell.wiss., Abiturfach: 4. Abifach, mündlich", "LK B", "Gesell.wiss., Abiturfach: LK B"},
        {steuer(F1).WahlNW2, "2. Naturwiss., Fach: Chemie", "Physik", "2. Naturwiss., Fach: Physik"},
        {steuer(F1).Schwerpunkt, "Schwerpunkt: Naturwissenschaftlicher Schwerpunkt", "Fremdsprachlicher Schwerpunkt",
         "Schwerpunkt: Fremdsprachlicher Schwerpunkt"},
        // An option's caption ends in a colon already.
        {steuer(F1).VK12JNBox, "Vertiefungsk. in Q2.2: ja", "nein", "Vertiefungsk. in Q2.2: nein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.box->name);
        EXPECT_EQ(leser.rolle(widget(*f.box)), "combo box");
        EXPECT_EQ(gehoert(*f.box).toStdString(), f.vorher);
        waehlen(*f.box, f.wahl);
        EXPECT_EQ(gehoert(*f.box).toStdString(), f.nachher);
    }
}

TEST_F(BildschirmleserLehrer, SchuelerboxDesWaehlersSagtDenSchueler) {
    auto& waehler = *anwendung.Form5;
    klicken(*steuer(F1).Button3);
    ASSERT_TRUE(warten([&] { return vorne(waehler); }));
    const vcl::ComboBox& box = *steuer(waehler).SchuelerCombo;
    ASSERT_FALSE(box.text().empty());
    EXPECT_EQ(gehoert(box).toStdString(), "Schüler: " + box.text());
}

TEST_F(Bildschirmleser_, FehlerDerNamenseingabeNimmtDenFokusUndSagtSich) {
    druecken(*steuer(F1).AbiFaecherPruefen);
    ASSERT_TRUE(warten([&] { return vorne(bericht); }));
    druecken(*steuer(bericht).Wahlzetteldrucken);
    ASSERT_TRUE(warten([&] { return widget(*steuer(bericht).NameneingabePanel)->isVisible(); }));
    tabBis(*steuer(bericht).VornameEdit);
    static_cast<QLineEdit*>(widget(*steuer(bericht).VornameEdit))->selectAll();
    taste(Qt::Key_Backspace);
    ASSERT_EQ(steuer(bericht).VornameEdit->text(), "");
    druecken(*steuer(bericht).OKBut);

    const vcl::Label& fehler = *steuer(bericht).HilfeLab;
    ASSERT_TRUE(warten([&] { return hatFokus(fehler); })) << "the focus stayed on " << fokusName();
    EXPECT_EQ(gehoert(fehler), "Fehler");
    EXPECT_EQ(leser.beschreibung(widget(fehler)), "Es wurde kein Vorname eingegeben.");
    // Tab leads on from the message, within the panel.
    taste(Qt::Key_Tab);
    EXPECT_TRUE(widget(*steuer(bericht).NameneingabePanel)->isAncestorOf(QApplication::focusWidget()));
}
