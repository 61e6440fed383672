// What a screen reader can read through Qt's accessibility interface: the report, the hours panel
// and the grade window's table and pages, with what their colours say in words.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include "gebundenes_programm.h"
#include "testkit/plaene.h"

namespace {

// Starts each test with a printable plan already shown in the main window. The members depend on
// their order: g is built on p, and the references to the forms are bound before SetUp runs, so
// the forms must exist as soon as the program is constructed.
class Vorlesen : public ::testing::Test {
protected:
    Programm p;
    GebundenesProgramm g{p};
    planner::TForm1& F = p.F1();
    check::TForm2& bericht = *p.anwendung->Form2;
    grades::TForm4& noten = *p.anwendung->Form4;

    void SetUp() override {
        g.starten();
        // The plan is put straight into the model, without picks, so the grid has to be redrawn
        // explicitly afterwards.
        g.binder.ausfuehren([&] {
            plaene::druckfertigeWahl(p.M());
            planner::Pruefzugang::LaufbahnDarstellen(F);
        });
    }
    void klicken(const vcl::Control& c) { g.widget<QAbstractButton>(c)->click(); }
    QAccessibleInterface* zugang(const vcl::Control& c) const {
        return QAccessible::queryAccessibleInterface(g.widget<QWidget>(c));
    }
    // Everything a screen reader finds below an element: names, and the values of those that have one.
    static QStringList alles(QAccessibleInterface* z) {
        // Depth first, with the element's own name in front: first() on the result is the name of
        // the element asked, provided it has one, because empty texts are dropped below.
        QStringList texte{z->text(QAccessible::Name), z->text(QAccessible::Value)};
        for (int i = 0; i < z->childCount(); ++i) texte << alles(z->child(i));
        texte.removeAll(QString());
        return texte;
    }
};

}  // namespace

TEST_F(Vorlesen, BerichtAlsTextMitDemErgebnisInWorten) {
    klicken(*steuer(F).AbiFaecherPruefen);
    QAccessibleInterface* z = zugang(*steuer(bericht).Textfeld);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(QAccessible::Name), "Prüfbericht");
    // Its green background says the choice is possible; the description says so in words.
    EXPECT_EQ(z->text(QAccessible::Description), "Die Wahl ist möglich.");
    QAccessibleTextInterface* text = z->textInterface();
    ASSERT_NE(text, nullptr);
    // Reads the full range through the interface, so the comparison with the widget's text would
    // reveal a missing part as well as a wrong one.
    const QString gelesen = text->text(0, text->characterCount());
    EXPECT_EQ(gelesen, g.widget<QPlainTextEdit>(*steuer(bericht).Textfeld)->toPlainText());
    EXPECT_TRUE(gelesen.contains("Die Wahl ist nach den Berechnungen des Computers so möglich.")) << gelesen.toStdString();
}

TEST_F(Vorlesen, StundenAlsText) {
    const QStringList panel = alles(zugang(*steuer(F).Panel1));
    EXPECT_EQ(panel.first(), "Stundenzahl");
    // Expected texts come from the controls themselves, so the test does not depend on the hours
    // of the sample plan.
    for (const vcl::Label* l : {steuer(F).StundenLabel, steuer(F).VielWenigLabel})
        EXPECT_TRUE(panel.contains(QString::fromStdString(l->caption))) << l->name << ": " << l->caption;
    // Name and content must arrive as one entry joined by a colon, not as two separate ones.
    EXPECT_TRUE(panel.contains(QString::fromStdString(steuer(F).StuDiffQualiEdit->zugangsName + ": " + steuer(F).StuDiffQualiEdit->text())))
        << panel.join(" | ").toStdString();

    QStringList liste;
    for (const auto& zeile : steuer(F).ListBox1->items) liste << QString::fromStdString(zeile);
    // An empty list would let the loop at the end pass without checking anything.
    ASSERT_FALSE(liste.isEmpty());
    const QStringList gelesen = alles(zugang(*steuer(F).ListBox1));
    EXPECT_EQ(gelesen.first(), "Stundenzahlen");
    for (const QString& zeile : liste) EXPECT_TRUE(gelesen.contains(zeile)) << zeile.toStdString();
}

TEST_F(Vorlesen, NotentabelleInWortenNurNachNeuemZeichnen) {
    // The grade table is reached only by way of the report window: check the plan, open the
    // grades, start the entry.
    klicken(*steuer(F).AbiFaecherPruefen);
    klicken(*steuer(bericht).NotenBerechnungBut);
    klicken(*steuer(noten).EingabeStartBut);
    QAccessibleInterface* tabelle = zugang(*steuer(noten).Zeichenflaeche);
    EXPECT_EQ(tabelle->text(QAccessible::Name), "Notentabelle");
    EXPECT_EQ(tabelle->text(QAccessible::Description).toStdString(), steuer(noten).Zeichenflaeche->inWorten());

    int gefragt = 0;
    // Wraps the description function to count its calls. The original is captured by copy; reached
    // through the control instead, the wrapper would call itself without end.
    steuer(noten).Zeichenflaeche->inWorten = [&, inWorten = steuer(noten).Zeichenflaeche->inWorten] {
        ++gefragt;
        return inWorten();
    };
    // Refreshing after handlers that leave the table as it is does not describe it again.
    for (int i = 0; i < 3; ++i) g.binder.auffrischen();
    // A real click in another window runs a handler too, and must leave the count at zero just
    // like the bare refreshes.
    klicken(*steuer(F).AufraeumenBut);
    EXPECT_EQ(gefragt, 0);

    while (grades::FehlendeNotenZaehlen(p.M().Auswertung) > 0) klicken(*steuer(noten).NotenButtons[3]);
    EXPECT_GT(gefragt, 0);
    klicken(*steuer(noten).AbiturNoteBerechnenBut);
    // Asks the same interface object as before the entries, so the description must be current and
    // not the one from the first query.
    const QString ergebnis = tabelle->text(QAccessible::Description);
    // Entering 3 everywhere makes deficits certain, so both the words for a marked cell and the
    // failed result can be expected.
    EXPECT_TRUE(ergebnis.contains("3 Defizit (Pflichtkurs, gewertet)")) << ergebnis.toStdString();
    EXPECT_TRUE(ergebnis.contains("Abitur nicht bestanden !")) << ergebnis.toStdString();
}
