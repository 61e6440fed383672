/*
 * Checks that clearing the subjects brings a filled plan back to the state of a newly started
 * program, in the model and in the window. The fixture fills a model, displays it, hides the empty
 * Abitur boxes and then clicks Button2, so each test looks at the result after the clearing. A
 * second, untouched program supplies the expected values, which keeps the comparison independent
 * of what the defaults are. Some things survive on purpose and have their own test: the substitute
 * subject, the student's name and the alternative project course.
 */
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
    // The values in this plan are chosen to differ from the start state where possible, since a
    // field that already held its default could not show whether it was reset.
    M.SchwerpunktWahl = model::Schwerpunkt::Sprachen;
    auto setze = [&](RasterTyp r, FachTyp f) { M.fach(r) = f; };
    setze(RasterTyp::FS1, FachTyp::E5), setze(RasterTyp::FS2, FachTyp::I0), setze(RasterTyp::NW1, FachTyp::Ph);
    setze(RasterTyp::GW, FachTyp::Ge), setze(RasterTyp::Et, FachTyp::Pl), setze(RasterTyp::KM, FachTyp::Mu);
    // With two deepening courses the row of the second elective holds the first of them, hence VKD
    // in Wa2 and VKM in VK1.
    setze(RasterTyp::Wa1, FachTyp::Ch), setze(RasterTyp::Wa2, FachTyp::VKD), setze(RasterTyp::VK1, FachTyp::VKM);
    setze(RasterTyp::VK3, FachTyp::VKE), setze(RasterTyp::Sp, FachTyp::Ku);
    M.VK10Ent = model::EFKurse::zweiVKs, M.PKEnt = model::Q1Kurse::Wahlfach, M.LitWahl = model::KMInQ2::Literatur,
    M.VK12 = 1, M.AbwahlEt = model::Abwahl::nachQ12, M.AbwahlWa1 = model::Abwahl::nachQ21, M.AbwEF = 1;
    // Covers half-years 3 to 4, that is Q1.1 and Q1.2; after clearing, the range must be the
    // default again.
    M.ErsatzAktiv = 1, M.ErsatzStart = 3, M.ErsatzEnde = 4;
    // Row 3, the second language, gets a role although the science focus set by clearing hides
    // that row. Its role has to be removed all the same.
    M.AbiWahl = plaene::rollen({0, 1, 2, 4, 0, 3, 0, 0, 0, 0, 0, 0});
    M.Schriftlich.fill(1);
    M.AlternativPK = FachTyp::PKSF;
    M.Vorname = "Anna", M.Nachname = "Muster";
    // Half-years and courses are both counted from 1 here, five half-years with fifteen entries.
    for (int hj = 1; hj <= 5; ++hj)
        for (int k = 1; k <= 15; ++k) M.Auswertung.Noten[hj][k] = 10;
    M.NoteBerechnet = 1;
}

// The texts of the hours panel and the count labels.
std::vector<std::string> stundenAnzeige(planner::TForm1& F) {
    // Gathers the texts into one vector so that two windows can be compared in a single step,
    // including labels that would otherwise be easy to leave stale.
    std::vector<std::string> texte = {steuer(F).StuDiffQualiEdit->text(), steuer(F).StundenLabel->caption,
                                      steuer(F).VielWenigLabel->caption,   steuer(F).KursAbwahlLabel->caption,
                                      steuer(F).KurszahlEFLab->caption,    steuer(F).KurszahlQ1Lab->caption,
                                      steuer(F).KurszahlQ2Lab->caption,    steuer(F).StundenzahlLabelEF->caption,
                                      steuer(F).StundenzahlLabelQ1->caption, steuer(F).StundenzahlLabelQ2->caption,
                                      steuer(F).KennungsLab->caption};
    // The list box goes last because its length varies. A surplus or missing line makes the
    // vectors unequal even if the lines before it agree.
    texte.insert(texte.end(), steuer(F).ListBox1->items.begin(), steuer(F).ListBox1->items.end());
    return texte;
}

class FaecherLoeschen : public ::testing::Test {
protected:
    // frisch is never filled or clicked and serves as the reference; p is the program under test
    // and must be declared before the references into it.
    Programm frisch, p;
    model::Modell& M = p.M();
    planner::TForm1& F = p.F1();

    void SetUp() override {
        vollerPlan(M);
        // The plan has to be on the controls before the clicks, otherwise clearing would act on a
        // window that never showed it. Hiding the empty Abitur boxes comes before Button2 so that
        // clearing also has to bring them back.
        planner::Pruefzugang::LaufbahnDarstellen(F);
        steuer(F).AbiFaecherPruefen->click();
        steuer(F).Button2->click();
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
    // The numbers above could be right while the labels still show the old plan, so the displayed
    // texts are compared too.
    EXPECT_EQ(stundenAnzeige(F), stundenAnzeige(frisch.F1()));
}

TEST_F(FaecherLoeschen, KeepsSubstituteSubjectNamesAndAlternativeProjectCourse) {
    // Just the subject is kept. The activity flag and the range of the substitute go back to the
    // start values, so the grid shows "Sport" again.
    EXPECT_EQ(M.fach(RasterTyp::Sp), FachTyp::Ku);
    EXPECT_EQ(steuer(F).WahlErsatzfach->text(), "Kunst");
    EXPECT_EQ(M.AlternativPK, FachTyp::PKSF);
    EXPECT_EQ(M.Vorname, "Anna");
    EXPECT_EQ(M.Nachname, "Muster");
    EXPECT_EQ(M.Stufe, model::Stufe::EF);
    EXPECT_EQ(M.HalbjahrNr, model::Laufbahnhalbjahr::EF1);
}

TEST_F(FaecherLoeschen, GridIsEmptyWithScienceFocus) {
    EXPECT_EQ(steuer(F).Schwerpunkt->text(), "Naturwissenschaftlicher Schwerpunkt");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).NW20, steuer(F).WahlNW2, steuer(F).NW21, steuer(F).AbiNW2})
        EXPECT_TRUE(c->visible) << c->name;
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).FS20, steuer(F).WahlFS2, steuer(F).FS21, steuer(F).AbiFS2})
        EXPECT_FALSE(c->visible) << c->name;
    // A sample from the rows of the grid, among them fields that the full plan had filled and PK1,
    // which must be empty although its row is visible again.
    for (vcl::Edit* e : {steuer(F).FS11, steuer(F).FS12, steuer(F).NW11, steuer(F).NW13, steuer(F).GW1, steuer(F).Et1, steuer(F).Et3, steuer(F).KM1, steuer(F).KM3, steuer(F).Wa11, steuer(F).Wa21, steuer(F).VK11,
                         steuer(F).PK1, steuer(F).VK33})
        EXPECT_EQ(e->text(), "") << e->name;
    // The full plan dropped Et and the elective early and set AbwEF, all of which can shorten or
    // hide fields; here the full width is back.
    for (vcl::Edit* e : {steuer(F).Wa21, steuer(F).Wa12, steuer(F).Et3, steuer(F).KM3}) EXPECT_EQ(e->rect.width, 145) << e->name;
    EXPECT_TRUE(steuer(F).Et3->visible);
    EXPECT_TRUE(steuer(F).KM3->visible);
    for (vcl::Edit* e : {steuer(F).SP1, steuer(F).Sp2, steuer(F).Sp3}) EXPECT_EQ(e->text(), "Sport");
    EXPECT_FALSE(steuer(F).SP2a->visible);
    // The first and the sixth entry, so the range offered spans half-years 1 to 6.
    EXPECT_EQ(steuer(F).ErsatzFachStartBox->itemIndex(), 0);
    EXPECT_EQ(steuer(F).ErsatzFachEndeBox->itemIndex(), 5);
}

TEST_F(FaecherLoeschen, OptionsShowTheStartState) {
    EXPECT_EQ(steuer(F).VK10EntBox->text(), "ein VTK+11 GKs (2 Wahlfächer)");
    EXPECT_EQ(steuer(F).Wa20->caption, "2. Wahlfach");
    EXPECT_EQ(steuer(F).WahlWa2->items().front(), "Biologie");
    EXPECT_EQ(steuer(F).WahlVK10->items().front(), "VK Deutsch");
    EXPECT_FALSE(steuer(F).AbwEFBox->visible);
    EXPECT_EQ(steuer(F).AbwEFLab->caption, "Abwahl 2. Wahlfa:");
    EXPECT_EQ(steuer(F).PKEntBox->text(), "Projekt");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).PK0, steuer(F).WahlPK, steuer(F).PK1}) EXPECT_TRUE(c->visible);
    // Follows from the option "Projekt": without a continued elective there are no elective fields
    // for Q1 and Q2.
    EXPECT_FALSE(steuer(F).Wa12->visible);
    EXPECT_FALSE(steuer(F).Wa13->visible);
    EXPECT_EQ(steuer(F).LitJNBox->text(), "Ku./Mu. bleibt");
    EXPECT_EQ(steuer(F).VK12JNBox->text(), "nein");
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{steuer(F).VK30, steuer(F).WahlVK30, steuer(F).VK33}) EXPECT_FALSE(c->visible);
    for (vcl::ComboBox* box : {steuer(F).AbwKMBox, steuer(F).AbwEtBox, steuer(F).AbwWa1Box}) EXPECT_EQ(box->text(), "keine Abw.");
}

TEST_F(FaecherLoeschen, HiddenAbiturBoxesAreShownEmptyAgain) {
    for (int i = 1; i <= 11; ++i) {
        auto* box = steuer(F).zeile(model::abiZeile(i)).abi;
        EXPECT_EQ(box->text(), "") << box->name;
        EXPECT_EQ(box->itemIndex(), 0) << box->name;
        // FS2 is the one exception, as its row is hidden under the science focus. Being empty is
        // no longer a reason for a box to be hidden.
        EXPECT_EQ(box->visible, box != steuer(F).AbiFS2) << box->name;
    }
    EXPECT_EQ(steuer(F).AufraeumenBut->caption, "leere Abiturfächer verbergen");
}
