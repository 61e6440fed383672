// The teachers' overview in a real window: opened from the main window, a student chosen in it by
// Return or by a double-click is shown in the main window, which comes to the front.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>

#include "echtes_programm.h"
#include "lehrer/lehrer_umgebung.h"
#include "qt/jahrgangsanschluss.h"
#include "qt/uebersicht/jahrgangsfenster.h"
#include "testkit/plaene.h"

namespace {

class Jahrgangsuebersicht : public EchtesProgramm {
protected:
    qtui::Jahrgangsanschluss anschluss{anwendung, binder};

    void SetUp() override {
        klassenlisteSchreiben(tmp.pfad, {listenZeile("EF", "Müller", "Johanna"), listenZeile("EF", "Mut", "Max")});
        for (auto [datei, vorname, nachname] :
             {std::tuple{"Mülle_Jo.abi", "Johanna", "Müller"}, {"Mut_Ma.abi", "Max", "Mut"}}) {
            model::Modell plan;
            plaene::gueltigeWahl(plan);
            plan.Vorname = vorname, plan.Nachname = nachname;
            schuelerdateiSchreiben(tmp.pfad, datei, plan);
        }
        starten();
    }

    // The user opens the overview with the main window's button; it comes up with the students'
    // table ready for the keyboard.
    QTableView* uebersichtOeffnen() {
        klicken(*steuer(F1).JahrgangsuebersichtBut);
        EXPECT_TRUE(warten([&] { return anschluss.fenster() && anschluss.fenster()->isActiveWindow(); }))
            << "the overview did not come to the front";
        auto* tabelle = anschluss.fenster()->findChild<QTableView*>("Schüler der Stufe");
        EXPECT_TRUE(warten([&] { return tabelle->hasFocus(); })) << "the students' table has no keyboard focus";
        return tabelle;
    }

    // The main window is in front and shows the student.
    void zeigt(const char* kopf, int eintrag) {
        auto* versionen = qobject_cast<QLabel*>(widget(*steuer(F1).VersionsLab));
        EXPECT_TRUE(warten([&] { return vorne(F1) && versionen->text() == kopf; })) << versionen->text().toStdString();
        EXPECT_EQ(M.AktSchueler, eintrag);
    }
};

}  // namespace

TEST_F(Jahrgangsuebersicht, OeffnetDenSchuelerMitReturnUndMitDoppelklick) {
    QTableView* tabelle = uebersichtOeffnen();
    ASSERT_EQ(tabelle->model()->rowCount(), 2);
    taste(Qt::Key_Down);
    ASSERT_TRUE(warten([&] { return tabelle->currentIndex().row() == 1; }));
    taste(Qt::Key_Return);
    zeigt("Max Mut, Abi 2024 (2 von 2)", 2);

    tabelle = uebersichtOeffnen();
    const QModelIndex erste = tabelle->model()->index(0, 1);
    doppelklicken(tabelle->viewport()->mapToGlobal(tabelle->visualRect(erste).center()));
    zeigt("Johanna Müller, Abi 2024 (1 von 2)", 1);
}

// On every screen the program supports, the overview lies on the screen and what a user acts on in
// either tab is hit at its centre.
class ErreichbarJahrgangsuebersicht : public Jahrgangsuebersicht {};

TEST_F(ErreichbarJahrgangsuebersicht, FensterUndBedienelementeLiegenAufDemBildschirm) {
    uebersichtOeffnen();
    QWidget* fenster = anschluss.fenster();
    EXPECT_TRUE(fenster->screen()->geometry().contains(fenster->frameGeometry())) << "the overview runs off the screen";
    auto* reiter = fenster->findChild<QTabWidget*>();
    for (int seite = 0; seite < reiter->count(); ++seite) {
        reiter->setCurrentIndex(seite);
        ASSERT_TRUE(warten([&] { return reiter->widget(seite)->isVisible(); }));
        SCOPED_TRACE(reiter->tabText(seite).toStdString());
        QList<QWidget*> bedienbar;
        for (auto* w : reiter->widget(seite)->findChildren<QAbstractButton*>()) bedienbar << w;
        for (auto* w : reiter->widget(seite)->findChildren<QComboBox*>()) bedienbar << w;
        for (auto* w : reiter->widget(seite)->findChildren<QTableView*>()) bedienbar << w;
        EXPECT_FALSE(bedienbar.isEmpty());
        for (QWidget* w : bedienbar) {
            if (!w->isVisible()) continue;
            QWidget* getroffen = fenster->childAt(w->mapTo(fenster, w->rect().center()));
            EXPECT_TRUE(getroffen == w || w->isAncestorOf(getroffen))
                << w->accessibleName().toStdString() << " " << w->metaObject()->className();
        }
    }
}
