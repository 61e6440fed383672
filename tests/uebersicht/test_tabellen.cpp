/*
 * Checks the text form of the overview tables: CSV lines with their quoting, and rows whose cells
 * must fit the column headings.
 */
#include <gtest/gtest.h>

#include "uebersicht/tabellen.h"

// Spreadsheets split at semicolons and line feeds and end a field at a quote.
TEST(Tabellen, CsvQuotesOnlyWhatWouldSplitAField) {
    // An empty last field still leaves its semicolon, and quotes inside a quoted field are
    // doubled.
    const std::pair<std::vector<std::string>, std::string> faelle[] = {
        {{"Müller_Anna.abi", "Annabell Müller", ""}, "Müller_Anna.abi;Annabell Müller;"},
        {{"a;b", "sagt \"nein\"", "zwei\nZeilen"}, "\"a;b\";\"sagt \"\"nein\"\"\";\"zwei\nZeilen\""},
        {{}, ""},
    };
    for (const auto& [felder, zeile] : faelle) EXPECT_EQ(uebersicht::csvZeile(felder), zeile);
    // The text starts with the UTF-8 byte order mark, and the last line ends with a line feed too.
    EXPECT_EQ(uebersicht::csvText({"Kurs", "Art"}, {{"Chemie", "GK"}, {"Chemie", "LK"}}),
              "\xEF\xBB\xBF" "Kurs;Art\nChemie;GK\nChemie;LK\n");
}

TEST(Tabellen, RowsHaveACellPerColumn) {
    uebersicht::Schuelerzeile kaputt;
    kaputt.schueler = {0, "Kaputt_X.abi", "X Kaputt"};
    kaputt.ergebnis = "beschädigt";
    EXPECT_EQ(uebersicht::schuelerZellen(kaputt),
              (std::vector<std::string>{"Kaputt_X.abi", "X Kaputt", "nein", "beschädigt", "", "", "", "", ""}));
    uebersicht::Kurszeile kurs;
    kurs.kurs = "Literatur";
    // Index 2 is the third half-year, so the 1 appears under Q2.1. The kind is left unset and
    // shows as GK.
    kurs.halbjahre[2] = {{3, "Max.abi", "Max"}};
    EXPECT_EQ(uebersicht::kursZellen(kurs), (std::vector<std::string>{"Literatur", "GK", "0", "0", "1", "0"}));
    EXPECT_EQ(uebersicht::kursSpalten(), (std::vector<std::string>{"Kurs", "Art", "Q1.1", "Q1.2", "Q2.1", "Q2.2"}));
    EXPECT_EQ(uebersicht::schuelerSpalten().size(), uebersicht::schuelerZellen(kaputt).size());
}
