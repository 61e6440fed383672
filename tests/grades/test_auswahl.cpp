// Selection of the counted courses: classification, variants, the cut and the search.
#include <gtest/gtest.h>

#include <algorithm>

#include "grades/auswahl.h"
#include "grades/kurslisten.h"

using namespace kurslisten;
using grades::AuswertungBeenden;
using grades::AuswertungEinlesen;
using grades::BestStandTyp;
using Z = model::ZaehlartTyp;

namespace {

// Takes the list by value, so the caller's list stays as built. AuswertungEinlesen does the whole
// job, from sorting courses into kinds to the search, so the returned list already holds the best
// candidate.
model::AuswertungTyp ausgewertet(model::AuswertungTyp R) {
    AuswertungEinlesen(R);
    return R;
}

// Leaves out index 5, the examination, because only the four half-years are chosen from.
std::array<Z, 4> arten(const model::AuswertungTyp& R, int p) {
    return {R.KursZaehlArt[1][p], R.KursZaehlArt[2][p], R.KursZaehlArt[3][p], R.KursZaehlArt[4][p]};
}
// The same view for one variant's table, as it stood before the search picked among the electable
// half-years.
std::array<Z, 4> arten(const model::ProHalbjahrUndKurs<Z>& t, int p) { return {t[1][p], t[2][p], t[3][p], t[4][p]}; }

// Changes grades only. A half-year that is to count as not taken also needs its kind in
// KursZaehlArt changed, which the tests do themselves.
void noten(model::AuswertungTyp& R, int p, std::array<int, 4> n) {
    for (int h = 1; h <= 4; ++h) R.Noten[h][p] = n[h - 1];
}

bool enthaelt(const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

// P is obligatory. W is electable before the search and counted after it; F is an electable
// half-year the search left out. B is taken but not counted, which is also how sport half-years
// end up when they are dropped.
constexpr auto P = Z::Pflicht, W = Z::WahlFa, F = Z::Freiw, B = Z::Belegt;

// German as second Leistungskurs, History third and, unless replaced, Religion fourth examined.
const Ersetzt deutschLK{4, {"Deutsch", 110, A::LKs, {10, 10, 11, 10, 10}}};
// These rows belong together. German as Leistungskurs needs Biology's row replaced, or the plan
// would have three of them, and German then leaves the place of third examined subject to History.
// History in turn gives up the fourth place, which Religion or another replaced row has to fill.
const Ersetzt geschichteAb3{7, {"Geschichte", 300, A::Ab3, {10, 11, 10, 12, 12}}};
const Ersetzt religionAb4{8, {"kath. Religion", 900, A::Ab4, {12, 11, 10, 12, 11}}};
// English fourth examined instead of History.
const Ersetzt englischAb4{1, {"Englisch (ab 5)", 100, A::Ab4, {9, 10, 9, 11, 10}}};

}  // namespace

TEST(Sortiere, EqualGradesKeepTheExchangeOrder) {
    auto R = liste({{"Kunst", 500, A::Gk, {10, 8, 10, 8, nb}}});
    auto s = grades::Sortiere(R, 1);
    // The order is ascending, and the two 8s keep their order while the two 10s do not: a stable
    // sort would end with 1, 3. The result shows which of two equal half-years is dropped first,
    // so another sort algorithm could change the selection.
    EXPECT_EQ((std::array<int, 4>{s[0].Stelle, s[1].Stelle, s[2].Stelle, s[3].Stelle}), (std::array<int, 4>{2, 4, 3, 1}));
    EXPECT_EQ(s[3].Note, 10);
    EXPECT_EQ(s[0].Note, 8);
}

// Two sciences throughout, one language, none of them examined: the science focus gives two
// variants (each science once the first), the language focus none; the better one is kept.
model::AuswertungTyp naturwissenschaften(std::array<int, 4> bio, std::array<int, 4> chemie) {
    // Biology loses its place as Leistungskurs to German, so neither science is fixed by an
    // examination and both can come first.
    return plan({
        {2, {"Biologie", 200, A::Gk, {bio[0], bio[1], bio[2], bio[3], nb}}},
        {3, {"Chemie", 200, A::Gk, {chemie[0], chemie[1], chemie[2], chemie[3], nb}}},
        deutschLK,
        geschichteAb3,
        religionAb4,
    });
}

TEST(Schwerpunkt, ScienceFocusGivesOneVariantPerFirstScience) {
    auto R = ausgewertet(naturwissenschaften({14, 14, 14, 14}, {5, 5, 5, 5}));
    // One entry stands for one open choice, and its Anzahl counts the ways to settle it. Choices
    // that are already settled add no entry.
    ASSERT_EQ(R.Varianten.size(), 1u);
    EXPECT_EQ(R.Varianten[0].Anzahl, 2);
    EXPECT_EQ(R.Varianten[0].Gruppe, 10);
    // Variant 1: Biology throughout, Chemistry in Q2, English throughout; variant 2 the reverse.
    EXPECT_EQ(arten(R.VarZaehlArt[1], 2), (std::array{P, P, P, P}));
    // Chemistry's first two half-years are only electable here; the search may still count them.
    EXPECT_EQ(arten(R.VarZaehlArt[1], 3), (std::array{W, W, P, P}));
    EXPECT_EQ(arten(R.VarZaehlArt[2], 2), (std::array{W, W, P, P}));
    EXPECT_EQ(arten(R.VarZaehlArt[2], 3), (std::array{P, P, P, P}));
    EXPECT_EQ(arten(R.VarZaehlArt[1], 1), (std::array{P, P, P, P}));
    // The search tries both variants with each permitted number of Grundkurs half-years. Equal
    // numbers in the next check mean that none of these attempts failed.
    EXPECT_EQ(R.Kombinationen, 2 * (R.GKMax - R.GKMin + 1));
    EXPECT_EQ(R.KandidatenZahl, R.Kombinationen);
}

TEST(Schwerpunkt, TheBetterVariantIsKeptAndTiesKeepTheFirst) {
    struct Fall {
        std::array<int, 4> bio, chemie;
        int variante;
    };
    // With Biology at 14 and Chemistry at 5, variant 1 makes 4 * 14 + 2 * 5 = 66 points
    // obligatory, variant 2 only 2 * 14 + 4 * 5 = 48. With 9 throughout both give 54, and the
    // first one found must stay.
    for (auto f : {Fall{{14, 14, 14, 14}, {5, 5, 5, 5}, 1}, Fall{{5, 5, 5, 5}, {14, 14, 14, 14}, 2},
                   Fall{{9, 9, 9, 9}, {9, 9, 9, 9}, 1}}) {
        auto R = ausgewertet(naturwissenschaften(f.bio, f.chemie));
        ASSERT_EQ(R.VariantenIndex.size(), 1u);
        EXPECT_EQ(R.VariantenIndex[0], f.variante) << f.bio[0];
        EXPECT_EQ(R.Frei[2], 0);
        EXPECT_EQ(R.Frei[3], 0);
    }
}

TEST(Schwerpunkt, EqualPointsKeepTheSmallestGrundkursCount) {
    auto R = zehnKurse();
    // Half-years not taken hold -1 and are skipped, since a 10 there would contradict their kind.
    for (int p = 1; p <= R.KursAnzahl; ++p)
        for (int h = 1; h <= 4; ++h)
            if (R.Noten[h][p] >= 0) R.Noten[h][p] = 10;
    R = ausgewertet(R);
    // With 10 points everywhere the result is 400 whatever the number of counted half-years, so
    // all four candidates tie and the smallest count decides.
    EXPECT_EQ(R.Block1Punkte, 400);
    EXPECT_EQ(R.GKZahl, 27);
    EXPECT_EQ(R.KandidatenZahl, 4);  // 27..30: the list has 30 Grundkurs half-years
}

TEST(Schwerpunkt, InformatikIsNeverTheScienceOfALanguageFocus) {
    // The only science left is Informatik, so neither focus can be formed: a science focus lacks a
    // second science, and for the language focus Informatik does not qualify.
    auto R = ausgewertet(plan({
        {2, {"Französisch (ab 6)", 100, A::Gk, {9, 10, 9, 11, nb}}},
        {3, {"Informatik", 200, A::Gk, {8, 7, 9, 8, nb}}},
        deutschLK,
        geschichteAb3,
        religionAb4,
    }));
    EXPECT_TRUE(enthaelt(R.Fehler, "Schwerpunkt nicht gebildet !"));
    EXPECT_TRUE(R.Varianten.empty());
    // The search goes on with what is there: the languages stay to be shown, uncounted.
    EXPECT_EQ(arten(R, 1), (std::array{B, B, B, B}));
}

TEST(Schwerpunkt, ExaminedInformatikMakesItsSecondScienceCountThroughout) {
    // Biology's 5s and 6s are the lowest grades in this plan, so a free choice would drop them
    // first. That they are obligatory in all four half-years shows that the rule decides and not
    // the points.
    auto R = ausgewertet(plan({
        {2, {"Informatik", 200, A::Ab4, {8, 7, 9, 8, 9}}},
        {3, {"Biologie", 200, A::Gk, {5, 6, 5, 6, nb}}},
        deutschLK,
        geschichteAb3,
    }));
    EXPECT_TRUE(R.Fehler.empty());
    EXPECT_EQ(arten(R, 3), (std::array{P, P, P, P}));
    EXPECT_EQ(arten(R, 1), (std::array{P, P, P, P}));
}

// Religion in two or more half-years: one variant per first social science, b the first member.
TEST(Gesellschaft, WithReligionEachFirstSocialScienceIsAVariant) {
    // Religion has only two half-years here. Erdkunde is placed before the project course and so
    // becomes course 10.
    auto R = ausgewertet(plan(
        {
            englischAb4,
            {7, {"Geschichte", 300, A::Gk, {6, 9, 8, 10, nb}}},
            {8, {"kath. Religion", 900, A::Gk, {12, 11, nb, nb, nb}}},
        },
        {{"Erdkunde", 300, A::Gk, {10, 11, 12, 13, nb}}}));
    ASSERT_EQ(R.Varianten.size(), 1u);
    EXPECT_EQ(R.Varianten[0].Anzahl, 2);
    EXPECT_EQ(R.Varianten[0].Gruppe, 3);
    EXPECT_EQ(arten(R.VarZaehlArt[1], 7), (std::array{P, P, P, P}));
    // With History first, nothing of Erdkunde is required. The reverse case is not its mirror
    // image, because History must still supply two half-years.
    EXPECT_EQ(arten(R.VarZaehlArt[1], 10), (std::array{W, W, W, W}));
    EXPECT_EQ(arten(R.VarZaehlArt[2], 10), (std::array{P, P, P, P}));
    // Of 6, 9, 8, 10 the best are the second and the fourth.
    EXPECT_EQ(arten(R.VarZaehlArt[2], 7), (std::array{W, P, W, P}));  // History's two best
}

// Philosophy as ethical subject (no religion): it may be the second social science itself.
TEST(Gesellschaft, PhilosophyTakenThroughoutContributesItsTwoBestHalfYears) {
    // History is still examined in this plan, so it is the first social science and no choice
    // between variants arises.
    auto R = ausgewertet(plan({{8, {"Philosophie", 300, A::Gk, {3, 12, 4, 11, nb}}}}));
    EXPECT_TRUE(R.Varianten.empty());
    EXPECT_TRUE(R.Fehler.empty());
    auto pl = arten(R, 8);
    EXPECT_EQ(pl[1], P);
    EXPECT_EQ(pl[3], P);
    // The 3 and the 4 are not required, but the search decides whether they count, so the test
    // only rules out that they are obligatory.
    EXPECT_NE(pl[0], P);
    EXPECT_NE(pl[2], P);
}

TEST(Gesellschaft, WithoutReligionPhilosophyAndHistoryMakeUpForIt) {
    auto R = ausgewertet(plan({
        englischAb4,
        {7, {"Geschichte", 300, A::Gk, {10, 11, 10, 12, nb}}},
        {8, {"Philosophie", 300, A::Gk, {8, 12, 9, 11, nb}}},
    }));
    ASSERT_EQ(R.Varianten.size(), 1u);
    EXPECT_EQ(R.Varianten[0].Anzahl, 2);
    // History first: Philosophy's two best; Philosophy first: History in all four half-years.
    EXPECT_EQ(arten(R.VarZaehlArt[1], 7), (std::array{P, P, P, P}));
    // Of 8, 12, 9, 11 the best are the second and the fourth.
    EXPECT_EQ(arten(R.VarZaehlArt[1], 8), (std::array{W, P, W, P}));
    EXPECT_EQ(arten(R.VarZaehlArt[2], 8), (std::array{P, P, P, P}));
    EXPECT_EQ(arten(R.VarZaehlArt[2], 7), (std::array{P, P, P, P}));
}

TEST(Sport, NeverObligatoryAndDroppedAsTaken) {
    auto R = zehnKurse();
    // 5 is below all other grades in the plan, so sport is what the search wants to drop first.
    noten(R, 6, {5, 5, 5, 5});
    R = ausgewertet(R);
    int belegt = 0;
    for (Z a : arten(R, 6)) {
        EXPECT_TRUE(a == W || a == B);
        belegt += a == B;
    }
    // At least one half-year must really have been dropped, or the next comparison would hold
    // without showing anything.
    EXPECT_GE(belegt, 1);
    // Dropped sport is part of the uncounted half-years but not of FreiwZahl, so the difference of
    // the two is exactly the dropped sport.
    EXPECT_EQ(R.NichtGewertetZahl - R.FreiwZahl, belegt);
}

TEST(Sport, MissingSportHalfYearsAreRemarked) {
    struct Fall {
        std::array<int, 5> noten;
        const char* bemerkung;
    };
    for (auto f : {Fall{{13, nb, 12, 11, nb}, "1 fehlender Sportkurs !"}, Fall{{nb, nb, nb, 11, nb}, "3 fehlende Sportkurse !"}}) {
        auto R = zehnKurse();
        for (int h = 1; h <= 4; ++h) {
            // Kind and grade have to change together, as they do when the list is built. The whole
            // vector is compared below, so no second remark may appear.
            R.KursZaehlArt[h][6] = f.noten[h - 1] == nb ? Z::nichtbelegt : Z::Belegt;
            R.Noten[h][6] = f.noten[h - 1] == nb ? -1 : f.noten[h - 1];
        }
        EXPECT_EQ(ausgewertet(R).Besonderheiten, std::vector<std::string>{f.bemerkung});
    }
}

// Hand-set counting kinds: En and De obligatory with eight deficits, everything else electable.
model::AuswertungTyp achtPflichtDefizite() {
    auto R = zehnKurse();
    // A grade below 5 is a deficit. All other grades in the plan are 6 or higher, so these eight
    // are the only ones.
    noten(R, 1, {4, 4, 4, 4});
    noten(R, 4, {4, 4, 4, 4});
    for (int p : {1, 4})
        for (int h = 1; h <= 4; ++h) R.KursZaehlArt[h][p] = P;
    // The kinds are set by hand because the tests call AuswertungBeenden directly, without the
    // classification before it. The Leistungskurse and History keep the kind the list gave them.
    for (int p : {3, 6, 8, 9, 10})
        for (int h = 1; h <= 4; ++h)
            if (R.KursZaehlArt[h][p] != Z::nichtbelegt) R.KursZaehlArt[h][p] = W;
    return R;
}

TEST(Defizite, AllowedCountedDeficitsDependOnTheGrundkursCount) {
    struct Fall {
        int z;
        bool zuViele;
    };
    // Eight deficits are too many with 29 Grundkurs half-years and allowed with 30, so the cases
    // stand on both sides of that limit.
    for (auto f : {Fall{27, true}, Fall{29, true}, Fall{30, false}}) {
        auto R = achtPflichtDefizite();
        BestStandTyp bester;
        AuswertungBeenden(R, f.z, bester);
        EXPECT_EQ(R.GKZahl, f.z);
        EXPECT_EQ(R.DefiziteZaehlend, 8);
        EXPECT_EQ(R.ZuVieleDefizite, f.zuViele) << f.z;
        EXPECT_EQ(R.Zugelassen, !f.zuViele) << f.z;
        EXPECT_EQ(bester.Anzahl, 0);  // an exact count keeps nothing
    }
}

TEST(Defizite, LeistungskursDeficitsAndZeroPointsBlockAdmission) {
    struct Fall {
        const char* was;
        int p;
        std::array<int, 4> noten;
        bool zugelassen;
    };
    const Fall faelle[] = {
        {"four LK deficits", 2, {4, 4, 4, 4}, false},
        {"three LK deficits", 2, {4, 4, 4, 5}, true},
        {"0 in an obligatory half-year", 1, {0, 10, 9, 11}, false},
        {"0 in sport, dropped but shown", 6, {0, 12, 14, 13}, false},
        {"0 in an art half-year left off", 9, {7, 8, 9, 0}, true},
    };
    for (const auto& f : faelle) {
        auto R = zehnKurse();
        // The Leistungskurs cases stand on both sides of the limit too: four 4s block the
        // admission, while 4, 4, 4, 5 has only three deficits.
        noten(R, f.p, f.noten);
        R = ausgewertet(R);
        EXPECT_EQ(R.Zugelassen, f.zugelassen) << f.was;
    }
    // Repeats the last case to show why it is admitted: the half-year with 0 was left out as F and
    // is not among the zero grades. A dropped sport half-year keeps the kind B, and its 0 still
    // blocks.
    auto R = zehnKurse();
    noten(R, 9, {7, 8, 9, 0});
    R = ausgewertet(R);
    EXPECT_EQ(R.KursZaehlArt[4][9], F);
    EXPECT_EQ(R.Nullpunkte, 0);
}

// Only the art half-years and the project course are electable; four of the six count.
model::AuswertungTyp projektWahl(std::array<int, 2> pk, std::array<int, 4> kunst) {
    auto R = zehnKurse();
    // Everything taken outside courses 9 and 10 is made obligatory, so the search has just six
    // half-years to choose from.
    for (int p = 1; p <= R.KursAnzahl; ++p)
        for (int h = 1; h <= 4; ++h)
            if (R.KursZaehlArt[h][p] != Z::nichtbelegt) R.KursZaehlArt[h][p] = p == 9 || p == 10 ? W : P;
    noten(R, 9, kunst);
    // The project course lasts two half-years; the other two keep -1.
    noten(R, 10, {pk[0], pk[1], -1, -1});
    return R;
}

TEST(Projektkurs, CountedOrDroppedTogether) {
    struct Fall {
        std::array<int, 2> pk;
        std::array<Z, 2> pkArt;
        std::array<Z, 4> kunstArt;
    };
    // In the first case the best four of the six are 13, 12, 10 and 9, which would count one half
    // of the project course without the other. Its sum, 15, is then set against 16, the sum of
    // art's two weaker half-years, and the better pair takes both places.
    const Fall faelle[] = {
        // 5 + 10 against 7 + 9: the project course goes, all of art counts.
        {{5, 10}, {F, F}, {W, W, W, W}},
        // 6 + 10 against 7 + 9: equal sums count the project course.
        {{6, 10}, {W, W}, {F, F, W, W}},
        // Both high: counted without any exchange.
        {{13, 14}, {W, W}, {F, F, W, W}},
    };
    for (const auto& f : faelle) {
        auto R = projektWahl(f.pk, {7, 9, 12, 13});
        // The 24 are the half-years of six Grundkurse; the Leistungskurse are obligatory too but
        // are not part of this count.
        int pflicht = 24;
        BestStandTyp bester;
        AuswertungBeenden(R, pflicht + 4, bester);
        EXPECT_EQ((std::array{R.KursZaehlArt[1][10], R.KursZaehlArt[2][10]}), f.pkArt) << f.pk[0];
        EXPECT_EQ(arten(R, 9), f.kunstArt) << f.pk[0];
        EXPECT_EQ(R.WahlZahl, 4);
        EXPECT_EQ(R.FreiwZahl, 2);
    }
}

TEST(Projektkurs, NoExchangeWhenOnlyItsOwnHalfYearsAreElectable) {
    auto R = projektWahl({8, 9}, {7, 9, 12, 13});
    // Art becomes obligatory as well, which makes 28 and leaves no electable half-year outside the
    // project course to exchange with.
    for (int h = 1; h <= 4; ++h) R.KursZaehlArt[h][9] = P;
    BestStandTyp bester;
    AuswertungBeenden(R, 28 + 1, bester);  // one of two would count
    // The attempt gives no candidate: the count stays 0 and both halves keep their kind, so no
    // half project course can slip through.
    EXPECT_EQ(R.GKZahl, 0);
    EXPECT_EQ(R.KursZaehlArt[1][10], W);
    EXPECT_EQ(R.KursZaehlArt[2][10], W);
}

TEST(Suche, NoCandidateWhenTooFewGrundkursHalfYears) {
    auto R = zehnKurse();
    for (int p : {8, 9})
        for (int h : {3, 4}) {
            // Takes four of the 30 Grundkurs half-years away. The remaining 26 are below the
            // minimum of 27.
            R.KursZaehlArt[h][p] = Z::nichtbelegt;
            R.Noten[h][p] = -1;
        }
    R.Block1Punkte = 555;  // from an earlier run
    R = ausgewertet(R);
    EXPECT_EQ(R.KandidatenZahl, 0);
    // The old result must be cleared even without a candidate, or the 555 would look like the
    // outcome of this list.
    EXPECT_EQ(R.Block1Punkte, 0);
    EXPECT_FALSE(R.Zugelassen);
}

TEST(Suche, BrokenListsAreRecordedAndSearchedAnyway) {
    auto R = zehnKurse();
    // Only the group key changes while the name stays "Deutsch", so the checks go by the key. One
    // wrong key thus causes all three messages.
    R.Fachgruppe[4] = 900;  // German missing, a second religion
    R = ausgewertet(R);
    EXPECT_TRUE(enthaelt(R.Fehler, "Fehler beim Fach Deutsch !"));
    EXPECT_TRUE(enthaelt(R.Fehler, "verschiedene Religionsfächer in der Wertung !"));
    EXPECT_TRUE(enthaelt(R.Fehler, "Fehler beim Fach Religion !"));
}

TEST(Suche, FourteenCoursesGiveAConsistentCandidate) {
    // Informatik is course 10 and stands before the project course, which therefore is course 11
    // here and not 10.
    auto R = ausgewertet(vierzehnKurse());
    ASSERT_GT(R.KandidatenZahl, 0);
    EXPECT_TRUE(R.Zugelassen);
    EXPECT_EQ(R.Varianten.size(), 2u);  // focus (Chemistry or Informatik second) and the arts
    EXPECT_EQ(R.KandidatenZahl, R.Kombinationen);
    EXPECT_GE(R.GKZahl, 27);
    EXPECT_LE(R.GKZahl, 32);
    EXPECT_EQ(R.WahlZahl + R.PflichtZahl, R.GKZahl);
    // The 8 are the half-years of the two Leistungskurse, which are not part of the Grundkurs
    // count but do appear on the certificate.
    EXPECT_EQ(R.ZeugnisKursZahl, R.GKZahl + R.NichtGewertetZahl + 8);
    // The project course counts with both half-years or with none.
    EXPECT_EQ(R.KursZaehlArt[1][11] == W, R.KursZaehlArt[2][11] == W);
}
