/*
 * Plays a whole planning session through the real Qt widgets and checks the outcome at three
 * levels: the model, the texts on screen and the report. Picks and clicks go in through the
 * widgets, and the text() overloads read back from the widgets too, so a model change that never
 * reached the screen is noticed. The expected grid is a table whose rows are matched to the
 * window's rows by their raster value. The steps build on one another in a single test: the report
 * at the end judges the plan that the earlier picks produced.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "gebundenes_programm.h"
#include "qt/anzeigefeld.h"
#include "qt/auswahlbox.h"
#include "testkit/dateien.h"
#include "testkit/plaene.h"

using model::RasterTyp;

namespace {

// What a row of the grid shows: the three year-level columns (nullptr: the row has no such
// column), the Abitur box and the written box.
struct ZeilenAnzeige {
    // Key by which the test finds the window's row, so the order of the table is free.
    RasterTyp raster;
    const char *ef, *q1, *q2, *abi;
    // Compared only where the row has a written box; for a row without one the value is ignored.
    bool schriftlich;
};

// The grid of the valid sample plan.
const ZeilenAnzeige gueltigeWahlAnzeige[] = {
    {RasterTyp::FS1, "Englisch", "Englisch", "Englisch", "", true},
    {RasterTyp::NW1, "Biologie", "Biologie", "Biologie", "LK B", true},
    {RasterTyp::NW2, "Chemie", "Chemie", "Chemie", "", false},
    {RasterTyp::De, "Deutsch", "Deutsch", "Deutsch", "LK A", true},
    {RasterTyp::Ma, "Mathematik", "Mathematik", "Mathematik", "3. Abifach, schriftlich", true},
    {RasterTyp::Sp, "Sport", "Sport", "Sport", "", false},
    {RasterTyp::GW, "Geschichte", "Geschichte", "Geschichte", "4. Abifach, mündlich", true},
    {RasterTyp::Et, "kath. Religion", "kath. Religion", "kath. Religion", "", false},
    {RasterTyp::KM, "Kunst", "Kunst", "Kunst", "", false},
    {RasterTyp::Wa1, "Sozialwiss.", "", "", "", false},
    {RasterTyp::Wa2, "Physik", nullptr, "ZK Sozialwiss.", nullptr, false},
    {RasterTyp::VK1, "VK Deutsch", nullptr, "", nullptr, false},
    {RasterTyp::PK, nullptr, "Schüler experi.", nullptr, nullptr, false},
    {RasterTyp::VK3, nullptr, nullptr, "VK Mathem.", nullptr, false},
};

// A student plans the EF choice in the real windows, with nothing but picks and clicks.
class Schuelerweg : public GestartetesProgramm {
protected:
    // QAbstractButton covers check boxes and push buttons alike. click() does nothing on a
    // disabled button, so a step that is not yet allowed shows up as a wrong result later, not as
    // an error here.
    void klicken(const vcl::Control& c) { g.widget<QAbstractButton>(c)->click(); }
    // A read-only cell.
    std::string text(const vcl::Edit& e) const { return g.widget<qtui::Anzeigefeld>(e)->text().toStdString(); }
    std::string text(const vcl::ComboBox& b) const { return g.widget<qtui::Auswahlbox>(b)->anzeige().toStdString(); }
    std::string text(const vcl::Label& l) const { return g.widget<QLabel>(l)->text().toStdString(); }
};

}  // namespace

// Options come first, then subjects, written boxes and Abitur subjects; after that nothing more is
// entered and the rest only compares.
TEST_F(Schuelerweg, GueltigeWahlVonHandBisZurPruefung) {
    g.waehlen(*steuer(F).Schwerpunkt, "Naturwissenschaftlicher Schwerpunkt");
    g.waehlen(*steuer(F).VK10EntBox, "ein VTK+11 GKs (2 Wahlfächer)");
    g.waehlen(*steuer(F).PKEntBox, "Projektkurs");
    g.waehlen(*steuer(F).LitJNBox, "Ku./Mu. bleibt");
    g.waehlen(*steuer(F).VK12JNBox, "ja");
    for (vcl::ComboBox* abwahl : {steuer(F).AbwKMBox, steuer(F).AbwEtBox, steuer(F).AbwWa1Box}) g.waehlen(*abwahl, "keine Abw.");

    const std::pair<vcl::ComboBox*, const char*> faecher[] = {
        {steuer(F).WahlFS1, "Englisch (ab 5)"}, {steuer(F).WahlNW1, "Biologie"},      {steuer(F).WahlNW2, "Chemie"},
        {steuer(F).WahlGW, "Geschichte"},       {steuer(F).WahlEt, "kath. Religion"}, {steuer(F).WahlKM, "Kunst"},
        {steuer(F).WahlWa1, "Sozialwiss."},     {steuer(F).WahlWa2, "Physik"},        {steuer(F).WahlVK10, "VK Deutsch"},
        {steuer(F).WahlPK, "Schüler experi."},  {steuer(F).WahlVK30, "VK Mathem."},
    };
    for (auto [box, fach] : faecher) g.waehlen(*box, fach);
    // EF needs a written science and a written social science.
    klicken(*steuer(F).NW1BoxSchriftl);
    // A click flips the box rather than setting it. Only NW1 and GW are clicked, yet the table
    // expects five written rows: FS1, De and Ma must become written through the other picks.
    klicken(*steuer(F).GWBoxSchriftl);

    g.waehlen(*steuer(F).AbiDeu, "LK A");
    g.waehlen(*steuer(F).AbiNW1, "LK B");
    g.waehlen(*steuer(F).AbiMa, "3. Abifach, schriftlich");
    g.waehlen(*steuer(F).AbiGW, "4. Abifach, mündlich");

    // The clicks built exactly the sample plan, options, hours and additional course included.
    model::Modell ziel = p.M();
    // The target starts as a copy of the clicked model, so whatever the sample plan does not set
    // is equal from the outset, and only what it does set can differ.
    plaene::gueltigeWahl(ziel);
    const model::Modell& M = p.M();
    EXPECT_EQ(M.FachWahl, ziel.FachWahl);
    EXPECT_EQ(M.AbiWahl, ziel.AbiWahl);
    EXPECT_EQ(M.Schriftlich, ziel.Schriftlich);
    // Compared as a bool so that a mismatch prints the message instead of two byte arrays. The
    // three checks before it narrow down where a difference lies.
    EXPECT_TRUE(files::SatzBilden(M) == files::SatzBilden(ziel)) << "the record differs from the sample plan's";

    for (const auto& soll : gueltigeWahlAnzeige) {
        const planner::Zeile& z = steuer(F).zeile(soll.raster);
        // Names the row in each failure message, since the checks below are the same for all rows.
        SCOPED_TRACE(z.label->caption);
        const std::pair<vcl::Edit*, const char*> spalten[] = {{z.ef, soll.ef}, {z.q1, soll.q1}, {z.q2, soll.q2}};
        for (auto [edit, erwartet] : spalten) {
            // Cell and expectation must both exist or both be missing. PK, for example, has only a
            // Q1 cell. Stopping here also keeps a null expectation from being compared with a
            // string.
            ASSERT_EQ(edit != nullptr, erwartet != nullptr);
            if (edit) {
                EXPECT_EQ(text(*edit), erwartet);
            }
        }
        ASSERT_EQ(z.abi != nullptr, soll.abi != nullptr);
        if (z.abi) {
            EXPECT_EQ(text(*z.abi), soll.abi);
        }
        if (z.schriftlich) {
            EXPECT_EQ(g.widget<QCheckBox>(*z.schriftlich)->isChecked(), soll.schriftlich);
        }
    }
    // The totals can be counted from the table. EF lists eleven subjects from FS1 to Wa2 plus VK
    // Deutsch. In Q1, Deutsch and Biologie are the 2 LKs, seven other subjects remain, and PK adds
    // the project course. Q2 has the same seven plus ZK Sozialwiss., which makes 8 GKs, and VK
    // Mathem.
    EXPECT_EQ(text(*steuer(F).KurszahlEFLab), "11 GKs + 1 VK");
    EXPECT_EQ(text(*steuer(F).KurszahlQ1Lab), "2 LKs + 7 GKs + 1 PK");
    EXPECT_EQ(text(*steuer(F).KurszahlQ2Lab), "2 LKs + 8 GKs + 1 VK");
    EXPECT_EQ(text(*steuer(F).StundenzahlLabelEF), "27 / 26 Stunden (60´)");
    EXPECT_EQ(text(*steuer(F).StundenzahlLabelQ1), "26 / 25 Stunden (60´)");
    EXPECT_EQ(text(*steuer(F).StundenzahlLabelQ2), "26 Stunden (60´)");

    klicken(*steuer(F).AbiFaecherPruefen);
    auto& F2 = *p.anwendung->Form2;
    EXPECT_TRUE(g.binder.fenster(F2)->isVisible());
    // The verdict is expected in the second line, index 1, hence the size check before it is read.
    const QStringList bericht = g.widget<QPlainTextEdit>(*steuer(F2).Textfeld)->toPlainText().split('\n');
    ASSERT_GE(bericht.size(), 2);
    EXPECT_EQ(bericht[1].toStdString(), "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden");
}
