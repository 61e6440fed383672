// The checked-in cases: each student file or scan text goes through the command-line tool and
// through the window, and both must give the results kept beside it in its folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <fstream>
#include <sstream>

#include "lehrer/lehrer_umgebung.h"
#include "gebundenes_programm.h"
#include "testkit/befehlszeile.h"

namespace fs = std::filesystem;

namespace {

const fs::path Faelle = KURSLOTSE_FAELLE;
const std::string Datum = "01.02.2021";  // the day the program in the window starts on
const std::string Vorsilbe = "kurslotse-cli: ";

std::vector<std::string> fallNamen() {
    std::ifstream liste(Faelle / "faelle.txt");
    std::vector<std::string> namen;
    for (std::string zeile; std::getline(liste, zeile);) {
        std::string name;
        if (std::istringstream(zeile) >> name && !name.starts_with('#')) namen.push_back(name);
    }
    return namen;
}

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    for (auto at = text.find(alt); at != std::string::npos; at = text.find(alt, at + neu.size()))
        text.replace(at, alt.size(), neu);
    return text;
}

// A message of the tool as the window shows it: without the tool's name and the line end.
std::string ohneVorsilbe(const std::string& meldung) {
    std::string satz = meldung.starts_with(Vorsilbe) ? meldung.substr(Vorsilbe.size()) : meldung;
    return satz.ends_with('\n') ? satz.substr(0, satz.size() - 1) : satz;
}

QJsonObject jsonObjekt(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object(); }

class Fall : public ::testing::TestWithParam<std::string> {
protected:
    TempVerzeichnis tmp;

    void SetUp() override { ASSERT_TRUE(hat("plan.abi") || hat("scan.txt")) << ordner() << " holds no input"; }

    fs::path ordner() const { return Faelle / GetParam(); }
    bool hat(const std::string& datei) const { return fs::exists(ordner() / datei); }
    // An expected result; a result the case does not keep is empty.
    std::string erwartet(const std::string& datei) const { return dateiLesen(ordner() / datei); }
    int status(const std::string& datei) const { return std::stoi(erwartet(datei)); }
    // The student file the report is about: the one given, or the one the scan saves.
    std::string plan() const { return hat("scan.txt") ? "erwartet.abi" : "plan.abi"; }

    // The tool run in the case's folder, so its messages name the files as the folder does.
    Lauf imOrdner(const std::vector<std::string>& argumente) const {
        return cli(argumente, tmp, "cd " + zitiert(ordner().string()) + " && ");
    }
};

}  // namespace

TEST_P(Fall, Befehlszeile) {
    if (hat("scan.txt")) {
        const fs::path ziel = tmp.pfad / "gescannt.abi";
        Lauf scan = imOrdner({"scan", "--ausgabe", ziel.string(), "--", erwartet("scan.txt")});
        EXPECT_EQ(scan.status, status("scan.status"));
        EXPECT_EQ(scan.fehler, erwartet("scan.fehler"));
        ASSERT_EQ(fs::exists(ziel), hat("erwartet.abi")) << "a scan is saved exactly when it succeeds";
        if (!hat("erwartet.abi")) return;
        EXPECT_EQ(dateiLesen(ziel), erwartet("erwartet.abi"));
    }

    // A command on the plan, as text or as JSON, against the results the case keeps for it.
    auto vergleichen = [&](const std::string& befehl, bool json) {
        SCOPED_TRACE(befehl + (json ? " --json" : ""));
        std::vector<std::string> argumente = {befehl, plan(), "--datum", Datum};
        if (json) argumente.push_back("--json");
        Lauf lauf = imOrdner(argumente);
        EXPECT_EQ(lauf.status, status(befehl + ".status"));
        EXPECT_EQ(lauf.aus, erwartet(befehl + (json ? ".json" : ".txt")));
        EXPECT_EQ(lauf.fehler, erwartet(befehl + ".fehler"));
    };
    for (bool json : {false, true}) {
        vergleichen("pruefen", json);
        if (hat("abiturnote.status")) vergleichen("abiturnote", json);
    }
}

namespace {

// The program in real (offscreen) windows, driven through its widgets only.
class FallImFenster : public Fall {
protected:
    Programm p;
    GebundenesProgramm g{p};
    planner::TForm1& F = p.F1();

    // Clicks the visible button of any window that carries this text, as the user finds it.
    void klicken(const QString& aufschrift) {
        for (vcl::Form* form : p.anwendung->fenster())
            for (auto* knopf : g.binder.fenster(*form)->findChildren<QAbstractButton*>())
                if (knopf->isVisible() && knopf->text() == aufschrift) return knopf->click();
        FAIL() << "no button \"" << aufschrift.toStdString() << "\"";
    }

    // Starts in a teacher's working directory, opens the scan panel and types the scan into it
    // one character at a time. The class list does not name the scanned student, so the names
    // stay as scanned, as in the tool. Returns the student files saved in the level directory.
    std::vector<fs::path> scannen() {
        klassenlisteSchreiben(tmp.pfad, {listenZeile("EF", "Niemand", "Anders")});
        p.plattform.verzeichnis = tmp.text();
        g.starten();
        klicken("Scan");
        auto* scan = g.widget<QLineEdit>(*steuer(F).ScanEdit);
        for (QChar zeichen : QString::fromStdString(erwartet("scan.txt"))) scan->insert(zeichen);
        std::vector<fs::path> gespeichert;
        for (const auto& e : fs::directory_iterator(tmp.pfad / "EF"))
            if (e.path().extension() == ".abi") gespeichert.push_back(e.path());
        return gespeichert;
    }

    // Starts as a student at home and opens the case's file with "Öffnen".
    void oeffnen() {
        p.plattform.verzeichnis = tmp.text();
        g.starten();
        p.plattform.oeffnenAntworten.push_back(files::textAusPfad(ordner() / plan()));
        klicken("Öffnen");
    }

    std::string text(const vcl::Label& l) const { return g.widget<QLabel>(l)->text().toStdString(); }
};

}  // namespace

TEST_P(FallImFenster, Fenster) {
    if (hat("scan.txt")) {
        const auto gespeichert = scannen();
        switch (status("scan.status")) {
        case 2:  // too short a scan: the panel waits for more characters
            EXPECT_TRUE(gespeichert.empty());
            EXPECT_EQ(g.widget<QLineEdit>(*steuer(F).ScanEdit)->text().toStdString(), erwartet("scan.txt"));
            return;
        case 1:
            EXPECT_TRUE(gespeichert.empty());
            EXPECT_EQ(text(*steuer(F).ScanLab), ohneVorsilbe(erwartet("scan.fehler")));
            return;
        }
        ASSERT_EQ(gespeichert.size(), 1u);
        EXPECT_EQ(dateiLesen(gespeichert.front()), erwartet("erwartet.abi"));
    } else {
        oeffnen();
        if (status("pruefen.status") == 2) {
            ASSERT_FALSE(p.plattform.fehlerMeldungen.empty());
            const std::string meldung = p.plattform.fehlerMeldungen.back();
            EXPECT_EQ(ersetzt(meldung, files::textAusPfad(ordner() / plan()), plan()),
                      ohneVorsilbe(erwartet("pruefen.fehler")));
            return;
        }
    }

    klicken("Laufbahn Prüfen");
    auto& F2 = *p.anwendung->Form2;
    const QString bericht = g.widget<QPlainTextEdit>(*steuer(F2).Textfeld)->toPlainText() + "\n";
    EXPECT_EQ(bericht.toStdString(), erwartet("pruefen.txt"));

    // The tool's report holds what the window shows and computes.
    const QJsonObject json = jsonObjekt(erwartet("pruefen.json"));
    EXPECT_EQ(json["meldungen"].toVariant().toStringList().join('\n') + "\n", bericht);
    EXPECT_EQ(json["moeglich"].toBool(), steuer(F2).NotenBerechnungBut->enabled);
    EXPECT_EQ(json["drucken_moeglich"].toBool(), steuer(F2).Wahlzetteldrucken->enabled);
    EXPECT_EQ(json["Kennung1"].toString().toStdString(), p.M().Kennung1);
    EXPECT_EQ(json["KurszahlQ"].toInt(), p.M().KurszahlQ);

    if (hat("abiturnote.json")) {
        klicken("Abiturnotenberechnung");
        klicken("Abiturnote berechnen");
        ASSERT_EQ(p.M().NoteBerechnet, 1);
        EXPECT_EQ(jsonObjekt(erwartet("abiturnote.json"))["AbiturNote"].toDouble(), double(p.M().AbiturNote));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Fall, ::testing::ValuesIn(fallNamen()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Faelle, FallImFenster, ::testing::ValuesIn(fallNamen()),
                         [](const auto& info) { return info.param; });
