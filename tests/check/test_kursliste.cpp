/*
 * Builds the course list from a grid of choices and compares it, position by position, with tables
 * written out by hand. The usual path is Liste: it fills a model with the valid plan, applies the
 * test's change, calls check::kurslisteAufstellen and reads the result back from M.Auswertung as a
 * vector of Kurs. A change therefore has to come before the build, or be followed by another
 * build. Positions in the model count from one, indexes in the vector from zero. Unchanged, the
 * valid plan gives eleven courses: the nine of stammkurse, the project course at 10 and one
 * additional course at 11.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "check/kursliste.h"
#include "model/abifeld.h"
#include "model/kursplatz.h"
#include "testkit/plaene.h"

using model::FachArtTyp;
using model::FachTyp;
using model::Modell;
using model::RasterTyp;
using model::ZaehlartTyp;

namespace {

// One position of the course list as a line of the expected table. Counting kinds of Q1.1 to
// Q2.2 and the examination: B taken, - not taken, A Abitur subject.
struct Kurs {
    std::string name, kuerzel;
    int gruppe;
    FachArtTyp art;
    std::string zaehlart;
    int schriftlich;
    bool operator==(const Kurs&) const = default;
};

// GoogleTest prints a course through this when a comparison fails. The kind goes out as a number
// because a scoped enum has no stream output of its own.
std::ostream& operator<<(std::ostream& os, const Kurs& k) {
    return os << k.name << " | " << k.kuerzel << " | " << k.gruppe << " | " << int(k.art) << " | " << k.zaehlart
              << " | " << k.schriftlich;
}

// A kind outside the three expected ones becomes '?', which no expected table contains, so it
// shows up as a mismatch instead of passing as "not taken".
char zeichen(ZaehlartTyp z) {
    switch (z) {
        case ZaehlartTyp::Belegt: return 'B';
        case ZaehlartTyp::nichtbelegt: return '-';
        case ZaehlartTyp::Abi: return 'A';
        default: return '?';
    }
}

std::vector<Kurs> kursliste(const Modell& M) {
    const auto& a = M.Auswertung;
    std::vector<Kurs> liste;
    // Positions run from 1 to KursAnzahl inclusive; starting at 0 would read an entry that belongs
    // to no course.
    for (int p = 1; p <= a.KursAnzahl; ++p) {
        std::string zaehlart;
        // The first index is the half-year, the second the position. Rows 1 to 4 are Q1.1 to Q2.2
        // and row 5 is the examination, so "BB--A" would mean taken in Q1, not in Q2, and an
        // Abitur subject.
        for (int h = 1; h <= 5; ++h) zaehlart += zeichen(a.KursZaehlArt[h][p]);
        liste.push_back({a.KursName[p], M.KursKuerzel[p], a.Fachgruppe[p], a.FachArt[p], zaehlart,
                         M.KursSchriftlich[p]});
    }
    return liste;
}

// The course list of the valid plan changed as given.
struct Liste {
    Modell M;
    // The change runs between filling in the plan and building the list, so it can overwrite the
    // plan but sees no course positions yet. Without an argument the plan stays as it is.
    explicit Liste(const std::function<void(Modell&)>& aendern = [](Modell&) {}) {
        plaene::gueltigeWahl(M);
        aendern(M);
        check::kurslisteAufstellen(M);
    }
    // Read afresh from M at each call, so after another build it gives the new list, while a
    // vector taken earlier keeps the old one.
    std::vector<Kurs> kurse() { return kursliste(M); }
    // Takes a position counted from one. at() throws if the list is shorter, which fails the test
    // instead of reading past the end.
    Kurs kurs(int position) { return kurse().at(position - 1); }
};

using enum FachArtTyp;

// The first nine courses of the valid plan under the science focus, in list order: Sport is
// position 6 (index 5), religion 8 and art 9. Tests rely on these places, so a row added or moved
// here shifts their expectations too.
const std::vector<Kurs> stammkurse = {
    {"Englisch (ab 5)", "Eng", 100, Gk, "BBBB-", 1}, {"Biologie", "Bio", 200, LKs, "BBBBA", 1},
    {"Chemie", "Che", 200, Gk, "BBBB-", 0},          {"Deutsch", "Deu", 110, LKs, "BBBBA", 1},
    {"Mathematik", "Mat", 700, Ab3, "BBBBA", 1},     {"Sport", "Spo", 600, Gk, "BBBB-", 0},
    {"Geschichte", "Ge", 300, Ab4, "BBBBA", 1},      {"kath. Religion", "ka.Rel", 900, Gk, "BBBB-", 0},
    {"Kunst", "Kun", 500, Gk, "BBBB-", 0},
};

// The list is taken by value, so appending leaves the shared stammkurse unchanged for the other
// tests.
std::vector<Kurs> mit(std::vector<Kurs> kurse, const std::vector<Kurs>& weitere) {
    kurse.insert(kurse.end(), weitere.begin(), weitere.end());
    return kurse;
}

}  // namespace

TEST(Kursliste, ScienceFocusWithProjectCourseOnlyHasTenCourses) {
    // Dropping the plan's additional course leaves the project course as the tenth and last entry.
    Liste l([](Modell& M) { M.ZusatzkursZahl = 0; });
    EXPECT_EQ(l.kurse(), mit(stammkurse, {{"Schüler experi.", "Sch.ex.", 1600, Pjku, "BB---", 0}}));
}

TEST(Kursliste, ElectiveProjectCourseTwoAdditionalCoursesAndLiteratureMakeFourteen) {
    Liste l([](Modell& M) {
        // The count is 9 + elective + project course + 2 additional courses + literature = 14, in
        // that order. History and social sciences appear twice, once as a basic course over four
        // half-years and once as an additional course in Q2 only.
        M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.ZusatzkursZahl = 2, M.ZusatzFach1 = FachTyp::Ge,
        M.ZusatzFach2 = FachTyp::Sw, M.LitWahl = model::KMInQ2::Literatur;
        // Written work is set for the elective's row alone: its course at position 10 expects 1,
        // while the additional course in the same subject keeps 0.
        M.schriftlich(RasterTyp::Wa1) = 1;
    });
    std::vector<Kurs> erwartet = stammkurse;
    erwartet[8].zaehlart = "BB---";  // the artistic subject ends with Q1
    EXPECT_EQ(l.kurse(), mit(erwartet, {
                                           {"Sozialwiss.", "Sowi", 300, Gk, "BBBB-", 1},
                                           {"Schüler experi.", "Sch.ex.", 1600, Pjku, "BB---", 0},
                                           {"Geschichte", "Ge", 300, Zk, "--BB-", 0},
                                           {"Sozialwiss.", "Sowi", 300, Zk, "--BB-", 0},
                                           {"Literatur", "Lit", 500, Gk, "--BB-", 0},
                                       }));
}

TEST(Kursliste, LanguageFocusPutsTheSecondLanguageBeforeTheOnlyScience) {
    // French takes position 2 and moves biology to 3, while chemistry leaves the list. The length
    // stays at eleven, and from German at position 4 on the places are the same as under the
    // science focus.
    Liste l([](Modell& M) { M.SchwerpunktWahl = model::Schwerpunkt::Sprachen, M.fach(RasterTyp::FS2) = FachTyp::F6; });
    auto kurse = l.kurse();
    // Stops the test on a wrong length, before the lines below index into the vector.
    ASSERT_EQ(kurse.size(), 11u);
    EXPECT_EQ(kurse[1], (Kurs{"Französisch (ab 6)", "Fra", 100, Gk, "BBBB-", 1}));
    EXPECT_EQ(kurse[2], (Kurs{"Biologie", "Bio", 200, LKs, "BBBBA", 1}));
    EXPECT_EQ(kurse[3].name, "Deutsch");
}

TEST(Kursliste, SingleCourses) {
    using enum RasterTyp;
    struct Fall {
        const char* name;
        std::function<void(Modell&)> aendern;
        // Counted from one, as in the model.
        int position;
        Kurs kurs;
    };
    // For substitutions and exemptions the half-years count from EF.1 = 1 to Q2.2 = 6, so Q1.1 is
    // 3. An exemption ending at 3 takes only the first of the four marks ("-BBB-"), one starting
    // at 4 leaves only that mark ("B----"), and a substitute ending at 2 never reaches the list.
    // An elective without a project course stands at 10; literature and the practical courses
    // follow the additional course at 12.
    const Fall faelle[] = {
        {"philosophy", [](Modell& M) { M.fach(Et) = FachTyp::Pl; }, 8, {"Philosophie", "Phil", 300, Gk, "BBBB-", 0}},
        {"Sport as LK A",
         [](Modell& M) { M.AbiWahl[model::abiFeld(Sp)] = model::AbiRolle::LKA; },
         6,
         {"Sport", "Spo", 600, LKs, "BBBBA", 0}},
        {"substitute subject",
         [](Modell& M) { M.ErsatzAktiv = 1, M.fach(Sp) = FachTyp::Ch; },
         6,
         {"Sport/Che", "Spo/Che", 600, Gk, "BBBB-", 0}},
        {"substitute in EF only",
         [](Modell& M) { M.ErsatzAktiv = 1, M.fach(Sp) = FachTyp::Ch, M.ErsatzEnde = 2; },
         6,
         {"Sport", "Spo", 600, Gk, "BBBB-", 0}},
        {"substitute from a later half-year",
         [](Modell& M) { M.ErsatzAktiv = 1, M.ErsatzStart = 3; },
         6,
         {"Sport", "Spo", 600, Gk, "BBBB-", 0}},
        {"exemption EF.1 to Q1.1",
         [](Modell& M) { M.ErsatzAktiv = 1, M.fach(Sp) = FachTyp::leer, M.ErsatzEnde = 3; },
         6,
         {"Sport", "Spo", 600, Gk, "-BBB-", 0}},
        {"exemption Q1.2 to Q2.2",
         [](Modell& M) { M.ErsatzAktiv = 1, M.fach(Sp) = FachTyp::leer, M.ErsatzStart = 4; },
         6,
         {"Sport", "Spo", 600, Gk, "B----", 0}},
        {"ethics dropped after Q1.2",
         [](Modell& M) { M.AbwahlEt = model::Abwahl::nachQ12; },
         8,
         {"kath. Religion", "ka.Rel", 900, Gk, "BB---", 0}},
        {"art dropped after Q2.1",
         [](Modell& M) { M.AbwahlKM = model::Abwahl::nachQ21; },
         9,
         {"Kunst", "Kun", 500, Gk, "BBB--", 0}},
        // A scanned slip can carry code 1, which only the first elective knows.
        {"ethics code 1",
         [](Modell& M) { M.AbwahlEt = model::Abwahl::nachQ11; },
         8,
         {"kath. Religion", "ka.Rel", 900, Gk, "BBBB-", 0}},
        {"art code 1",
         [](Modell& M) { M.AbwahlKM = model::Abwahl::nachQ11; },
         9,
         {"Kunst", "Kun", 500, Gk, "BBBB-", 0}},
        {"elective dropped after Q1.1",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.AbwahlWa1 = model::Abwahl::nachQ11; },
         10,
         {"Sozialwiss.", "Sowi", 300, Gk, "B----", 0}},
        {"elective dropped after Q1.2",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.AbwahlWa1 = model::Abwahl::nachQ12; },
         10,
         {"Sozialwiss.", "Sowi", 300, Gk, "BB---", 0}},
        {"elective dropped after Q2.1",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.AbwahlWa1 = model::Abwahl::nachQ21; },
         10,
         {"Sozialwiss.", "Sowi", 300, Gk, "BBB--", 0}},
        {"elective drop without elective",
         [](Modell& M) { M.AbwahlWa1 = model::Abwahl::nachQ11; },
         10,
         {"Schüler experi.", "Sch.ex.", 1600, Pjku, "BB---", 0}},
        {"language as elective",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.fach(Wa1) = FachTyp::I8; },
         10,
         {"Italienisch (ab 8)", "Ita", 100, Gk, "BBBB-", 0}},
        {"science as elective",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.fach(Wa1) = FachTyp::Inf; },
         10,
         {"Informatik", "Inf", 200, Gk, "BBBB-", 0}},
        {"music as elective",
         [](Modell& M) { M.PKEnt = model::Q1Kurse::Wahlfach, M.fach(Wa1) = FachTyp::Mu; },
         10,
         {"Musik", "Mu", 500, Gk, "BBBB-", 0}},
        {"vocal course",
         [](Modell& M) { M.LitWahl = model::KMInQ2::vokalpraktisch; },
         12,
         {"vokalprakt. GK", "voka.pr. GK", 500, Gk, "--BB-", 0}},
        {"instrumental course",
         [](Modell& M) { M.LitWahl = model::KMInQ2::instrumentalpraktisch; },
         12,
         {"instrumentalprakt. GK", "inst.pr. GK", 500, Gk, "--BB-", 0}},
        {"music ends with Q1",
         [](Modell& M) { M.fach(KM) = FachTyp::Mu, M.LitWahl = model::KMInQ2::instrumentalpraktisch; },
         9,
         {"Musik", "Mu", 500, Gk, "BB---", 0}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Liste l(fall.aendern);
        EXPECT_EQ(l.kurs(fall.position), fall.kurs);
    }
}

TEST(Kursliste, GradesOfTakenHalfYearsSurviveARebuild) {
    // The grades are filled in before the build, which then has to clear to -1 those of half-years
    // and examinations the course doesn't have.
    Liste l([](Modell& M) {
        M.AbwahlEt = model::Abwahl::nachQ12;
        for (auto& zeile : M.Auswertung.Noten) zeile.fill(10);
    });
    const auto& noten = l.M.Auswertung.Noten;
    // One course's grades over the four half-years and the examination, read down the rows because
    // the position is the second index.
    auto spalte = [&](int p) { return std::vector<int>{noten[1][p], noten[2][p], noten[3][p], noten[4][p], noten[5][p]}; };
    EXPECT_EQ(spalte(1), (std::vector<int>{10, 10, 10, 10, -1}));  // Grundkurs: no examination
    EXPECT_EQ(spalte(2), (std::vector<int>{10, 10, 10, 10, 10}));  // LK keeps its examination grade
    EXPECT_EQ(spalte(8), (std::vector<int>{10, 10, -1, -1, -1}));  // dropped after Q1.2
    EXPECT_EQ(spalte(10), (std::vector<int>{10, 10, -1, -1, -1}));  // project course runs in Q1
    EXPECT_EQ(spalte(11), (std::vector<int>{-1, -1, 10, 10, -1}));  // additional course runs in Q2

    auto vorher = l.kurse();
    // A real copy: noten is a reference into the model and would change along with the second
    // build, making the comparison below compare the grades with themselves.
    auto notenVorher = noten;
    // Building again from an unchanged model must change neither the courses nor the grades.
    check::kurslisteAufstellen(l.M);
    EXPECT_EQ(l.kurse(), vorher);
    EXPECT_EQ(noten, notenVorher);
}

TEST(Kursliste, FachArtSetzenFollowsTheAbiturBox) {
    // One model serves all cases, and the results go to position 3 each time. The call must
    // therefore write both values anew: after role 4 has set the examination to Abi, the case for
    // row 12 expects nichtbelegt again.
    Modell M;
    auto& a = M.Auswertung;
    struct {
        int raster, rolle;
        FachArtTyp grundArt, art;
        ZaehlartTyp pruefung;
    } const faelle[] = {
        {2, 0, Gk, Gk, ZaehlartTyp::nichtbelegt}, {2, 1, Gk, LKs, ZaehlartTyp::Abi}, {2, 2, Gk, LKs, ZaehlartTyp::Abi},
        {2, 3, Gk, Ab3, ZaehlartTyp::Abi},        {2, 4, Gk, Ab4, ZaehlartTyp::Abi}, {12, 0, Zk, Zk, ZaehlartTyp::nichtbelegt},
        {2, 7, Gk, Gk, ZaehlartTyp::nichtbelegt},  // a role no box offers
    };
    // Roles 1 and 2 both turn the base kind into LKs, 3 and 4 into Ab3 and Ab4. Without a role the
    // base kind stays, be it Gk or Zk.
    for (auto fall : faelle) {
        M.AbiWahl[2] = model::AbiRolle(fall.rolle);
        check::fachArtSetzen(M, fall.raster, 3, fall.grundArt);
        EXPECT_EQ(a.FachArt[3], fall.art);
        EXPECT_EQ(a.KursZaehlArt[5][3], fall.pruefung);
    }
}

// Drops are found at their courses also when the language focus reorders the rows above them.
TEST(Kursliste, BuiltFromTheModelAloneWithTheLanguageFocus) {
    Modell M;
    plaene::gueltigeWahl(M);
    M.SchwerpunktWahl = model::Schwerpunkt::Sprachen, M.fach(RasterTyp::FS2) = FachTyp::F6;
    M.AbwahlEt = model::Abwahl::nachQ12, M.AbwahlKM = model::Abwahl::nachQ21;
    // An empty subject in the Sport row with the substitution active is an exemption. Starting at
    // 4, which is Q1.2, it leaves only Q1.1 taken.
    M.ErsatzAktiv = 1, M.fach(RasterTyp::Sp) = FachTyp::leer, M.ErsatzStart = 4;
    check::kurslisteAufstellen(M);
    auto kurse = kursliste(M);
    ASSERT_EQ(kurse.size(), 11u);
    EXPECT_EQ(kurse[5], (Kurs{"Sport", "Spo", 600, Gk, "B----", 0}));
    EXPECT_EQ(kurse[7], (Kurs{"kath. Religion", "ka.Rel", 900, Gk, "BB---", 0}));
    EXPECT_EQ(kurse[8], (Kurs{"Kunst", "Kun", 500, Gk, "BBB--", 0}));
}

// The rules find courses by their subject: a substituted Sport is Sport, an additional course is
// its social science, and Literatur in Q2 ends art and music in whichever row they stand.
TEST(Kursliste, CoursesKnowTheirSubject) {
    Modell M;
    plaene::gueltigeWahl(M);
    M.ErsatzAktiv = 1, M.fach(RasterTyp::Sp) = FachTyp::Bi, M.ErsatzStart = 1, M.ErsatzEnde = 6;
    M.PKEnt = model::Q1Kurse::ProjektkursUndWahlfach, M.fach(RasterTyp::Wa1) = FachTyp::Mu;
    M.LitWahl = model::KMInQ2::Literatur;
    check::kurslisteAufstellen(M);
    const auto& a = M.Auswertung;
    // Entry 0 is skipped, so the copied range covers positions 1 to KursAnzahl.
    std::vector<FachTyp> faecher(a.KursFach.begin() + 1, a.KursFach.begin() + 1 + a.KursAnzahl);
    EXPECT_EQ(faecher, (std::vector<FachTyp>{FachTyp::E5, FachTyp::Bi, FachTyp::Ch, FachTyp::Deu, FachTyp::Mat,
                                             FachTyp::Spo, FachTyp::Ge, FachTyp::kR, FachTyp::Ku, FachTyp::Mu,
                                             FachTyp::PKSE, FachTyp::Sw, FachTyp::Lit}));
    EXPECT_EQ(a.KursName[6], "Sport/Bio");
    // The places the main window discards grades at are the rows' places in the list.
    namespace platz = model::kursplatz;
    // The project course is at 11 here because the music elective holds 10; in a plan without a Q1
    // elective, as in the first test, it stands at 10. That is why this plan has both.
    const std::pair<int, FachTyp> plaetze[] = {{platz::ErsteSprache, FachTyp::E5}, {platz::Zweites, FachTyp::Bi},
                                               {platz::Drittes, FachTyp::Ch},      {platz::Sport, FachTyp::Spo},
                                               {platz::Gesellschaft, FachTyp::Ge}, {platz::Ethik, FachTyp::kR},
                                               {platz::Kunst, FachTyp::Ku},        {platz::NachKunst, FachTyp::Mu},
                                               {platz::Projektkurs, FachTyp::PKSE}};
    for (auto [position, fach] : plaetze) EXPECT_EQ(a.KursFach[position], fach) << position;
    // Position 9 is art from its own row, 10 is music as the elective. Literature ends both after
    // Q1, so rows 3 and 4, Q2.1 and Q2.2, must be not taken.
    for (int p : {9, 10}) {
        EXPECT_EQ(a.KursZaehlArt[3][p], ZaehlartTyp::nichtbelegt) << a.KursName[p];
        EXPECT_EQ(a.KursZaehlArt[4][p], ZaehlartTyp::nichtbelegt) << a.KursName[p];
    }
}
