/*
 * Checks the German alphabetical order of names in three steps: the folded form, the comparison
 * and sorting that rest on it, and the list of student files found in a folder. The expected lists
 * stand in their final order and are compared as a whole, so one misplaced name fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/namensfolge.h"
#include "files/namensliste.h"
#include "testkit/dateien.h"

namespace {

TEST(Namensfolge, SortierformLegtUmlauteUndAkzenteZumGrundbuchstaben) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Ärger", "arger"},   {"özdemir", "ozdemir"}, {"ÜBEL", "ubel"},   {"Straße", "strasse"},
        {"Émile", "emile"},   {"Çelik", "celik"},     {"Núñez", "nunez"}, {"Zoë_Anna.abi", "zoe_anna.abi"},
        {"Łódź", "Łodź"},  // outside Latin-1 nothing is folded
    };
    for (const auto& [name, form] : faelle) EXPECT_EQ(files::Sortierform(name), form) << name;
}

TEST(Namensfolge, OrdnetWieEinDeutscherLeser) {
    // Names of one folded form: the plain spelling first, upper case before lower case.
    const std::vector<std::string> erwartet = {
        "abel", "Arger",   "Ärger",  "ärger", "Muller", "Müller", "Mumm",   "Otto",
        "Özdemir", "Ste", "Strasse", "Straße", "Übel", "Ulm", "Zander",
    };
    // Sorted and reversed input must end alike. As std::sort is not stable, the comparison itself
    // has to tell apart names of one folded form, such as Muller and Müller.
    for (auto namen : {erwartet, std::vector<std::string>(erwartet.rbegin(), erwartet.rend())}) {
        auto geordnet = namen;
        std::sort(namen.begin(), namen.end(), files::AlphabetischVor);
        EXPECT_EQ(namen, erwartet);
        files::AlphabetischOrdnen(geordnet);
        EXPECT_EQ(geordnet, erwartet);
    }
}

TEST(Namensfolge, SchuelerdateienDerStufeInDeutscherFolge) {
    TempVerzeichnis tmp;
    for (const char* name : {"Zander_Jan.abi", "Übel_Ida.abi", "özdemir_Ela.abi", "Özdemir_Can.abi",
                             "Ärger_Tom.abi", "ubel_Eva.abi", "Otto_Max.abi"})
        dateiSchreiben(tmp.pfad / files::pfadAusText(name), "");
    // ubel_Eva precedes Übel_Ida because the folded forms already differ at e and i; the umlaut
    // would count only in a tie.
    const std::vector<std::string> erwartet = {"Ärger_Tom.abi", "Otto_Max.abi", "Özdemir_Can.abi", "özdemir_Ela.abi",
                                               "ubel_Eva.abi", "Übel_Ida.abi", "Zander_Jan.abi"};
    auto gefunden = files::SchuelerDateienFinden(tmp.pfad);
    ASSERT_TRUE(gefunden) << gefunden.grund();
    EXPECT_EQ(*gefunden, erwartet);
}

}  // namespace
