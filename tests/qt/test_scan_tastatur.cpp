#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "lehrer/lehrer_umgebung.h"
#include "gebundenes_programm.h"

namespace fs = std::filesystem;
using model::FachTyp;
using model::RasterTyp;

namespace {

// The printed slip of Jo Müller's sample plan as a scanner with US key positions types it under
// the German layout: "-" arrives as "ß", "(" as ")", "'" as "ä", "@" as a double quote, "*" as
// "(", and the ü is printed as "9".
const char* const Zettel = " nß ) $E$ä$N\"!6KM9lleJo(((B";

// Types the characters one by one as key presses. QTest::keyClicks only knows ASCII characters,
// so the German letters go as the keys of their own (ß, Ä) with their text.
void tippen(QWidget* w, const QString& text) {
    for (QChar z : text) {
        if (z.unicode() < 0x80)
            QTest::keyClick(w, char(z.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(z.toUpper().unicode()), QString(z), Qt::NoModifier);
    }
}

class ScanTastatur : public LehrerUmgebung {
protected:
    GebundenesProgramm g{p};

    void SetUp() override {
        klassenliste({listenZeile("EF", "Müller", "Johanna"), listenZeile("EF", "Schmidt", "Lena")});
        p.plattform.verzeichnis = tmp.text();
        g.starten();
        g.widget<QPushButton>(*steuer(F).ScanBut)->click();
    }
};

}  // namespace

TEST_F(ScanTastatur, GetippterZettelWirdAlsSchuelerdateiGespeichert) {
    auto* scan = g.widget<QLineEdit>(*steuer(F).ScanEdit);
    const QString zettel = QString::fromUtf8(Zettel);
    ASSERT_EQ(zettel.size(), 27);

    tippen(scan, zettel.left(26));
    EXPECT_EQ(scan->text(), zettel.left(26));
    EXPECT_FALSE(fs::exists(ef() / files::pfadAusText("Mülle_Jo.abi")));

    tippen(scan, zettel.right(1));
    EXPECT_EQ(scan->text(), "");
    const fs::path datei = ef() / files::pfadAusText("Mülle_Jo.abi");
    ASSERT_TRUE(fs::exists(datei));

    const std::string bytes = dateiLesen(datei);
    ASSERT_EQ(bytes.size(), files::SatzGroesse);
    files::SatzBytes satz;
    std::copy(bytes.begin(), bytes.end(), satz.begin());
    ASSERT_EQ(files::SatzFehler(satz), std::nullopt);
    model::Modell plan;
    files::SatzUebernehmen(satz, plan);

    // Jo Müller's plan under the names of the class list.
    EXPECT_EQ(plan.Vorname, "Johanna");
    EXPECT_EQ(plan.Nachname, "Müller");
    const std::pair<RasterTyp, FachTyp> faecher[] = {
        {RasterTyp::FS1, FachTyp::E5}, {RasterTyp::NW1, FachTyp::Bi},   {RasterTyp::NW2, FachTyp::Ch},
        {RasterTyp::Sp, FachTyp::Bi},  {RasterTyp::GW, FachTyp::Ge},    {RasterTyp::Et, FachTyp::kR},
        {RasterTyp::KM, FachTyp::Ku},  {RasterTyp::Wa1, FachTyp::Inf},  {RasterTyp::Wa2, FachTyp::Ph},
        {RasterTyp::VK1, FachTyp::VKD}, {RasterTyp::PK, FachTyp::PKSE},
    };
    model::Modell erwartet;
    for (auto [raster, fach] : faecher) erwartet.fach(raster) = fach;
    erwartet.AbiWahl[1] = model::AbiRolle::LKA;      // Deutsch
    erwartet.AbiWahl[5] = model::AbiRolle::LKB;      // Biologie
    erwartet.AbiWahl[4] = model::AbiRolle::Drittes;  // Mathematik
    erwartet.AbiWahl[7] = model::AbiRolle::Viertes;  // Geschichte
    EXPECT_EQ(plan.FachWahl, erwartet.FachWahl);
    EXPECT_EQ(plan.AbiWahl, erwartet.AbiWahl);
    EXPECT_EQ(plan.AlternativPK, FachTyp::PKSF);
    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::NW1, RasterTyp::NW2, RasterTyp::GW, RasterTyp::Et, RasterTyp::Wa1})
        EXPECT_EQ(plan.schriftlich(r), 1) << model::RasterKennung(r);
}
