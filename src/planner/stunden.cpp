// The hours panel, the course counts, the additional courses and the option code line: what the
// window shows of a recomputation. The rules themselves live in the rule layer.
#include <cmath>
#include <tuple>

#include "model/zahltext.h"
#include "planner/tform1.h"
#include "regeln/neuberechnung.h"
#include "regeln/schriftlichkeit.h"

namespace planner {

using model::Abwahl;
using vcl::Edit;
namespace f = vcl::farbe;

namespace {

constexpr int VolleBreite = 145;  // a year-level edit
constexpr int KurzeBreite = 81;   // a course that ends in the middle of the year

}  // namespace

std::string TForm1::ZahlText(double Zahl) const {
    return model::FliessKommaText(Zahl, P.dezimalTrenner());
}

// Common last step of the option handlers and of OnCreate. The rules run first because the display
// methods after them read both the model and the result n.
void TForm1::NeuBerechnen() {
    regeln::Neuberechnung n = regeln::neuBerechnen(M, P.dezimalTrenner());
    ZusatzkurseZeigen();
    AbwahlenZeigen(n.abwaehlbar);
    // The reserve before the drops, kept in a hidden field.
    TestEdit->setText(model::Festkomma(n.vorAbwahl.diffQ, 1, P.dezimalTrenner()));
    StundenAnzeigen();
    KurszahlenZeigen(n.kurse);
    FaecherEdit->setText(std::to_string(M.KurszahlQ));
    KennungsLab->caption = M.Kennung1 + M.Kennung2;
    SchriftlichkeitZeigen();
    OffenhaltungSetzen();
}

// A field is visible only while its additional course is set. For a subject other than Ge or Sw
// the earlier text stays. With an empty GW row, ZK13 is shown blank instead, which overrides what
// the lambda decided, so that check has to come last.
void TForm1::ZusatzkurseZeigen() {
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

// First enables the drop boxes the rules allow, then draws the affected courses from the drops
// stored in the model. A box that is not allowed is put back to "keine" on screen only; the model
// value is not changed here.
void TForm1::AbwahlenZeigen(const regeln::Abwaehlbar& moeglich) {
    for (auto [box, label, ja] : {std::tuple{AbwEtBox, AbwEtLab, moeglich.ethikUndKunst},
                                  {AbwKMBox, AbwKMLab, moeglich.ethikUndKunst},
                                  {AbwWa1Box, AbwWa1Lab, moeglich.wahlfach}}) {
        box->enabled = label->enabled = ja;
        if (!ja) optionZeigen(box, model::AbwahlWa1Feld, Abwahl::keine);
    }

    // Dropped courses on the grid.
    auto zeigen = [&](Edit* edit, bool sichtbar, bool kurz) {
        edit->visible = sichtbar;
        edit->rect.width = skaliert(kurz ? KurzeBreite : VolleBreite);
    };
    // A drop after Q1.2 hides the Q2 field, a drop after Q2.1 leaves it at the short width, and no
    // drop gives the full width.
    zeigen(Et3, M.AbwahlEt != Abwahl::nachQ12, M.AbwahlEt == Abwahl::nachQ21);
    zeigen(KM3, M.AbwahlKM != Abwahl::nachQ12, M.AbwahlKM == Abwahl::nachQ21);
    bool wa1 = M.wahlfachInQ1();
    // The elective can also end inside Q1: after Q1.1 the Q1 field is short and the Q2 field
    // hidden. After Q1.2 the Q1 field is full and the Q2 field still hidden.
    zeigen(Wa12, wa1, wa1 && M.AbwahlWa1 == Abwahl::nachQ11);
    zeigen(Wa13, wa1 && (M.AbwahlWa1 == Abwahl::keine || M.AbwahlWa1 == Abwahl::nachQ21),
           wa1 && M.AbwahlWa1 == Abwahl::nachQ21);
}

void TForm1::StundenAnzeigen() {
    // The reserve of the qualification phase and how many courses it still allows to drop.
    double reserve = M.StundenDifferenzQ;
    // The number is shown without its sign; colour and label carry it. A reserve of -2 appears as
    // 2 on red with "zu wenig", while 0 counts as "zu viel".
    StuDiffQualiEdit->setText(ZahlText(std::fabs(reserve)));
    StuDiffQualiEdit->color = reserve >= 0 ? f::green : f::red;
    VielWenigLabel->caption = reserve >= 0 ? "zu viel" : "zu wenig";
    StundenLabel->caption = std::fabs(reserve) == 1 ? "Stunde" : "Stunden";
    static const std::pair<double, const char*> abwaehlbar[] = {
        {1.5, "ein Kurs noch"},    {3, "zwei Kurse noch"},   {4.5, "drei Kurse noch"}, {6, "vier Kurse noch"},
        {7.5, "fünf Kurse noch"}, {9, "sechs Kurse noch"}, {10.5, "sieben Kurse noch"}};
    KursAbwahlLabel->caption = "kein Kurs mehr";
    // The thresholds rise in steps of 1.5 and the last one reached wins, so the table must stay
    // sorted. A reserve of 5 passes 1.5, 3 and 4.5 and ends at "drei Kurse noch"; below 1.5 the
    // default text stays, and above 10.5 it remains at seven.
    for (auto [ab, text] : abwaehlbar)
        if (reserve >= ab) KursAbwahlLabel->caption = text;

    // Indexed by half-year from 1 (EF.1) to 6 (Q2.2); element 0 is not read here.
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
    // Takes the first half-year of a year group and reads the next one too. Equal values are
    // merged: 34 and 34 give "34", 34 and 33 give "34 / 33".
    auto jahr = [&](int erstes) {
        std::string stunden = s[erstes] == s[erstes + 1] ? n(s[erstes]) : n(s[erstes]) + " / " + n(s[erstes + 1]);
        return stunden + " Stunden (60´)";
    };
    StundenzahlLabelEF->caption = jahr(1);
    StundenzahlLabelQ1->caption = jahr(3);
    StundenzahlLabelQ2->caption = jahr(5);
}

// Basic courses use the same half-year index from 1 to 6 as the hours. With 8 and 7 in Q1 and a
// project course the label reads "2 LKs + 8/7 GKs + 1 PK". The two advanced courses are fixed
// text, and the Q2 deepening course comes from the model rather than from k.
void TForm1::KurszahlenZeigen(const regeln::Kurszahlen& k) {
    const auto& gk = k.grundkurse;
    const int vk = k.vertiefungskurseEF;
    const bool pk = k.projektkurs;
    auto paar = [&](int erstes) {
        return gk[erstes] == gk[erstes + 1] ? std::to_string(gk[erstes])
                                            : std::to_string(gk[erstes]) + "/" + std::to_string(gk[erstes + 1]);
    };
    KurszahlEFLab->caption = paar(1) + " GKs" + (vk == 1 ? " + 1 VK" : vk == 2 ? " + 2 VKs" : "");
    KurszahlQ1Lab->caption = "2 LKs + " + paar(3) + " GKs" + (pk ? " + 1 PK" : "");
    KurszahlQ2Lab->caption = "2 LKs + " + paar(5) + " GKs" + (M.VK12 ? " + 1 VK" : "");
}

}  // namespace planner
