// A teacher scans a pile of slips: the scanner's keys always reach the scan edit.
#include <QCheckBox>
#include <QLineEdit>

#include "scanklasse.h"

namespace fs = std::filesystem;

namespace {

// A printed slip as a scanner with US key positions types it under the German layout (see the
// offscreen scan test); the name part is swapped for each student.
QString zettel(const char* name10) { return mitName(QString::fromUtf8(" nß ) $E$ä$N\"!6KM9lleJo(((B"), name10); }

}  // namespace

class Scanstapel : public Scanklasse {
protected:
    void SetUp() override {
        klassenlisteSchreiben(tmp.pfad, {listenZeile("EF", "Müller", "Johanna"), listenZeile("EF", "Schmidt", "Lena"),
                                         listenZeile("EF", "Weber", "Tim")});
        starten();
        klicken(*steuer(F1).ScanBut);
        ASSERT_TRUE(warten([&] { return widget(*steuer(F1).ScanEdit)->hasFocus(); }));
    }
    void scannen(const char* name10, const char* datei) {
        ASSERT_TRUE(warten([&] { return widget(*steuer(F1).ScanEdit)->hasFocus(); })) << "the scan edit lost the focus";
        tippen(zettel(name10));
        EXPECT_TRUE(warten([&] { return gespeichert(datei); })) << datei << " was not saved";
    }
};

TEST_F(Scanstapel, ThreeSlipsWithClearingAndCheckBoxClicksBetween) {
    scannen("M9lleJo(((", "Mülle_Jo.abi");

    // A half-read slip is cleared; the next one goes to the edit again.
    tippen(zettel("SchmiLe(((").left(5));
    klicken(*steuer(F1).Button6);
    EXPECT_EQ(static_cast<QLineEdit*>(widget(*steuer(F1).ScanEdit))->text(), "");
    scannen("SchmiLe(((", "Schmi_Le.abi");

    // A click on a check box must not take the scanner's keys: a space would toggle it.
    bool speichern = steuer(F1).SpeichernCheckBox->checked();
    klicken(*steuer(F1).NachScanZurueckCheckBox);
    klicken(*steuer(F1).NachScanZurueckCheckBox);
    scannen("WeberTi(((", "Weber_Ti.abi");
    EXPECT_EQ(steuer(F1).SpeichernCheckBox->checked(), speichern);

    // Closed and opened again, the panel takes the keys at once.
    klicken(*steuer(F1).Button7);
    ASSERT_TRUE(warten([&] { return !widget(*steuer(F1).ScanPanel)->isVisible(); }));
    fs::remove(ef() / files::pfadAusText("Mülle_Jo.abi"));
    klicken(*steuer(F1).ScanBut);
    scannen("M9lleJo(((", "Mülle_Jo.abi");
}
