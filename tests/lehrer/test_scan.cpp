#include "lehrer_umgebung.h"
#include "model/utf8.h"

namespace fs = std::filesystem;
using model::FachTyp;
using model::RasterTyp;

namespace {

// What a scanner typing with the US key positions delivers under the German layout for the
// printed slip of the sample plan (Müller, Jo): "-" arrives as "ß", "(" as ")", "'" as "ä",
// "@" as a double quote, "*" as "(", and the ü printed as "9".
const std::string Vorsatz = " nß ) $E$ä$N\"!6K";  // positions 1..16
// Both name parts are padded to five characters with "(", the typed form of "*": "M9lle" and
// "Jo(((" give Mülle and Jo. The arguments must keep the lengths 10 and 1, or the slip does not
// come to 27 characters.
std::string zettel(const std::string& namen = "M9lleJo(((", const std::string& kennung = "B") {
    return Vorsatz + namen + kennung;
}

class Scan : public LehrerUmgebung {
protected:
    void SetUp() override {
        klassenliste(schueler());
        starten();
        steuer(F).ScanBut->click();
    }
    virtual std::vector<std::string> schueler() const {
        return {listenZeile("EF", "Müller", "Johanna"), listenZeile("EF", "Schmidt", "Lena")};
    }
    // The scanner types one character after the other.
    void scannen(const std::string& text) {
        for (char32_t z : model::utf8Dekodieren(text)) steuer(F).ScanEdit->type(model::utf8Kodieren(std::u32string(1, z)));
    }
    std::size_t dateienInEF() const {
        return std::distance(fs::directory_iterator(ef()), fs::directory_iterator()) - 1;  // without the class list
    }
};

TEST_F(Scan, ScanknopfOeffnetDasFeld) {
    EXPECT_TRUE(steuer(F).ScanPanel->showing());
    EXPECT_TRUE(steuer(F).ScanEdit->focused);
    EXPECT_EQ(steuer(F).ScanSchuelerLab->caption, "Bisher gescannte Schüler der Stufe: 0");
    EXPECT_EQ(steuer(F).ScanZahlLab->caption, "In dieser Sitzung gescannte Wahlzettel: 0");
    EXPECT_TRUE(steuer(F).ScanVerzeichnisLab->caption.ends_with("AbiScan\\EF"));
    // Three characters are no complete slip, so the text stays in the field until the button
    // clears it.
    steuer(F).ScanEdit->setText("abc");
    steuer(F).Button6->click();
    EXPECT_EQ(steuer(F).ScanEdit->text(), "");
    steuer(F).Button7->click();
    EXPECT_FALSE(steuer(F).ScanPanel->visible);
}

TEST_F(Scan, ErstDasSiebenundzwanzigsteZeichenLoestAus) {
    std::u32string zeichen = model::utf8Dekodieren(zettel());
    scannen(model::utf8Kodieren(zeichen.substr(0, 26)));
    // Counts characters, not bytes: the first 26 characters of the sample take 28 bytes, so a
    // length in bytes would set off the scan too early.
    EXPECT_EQ(model::utf8Dekodieren(steuer(F).ScanEdit->text()).size(), 26u);
    EXPECT_EQ(p.anwendung->Dateien->ScanZahl, 0);
    EXPECT_EQ(M.Nachname, "");

    scannen(model::utf8Kodieren(zeichen.substr(26)));
    EXPECT_EQ(steuer(F).ScanEdit->text(), "");
    EXPECT_EQ(p.anwendung->Dateien->ScanZahl, 1);
    EXPECT_EQ(M.Nachname, "Müller");
}

TEST_F(Scan, BeispielzettelWirdGelesenUndGespeichert) {
    M.Auswertung.Noten[1][1] = 12;
    M.Auswertung.KursAnzahl = 14;
    M.AbiturNote = 2.0L;
    M.NoteBerechnet = 1;
    steuer(F).SpeichernCheckBox->setChecked(true);
    scannen(zettel("M9lleXaver"));  // a student not in the class list

    EXPECT_EQ(steuer(F).ScanPanel->color, vcl::farbe::lime);
    EXPECT_EQ(steuer(F).ScanLab->caption, "Letzter Scan: " + zettel("M9lleXaver"));
    EXPECT_EQ(steuer(F).ScanTextIntLab->caption,
              "0, 78, 13, 0, 8, 0, 4, 37, 4, 7, 4, 46, 32, 1, 22, 43, 45, 220, 76, 76, 69, 56, 65, 86, 69, 82, 34");
    EXPECT_EQ(steuer(F).ScanZahlLab->caption, "Bisher gescannte Wahlzettel: 1");
    EXPECT_EQ(steuer(F).SpeicherNameLab->caption, "Speichername: Mülle_Xaver");
    EXPECT_EQ(M.fach(RasterTyp::Wa1), FachTyp::Inf);
    EXPECT_EQ(M.AlternativPK, FachTyp::PKSF);
    EXPECT_EQ(M.Sek1Fremdsprachen, 1);
    EXPECT_EQ(steuer(F).Wa11->text(), "Informatik");  // shown on the grid

    // The slip has no grades: none from the student before are kept or saved.
    EXPECT_EQ(M.Auswertung.Noten[1][1], -1);
    EXPECT_EQ(M.Auswertung.KursAnzahl, 0);
    EXPECT_EQ(M.AbiturNote, 0.0L);
    EXPECT_EQ(M.NoteBerechnet, 0);

    EXPECT_EQ(M.DateiName, "Mülle_Xaver.abi");
    EXPECT_EQ(steuer(F).VersionsLab->caption, "Mülle_Xaver.abi (1 von 1)");
    EXPECT_EQ(dateiLesen(ef() / files::pfadAusText("Mülle_Xaver.abi")), satzText(files::SatzBilden(M)));
    ASSERT_EQ(M.StufenDateiZahl(), 1);
    EXPECT_FALSE(M.StufenDateien[0].Erkannt);
    EXPECT_EQ(M.StufenDateien[0].Dateiname, "Mülle_Xaver.abi");
    EXPECT_EQ(steuer(F).ScanSchuelerLab->caption, "Bisher gescannte Schüler der Stufe: 1");
    EXPECT_TRUE(steuer(F).ScanPanel->visible);
}

TEST_F(Scan, ErkannterSchuelerBekommtDieNamenDerKlassenliste) {
    scannen(zettel());
    EXPECT_EQ(M.Vorname, "Johanna");
    EXPECT_EQ(M.Nachname, "Müller");
    EXPECT_EQ(M.DateiName, "Johanna Müller Abi 2024");
    EXPECT_EQ(steuer(F).VersionsLab->caption, "Johanna Müller, Abi 2024 (1 von 1)");
    ASSERT_EQ(M.StufenDateiZahl(), 1);
    const auto& eintrag = M.StufenDateien[0];
    EXPECT_TRUE(eintrag.Erkannt);
    EXPECT_EQ(eintrag.ListenNr, 1);
    EXPECT_EQ(eintrag.Vorname, "Johanna");
    EXPECT_EQ(eintrag.Dateiname, "Mülle_Jo.abi");  // the file the scan is saved under
    EXPECT_TRUE(fs::exists(ef() / files::pfadAusText("Mülle_Jo.abi")));
}

TEST_F(Scan, FalscheKennungLaesstAllesStehen) {
    M.Nachname = "Vorher";
    // Compares the whole record, so a field that a rejected slip changed is noticed whichever it
    // is.
    const auto vorher = files::SatzBilden(M);
    scannen(zettel("M9lleJo(((", "C"));
    EXPECT_EQ(steuer(F).ScanPanel->color, vcl::farbe::red);
    // The number at the end is the code of the check character: "C" is 67 - 32 = 35, where 34 for
    // "B" is required.
    EXPECT_EQ(steuer(F).ScanLab->caption, "Fehlscan ! " + zettel("M9lleJo(((", "C") + ": 35");
    EXPECT_EQ(files::SatzBilden(M), vorher);
    EXPECT_EQ(p.anwendung->Dateien->ScanZahl, 0);
    EXPECT_EQ(M.StufenDateiZahl(), 0);
    EXPECT_EQ(dateienInEF(), 0u);
    EXPECT_EQ(steuer(F).ScanEdit->text(), "");
}

TEST_F(Scan, DerselbeZettelZweimalErgibtEinenEintragUndEineDatei) {
    scannen(zettel());
    scannen(zettel());
    // The scan counter counts slips, so it rises to 2, while the entry and the file of the student
    // are reused.
    EXPECT_EQ(p.anwendung->Dateien->ScanZahl, 2);
    EXPECT_EQ(M.StufenDateiZahl(), 1);
    EXPECT_EQ(M.AktSchueler, 1);
    EXPECT_EQ(dateienInEF(), 1u);
}

// Reading a slip without the panel: the outcome comes back, the panel and its count stay as they are.
TEST_F(Scan, LesenOhneScanfeld) {
    auto& dateien = *p.anwendung->Dateien;
    std::u32string zeichen = model::utf8Dekodieren(zettel());
    // With 26 or 28 characters there is no outcome at all, which differs from a slip of the right
    // length that is read and rejected.
    EXPECT_EQ(dateien.ScanLesen(model::utf8Kodieren(zeichen.substr(0, 26))), std::nullopt);
    EXPECT_EQ(dateien.ScanLesen(zettel() + "B"), std::nullopt);

    const auto fehlscan = dateien.ScanLesen(zettel("M9lleJo(((", "C"));
    ASSERT_TRUE(fehlscan);
    EXPECT_FALSE(fehlscan->gelesen);
    EXPECT_EQ(fehlscan->meldung, "Fehlscan ! " + zettel("M9lleJo(((", "C") + ": 35");
    EXPECT_EQ(M.Nachname, "");

    const auto gelesen = dateien.ScanLesen(zettel("M9lleXaver"));
    ASSERT_TRUE(gelesen);
    EXPECT_TRUE(gelesen->gelesen);
    EXPECT_EQ(gelesen->meldung, "Letzter Scan: " + zettel("M9lleXaver"));
    EXPECT_EQ(gelesen->codefolge,
              "0, 78, 13, 0, 8, 0, 4, 37, 4, 7, 4, 46, 32, 1, 22, 43, 45, 220, 76, 76, 69, 56, 65, 86, 69, 82, 34");
    EXPECT_EQ(M.DateiName, "Mülle_Xaver.abi");
    EXPECT_EQ(steuer(F).Wa11->text(), "Informatik");
    // The student is entered in the list of the level although no file is written: saving and
    // counting belong to the scan field, not to ScanLesen.
    EXPECT_EQ(M.StufenDateiZahl(), 1);

    EXPECT_EQ(dateien.ScanZahl, 0);
    EXPECT_EQ(steuer(F).ScanPanel->color, vcl::farbe::inactiveCaption);
    EXPECT_EQ(steuer(F).ScanLab->caption, "letzter Scan:");
    EXPECT_EQ(dateienInEF(), 0u);
}

TEST_F(Scan, ApostrophStehtFuer29) {
    // Sport substitute EF.1 to Q1.2: 7 · 4 + 1 = 29, printed as "|", typed as an apostrophe.
    std::string text = zettel();
    std::u32string zeichen = model::utf8Dekodieren(text);
    // Index 15 is position 16, the last before the names, where the sample has "K" with the code
    // 43.
    zeichen[15] = U'\'';
    scannen(model::utf8Kodieren(zeichen));
    EXPECT_NE(steuer(F).ScanTextIntLab->caption.find("22, 29, 45"), std::string::npos) << steuer(F).ScanTextIntLab->caption;
    EXPECT_EQ(M.ErsatzStart, 1);
    EXPECT_EQ(M.ErsatzEnde, 4);
}

TEST_F(Scan, GescannteNamenBleibenImStufenverzeichnis) {
    struct Fall {
        const char* namen;  // as typed: "-" arrives as "/", "#" as "\"
        const char* datei;
    };
    // A slash, a backslash and a pair of dots each become one "_", and another "_" joins the two
    // names. "..-..Z((((" reads as last name "../.." and first name "Y", as Z and Y swap places,
    // which gives three underscores, the joining one and Y.
    const Fall faelle[] = {{"A-B((Vor((", "A_B_Vor.abi"}, {"A#B((..X((", "A_B__X.abi"}, {"..-..Z((((", "____Y.abi"}};
    for (const auto& f : faelle) {
        scannen(zettel(f.namen));
        EXPECT_TRUE(fs::exists(ef() / f.datei)) << f.datei;
        EXPECT_EQ(M.StufenDateien.back().Dateiname, f.datei);
    }
    EXPECT_EQ(dateienInEF(), std::size(faelle));
    // The working directory may hold nothing but EF, so no name has led a file out of it.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.pfad), fs::directory_iterator()), 1);
}

TEST_F(Scan, Haekchen) {
    steuer(F).SpeichernCheckBox->setChecked(false);
    steuer(F).NachScanZurueckCheckBox->setChecked(true);
    // Ticking a box must give the focus back to the field, or the scanner would type into the box.
    EXPECT_TRUE(steuer(F).ScanEdit->focused);
    scannen(zettel());
    EXPECT_EQ(dateienInEF(), 0u);
    EXPECT_FALSE(steuer(F).ScanPanel->visible);
}

}  // namespace

namespace {

// A scan either ends as "Fehlscan" or saves a file that opens again to the same plan, also for
// slips no plan prints: here drops of the ethical or the artistic subject after Q1.1.
TEST_F(Scan, GespeicherterScanLaesstSichWiederOeffnen) {
    struct Fall {
        const char* text;
        std::uint8_t abwahlEt, abwahlKM;
    };
    // The slips differ in position 13 and in the first name, so each case is saved under its own
    // file name. The drops of 1 in the first two do not reach the plan, where 0 is expected.
    const Fall faelle[] = {
        {" Vä&-N     G$KM?AAAAABBBBBB", 0, 0},  // ethical drop 1
        {" Vä&-N     G0KM?AAAAACCCCCB", 0, 0},  // artistic drop 1
        {" Vä&-N     G(KM?AAAAADDDDDB", 2, 0},  // "(" is restored as "*": ethical 2 and Wa1 2
    };
    steuer(F).SpeichernCheckBox->setChecked(true);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        scannen(f.text);
        ASSERT_EQ(steuer(F).ScanPanel->color, vcl::farbe::lime) << steuer(F).ScanLab->caption;
        EXPECT_EQ(M.AbwahlEt, model::Abwahl(f.abwahlEt));
        EXPECT_EQ(M.AbwahlKM, model::Abwahl(f.abwahlKM));
        const fs::path datei = ef() / files::pfadAusText(p.anwendung->Dateien->Speichername + ".abi");
        const std::string gespeichert = dateiLesen(datei);

        // A fresh program holds nothing of the scanned plan, so the comparison below can only
        // succeed with what the file supplies.
        Programm anderes;
        anderes.anwendung->starten();
        ASSERT_TRUE(anderes.anwendung->Dateien->SchuelerLaden(datei, "x.abi"))
            << (anderes.plattform.fehlerMeldungen.empty() ? "" : anderes.plattform.fehlerMeldungen.back());
        EXPECT_EQ(satzText(files::SatzBilden(anderes.M())), gespeichert);
    }
}

}  // namespace

namespace {

// Slips carry only the first five letters of each name, and these students' names begin alike:
// the scanner types "Meyer" as "Mezer" (Y and Z swap places).
const std::string Maria = zettel("MezerMaria");
const std::string Marianne = " Vä&-N     G$KM?MezerMariaB";  // another plan, the same letters

class GleicheAnfaenge : public Scan {
protected:
    std::vector<std::string> schueler() const override {
        return {listenZeile("EF", "Meyer", "Maria"), listenZeile("EF", "Meyerhoff", "Marianne"),
                listenZeile("EF", "Schmidt", "Lena")};
    }
    std::string datei(const std::string& name) const { return dateiLesen(ef() / name); }
    std::string plan() const { return satzText(files::SatzBilden(M)); }
};

TEST_F(GleicheAnfaenge, DieLehrerinWaehltUndJedeBehaeltIhreDatei) {
    p.plattform.auswahlAntworten = {0, 1};
    scannen(Maria);
    ASSERT_EQ(p.plattform.auswahlen.size(), 1u);
    const auto& frage = p.plattform.auswahlen[0];
    EXPECT_EQ(frage.titel, "Wahlzettel zuordnen");
    EXPECT_NE(frage.text.find("„Maria Meyer“"), std::string::npos) << frage.text;
    EXPECT_EQ(frage.eintraege, (std::vector<std::string>{"Maria Meyer", "Marianne Meyerhoff"}));
    EXPECT_EQ(M.Vorname + " " + M.Nachname, "Maria Meyer");
    EXPECT_EQ(steuer(F).SpeicherNameLab->caption, "Speichername: Meyer_Maria");
    const std::string mariasPlan = plan();
    EXPECT_EQ(datei("Meyer_Maria.abi"), mariasPlan);

    // The same letters on Marianne's slip: her plan gets a file of its own, Maria's stays.
    scannen(Marianne);
    EXPECT_EQ(M.Vorname + " " + M.Nachname, "Marianne Meyerhoff");
    EXPECT_EQ(steuer(F).VersionsLab->caption, "Marianne Meyerhoff, Abi 2024 (2 von 2)");
    EXPECT_EQ(steuer(F).SpeicherNameLab->caption, "Speichername: Meyerhoff_Marianne");
    EXPECT_EQ(datei("Meyerhoff_Marianne.abi"), plan());
    EXPECT_NE(plan(), mariasPlan);
    EXPECT_EQ(datei("Meyer_Maria.abi"), mariasPlan);
    ASSERT_EQ(M.StufenDateiZahl(), 2);
    EXPECT_EQ(M.StufenDateien[1].Dateiname, "Meyerhoff_Marianne.abi");
    EXPECT_EQ(M.StufenDateien[1].ListenNr, 2);

    // Scanned again, each slip goes back to its student's own file.
    p.plattform.auswahlAntworten = {1, 0};
    scannen(Marianne);
    scannen(Maria);
    EXPECT_EQ(datei("Meyer_Maria.abi"), mariasPlan);
    EXPECT_EQ(dateienInEF(), 2u);
    EXPECT_EQ(M.StufenDateiZahl(), 2);
    EXPECT_EQ(p.anwendung->Dateien->ScanZahl, 4);
}

TEST_F(GleicheAnfaenge, OhneWahlBleibtAllesStehen) {
    M.Nachname = "Vorher";
    const std::string vorher = plan();
    scannen(Maria);  // the teacher cancels the choice
    EXPECT_EQ(p.plattform.auswahlen.size(), 1u);
    EXPECT_EQ(plan(), vorher);
    EXPECT_EQ(steuer(F).ScanPanel->color, vcl::farbe::yellow);
    EXPECT_EQ(steuer(F).ScanLab->caption, "Nicht übernommen: Maria Meyer – kein Schüler gewählt");
    EXPECT_EQ(steuer(F).ScanEdit->text(), "");
    EXPECT_EQ(p.anwendung->Dateien->ScanZahl, 0);
    EXPECT_EQ(M.StufenDateiZahl(), 0);
    EXPECT_EQ(dateienInEF(), 0u);

    // The next slip of the pile fits one student only: it is filed with no question.
    scannen(zettel("SchmiLena("));
    EXPECT_EQ(p.plattform.auswahlen.size(), 1u);
    EXPECT_EQ(steuer(F).ScanPanel->color, vcl::farbe::lime);
    EXPECT_TRUE(fs::exists(ef() / "Schmi_Lena.abi"));
}

// What lies under a slip's name in the shared folder, or is to lie there, is never replaced by
// another student's plan: a file another program saved since the start, a file that holds no
// readable plan, a name the year group gave a slip not saved yet.
TEST_F(GleicheAnfaenge, EinNameEinerAnderenWirdNichtWiederVergeben) {
    model::Modell fremd;
    fremd.Nachname = "Meyer", fremd.Vorname = "Maria";
    schuelerdateiSchreiben(tmp.pfad, "Meyer_Maria.abi", fremd);
    const std::string mariasPlan = datei("Meyer_Maria.abi");
    dateiSchreiben(ef() / "Meyerhoff_Marianne.abi", "kein Plan");
    p.plattform.auswahlAntworten = {1, 0};
    scannen(Marianne);
    EXPECT_EQ(steuer(F).SpeicherNameLab->caption, "Speichername: Meyerhoff_Marianne.2");
    EXPECT_EQ(datei("Meyerhoff_Marianne.2.abi"), plan());
    EXPECT_EQ(datei("Meyerhoff_Marianne.abi"), "kein Plan");
    EXPECT_EQ(datei("Meyer_Maria.abi"), mariasPlan);

    // Maria's own file takes her plan.
    scannen(Maria);
    EXPECT_EQ(datei("Meyer_Maria.abi"), plan());
    EXPECT_EQ(dateienInEF(), 3u);
}

TEST_F(GleicheAnfaenge, DerJahrgangKenntDenNamenAuchOhneDatei) {
    steuer(F).SpeichernCheckBox->setChecked(false);
    p.plattform.auswahlAntworten = {0, 1};
    scannen(Maria);
    steuer(F).SpeichernCheckBox->setChecked(true);
    scannen(Marianne);
    EXPECT_FALSE(fs::exists(ef() / "Meyer_Maria.abi"));
    EXPECT_TRUE(fs::exists(ef() / "Meyerhoff_Marianne.abi"));
    EXPECT_EQ(M.StufenDateien[0].Dateiname, "Meyer_Maria.abi");
    EXPECT_EQ(M.StufenDateien[1].Dateiname, "Meyerhoff_Marianne.abi");
}

// A slip that fits several students is filed under the whole names, whoever comes first: the
// first Anna does not take the name the second one's slip carries.
class KurzeNamen : public Scan {
protected:
    std::vector<std::string> schueler() const override {
        return {listenZeile("EF", "Bauerfeind", "Anna"), listenZeile("EF", "Bauer", "Anna")};
    }
};

TEST_F(KurzeNamen, DieGanzenNamenUnterscheiden) {
    p.plattform.auswahlAntworten = {0, 1};
    scannen(zettel("BauerAnna("));
    EXPECT_EQ(steuer(F).SpeicherNameLab->caption, "Speichername: Bauerfeind_Anna");
    const std::string erste = dateiLesen(ef() / "Bauerfeind_Anna.abi");
    scannen(zettel("BauerAnna("));
    EXPECT_EQ(M.Vorname + " " + M.Nachname, "Anna Bauer");
    EXPECT_EQ(steuer(F).SpeicherNameLab->caption, "Speichername: Bauer_Anna");
    EXPECT_EQ(dateiLesen(ef() / "Bauer_Anna.abi"), satzText(files::SatzBilden(M)));
    EXPECT_EQ(dateiLesen(ef() / "Bauerfeind_Anna.abi"), erste);
}

}  // namespace

// Views of the year group hear of a slip that joins it and of the file it is saved in, never of a
// misread slip.
TEST_F(Scan, JahrgangsansichtenHoerenVonUebernahmeUndSpeichern) {
    struct Fall {
        const char* kennung;
        bool speichern;
        int gemeldet;
    };
    const Fall faelle[] = {{"B", false, 1}, {"B", true, 2}, {"C", true, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kennung) + (f.speichern ? " gespeichert" : ""));
        int gemeldet = 0;
        p.anwendung->Dateien->StufeGeaendert = [&] { ++gemeldet; };
        steuer(F).SpeichernCheckBox->setChecked(f.speichern);
        steuer(F).ScanBut->click();
        scannen(zettel("M9lleJo(((", f.kennung));
        EXPECT_EQ(gemeldet, f.gemeldet);
    }
}
