// A student's whole road without a mouse, as a screen reader hears it: Tab from control to control,
// the arrow keys, a letter or the open list in the choice boxes, Space or Return on check boxes and
// buttons, typed points on the grade table, the print and save dialogs by their keys. Every choice
// is read back over the accessibility bus.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "bildschirmleser.h"
#include "echtes_programm.h"
#include "plan/plan.h"
#include "testkit/plaene.h"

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
    const char* gehoert;  // what a screen reader then says of the box
};

class OhneMaus : public EchtesProgramm {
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
        EXPECT_EQ(gehoert(*w.box), w.gehoert);
    }

    // In a print or file dialog, once it has the keyboard: Tab until its field of this object name
    // has the focus. If it never has, the dialog is closed and the test goes on.
    bool imDialogBis(QWidget* dialog, const char* feld) {
        auto erreicht = [&] {
            return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == feld;
        };
        if (warten([&] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }))
            for (int i = 0; i < 40 && !erreicht(); ++i) taste(Qt::Key_Tab);
        if (erreicht()) return true;
        ADD_FAILURE() << "Tab never reaches " << feld << " in " << dialog->windowTitle().toStdString();
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        return false;
    }
    std::string gehoert(const vcl::Control& c) { return leser.name(widget(c)).toStdString(); }

    Bildschirmleser leser;
};

}  // namespace

TEST_F(OhneMaus, VomLeerenPlanBisZurGespeichertenDatei) {
    starten();
    ASSERT_TRUE(leser.verbunden()) << "the program is not on the accessibility bus";
    using enum Weg;
    // Top to bottom as Tab leads. Several rows show their first subject before anything is chosen:
    // the student takes it all the same. The options that show the wanted setting from the start
    // are left alone; the Q2.2 deepening course appears once its option asks for it.
    const Wahl faecher[] = {
        {steuer(F1).WahlFS1, "Englisch (ab 5)", Eingabe, "1. Fremdspr., Fach: Englisch (ab 5)"},
        {steuer(F1).WahlNW1, "Biologie", Buchstabe, "1. Naturwiss., Fach: Biologie"},
        {steuer(F1).WahlNW2, "Chemie", Pfeile, "2. Naturwiss., Fach: Chemie"},
        {steuer(F1).WahlGW, "Geschichte", Liste, "Gesell.wiss., Fach: Geschichte"},
        {steuer(F1).WahlEt, "kath. Religion", Buchstabe, "Ethisches Fach, Fach: kath. Religion"},
        {steuer(F1).WahlKM, "Kunst", Eingabe, "Künstleri. Fach, Fach: Kunst"},
        {steuer(F1).WahlWa1, "Sozialwiss.", Buchstabe, "1. WahlFach, Fach: Sozialwiss."},
        {steuer(F1).WahlWa2, "Physik", Pfeile, "2. WahlFach, Fach: Physik"},
        {steuer(F1).WahlVK10, "VK Deutsch", Eingabe, "Vertief.ku. Jg10, Fach: VK Deutsch"},
        {steuer(F1).WahlPK, "Schüler experi.", Liste, "Projektkurs, Fach: Schüler experi."},
    };
    for (const Wahl& w : faecher) waehlenMit(w);
    // EF needs a written science and a written social science.
    const std::pair<vcl::CheckBox*, const char*> schriftlich[] = {
        {steuer(F1).NW1BoxSchriftl, "1. Naturwiss., schriftlich"},
        {steuer(F1).GWBoxSchriftl, "Gesell.wiss., schriftlich"},
    };
    for (auto [box, name] : schriftlich) {
        SCOPED_TRACE(box->name);
        EXPECT_FALSE(leser.angekreuzt(widget(*box)));
        druecken(*box);
        EXPECT_TRUE(box->checked());
        EXPECT_EQ(gehoert(*box), name);
        EXPECT_TRUE(leser.angekreuzt(widget(*box)));
    }
    const Wahl optionenUndAbitur[] = {
        {steuer(F1).VK12JNBox, "ja", Buchstabe, "Vertiefungsk. in Q2.2: ja"},
        {steuer(F1).WahlVK30, "VK Mathem.", Pfeile, "Vertief.ku. Jg12, Fach: VK Mathem."},
        {steuer(F1).AbiDeu, "LK A", Pfeile, "Deutsch, Abiturfach: LK A"},
        {steuer(F1).AbiNW1, "LK B", Liste, "1. Naturwiss., Abiturfach: LK B"},
        {steuer(F1).AbiMa, "3. Abifach, schriftlich", Buchstabe, "Mathematik, Abiturfach: 3. Abifach, schriftlich"},
        {steuer(F1).AbiGW, "4. Abifach, mündlich", Pfeile, "Gesell.wiss., Abiturfach: 4. Abifach, mündlich"},
    };
    for (const Wahl& w : optionenUndAbitur) waehlenMit(w);

    model::Modell ziel = M;
    plaene::gueltigeWahl(ziel);
    EXPECT_EQ(M.FachWahl, ziel.FachWahl);
    EXPECT_EQ(M.AbiWahl, ziel.AbiWahl);
    EXPECT_EQ(M.Schriftlich, ziel.Schriftlich);

    // The check, and the report read out.
    druecken(*steuer(F1).AbiFaecherPruefen);
    ASSERT_TRUE(warten([&] { return vorne(bericht); })) << "the report did not come to the front";
    const QStringList text = leser.text(widget(*steuer(bericht).Textfeld)).split('\n');
    ASSERT_GE(text.size(), 2);
    EXPECT_EQ(text[1].toStdString(), "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden")
        << text.join('\n').toStdString();

    // Grades typed on the table, one corrected.
    druecken(*steuer(bericht).NotenBerechnungBut, Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return vorne(noten); })) << "the grade window did not come to the front";
    druecken(*steuer(noten).EingabeStartBut, Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return hatFokus(*steuer(noten).Zeichenflaeche); })) << "the focus is on " << fokusName();
    const auto& N = M.Auswertung.Noten;
    auto tabelle = [&] { return leser.beschreibung(widget(*steuer(noten).Zeichenflaeche)).split('\n'); };
    tippen("12");
    tippen("9");
    taste(Qt::Key_Left);
    tippen("11");
    EXPECT_EQ(N[1][1], 12);
    EXPECT_EQ(N[2][1], 11) << "the 9 was not corrected";
    ASSERT_GE(tabelle().size(), 2);
    EXPECT_EQ(tabelle()[1].toStdString(),
              "Englisch (ab 5) (GK): Q1.1 12, Q1.2 11, Q2.1 keine Note (Eingabemarke), Q2.2 keine Note");
    for (int i = 0; i < 80 && grades::FehlendeNotenZaehlen(M.Auswertung) > 0; ++i) tippen("9");
    ASSERT_EQ(grades::FehlendeNotenZaehlen(M.Auswertung), 0);

    // The estimate, heard from the table's description.
    druecken(*steuer(noten).AbiturNoteBerechnenBut, Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return M.NoteBerechnet == 1; })) << "no estimate";
    const QString schaetzung = "Abitur bestanden mit der Abiturnote (Numerus Clausus) 2,6  ,   insgesamt 545 Punkte";
    EXPECT_TRUE(tabelle().contains(schaetzung)) << tabelle().join('\n').toStdString();
    druecken(*steuer(noten).SchliessBut);
    ASSERT_TRUE(warten([&] { return !fenster(noten).isVisible() && vorne(bericht); }));

    // The slip: the names, then the print dialog by its keys.
    druecken(*steuer(bericht).Wahlzetteldrucken, Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return widget(*steuer(bericht).NameneingabePanel)->isVisible(); }));
    EXPECT_TRUE(hatFokus(*steuer(bericht).VornameEdit)) << "the focus is on " << fokusName();
    tippen("Jörg");
    taste(Qt::Key_Tab);
    tippen("Müller");
    // A second foreign language in lower secondary school, and the project course's alternative.
    const vcl::CheckBox& zweiteFS = *steuer(bericht).ZweiteFSSek1Box;
    EXPECT_FALSE(leser.angekreuzt(widget(zweiteFS)));
    druecken(zweiteFS);
    EXPECT_TRUE(zweiteFS.checked());
    EXPECT_TRUE(leser.angekreuzt(widget(zweiteFS)));
    EXPECT_EQ(gehoert(zweiteFS), "von Klasse 6 bis 10 (für Gymnasiasten bis 9) wurde eine zweite Fremdsprache belegt");
    waehlenMit({steuer(bericht).AlternativPKCombo, "Lerntraining", Weg::Buchstabe,
                "Alternativwahl für den Projektkurs: Lerntraining"});
    EXPECT_EQ(leser.text(widget(*steuer(bericht).VornameEdit)), "Jörg");
    EXPECT_EQ(leser.text(widget(*steuer(bericht).NachnameEdit)), "Müller");

    const std::filesystem::path zettel = tmp.pfad / "zettel.pdf";
    bool gedruckt = false;
    beiDialog([&](QWidget* dialog) {
        if (!imDialogBis(dialog, "filename")) return;
        taste(Qt::Key_A, Qt::ControlModifier);
        tippen(QString::fromStdString(zettel.string()));
        taste(Qt::Key_Return);
        gedruckt = true;
    });
    druecken(*steuer(bericht).OKBut, Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return gedruckt; })) << "no print dialog";
    ASSERT_TRUE(warten([&] { return std::filesystem::exists(zettel); })) << "no slip printed";
    EXPECT_EQ(dateiLesen(zettel).substr(0, 5), "%PDF-");

    // Back in the main window, the plan saved through the dialog under a name typed there.
    taste(Qt::Key_Escape);
    ASSERT_TRUE(warten([&] { return !fenster(bericht).isVisible(); })) << "Escape did not close the report";
    ASSERT_TRUE(warten([&] { return vorne(F1); }));
    const std::filesystem::path datei = tmp.pfad / "joerg.abi";
    bool gespeichert = false;
    beiDialog([&](QWidget* dialog) {
        if (!imDialogBis(dialog, "fileNameEdit")) return;
        tippen(QString::fromStdString((tmp.pfad / "joerg").string()));
        taste(Qt::Key_Return);
        gespeichert = true;
    });
    druecken(*steuer(F1).Button5, Qt::Key_Return);
    ASSERT_TRUE(warten([&] { return gespeichert; })) << "no file dialog";
    ASSERT_TRUE(warten([&] { return std::filesystem::exists(datei); })) << "nothing saved";

    model::Modell geladen;
    plan::Plan plan(geladen, [] { return std::string(","); });
    ASSERT_TRUE(plan.dateiLaden(datei, "joerg.abi"));
    EXPECT_EQ(geladen.FachWahl, M.FachWahl);
    EXPECT_EQ(geladen.AbiWahl, M.AbiWahl);
    EXPECT_EQ(geladen.Schriftlich, M.Schriftlich);
    EXPECT_EQ(geladen.Vorname, "Jörg");
    EXPECT_EQ(geladen.Nachname, "Müller");
    EXPECT_EQ(geladen.Auswertung.Noten, M.Auswertung.Noten);
}
