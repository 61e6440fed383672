// A student without a mouse: Tab from control to control, the arrow keys, a letter or the open list
// in the choice boxes, Space on check boxes and buttons; keys go to whatever has the keyboard focus.
#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>

#include "echtes_programm.h"
#include "testkit/plaene.h"
#include "testkit/tabfolge.h"

namespace {

// How the student picks an item from a choice box that has the keyboard focus.
enum class Weg {
    Eingabe,    // Return takes the item the box shows already
    Pfeile,     // arrow keys until the item shows
    Buchstabe,  // its first letter, again until the item shows
    Liste,      // Alt+Down opens the list, arrow keys, Return
};

struct Wahl {
    vcl::ComboBox* box;
    const char* eintrag;
    Weg weg;
};

class Tastatur : public EchtesProgramm {
protected:
    void waehlenMit(const Wahl& w) {
        SCOPED_TRACE(w.box->name + " := " + w.eintrag);
        tabBis(*w.box);
        auto* combo = static_cast<QComboBox*>(widget(*w.box));
        const QString eintrag = QString::fromStdString(w.eintrag);
        const int ziel = combo->findText(eintrag, Qt::MatchExactly);
        ASSERT_GE(ziel, 0) << w.box->name << " offers no \"" << w.eintrag << "\"";
        const int versuche = combo->count() + 1;
        switch (w.weg) {
            case Weg::Eingabe: taste(Qt::Key_Return); break;
            case Weg::Pfeile:
                for (int i = 0; i < versuche && combo->currentIndex() != ziel; ++i)
                    taste(combo->currentIndex() < ziel ? Qt::Key_Down : Qt::Key_Up);
                break;
            case Weg::Buchstabe:
                for (int i = 0; i < versuche && (i == 0 || combo->currentIndex() != ziel); ++i) tippen(eintrag.left(1));
                break;
            case Weg::Liste: {
                QAbstractItemView* liste = combo->view();
                taste(Qt::Key_Down, Qt::AltModifier);
                ASSERT_TRUE(warten([&] { return liste->isVisible(); })) << "the list did not open";
                for (int i = 0; i < versuche && liste->currentIndex().row() != ziel; ++i)
                    taste(liste->currentIndex().row() < ziel ? Qt::Key_Down : Qt::Key_Up);
                taste(Qt::Key_Return);
                ASSERT_TRUE(warten([&] { return !liste->isVisible(); })) << "the list did not close";
                break;
            }
        }
        EXPECT_EQ(w.box->text(), w.eintrag);
    }

    void druecken(const vcl::Control& knopf) {
        tabBis(knopf);
        taste(Qt::Key_Space);
    }
};

}  // namespace

TEST_F(Tastatur, GueltigeWahlOhneMausBisZumBericht) {
    starten();
    using enum Weg;
    // Top to bottom as Tab leads. Several rows show their first subject before anything is chosen:
    // the student takes it all the same. The options that show the wanted setting from the start
    // are left alone; the Q2.2 deepening course appears once its option asks for it.
    const Wahl faecher[] = {
        {steuer(F1).WahlFS1, "Englisch (ab 5)", Eingabe}, {steuer(F1).WahlNW1, "Biologie", Buchstabe},
        {steuer(F1).WahlNW2, "Chemie", Pfeile},           {steuer(F1).WahlGW, "Geschichte", Liste},
        {steuer(F1).WahlEt, "kath. Religion", Buchstabe}, {steuer(F1).WahlKM, "Kunst", Eingabe},
        {steuer(F1).WahlWa1, "Sozialwiss.", Buchstabe},   {steuer(F1).WahlWa2, "Physik", Pfeile},
        {steuer(F1).WahlVK10, "VK Deutsch", Eingabe},     {steuer(F1).WahlPK, "Schüler experi.", Liste},
    };
    for (const Wahl& w : faecher) waehlenMit(w);
    // EF needs a written science and a written social science.
    for (vcl::CheckBox* schriftlich : {steuer(F1).NW1BoxSchriftl, steuer(F1).GWBoxSchriftl}) {
        druecken(*schriftlich);
        EXPECT_TRUE(schriftlich->checked()) << schriftlich->name;
    }
    const Wahl optionenUndAbitur[] = {
        {steuer(F1).VK12JNBox, "ja", Buchstabe},
        {steuer(F1).WahlVK30, "VK Mathem.", Pfeile},
        {steuer(F1).AbiDeu, "LK A", Pfeile},
        {steuer(F1).AbiNW1, "LK B", Liste},
        {steuer(F1).AbiMa, "3. Abifach, schriftlich", Buchstabe},
        {steuer(F1).AbiGW, "4. Abifach, mündlich", Pfeile},
    };
    for (const Wahl& w : optionenUndAbitur) waehlenMit(w);

    model::Modell ziel = M;
    plaene::gueltigeWahl(ziel);
    EXPECT_EQ(M.FachWahl, ziel.FachWahl);
    EXPECT_EQ(M.AbiWahl, ziel.AbiWahl);
    EXPECT_EQ(M.Schriftlich, ziel.Schriftlich);

    druecken(*steuer(F1).AbiFaecherPruefen);
    ASSERT_TRUE(warten([&] { return vorne(bericht); })) << "the report did not come to the front";
    const QStringList text = static_cast<QPlainTextEdit*>(widget(*steuer(bericht).Textfeld))->toPlainText().split('\n');
    ASSERT_GE(text.size(), 2);
    EXPECT_EQ(text[1].toStdString(), "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden")
        << text.join('\n').toStdString();
}

TEST_F(Tastatur, TabGehtEinmalRundUmsHauptfensterUndShiftTabZurueck) {
    starten();
    tabBis(*steuer(F1).Schwerpunkt);
    std::vector<std::string> folge = {steuer(F1).Schwerpunkt->name};
    for (int i = 0; i < 100; ++i) {
        taste(Qt::Key_Tab);
        const vcl::Control* c = fokus();
        ASSERT_NE(c, nullptr) << "Tab left the controls after " << folge.back();
        if (c == steuer(F1).Schwerpunkt) break;
        folge.push_back(c->name);
    }
    ASSERT_TRUE(hatFokus(*steuer(F1).Schwerpunkt)) << "Tab does not come round to the focus box";

    const std::vector<std::string>& erwartet = leeresHauptfensterTabFolge();
    ASSERT_GE(folge.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(folge.begin(), folge.begin() + erwartet.size()), erwartet);
    // The rest are the buttons: no read-only cell, no list that only shows something.
    for (std::size_t i = erwartet.size(); i < folge.size(); ++i)
        EXPECT_EQ(F1.find(folge[i])->kind(), vcl::Kind::Button) << folge[i];

    for (auto zurueck = folge.rbegin(); zurueck != folge.rbegin() + 3; ++zurueck) {
        taste(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_NE(fokus(), nullptr);
        EXPECT_EQ(fokus()->name, *zurueck);
    }
}
