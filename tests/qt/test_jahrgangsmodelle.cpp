// The year group's tables as item models: what views and screen readers are given, the order a
// German reader expects, the faulty plans alone, and the printed pages.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QProcess>

#include "jahrgangstabelle.h"
#include "qt/pdf.h"
#include "qt/pdfseite.h"
#include "qt/uebersicht/ausgabe.h"
#include "qt/uebersicht/modelle.h"
#include "qt/uebersicht/sortierung.h"
#include "testkit/dateien.h"
#include "uebersicht/tabellen.h"

using uebersicht::Kursart;

namespace {

// Builds a row from the number of messages alone: no number means a file that didn't load, 0 a
// plan that passes, anything above a faulty one. The name is the file name up to the first dot, so
// "Mut_Max.abi" gives "Mut_Max".
uebersicht::Schuelerzeile schueler(int eintrag, const std::string& datei, std::optional<int> meldungen) {
    uebersicht::Schuelerzeile z;
    z.schueler = {eintrag, datei, datei.substr(0, datei.find('.'))};
    z.erkannt = true;
    z.geladen = meldungen.has_value();
    // An optional without a value is not equal to 0, so a file that didn't load doesn't count as
    // possible.
    z.moeglich = meldungen == 0;
    z.ergebnis = !z.geladen ? "Die Datei ist beschädigt" : z.moeglich ? "möglich" : "Es fehlt etwas";
    z.meldungen = meldungen;
    z.abiturfaecher = {"Deutsch", "Biologie", "Mathematik", "Geschichte"};
    return z;
}

// Byte order would put "Mut" before "Müller" and "Ärger" after everything.
std::vector<uebersicht::Schuelerzeile> jahrgang() {
    // The rows are deliberately unsorted. 9 and 10 messages tell sorting by value from sorting as
    // text, where "10" would come before "9"; the small "k" of kaputt.abi tells German order from
    // byte order, where it would follow "Mut".
    return {schueler(0, "Mut_Max.abi", 0), schueler(1, "Müller_Jo.abi", 3), schueler(2, "Ärger_Anna.abi", 10),
            schueler(3, "Abel_Ben.abi", 9), schueler(4, "kaputt.abi", std::nullopt)};
}

// zahlen gives the number of students for each of the four half-years. The entries themselves are
// fillers, as the tests look at how many there are.
uebersicht::Kurszeile kurs(const std::string& name, Kursart art, std::array<int, 4> zahlen) {
    uebersicht::Kurszeile k{name, art, {}, {}};
    for (int h = 0; h < 4; ++h)
        for (int i = 0; i < zahlen[std::size_t(h)]; ++i) k.halbjahre[std::size_t(h)].push_back({i, "s", "S"});
    return k;
}

}  // namespace

// Each model stays consistent through a reset while a view would watch it, alone and behind the
// sorting, filtering proxy.
TEST(Jahrgangsmodelle, BestehenDenModelltest) {
    qtui::Schuelermodell schuelerModell;
    qtui::Kursmodell kursModell;
    qtui::Ausfallmodell ausfallModell;
    qtui::Jahrgangssortierung sortiert;
    sortiert.setSourceModel(&schuelerModell);
    using Tester = QAbstractItemModelTester;
    // The testers are attached while the models are still empty, so they follow each change below.
    // Fatal ends the test program at the first inconsistency. Being declared last, they are
    // destroyed before the models they watch.
    Tester t1(&schuelerModell, Tester::FailureReportingMode::Fatal),
        t2(&kursModell, Tester::FailureReportingMode::Fatal), t3(&ausfallModell, Tester::FailureReportingMode::Fatal),
        t4(&sortiert, Tester::FailureReportingMode::Fatal);

    schuelerModell.setzen(jahrgang());
    sortiert.sort(int(Schuelerspalte::Meldungen), Qt::DescendingOrder);
    // With the filter on, the rows are then replaced by a single plan that passes, which leaves
    // the proxy empty; switching the filter off brings that row back. The proxy thus goes through
    // a reset while filtered and through having no rows.
    sortiert.nurFehlerhafteZeigen(true);
    schuelerModell.setzen({schueler(0, "Mut_Max.abi", 0)});
    sortiert.nurFehlerhafteZeigen(false);
    kursModell.setzen({kurs("Biologie", Kursart::LK, {2, 2, 2, 1}), kurs("Biologie", Kursart::GK, {5, 5, 4, 4})});
    // One student with a proposal of each kind and, below, one with none, so that the joined text
    // and the text for an empty list both occur.
    uebersicht::Betroffener b{{1, "Müller_Jo.abi", "Johanna Müller"}, {}};
    b.vorschlaege.push_back({uebersicht::Fachwechsel{"1. Naturwiss.", "Physik"}, {}});
    b.vorschlaege.push_back({uebersicht::Rollentausch{"1. Naturwiss.", "Deutsch"}, {}});
    ausfallModell.setzen({b, {{2, "Mut_Max.abi", "Max Mut"}, {}}});

    // setzen replaces the rows: the five from before are gone and one is left.
    EXPECT_EQ(schuelerModell.rowCount(), 1);
    EXPECT_EQ(spalte(kursModell, 0), (QStringList{"Biologie", "Biologie"}));
    EXPECT_EQ(spalte(kursModell, 1), (QStringList{"LK", "GK"}));
    // Column 5 is the fourth half-year, so it shows the last number given to each course, 1 and 4.
    EXPECT_EQ(spalte(kursModell, 5), (QStringList{"1", "4"}));
    EXPECT_EQ(spalte(ausfallModell, 2),
              (QStringList{"1. Naturwiss.: Physik; 1. Naturwiss.: Rolle als Abiturfach tauschen mit Deutsch",
                           "kein Vorschlag"}));
    // The Eintrag role gives the student's entry number, here 1, and not the row, which is 0.
    // Whoever opens a student from a view needs that number, since rows move when sorted.
    EXPECT_EQ(ausfallModell.index(0, 1).data(qtui::Eintrag).toInt(), 1);
    EXPECT_EQ(kursModell.headerData(2, Qt::Horizontal).toString(), "Q1.1");
    EXPECT_EQ(schuelerModell.headerData(4, Qt::Horizontal).toString(), "Meldungen");
}

// Texts in German order, numbers by value, and "nur fehlerhafte" keeps every row whose plan does
// not pass, a file that does not load among them.
TEST(Jahrgangsmodelle, SortierenDeutschUndFilternFehlerhafte) {
    qtui::Schuelermodell modell;
    modell.setzen(jahrgang());
    qtui::Jahrgangssortierung sortiert;
    sortiert.setSourceModel(&modell);
    struct Fall {
        Schuelerspalte spalte;
        bool nurFehlerhafte;
        QStringList dateien;
    };
    // Expected orders: a file without a message count comes before 0, then 0, 3, 9 and 10 by
    // value. With the filter on, Mut_Max.abi drops out as the one plan that passes.
    const Fall faelle[] = {
        {Schuelerspalte::Datei,
         false,
         {"Abel_Ben.abi", "Ärger_Anna.abi", "kaputt.abi", "Müller_Jo.abi", "Mut_Max.abi"}},
        {Schuelerspalte::Meldungen,
         false,
         {"kaputt.abi", "Mut_Max.abi", "Müller_Jo.abi", "Abel_Ben.abi", "Ärger_Anna.abi"}},
        {Schuelerspalte::Datei, true, {"Abel_Ben.abi", "Ärger_Anna.abi", "kaputt.abi", "Müller_Jo.abi"}},
    };
    // One proxy serves all the cases, so filter and sort column are both set anew in each round.
    // The files are compared whatever the sort column, because they identify the rows.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.spalte));
        sortiert.nurFehlerhafteZeigen(f.nurFehlerhafte);
        sortiert.sort(int(f.spalte), Qt::AscendingOrder);
        EXPECT_EQ(spalte(sortiert, int(Schuelerspalte::Datei)), f.dateien);
    }
    EXPECT_EQ(sortiert.index(0, int(Schuelerspalte::Meldungen)).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

// The bytes a spreadsheet gets: a byte-order mark, semicolons, quotes where a field needs them.
TEST(Jahrgangsmodelle, CsvDateiHatDieBytesDerKommandozeile) {
    auto zeile = schueler(2, "Ärger_Anna.abi", 2);
    // A quote inside a field is doubled and the field put in quotes; the semicolon in the result
    // below calls for quotes too, as it would otherwise start a new column.
    zeile.schueler.name = "Anna \"Anni\" Ärger";
    zeile.ergebnis = "Zu wenig; Kurse";
    std::vector<std::vector<std::string>> felder = {uebersicht::schuelerZellen(zeile)};
    const std::string text = uebersicht::csvText(uebersicht::schuelerSpalten(), felder);
    EXPECT_EQ(
        text,
        "\xEF\xBB\xBF"
        "Datei;Name;erkannt;Ergebnis;Meldungen;LK A;LK B;3. Abifach;4. Abifach\n"
        "Ärger_Anna.abi;\"Anna \"\"Anni\"\" Ärger\";ja;\"Zu wenig; Kurse\";2;Deutsch;Biologie;Mathematik;Geschichte\n");

    TempVerzeichnis tmp;
    // The file already exists with other content, so the check below also shows that saving
    // replaces it completely.
    dateiSchreiben(tmp.pfad / "stufe.csv", "alt");
    ASSERT_TRUE(qtui::csvSpeichern(tmp.pfad / "stufe.csv", text));
    EXPECT_EQ(dateiLesen(tmp.pfad / "stufe.csv"), text);
    // A directory in the way: said in German, and nothing else is touched.
    auto gescheitert = qtui::csvSpeichern(tmp.pfad / "fehlt" / "stufe.csv", text);
    // The folder "fehlt" doesn't exist, so the file can't be created there. The result then counts
    // as false and carries the reason as text for the user.
    ASSERT_FALSE(gescheitert);
    EXPECT_NE(gescheitert.grund().find("konnte nicht gespeichert werden"), std::string::npos) << gescheitert.grund();
    EXPECT_EQ(dateiLesen(tmp.pfad / "stufe.csv"), text);
}

// A table longer than a page: every page names the level and the date and says which page it is.
TEST(Jahrgangsmodelle, DruckHatStufeDatumUndSeitenzahlAufJederSeite) {
    qtui::Schuelermodell modell;
    std::vector<uebersicht::Schuelerzeile> viele;
    // 150 rows are enough for several pages. The file names differ by their number and end in
    // ".abi", which the name column lacks, so the count at the end finds a row's file name once
    // and not a second time in its name.
    for (int i = 0; i < 150; ++i) viele.push_back(schueler(i, "Schueler_" + std::to_string(i) + ".abi", i % 4));
    modell.setzen(viele);
    TempVerzeichnis tmp;
    ASSERT_TRUE(qtui::tabelleAlsPdf(tmp.pfad / "stufe.pdf", modell,
                                    {"Jahrgangsübersicht Stufe EF – Schüler", "2. 1. 2027"}, qtui::pdfLayout(),
                                    qtui::PdfAufloesung));
    ASSERT_EQ(QProcess::execute("pdftotext", {"-layout", QString::fromStdString((tmp.pfad / "stufe.pdf").string()),
                                              QString::fromStdString((tmp.pfad / "stufe.txt").string())}),
              0);
    const QString text = QString::fromStdString(dateiLesen(tmp.pfad / "stufe.txt"));
    // pdftotext ends each page with a form feed, so splitting there gives the pages; the empty
    // piece after the last one is skipped, or it would count as a page.
    const QStringList seiten = text.split('\f', Qt::SkipEmptyParts);
    // With at least three pages there is also one that is neither first nor last.
    ASSERT_GE(seiten.size(), 3);
    for (int n = 0; n < seiten.size(); ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_TRUE(seiten[n].contains("Jahrgangsübersicht Stufe EF – Schüler"));
        EXPECT_TRUE(seiten[n].contains("2. 1. 2027"));
        // The total has to match the number of pages really found, so it must be known before the
        // first page is printed.
        EXPECT_TRUE(seiten[n].contains(QString("Seite %1 von %2").arg(n + 1).arg(seiten.size())));
        // A column head, which shows that the heads are repeated on each page.
        EXPECT_TRUE(seiten[n].contains("Meldungen"));
    }
    // Every row is printed once.
    for (int i : {0, 77, 149}) EXPECT_EQ(text.count("Schueler_" + QString::number(i) + ".abi"), 1) << i;
}
