// What a screen reader hears of the teachers' overview, read over the session's accessibility bus:
// its tables, check box, list of names and chart are named, the chart says its numbers.
#include <QCheckBox>
#include <QListView>
#include <QTabWidget>
#include <QTableView>

#include "bildschirmleser.h"
#include "echtes_programm.h"
#include "qt/jahrgangsanschluss.h"
#include "qt/uebersicht/jahrgangsfenster.h"

namespace {

class BildschirmleserJahrgang : public EchtesProgramm {
protected:
    void SetUp() override {
        // Written before the start, so that the program comes up in a teacher's directory.
        lehrerStufeAnlegen();
        starten();
        ASSERT_TRUE(leser.verbunden()) << "the program is not on the accessibility bus";
        klicken(*steuer(F1).JahrgangsuebersichtBut);
        // There is no window before the button is pressed, so the pointer is tested first on every
        // pass of the wait.
        ASSERT_TRUE(warten([&] { return anschluss.fenster() && anschluss.fenster()->isActiveWindow(); }));
    }
    template <class W>
    W* teil(const char* name) {
        auto* w = anschluss.fenster()->findChild<W*>(name);
        // EXPECT rather than ASSERT, because a fatal assertion cannot leave a function that
        // returns a value; the caller gets null.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Built after the base class's program and binder, which it refers to, and destroyed before
    // them. It is in place before SetUp clicks the button.
    qtui::Jahrgangsanschluss anschluss{anwendung, binder};
    Bildschirmleser leser;
};

}  // namespace

TEST_F(BildschirmleserJahrgang, TabellenListeUndDiagrammSindBenannt) {
    struct Fall {
        QWidget* widget;
        const char *rolle, *name;
    };
    auto benannt = [&](std::initializer_list<Fall> faelle) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(leser.rolle(f.widget), f.rolle);
            // Compares the spoken name, which can differ from the object name used to find the
            // widget: "NurFehlerhafte" is heard as "nur fehlerhafte".
            EXPECT_EQ(leser.name(f.widget), f.name);
        }
    };
    auto* reiter = teil<QTabWidget>("");
    benannt({{teil<QTableView>("Schüler der Stufe"), "table", "Schüler der Stufe"},
             {teil<QCheckBox>("NurFehlerhafte"), "check box", "nur fehlerhafte"}});
    // Widgets on a tab page that is not current are hidden, so the second page is brought up and
    // awaited before its parts are read.
    reiter->setCurrentIndex(1);
    ASSERT_TRUE(warten([&] { return teil<QWidget>("Kursdiagramm")->isVisible(); }));
    benannt({{teil<QTableView>("Kurse der Stufe"), "table", "Kurse der Stufe"},
             {teil<QListView>("KursSchueler"), "list", "Schüler des Kurses"}});
    QWidget* diagramm = teil<QWidget>("Kursdiagramm");
    EXPECT_EQ(leser.name(diagramm), "Balkendiagramm der Schülerzahlen je Kurs");
    // Only the beginning is fixed here; the figures after it are left open.
    EXPECT_TRUE(leser.beschreibung(diagramm).startsWith("Schülerzahlen in Q1.1: ")) << leser.beschreibung(diagramm).toStdString();
}
