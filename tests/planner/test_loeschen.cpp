#include <gtest/gtest.h>

#include "testkit/plaene.h"
#include "testkit/programm.h"

using model::FachTyp;
using model::RasterTyp;

namespace {

// A full plan as a student file brings it, with the language focus, two deepening courses in EF,
// a continued elective, Literatur, a deepening course in Q2.2, drops, a substitute for Sport,
// Abitur roles, written flags and grades.
void vollerPlan(model::Modell& M) {
    M.SchwerpunktWahl = model::Schwerpunkt::Sprachen;
    auto setze = [&](RasterTyp r, FachTyp f) { M.fach(r) = f; };
    setze(RasterTyp::FS1, FachTyp::E5), setze(RasterTyp::FS2, FachTyp::I0), setze(RasterTyp::NW1, FachTyp::Ph);
    setze(RasterTyp::GW, FachTyp::Ge), setze(RasterTyp::Et, FachTyp::Pl), setze(RasterTyp::KM, FachTyp::Mu);
    setze(RasterTyp::Wa1, FachTyp::Ch), setze(RasterTyp::Wa2, FachTyp::VKD), setze(RasterTyp::VK1, FachTyp::VKM);
    setze(RasterTyp::VK3, FachTyp::VKE), setze(RasterTyp::Sp, FachTyp::Ku);
    M.VK10Ent = model::EFKurse::zweiVKs, M.PKEnt = model::Q1Kurse::Wahlfach, M.LitWahl = model::KMInQ2::Literatur,
    M.VK12 = 1, M.AbwahlEt = model::Abwahl::nachQ12, M.AbwahlWa1 = model::Abwahl::nachQ21, M.AbwEF = 1;
    M.ErsatzAktiv = 1, M.ErsatzStart = 3, M.ErsatzEnde = 4;
    M.AbiWahl = plaene::rollen({0, 1, 2, 4, 0, 3, 0, 0, 0, 0, 0, 0});
    M.Schriftlich.fill(1);
    M.AlternativPK = FachTyp::PKSF;
    M.Vorname = "Anna", M.Nachname = "Muster";
    for (int hj = 1; hj <= 5; ++hj)
        for (int k = 1; k <= 15; ++k) M.Auswertung.Noten[hj][k] = 10;
    M.NoteBerechnet = 1;
}

// The texts of the hours panel and the count labels.
std::vector<std::string> stundenAnzeige(planner::TForm1& F) {
    std::vector<std::string> texte = {F.StuDiffQualiEdit->text(), F.StundenLabel->caption,
                                      F.VielWenigLabel->caption,   F.KursAbwahlLabel->caption,
                                      F.KurszahlEFLab->caption,    F.KurszahlQ1Lab->caption,
                                      F.KurszahlQ2Lab->caption,    F.StundenzahlLabelEF->caption,
                                      F.StundenzahlLabelQ1->caption, F.StundenzahlLabelQ2->caption,
                                      F.KennungsLab->caption};
    texte.insert(texte.end(), F.ListBox1->items.begin(), F.ListBox1->items.end());
    return texte;
}

class FaecherLoeschen : public ::testing::Test {
protected:
    Programm frisch, p;
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    void SetUp() override {
        vollerPlan(M);
        F.LaufbahnDarstellen();
        F.AbiFaecherPruefen->click();
        F.Button2->click();
    }
};

}  // namespace

TEST_F(FaecherLoeschen, ChoiceIsThatOfAFreshStart) {
    const model::Modell& S = frisch.M();
    for (int r = 0; r < model::RasterAnzahl; ++r)
        if (RasterTyp(r) != RasterTyp::Sp) {
            EXPECT_EQ(M.FachWahl[r], S.FachWahl[r]) << model::RasterKennung(RasterTyp(r));
        }
    EXPECT_EQ(M.AbiWahl, S.AbiWahl);
    EXPECT_EQ(M.Schriftlich, S.Schriftlich);
    EXPECT_EQ(M.SchwerpunktWahl, S.SchwerpunktWahl);
    EXPECT_EQ(M.VK10Ent, S.VK10Ent);
    EXPECT_EQ(M.AbwEF, S.AbwEF);
    EXPECT_EQ(M.AbwEF2Gewaehlt, S.AbwEF2Gewaehlt);
    EXPECT_EQ(M.PKEnt, S.PKEnt);
    EXPECT_EQ(M.LitWahl, S.LitWahl);
    EXPECT_EQ(M.VK12, S.VK12);
    EXPECT_EQ(M.AbwahlKM, S.AbwahlKM);
    EXPECT_EQ(M.AbwahlEt, S.AbwahlEt);
    EXPECT_EQ(M.AbwahlWa1, S.AbwahlWa1);
    EXPECT_EQ(M.ZusatzFach1, S.ZusatzFach1);
    EXPECT_EQ(M.ZusatzFach2, S.ZusatzFach2);
    EXPECT_EQ(M.ZusatzkursZahl, S.ZusatzkursZahl);
    EXPECT_EQ(M.ErsatzAktiv, S.ErsatzAktiv);
    EXPECT_EQ(M.ErsatzStart, S.ErsatzStart);
    EXPECT_EQ(M.ErsatzEnde, S.ErsatzEnde);
    EXPECT_EQ(M.AbiLeereVerborgen, S.AbiLeereVerborgen);
    EXPECT_EQ(M.NoteBerechnet, 0);
    EXPECT_EQ(M.Auswertung.Noten, S.Auswertung.Noten) << "every grade is void";
    EXPECT_EQ(M.Stunden45EF, S.Stunden45EF);
    EXPECT_EQ(M.Stunden45Q1, S.Stunden45Q1);
    EXPECT_EQ(M.Stunden45Q2, S.Stunden45Q2);
    EXPECT_EQ(M.StundenDifferenzQ, S.StundenDifferenzQ);
    EXPECT_EQ(M.Stunden60, S.Stunden60);
    EXPECT_EQ(M.KurszahlQ, S.KurszahlQ);
    EXPECT_EQ(M.Kennung1, S.Kennung1);
    EXPECT_EQ(M.Kennung2, S.Kennung2);
    EXPECT_EQ(stundenAnzeige(F), stundenAnzeige(frisch.F1()));
}

TEST_F(FaecherLoeschen, KeepsSubstituteSubjectNamesAndAlternativeProjectCourse) {
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::Ku);
    EXPECT_EQ(F.WahlErsatzfach->text(), "Kunst");
    EXPECT_EQ(M.AlternativPK, FachTyp::PKSF);
    EXPECT_EQ(M.Vorname, "Anna");
    EXPECT_EQ(M.Nachname, "Muster");
    EXPECT_EQ(M.Stufe, 0);
    EXPECT_EQ(M.HalbjahrNr, 1);
}

TEST_F(FaecherLoeschen, GridIsEmptyWithScienceFocus) {
    EXPECT_EQ(F.Schwerpunkt->text(), "Naturwissenschaftlicher Schwerpunkt");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.NW20, F.WahlNW2, F.NW21, F.AbiNW2})
        EXPECT_TRUE(c->visible) << c->name;
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.FS20, F.WahlFS2, F.FS21, F.AbiFS2})
        EXPECT_FALSE(c->visible) << c->name;
    for (vcl::Edit* e : {F.FS11, F.FS12, F.NW11, F.NW13, F.GW1, F.Et1, F.Et3, F.KM1, F.KM3, F.Wa11, F.Wa21, F.VK11,
                         F.PK1, F.VK33})
        EXPECT_EQ(e->text(), "") << e->name;
    for (vcl::Edit* e : {F.Wa21, F.Wa12, F.Et3, F.KM3}) EXPECT_EQ(e->rect.width, 145) << e->name;
    EXPECT_TRUE(F.Et3->visible);
    EXPECT_TRUE(F.KM3->visible);
    for (vcl::Edit* e : {F.SP1, F.Sp2, F.Sp3}) EXPECT_EQ(e->text(), "Sport");
    EXPECT_FALSE(F.SP2a->visible);
    EXPECT_EQ(F.ErsatzFachStartBox->itemIndex(), 0);
    EXPECT_EQ(F.ErsatzFachEndeBox->itemIndex(), 5);
}

TEST_F(FaecherLoeschen, OptionsShowTheStartState) {
    EXPECT_EQ(F.VK10EntBox->text(), "ein VTK+11 GKs (2 Wahlfächer)");
    EXPECT_EQ(F.Wa20->caption, "2. Wahlfach");
    EXPECT_EQ(F.WahlWa2->items().front(), "Biologie");
    EXPECT_EQ(F.WahlVK10->items().front(), "VK Deutsch");
    EXPECT_FALSE(F.AbwEFBox->visible);
    EXPECT_EQ(F.AbwEFLab->caption, "Abwahl 2. Wahlfa:");
    EXPECT_EQ(F.PKEntBox->text(), "Projekt");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.PK0, F.WahlPK, F.PK1}) EXPECT_TRUE(c->visible);
    EXPECT_FALSE(F.Wa12->visible);
    EXPECT_FALSE(F.Wa13->visible);
    EXPECT_EQ(F.LitJNBox->text(), "Ku./Mu. bleibt");
    EXPECT_EQ(F.VK12JNBox->text(), "nein");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{F.VK30, F.WahlVK30, F.VK33}) EXPECT_FALSE(c->visible);
    for (vcl::ComboBox* box : {F.AbwKMBox, F.AbwEtBox, F.AbwWa1Box}) EXPECT_EQ(box->text(), "keine Abw.");
}

TEST_F(FaecherLoeschen, HiddenAbiturBoxesAreShownEmptyAgain) {
    for (int i = 1; i <= 11; ++i) {
        auto* box = F.zeile(F.AbiZeile(i)).abi;
        EXPECT_EQ(box->text(), "") << box->name;
        EXPECT_EQ(box->itemIndex(), 0) << box->name;
        EXPECT_EQ(box->visible, box != F.AbiFS2) << box->name;
    }
    EXPECT_EQ(F.AufraeumenBut->caption, "leere Abiturfächer verbergen");
}
