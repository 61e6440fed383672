// A scanner's keys that miss the scan field: a teacher left the focus in a choice box, or a dialog
// waits for an answer. Keys carry the time stamps a scanner's or a person's would have.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include "scanklasse.h"
#include "tasten.h"

namespace fs = std::filesystem;
using model::FachTyp;
using model::RasterTyp;

namespace {

// The slip of the checked-in scan case: Annab Mülle, whom the class list does not know.
QString gueltigerZettel() {
    return QString::fromStdString(dateiLesen(fs::path(KURSLOTSE_FAELLE) / "scan_gueltig" / "scan.txt"));
}
QString zettel(const char* name10) { return mitName(gueltigerZettel(), name10); }

}  // namespace

class Scanweiche : public Scanklasse {
protected:
    void SetUp() override {
        klassenlisteSchreiben(tmp.pfad, {listenZeile("EF", "Meyer", "Maria"), listenZeile("EF", "Meyerhoff", "Marianne"),
                                         listenZeile("EF", "Schmidt", "Lena")});
        starten();
    }
    QComboBox* ethik() const { return static_cast<QComboBox*>(widget(*steuer(F1).WahlEt)); }
    Tasten tasten;
};

TEST_F(Scanweiche, ABurstIntoAFocusedChoiceBoxIsTakenAsAScan) {
    tabBis(*steuer(F1).WahlEt);
    QSignalSpy gewaehlt(ethik(), &QComboBox::activated);
    tasten.scannen(gueltigerZettel());
    ASSERT_TRUE(warten([&] { return gespeichert("Mülle_Annab.abi"); })) << "the scan was not taken";

    // The box took none of the keys: the plan saved is the slip's, as from the scan field.
    EXPECT_EQ(gewaehlt.count(), 0);
    EXPECT_EQ(dateiLesen(ef() / files::pfadAusText("Mülle_Annab.abi")),
              dateiLesen(fs::path(KURSLOTSE_FAELLE) / "scan_gueltig" / "erwartet.abi"));
    EXPECT_TRUE(widget(*steuer(F1).ScanPanel)->isVisible());
    EXPECT_TRUE(warten([&] { return hatFokus(*steuer(F1).ScanEdit); })) << "the next slip would miss the field again";
    EXPECT_EQ(static_cast<QLineEdit*>(widget(*steuer(F1).ScanEdit))->text(), "");
}

TEST_F(Scanweiche, APersonsKeysInAChoiceBoxChooseAsBefore) {
    tabBis(*steuer(F1).WahlEt);
    QSignalSpy gewaehlt(ethik(), &QComboBox::activated);
    tasten.tippen("e", Person);
    ASSERT_TRUE(warten([&] { return M.fach(RasterTyp::Et) == FachTyp::eR; }));
    // Two keys that come close together, as a person's sometimes do, count both.
    tasten.tippen("Pk", 15);
    ASSERT_TRUE(warten([&] { return gewaehlt.count() == 3; }));
    EXPECT_EQ(M.fach(RasterTyp::Et), FachTyp::kR);
    EXPECT_EQ(steuer(F1).WahlEt->text(), "kath. Religion");
    EXPECT_FALSE(widget(*steuer(F1).ScanPanel)->isVisible());
}

// Maria's slip fits two students: while the teacher chooses, the next slip of the pile arrives.
TEST_F(Scanweiche, ABurstIntoTheChoiceOfStudentIsDroppedAndSaidSo) {
    klicken(*steuer(F1).ScanBut);
    ASSERT_TRUE(warten([&] { return hatFokus(*steuer(F1).ScanEdit); }));
    QString meldung;
    bool gewaehlt = false;
    beiDialog([&](QWidget* dialog) {
        auto* liste = dialog->findChild<QListWidget*>();
        ASSERT_NE(liste, nullptr) << "no list of students";
        ASSERT_EQ(liste->count(), 2);
        EXPECT_EQ(liste->item(0)->text(), "Maria Meyer");
        EXPECT_EQ(liste->item(1)->text(), "Marianne Meyerhoff");

        auto* uhr = new QTimer(dialog);
        QObject::connect(uhr, &QTimer::timeout, uhr, [&, uhr] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            uhr->stop();
            meldung = box->text();
            box->accept();
        });
        uhr->start(20);
        auto vorn = [&] { return QGuiApplication::focusWindow() == dialog->windowHandle(); };
        ASSERT_TRUE(warten(vorn)) << "the choice of student has no keyboard focus";
        tasten.scannen(zettel("SchmiLena("));
        EXPECT_TRUE(warten([&] { return !meldung.isEmpty(); })) << "the dropped scan was not reported";
        EXPECT_TRUE(meldung.contains("nicht übernommen")) << meldung.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(liste->selectedItems().isEmpty()) << "the scanner's keys chose a student";

        // Return alone chooses nobody; the teacher takes Marianne.
        ASSERT_TRUE(warten(vorn));
        taste(Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        liste->setCurrentRow(1);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        gewaehlt = true;
    });
    tippen(zettel("MezerMaria"));
    ASSERT_TRUE(gewaehlt) << "no choice of student";
    EXPECT_TRUE(warten([&] { return gespeichert("Meyerhoff_Marianne.abi"); }));
    EXPECT_EQ(M.Vorname + " " + M.Nachname, "Marianne Meyerhoff");
    EXPECT_FALSE(gespeichert("Schmi_Lena.abi"));
}
