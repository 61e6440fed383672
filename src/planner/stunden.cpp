// Course counts and weekly hours. The school's course offer is fixed-table arithmetic: base values
// per option and increments per choice, all in steps of half an hour.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "model/zahltext.h"
#include "planner/neue_sprache.h"
#include "planner/tform1.h"

namespace planner {

using model::Modell;
using vcl::Edit;
namespace f = vcl::farbe;

namespace {

constexpr int VolleBreite = 145;  // a year-level edit
constexpr int KurzeBreite = 81;   // a course that ends in the middle of the year

bool wahlfachInQ(const Modell& M) { return M.PKEnt == 1 || M.PKEnt == 2; }

// A language newly started in EF is taken in any row of EF, the deepening course included.
bool FS10InEF(const Modell& M) { return neueSpracheInEF(M) || neueSprache(M, RasterTyp::VK1); }

// The half-years in which Sport is exempted with no substitute, limited to the six that exist
// (a loaded file may hold any period).
template <class Aktion>
void befreiteHalbjahre(const Modell& M, Aktion aktion) {
    if (M.ErsatzAktiv != 1 || M.fach(RasterTyp::Sp) != FachTyp::leer) return;
    for (int k = std::max(1, M.ErsatzStart); k <= std::min(6, M.ErsatzEnde); ++k) aktion(k);
}

// A change of the hours: 45-minute weekly hours per level (yearly average), the reserve of the
// qualification phase, 60-minute hours per half-year (index 1..6) and the half-year courses of Q1/Q2.
struct Stunden {
    double ef = 0, q1 = 0, q2 = 0, diffQ = 0;
    std::array<int, 7> s60{};
    int kurszahlQ = 0;
};

void addieren(Modell& M, const Stunden& d) {
    M.Stunden45EF += d.ef, M.Stunden45Q1 += d.q1, M.Stunden45Q2 += d.q2, M.StundenDifferenzQ += d.diffQ;
    for (int k = 1; k <= 6; ++k) M.Stunden60[k] += d.s60[k];
    M.KurszahlQ += d.kurszahlQ;
}

// One row per option value; values a file may hold beyond the table change nothing.
template <std::size_t N>
const Stunden& nachWert(const std::array<Stunden, N>& tabelle, int wert) {
    static const Stunden nichts{};
    return wert >= 0 && wert < int(N) ? tabelle[wert] : nichts;
}

Stunden efBasis(const Modell& M) {
    return FS10InEF(M) ? Stunden{.ef = 34, .s60 = {0, 26, 26}} : Stunden{.ef = 33, .s60 = {0, 25, 25}};
}

// The deepening-course option of EF; a newly started language as last elective costs half an hour less
// when it ends after EF.1.
Stunden efOption(const Modell& M) {
    bool abw = M.AbwEF == 1;
    switch (M.VK10Ent) {
        case 1:
            if (abw) return {.ef = neueSprache(M, RasterTyp::VK1) ? 1.0 : 1.5, .s60 = {0, 2, 0}};
            return {.ef = 3, .s60 = {0, 2, 2}};
        case 2:
            if (abw) return {.ef = neueSprache(M, RasterTyp::Wa2) ? 0.0 : 0.5, .s60 = {0, 2, -1}};
            return {.ef = 2, .s60 = {0, 2, 1}};
        case 3: return {.ef = 1, .s60 = {0, 2, 0}};
        default: return {};
    }
}

// Qualification phase by the project-course option: project course, elective, both.
const std::array<Stunden, 3> qBasis = {{
    {.q1 = 33, .q2 = 34, .diffQ = -1, .s60 = {0, 0, 0, 26, 25, 26, 24}, .kurszahlQ = 40},
    {.q1 = 34, .q2 = 34, .diffQ = 0, .s60 = {0, 0, 0, 26, 26, 26, 24}, .kurszahlQ = 42},
    {.q1 = 36, .q2 = 34, .diffQ = 2, .s60 = {0, 0, 0, 28, 27, 26, 24}, .kurszahlQ = 44},
}};

const Stunden fs10Weiter{.q1 = 1, .q2 = 1, .diffQ = 2, .s60 = {0, 0, 0, 1, 1, 1, 1}};
const Stunden vkInQ22{.q2 = 1, .diffQ = 1, .s60 = {0, 0, 0, 0, 0, 0, 2}};

// Additional courses of Q2, by their number, with the project course or with the continued elective.
const std::array<Stunden, 3> zusatzkurseMitProjektkurs = {{
    {},
    {},
    {.q2 = 3, .diffQ = 3, .s60 = {0, 0, 0, 0, 0, 2, 2}, .kurszahlQ = 2},
}};
const std::array<Stunden, 3> zusatzkurseMitWahlfach = {{
    {.kurszahlQ = -2},
    {.q2 = 3, .diffQ = 3, .s60 = {0, 0, 0, 0, 0, 2, 2}},
    {.q2 = 6, .diffQ = 6, .s60 = {0, 0, 0, 0, 0, 4, 4}, .kurszahlQ = 2},
}};

// One half-year without Sport.
Stunden ohneSport(int k) {
    Stunden d;
    d.s60[k] = -2;
    if (k <= 2) d.ef = -1.5;
    else if (k <= 4) d.q1 = -1.5, d.diffQ = -1.5, d.kurszahlQ = -1;
    else d.q2 = -1.5, d.diffQ = -1.5, d.kurszahlQ = -1;
    return d;
}

// The extra hour of a newly started language continued as first elective, saved by dropping it
// (by AbwahlWa1: after Q1.1, Q1.2, Q2.1).
const std::array<Stunden, 4> fs0Abwahl = {{
    {},
    {.q1 = -0.5, .q2 = -1, .diffQ = -1.5, .s60 = {0, 0, 0, 0, -1, -1, -1}},
    {.q2 = -1, .diffQ = -1, .s60 = {0, 0, 0, 0, 0, -1, -1}},
    {.q2 = -0.5, .diffQ = -0.5, .s60 = {0, 0, 0, 0, 0, 0, -1}},
}};

// Dropped courses, by the drop option (1 after Q1.1, 2 after Q1.2, 3 after Q2.1).
const std::array<Stunden, 4> abwahl = {{
    {},
    {.q1 = -1.5, .q2 = -3, .diffQ = -4.5, .s60 = {0, 0, 0, 0, -2, -2, -2}, .kurszahlQ = -3},
    {.q2 = -3, .diffQ = -3, .s60 = {0, 0, 0, 0, 0, -2, -2}, .kurszahlQ = -2},
    {.q2 = -1.5, .diffQ = -1.5, .s60 = {0, 0, 0, 0, 0, 0, -2}, .kurszahlQ = -1},
}};

// Ethics and the artistic subject can only be dropped after Q1.2 or Q2.1.
int nurNachQ12(int wert) { return wert == 1 ? 0 : wert; }

}  // namespace

std::string TForm1::ZahlText(double Zahl) const {
    return model::FliessKommaText(Zahl, P.dezimalTrenner());
}

void TForm1::ZusatzkurseSetzen() {
    auto belegt = [&](FachTyp fach) {
        return M.fach(RasterTyp::GW) == fach ||
               (wahlfachInQ(M) && M.fach(RasterTyp::Wa1) == fach && M.AbwahlWa1 != 1);
    };
    bool ge = belegt(FachTyp::Ge), sw = belegt(FachTyp::Sw);
    M.ZusatzFach1 = ge && sw ? FachTyp::leer : ge ? FachTyp::Sw : FachTyp::Ge;
    M.ZusatzFach2 = !ge && !sw ? FachTyp::Sw : FachTyp::leer;
    M.ZusatzkursZahl = M.ZusatzFach1 == FachTyp::leer ? 0 : M.ZusatzFach2 == FachTyp::leer ? 1 : 2;
    if (M.fach(RasterTyp::GW) == FachTyp::leer) {
        M.ZusatzFach1 = FachTyp::leer, M.ZusatzFach2 = FachTyp::leer;
        M.ZusatzkursZahl = 1;
    }

    auto zeigen = [](Edit* edit, FachTyp fach) {
        edit->visible = fach != FachTyp::leer;
        if (fach == FachTyp::Ge) edit->setText("ZK Geschichte");
        if (fach == FachTyp::Sw) edit->setText("ZK Sozialwiss.");
    };
    zeigen(ZK13, M.ZusatzFach1);
    zeigen(ZK23, M.ZusatzFach2);
    if (M.fach(RasterTyp::GW) == FachTyp::leer) {
        ZK13->setText("");
        ZK13->visible = true;
    }
}

void TForm1::StundenzahlBerechnen() {
    // Hours of the choice before any drop.
    M.Stunden45EF = M.Stunden45Q1 = M.Stunden45Q2 = M.StundenDifferenzQ = 0;
    M.Stunden60.fill(0);
    M.KurszahlQ = 0;
    addieren(M, efBasis(M));
    addieren(M, efOption(M));
    addieren(M, nachWert(qBasis, M.PKEnt));
    if (FS10Weiter(M)) addieren(M, fs10Weiter);
    if (M.VK12 == 1) addieren(M, vkInQ22);
    addieren(M, nachWert(wahlfachInQ(M) ? zusatzkurseMitWahlfach : zusatzkurseMitProjektkurs, M.ZusatzkursZahl));
    befreiteHalbjahre(M, [&](int k) { addieren(M, ohneSport(k)); });

    // A course can only be dropped while the reserve holds one more (1.5 hours).
    bool abwahlMoeglich = M.StundenDifferenzQ >= 1.5;
    bool wa1Moeglich = abwahlMoeglich && wahlfachInQ(M);
    for (auto [box, label, moeglich, wert] :
         {std::tuple{AbwEtBox, AbwEtLab, abwahlMoeglich, &M.AbwahlEt}, {AbwKMBox, AbwKMLab, abwahlMoeglich, &M.AbwahlKM},
          {AbwWa1Box, AbwWa1Lab, wa1Moeglich, &M.AbwahlWa1}}) {
        box->enabled = label->enabled = moeglich;
        if (!moeglich) {
            box->setText("keine Abw.");
            *wert = 0;
        }
    }

    if (neueSprache(M, RasterTyp::Wa1) && wahlfachInQ(M)) addieren(M, nachWert(fs0Abwahl, M.AbwahlWa1));

    // Dropped courses on the grid.
    auto breite = [&](int entwurf) { return int(std::lround(entwurf * M.Skalierung)); };
    auto zeigen = [&](Edit* edit, bool sichtbar, bool kurz) {
        edit->visible = sichtbar;
        edit->rect.width = breite(kurz ? KurzeBreite : VolleBreite);
    };
    zeigen(Et3, M.AbwahlEt != 2, M.AbwahlEt == 3);
    zeigen(KM3, M.AbwahlKM != 2, M.AbwahlKM == 3);
    bool wa1 = wahlfachInQ(M);
    zeigen(Wa12, wa1, wa1 && M.AbwahlWa1 == 1);
    zeigen(Wa13, wa1 && (M.AbwahlWa1 == 0 || M.AbwahlWa1 == 3), wa1 && M.AbwahlWa1 == 3);

    // The reserve before the drops, kept in a hidden field.
    TestEdit->setText(model::Festkomma(M.StundenDifferenzQ, 1, P.dezimalTrenner()));
    addieren(M, nachWert(abwahl, nurNachQ12(M.AbwahlKM)));
    addieren(M, nachWert(abwahl, nurNachQ12(M.AbwahlEt)));
    addieren(M, nachWert(abwahl, M.AbwahlWa1));

    StundenAnzeigen();
    KurszahlSetzen();
    FaecherEdit->setText(std::to_string(M.KurszahlQ));
    KennungSetzen();
}

void TForm1::StundenAnzeigen() {
    // The reserve of the qualification phase and how many courses it still allows to drop.
    double reserve = M.StundenDifferenzQ;
    StuDiffQualiEdit->setText(ZahlText(std::fabs(reserve)));
    StuDiffQualiEdit->color = reserve >= 0 ? f::green : f::red;
    VielWenigLabel->caption = reserve >= 0 ? "zu viel" : "zu wenig";
    StundenLabel->caption = std::fabs(reserve) == 1 ? "Stunde" : "Stunden";
    static const std::pair<double, const char*> abwaehlbar[] = {
        {1.5, "ein Kurs noch"},    {3, "zwei Kurse noch"},   {4.5, "drei Kurse noch"}, {6, "vier Kurse noch"},
        {7.5, "fünf Kurse noch"}, {9, "sechs Kurse noch"}, {10.5, "sieben Kurse noch"}};
    KursAbwahlLabel->caption = "kein Kurs mehr";
    for (auto [ab, text] : abwaehlbar)
        if (reserve >= ab) KursAbwahlLabel->caption = text;

    const auto& s = M.Stunden60;
    auto n = [](int zahl) { return std::to_string(zahl); };
    ListBox1->items = {
        "Stundenzahlen:",
        "in 45-Minuten-Stunden: insges. " + ZahlText(M.Stunden45EF + M.Stunden45Q1 + M.Stunden45Q2),
        "EF: " + ZahlText(M.Stunden45EF) + ", Q1: " + ZahlText(M.Stunden45Q1) + ", Q2: " + ZahlText(M.Stunden45Q2),
        "in 60-Minuten-Stunden:",
        "EF.1: " + n(s[1]) + ", EF.2: " + n(s[2]),
        "Q1.1: " + n(s[3]) + ", Q1.2: " + n(s[4]),
        "Q2.1: " + n(s[5]) + ", Q2.2: " + n(s[6]),
    };
    ListBox1->itemIndex = -1;
    auto jahr = [&](int erstes) {
        std::string stunden = s[erstes] == s[erstes + 1] ? n(s[erstes]) : n(s[erstes]) + " / " + n(s[erstes + 1]);
        return stunden + " Stunden (60´)";
    };
    StundenzahlLabelEF->caption = jahr(1);
    StundenzahlLabelQ1->caption = jahr(3);
    StundenzahlLabelQ2->caption = jahr(5);
}

void TForm1::KennungSetzen() {
    // The option code line: letter and number of the school's option variant, the parts chosen,
    // and the reserve X before drops, the hours Y dropped, and what remains.
    static const char* const buchstabe[] = {"P", "W", "B"};
    static const char* const teil[] = {"PK,", "WF,", "PK+WF,"};
    static const int grundReserve[] = {-4, 0, 2};
    int pk = std::min<int>(M.PKEnt, 2);
    std::string part = teil[pk];
    double X = grundReserve[pk];
    int N = M.ZusatzkursZahl == 2 ? 1 : M.ZusatzkursZahl == 1 ? 5 : 9;
    X += M.ZusatzkursZahl == 2 ? 6 : M.ZusatzkursZahl == 1 ? 3 : 0;
    if (FS10Weiter(M)) part += "FS10,", X += 2;
    else N += 2;
    if (M.VK12 == 1) part += "VKQ2,", X += 1;
    else N += 1;
    part += std::to_string(M.ZusatzkursZahl) + " ZK,";

    auto kurse = [](int abwahlWert) { return abwahlWert == 2 ? 2 : abwahlWert == 3 ? 1 : 0; };
    int Z = kurse(M.AbwahlKM) + kurse(M.AbwahlEt);
    int h = 0;
    if (wahlfachInQ(M)) {
        int w = M.AbwahlWa1 == 1 ? 3 : M.AbwahlWa1 == 2 ? 2 : M.AbwahlWa1 == 3 ? 1 : 0;
        if (neueSprache(M, RasterTyp::Wa1)) h = w;
        else Z += w;
    }
    auto d = [](int zahl) { return std::to_string(zahl); };
    std::string abwahlText = Z > 0 && h > 0 ? "Abwahl " + d(Z) + " + " + d(h) + " FS0 Kurse)"
                             : Z > 0        ? "Abwahl " + d(Z) + " Kurse)"
                             : h > 0        ? "Abwahl " + d(h) + " FS0 Kurse)"
                                            : "keine Abwahlkurse)";
    double Y = 1.5 * Z + 2 * h;
    double R = X - Y;
    // Both lines stay far below the 150 characters the slip and the file hold.
    M.Kennung1 = buchstabe[pk] + d(N) + "(" + part + " ";
    M.Kennung2 = abwahlText + " " + ZahlText(X) + "-" + ZahlText(Y) + " = " + ZahlText(R) + " St.";
    KennungsLab->caption = M.Kennung1 + M.Kennung2;
}

void TForm1::KurszahlSetzen() {
    // Grundkurse per half-year 1..6, deepening courses of EF, project course in Q1.
    std::array<int, 7> gk{};
    int vk = 0;
    bool abwEF = M.AbwEF == 1;
    switch (M.VK10Ent) {
        case 0: gk[1] = 11, gk[2] = 11; break;
        case 1: gk[1] = 12, gk[2] = abwEF ? 11 : 12; break;
        case 2: gk[1] = 11, gk[2] = abwEF ? 10 : 11, vk = 1; break;
        case 3: gk[1] = 10, gk[2] = 10, vk = 2; break;
        default: break;
    }
    bool pk = M.PKEnt != 1;
    if (wahlfachInQ(M)) gk[3] = 8, gk[4] = M.AbwahlWa1 == 1 ? 7 : 8;
    else gk[3] = 7, gk[4] = 7;
    gk[5] = gk[6] = (wahlfachInQ(M) ? 8 : 7) + M.ZusatzkursZahl;
    befreiteHalbjahre(M, [&](int k) { --gk[k]; });
    for (int wert : {nurNachQ12(M.AbwahlEt), nurNachQ12(M.AbwahlKM), int(M.AbwahlWa1)}) {
        if (wert == 1 || wert == 2) --gk[5], --gk[6];
        if (wert == 3) --gk[6];
    }

    auto paar = [&](int erstes) {
        return gk[erstes] == gk[erstes + 1] ? std::to_string(gk[erstes])
                                            : std::to_string(gk[erstes]) + "/" + std::to_string(gk[erstes + 1]);
    };
    KurszahlEFLab->caption = paar(1) + " GKs" + (vk == 1 ? " + 1 VK" : vk == 2 ? " + 2 VKs" : "");
    KurszahlQ1Lab->caption = "2 LKs + " + paar(3) + " GKs" + (pk ? " + 1 PK" : "");
    KurszahlQ2Lab->caption = "2 LKs + " + paar(5) + " GKs" + (M.VK12 == 1 ? " + 1 VK" : "");
}

}  // namespace planner
