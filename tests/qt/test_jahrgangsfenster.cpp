// The teachers' overview opened from the main window on a level of real student files, driven
// through its widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "gebundenes_programm.h"
#include "jahrgangstabelle.h"
#include "lehrer/lehrer_umgebung.h"
#include "qt/jahrgangsanschluss.h"
#include "qt/uebersicht/jahrgangsfenster.h"
#include "testkit/befehlszeile.h"
#include "testkit/plaene.h"
#include "uebersicht/tabellen.h"

namespace {

// Fills in the choices of a valid plan first and the names afterwards; tests that need a faulty
// plan start from this one and take something away.
model::Modell gueltig(const std::string& vorname, const std::string& nachname) {
    model::Modell plan;
    plaene::gueltigeWahl(plan);
    plan.Vorname = vorname, plan.Nachname = nachname;
    return plan;
}

// A level of four files: a valid plan, one without Abitur subjects, a damaged file and a valid
// plan of a student missing from the class list.
class Jahrgangsfenster : public ::testing::Test {
protected:
    // The order of these members matters: g and anschluss hold on to p, and anschluss also to g's
    // binder, so they are built after them and destroyed before them. The directory is declared
    // first and so goes last.
    TempVerzeichnis tmp;
    Programm p;
    GebundenesProgramm g{p};
    qtui::Jahrgangsanschluss anschluss{*p.anwendung, g.binder};
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    void SetUp() override {
        klassenlisteSchreiben(tmp.pfad, {listenZeile("EF", "Müller", "Johanna"), listenZeile("EF", "Mut", "Max"),
                                         listenZeile("EF", "Ärger", "Anna")});
        schuelerdateiSchreiben(tmp.pfad, "Mülle_Jo.abi", gueltig("Johanna", "Müller"));
        model::Modell ohneAbitur = gueltig("Max", "Mut");
        // Emptying the Abitur subjects makes this plan a faulty one that still loads, in contrast
        // to the damaged file below. It also keeps Max out of the Biologie LK, which the course
        // tests count on.
        ohneAbitur.AbiWahl = {};
        schuelerdateiSchreiben(tmp.pfad, "Mut_Max.abi", ohneAbitur);
        // The content is no student record, yet the table is expected to show "Anna Ärger" as
        // recognised, so that row can't depend on the file being readable.
        dateiSchreiben(tmp.pfad / "EF" / files::pfadAusText("Ärger_Anna.abi"), "kein Schülersatz");
        schuelerdateiSchreiben(tmp.pfad, "Zorn_Zoe.abi", gueltig("Zoe", "Zorn"));
        // The working directory has to be set before the start, and the files above have to be in
        // it by then.
        p.plattform.verzeichnis = tmp.text();
        g.starten();
    }

    // Opens the overview by the button in the main window, as a teacher would. teil() and alsCsv()
    // search inside this window, so a test calls oeffnen() before them.
    qtui::Jahrgangsfenster& oeffnen() {
        g.widget<QAbstractButton>(*steuer(F).JahrgangsuebersichtBut)->click();
        EXPECT_NE(anschluss.fenster(), nullptr);
        return *anschluss.fenster();
    }
    template <class W>
    W& teil(const char* name) {
        auto* w = anschluss.fenster()->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    // Saves the table through its button, the file dialog answered with the path.
    std::string alsCsv(int reiter, const std::filesystem::path& pfad) {
        // Tab 0 holds the students, tab 1 the courses. The tab is chosen first because the button
        // is then looked for on the current page alone.
        teil<QTabWidget>("").setCurrentIndex(reiter);
        // The click further down doesn't return while the file dialog is open, so the answer has
        // to be prepared beforehand: the timer keeps firing inside the dialog's own event loop
        // until it finds the dialog.
        QTimer suche;
        QObject::connect(&suche, &QTimer::timeout, &suche, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Stopped before typing, or a later tick could fill in the dialog a second time.
            suche.stop();
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(pfad.string()));
            QTest::keyClick(dialog->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
        });
        suche.start(10);
        // The '&' that marks a keyboard shortcut is removed from the label before comparing. When
        // click() returns the dialog is closed, so the file can be read straight away.
        for (auto* knopf : teil<QTabWidget>("").currentWidget()->findChildren<QPushButton*>())
            if (knopf->text().remove('&') == "Als CSV speichern") knopf->click();
        return dateiLesen(pfad);
    }
};

}  // namespace

TEST_F(Jahrgangsfenster, ZeigtDieStufeUndFiltertFehlerhafte) {
    EXPECT_TRUE(g.widget<QWidget>(*steuer(F).JahrgangsuebersichtBut)->isVisible());
    auto& fenster = oeffnen();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(fenster.windowTitle().startsWith("Jahrgangsübersicht Stufe EF")) << fenster.windowTitle().toStdString();
    auto& reiter = teil<QTabWidget>("");
    ASSERT_EQ(reiter.count(), 2);
    EXPECT_EQ(reiter.tabText(0), "Schüler");
    EXPECT_EQ(reiter.tabText(1), "Kurse");

    // The model is held by reference and read again after each click on the filter, so the lists
    // below show its state at that moment.
    auto& tabelle = teil<QTableView>("Schüler der Stufe");
    const QAbstractItemModel& zeilen = *tabelle.model();
    QStringList kopf;
    for (int s = 0; s < zeilen.columnCount(); ++s) kopf << zeilen.headerData(s, Qt::Horizontal).toString();
    EXPECT_EQ(kopf, (QStringList{"Datei", "Name", "erkannt", "Ergebnis", "Meldungen", "LK A", "LK B", "3. Abifach",
                                 "4. Abifach"}));
    // German order, not byte order: "Ä" sorts with A and "ü" with u, so "Mülle" comes before
    // "Mut".
    EXPECT_EQ(spalte(zeilen, int(Schuelerspalte::Datei)),
              (QStringList{"Ärger_Anna.abi", "Mülle_Jo.abi", "Mut_Max.abi", "Zorn_Zoe.abi"}));
    EXPECT_EQ(spalte(zeilen, int(Schuelerspalte::Name)),
              (QStringList{"Anna Ärger", "Johanna Müller", "Max Mut", "Zoe Zorn"}));
    EXPECT_EQ(spalte(zeilen, int(Schuelerspalte::erkannt)), (QStringList{"ja", "ja", "ja", "nein"}));

    // The damaged file and the plan without Abitur subjects remain. Zoe's row goes although she
    // isn't recognised: being absent from the class list doesn't make a plan faulty.
    teil<QCheckBox>("NurFehlerhafte").click();
    EXPECT_EQ(spalte(zeilen, int(Schuelerspalte::Datei)), (QStringList{"Ärger_Anna.abi", "Mut_Max.abi"}));
    teil<QCheckBox>("NurFehlerhafte").click();
    EXPECT_EQ(zeilen.rowCount(), 4);
}

// Selecting a course lists its students of the half-year chosen; its column chooses the half-year.
TEST_F(Jahrgangsfenster, KursZeigtSeineSchuelerUndDasDiagrammSeinHalbjahr) {
    oeffnen();
    auto& kurse = teil<QTableView>("Kurse der Stufe");
    const QAbstractItemModel& zeilen = *kurse.model();
    // A subject can have a row for its LK and another for its GK, so name and kind are both
    // compared; -1 stands for not found.
    int biologieLk = -1;
    for (int z = 0; z < zeilen.rowCount(); ++z)
        if (zeilen.index(z, 0).data() == "Biologie" && zeilen.index(z, 1).data() == "LK") biologieLk = z;
    ASSERT_GE(biologieLk, 0) << spalte(zeilen, 0).join(", ").toStdString();
    EXPECT_EQ(zeilen.index(biologieLk, 2).data().toString(), "2");

    // Columns 2 to 5 are the half-years Q1.1 to Q2.2, so a current cell in column 5 must set the
    // box to Q2.2.
    kurse.setCurrentIndex(zeilen.index(biologieLk, 5));
    EXPECT_EQ(teil<QComboBox>("Halbjahr").currentText(), "Q2.2");
    EXPECT_EQ(spalte(*teil<QListView>("KursSchueler").model(), 0), (QStringList{"Johanna Müller", "Zoe Zorn"}));
    // The diagram is checked through the description it gives to screen readers, which puts its
    // numbers into words.
    EXPECT_TRUE(teil<QWidget>("Kursdiagramm").accessibleDescription().startsWith("Schülerzahlen in Q2.2: "));
    EXPECT_TRUE(teil<QWidget>("Kursdiagramm").accessibleDescription().contains("Biologie LK 2"));
    EXPECT_TRUE(teil<QPushButton>("AusfallBut").isEnabled());
}

// "Was wäre, wenn der Kurs ausfällt?" lists the course's students with their proposals; Return on
// one shows that student in the main window.
TEST_F(Jahrgangsfenster, AusfallListetDieSchuelerUndOeffnetEinen) {
    oeffnen();
    auto& kurse = teil<QTableView>("Kurse der Stufe");
    const QAbstractItemModel& zeilen = *kurse.model();
    for (int z = 0; z < zeilen.rowCount(); ++z)
        if (zeilen.index(z, 0).data() == "Biologie" && zeilen.index(z, 1).data() == "LK")
            kurse.setCurrentIndex(zeilen.index(z, 0));
    teil<QPushButton>("AusfallBut").click();

    // The window for the cancelled course is found as a child of the overview, so teil() reaches
    // it too.
    auto& ausfall = teil<QWidget>("Ausfallfenster");
    EXPECT_TRUE(ausfall.isVisible());
    EXPECT_EQ(ausfall.windowTitle(), "Was wäre, wenn der Kurs ausfällt? – Biologie LK");
    auto* betroffene = ausfall.findChild<QTableView*>("Schüler des Kurses und Vorschläge");
    ASSERT_NE(betroffene, nullptr);
    EXPECT_EQ(spalte(*betroffene->model(), 1), (QStringList{"Johanna Müller", "Zoe Zorn"}));
    // Column 2 has a text even for a student without proposals, "kein Vorschlag", so an empty cell
    // would be an error.
    for (const QString& vorschlaege : spalte(*betroffene->model(), 2)) EXPECT_FALSE(vorschlaege.isEmpty());

    // Row 1 is Zoe Zorn according to the list checked above.
    betroffene->setCurrentIndex(betroffene->model()->index(1, 0));
    QTest::keyClick(betroffene, Qt::Key_Return);
    // AktSchueler counts from 1 while StufenDateien is indexed from 0. The check comes first
    // because a value of 0 would turn into a huge index below.
    ASSERT_GE(M.AktSchueler, 1);
    EXPECT_EQ(M.StufenDateien[std::size_t(M.AktSchueler - 1)].Dateiname, "Zorn_Zoe.abi");
    EXPECT_EQ(M.Vorname, "Zoe");
}

// What the window saves is, byte for byte, what the command line prints for the same level.
TEST_F(Jahrgangsfenster, CsvWieDieKommandozeile) {
    oeffnen();
    const Lauf stufe = cli({"stufe", tmp.text(), "--datum", "01.02.2021", "--csv", "--statistik"}, tmp);
    ASSERT_EQ(stufe.status, 0) << stufe.fehler;
    // The command line prints both tables with an empty line between them. For "a\nb\n\nc\n" leer
    // is 3: the first leer + 1 characters are "a\nb\n", and the second table starts at leer + 2
    // with "c\n".
    const std::size_t leer = stufe.aus.find("\n\n");
    ASSERT_NE(leer, std::string::npos);

    EXPECT_EQ(alsCsv(0, tmp.pfad / "schueler.csv"), stufe.aus.substr(0, leer + 1));
    // The printed output has its byte-order mark once, before the first table; the courses saved
    // to a file of their own begin with one as well, so it is added here.
    EXPECT_EQ(alsCsv(1, tmp.pfad / "kurse.csv"), "\xEF\xBB\xBF" + stufe.aus.substr(leer + 2));
}

// "Drucken" into a PDF file: every page names the level and the day and has its number.
TEST_F(Jahrgangsfenster, DruckenInEineDatei) {
    oeffnen();
    const auto pdf = tmp.pfad / "schueler.pdf";
    // As in alsCsv(), the timer must run before the click, which blocks until the print dialog
    // closes.
    QTimer suche;
    QObject::connect(&suche, &QTimer::timeout, &suche, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        suche.stop();
        // Into a file even where printers are set up: Qt lists that choice last.
        if (auto* drucker = dialog->findChild<QComboBox*>("printers")) drucker->setCurrentIndex(drucker->count() - 1);
        auto* datei = dialog->findChild<QLineEdit*>("filename");
        ASSERT_NE(datei, nullptr);
        datei->setText(QString::fromStdString(pdf.string()));
        dialog->accept();
    });
    suche.start(10);
    for (auto* knopf : teil<QTabWidget>("").currentWidget()->findChildren<QPushButton*>())
        if (knopf->text().remove('&') == "Drucken") knopf->click();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // Needs the pdftotext program on the machine; execute() waits for it to finish and gives a
    // result other than 0 if it can't be started.
    ASSERT_EQ(QProcess::execute("pdftotext", {QString::fromStdString(pdf.string()),
                                              QString::fromStdString((tmp.pfad / "schueler.txt").string())}),
              0);
    const QString text = QString::fromStdString(dateiLesen(tmp.pfad / "schueler.txt"));
    EXPECT_TRUE(text.contains("Jahrgangsübersicht Stufe EF – Schüler")) << text.toStdString();
    EXPECT_TRUE(text.contains("1. 2. 2021"));
    EXPECT_TRUE(text.contains("Seite 1 von 1"));
    EXPECT_TRUE(text.contains("Mut_Max.abi"));
}

// A plan saved over a student's file shows in the open overview at once, the student still the
// current row.
TEST_F(Jahrgangsfenster, FolgtDemSpeichern) {
    oeffnen();
    auto& tabelle = teil<QTableView>("Schüler der Stufe");
    // Reads the cell anew at each call, so the same lambda serves before and after saving. Row 2
    // is Mut_Max.abi in the sorted table.
    auto ergebnis = [&] { return tabelle.model()->index(2, int(Schuelerspalte::Ergebnis)).data().toString(); };
    EXPECT_NE(ergebnis(), "möglich");
    // The current cell is put in a column other than the first, so that the last check can tell
    // whether the column was kept as well as the row.
    tabelle.setCurrentIndex(tabelle.model()->index(2, int(Schuelerspalte::Ergebnis)));

    // This saves without going through a widget, so it runs inside the binder's ausfuehren, as
    // starten() does.
    g.binder.ausfuehren([&] {
        plaene::gueltigeWahl(M);
        ASSERT_TRUE(p.anwendung->Dateien->DateiSpeichern(tmp.pfad / "EF" / "Mut_Max.abi"));
    });
    EXPECT_EQ(ergebnis(), "möglich");
    // The row is identified by its file name in column 0, not by its number, which alone wouldn't
    // prove that it is still the same student.
    EXPECT_EQ(tabelle.currentIndex().siblingAtColumn(0).data().toString(), "Mut_Max.abi");
    EXPECT_EQ(tabelle.currentIndex().column(), int(Schuelerspalte::Ergebnis));
}

// The directory is empty here, without class list or student files. The button still has its
// widget, but it must not be visible.
TEST(JahrgangsfensterSchuelermodus, KeinKnopfOhneLehrermodus) {
    TempVerzeichnis tmp;
    Programm p;
    GebundenesProgramm g{p};
    p.plattform.verzeichnis = tmp.text();
    g.starten();
    EXPECT_FALSE(g.widget<QWidget>(*steuer(p.F1()).JahrgangsuebersichtBut)->isVisible());
}
