// Start-up, activation and the two grid operations every rule builds on.
#include <cmath>
#include <cstdio>
#include <optional>

#include "planner/tform1.h"
#include "programmversion.h"

namespace planner {

using namespace vcl;
namespace f = vcl::farbe;

void TForm1::WahlSpalteSetzen(RasterTyp Raster, const model::TextfeldTyp& text1) {
    ComboBox* box = Raster == RasterTyp::Sp ? WahlErsatzfach : zeile(Raster).wahl;
    if (!box) return;
    box->clear();
    for (const auto& eintrag : text1)
        if (!eintrag.empty()) box->addItem(eintrag);
    box->setText(text1[0]);
}

namespace {
// Colour of an elective row by the subject's group; a later match overrides an earlier one.
std::optional<Color> wahlfachFarbe(FachTyp fach) {
    std::optional<Color> farbe;
    if (model::istFremdsprache(fach)) farbe = f::red;
    if (model::istNaturwissenschaft(fach) || fach == FachTyp::Inf) farbe = f::lime;
    if (model::istGesellschaftswiss(fach)) farbe = f::yellow;
    if (model::istKuenstlerisch(fach)) farbe = f::fuchsia;
    if (fach == FachTyp::leer) farbe = f::silver;
    return farbe;
}
}  // namespace

void TForm1::FachSetzen(RasterTyp Raster, FachTyp Fach, const std::string& text) {
    M.fach(Raster) = Fach;
    Zeile& z = zeile(Raster);
    switch (Raster) {
        case RasterTyp::FS1: case RasterTyp::FS2: case RasterTyp::NW1: case RasterTyp::NW2:
        case RasterTyp::GW: case RasterTyp::Et: case RasterTyp::KM:
            z.ef->setText(text), z.q1->setText(text), z.q2->setText(text);
            if (Raster == RasterTyp::KM) {
                using model::KMInQ2;
                if (M.LitWahl == KMInQ2::Literatur) KM3->setText("Literatur");
                if (M.LitWahl == KMInQ2::vokalpraktisch) KM3->setText("vokalprakt. Kurs");
                if (M.LitWahl == KMInQ2::instrumentalpraktisch) KM3->setText("instrum. pr. Kurs");
            }
            break;
        case RasterTyp::Wa1:
            Wa11->setText(text);
            if (auto farbe = wahlfachFarbe(Fach))
                for (Control* c : std::initializer_list<Control*>{Wa11, Wa12, Wa13, AbiWa1}) c->color = *farbe;
            if (M.wahlfachInQ1()) Wa12->setText(text), Wa13->setText(text);
            break;
        case RasterTyp::Wa2:
        case RasterTyp::VK1: {
            Edit* edit = Raster == RasterTyp::Wa2 ? Wa21 : VK11;
            edit->setText(text);
            if (Raster == RasterTyp::VK1 && model::ord(Fach) >= model::ord(FachTyp::PKSE) &&
                model::ord(Fach) <= model::ord(FachTyp::PKLT))
                edit->color = f::silver;
            if (model::istVertiefungskurs(Fach)) edit->color = f::silver;
            if (auto farbe = wahlfachFarbe(Fach)) edit->color = *farbe;
            break;
        }
        case RasterTyp::PK: PK1->setText(text); break;
        case RasterTyp::VK3: VK33->setText(text); break;
        case RasterTyp::De: case RasterTyp::Ma: case RasterTyp::Sp: break;
    }
}

void TForm1::ZeilenLeeren(std::initializer_list<std::pair<RasterTyp, const model::TextfeldTyp*>> zeilenListen) {
    for (auto [raster, liste] : zeilenListen) {
        WahlSpalteSetzen(raster, *liste);
        FachSetzen(raster, FachTyp::leer, "");
    }
}

void TForm1::KernzeilenLeeren() {
    ZeilenLeeren({{RasterTyp::FS1, &model::ListeFS}, {RasterTyp::FS2, &model::ListeFS},
                  {RasterTyp::NW1, &model::ListeNW}, {RasterTyp::NW2, &model::ListeNW}});
}

void TForm1::WeitereZeilenLeeren() {
    ZeilenLeeren({{RasterTyp::GW, &model::ListeGW}, {RasterTyp::Et, &model::ListeEt}, {RasterTyp::KM, &model::ListeKM},
                  {RasterTyp::Wa1, &model::ListeWahlfach}, {RasterTyp::Wa2, &model::ListeWahlfach},
                  {RasterTyp::VK1, &model::ListeVK10}, {RasterTyp::PK, &model::ListePK},
                  {RasterTyp::VK3, &model::ListeVK12}});
}

void TForm1::SchriftlichStartwerteSetzen() {
    // Languages, German and mathematics are written in every half-year but the last.
    M.schriftlich(RasterTyp::NW1) = 0, M.schriftlich(RasterTyp::NW2) = 0;
    for (RasterTyp r : {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::De, RasterTyp::Ma})
        M.schriftlich(r) = M.imLetztenHalbjahr() ? 0 : 1;
    for (int r = model::ord(RasterTyp::Sp); r <= model::ord(RasterTyp::VK1); ++r) M.Schriftlich[r] = 0;
}

void TForm1::VeraltertButClick() { VeraltertPanel->visible = false; }

namespace {
std::string zweistellig(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}
}  // namespace

void TForm1::OnCreate() {
    // What this edition of the program is made for.
    M.Stufe = model::Stufe::EF;
    M.AbiJahrgang = "2024", M.Schuljahr = "2021/22", M.ProgrammVersion = model::Versionstext;
    M.AbgabedatumP1 = "23. April", M.AbgabetagP1 = "Freitag";
    M.AbgabedatumP2 = "24. August", M.AbgabetagP2 = "Dienstag";
    M.AbgabedatumP3 = "22. Dezember", M.AbgabetagP3 = "Mittwoch";
    M.GueltigJahr = 2021;

    DatumZeit heute = P.jetzt();
    M.DatumText = zweistellig(heute.tag) + ". " + zweistellig(heute.monat) + ". " + std::to_string(heute.jahr);
    Tag = heute.tag, M.AktMonat = heute.monat, M.AktJahr = heute.jahr;
    DatumLab->caption = std::to_string(Tag) + ". " + std::to_string(M.AktMonat) + ". " + std::to_string(M.AktJahr);

    // Planning period, hand-in deadline, half-year.
    M.Zeitraum = model::zeitraumImMonat(M.AktMonat);
    M.Halbjahr = model::halbjahrIm(M.Zeitraum);
    const std::string* abgabe[][2] = {{&M.AbgabedatumP1, &M.AbgabetagP1},
                                      {&M.AbgabedatumP2, &M.AbgabetagP2},
                                      {&M.AbgabedatumP3, &M.AbgabetagP3}};
    M.Abgabedatum = *abgabe[model::ord(M.Zeitraum) - 1][0], M.Abgabetag = *abgabe[model::ord(M.Zeitraum) - 1][1];
    M.HalbjahrNr = model::laufbahnhalbjahr(M.Stufe, M.Halbjahr);

    // Validity period of the rule set.
    M.Veraltet = M.AktJahr > M.GueltigJahr + 1 || (M.AktJahr == M.GueltigJahr + 1 && M.AktMonat > 2);
    VeraltertPanel->visible = M.Veraltet == 1;

    M.Skalierung = anBildschirmAnpassen(P.bildschirm(), Anpassung::nachKleinererSeite);

    // Headings.
    M.NoteBerechnet = 0;
    using model::Zeitraum;
    StufenLabel->caption =
        std::string(M.Zeitraum == Zeitraum::Faecherwahl ? "Fächerwahlen für die kommende " : "Klausurwahlen für die ") +
        "JgSt " + model::StufenNameMitJahrgang(M.Stufe) +
        (M.Zeitraum == Zeitraum::KlausurwahlHj1   ? ", 1. Hj. "
         : M.Zeitraum == Zeitraum::KlausurwahlHj2 ? ", 2. Hj. "
                                                  : "");
    VersionsLab->caption = "Abiturjahrgang " + M.AbiJahrgang + " G8 - Version " + M.ProgrammVersion;

    // Options.
    M.LitWahl = model::KMInQ2::bleibt;
    M.Vorname.clear(), M.Nachname.clear();
    M.PKEnt = model::Q1Kurse::Projektkurs;
    Wa12->visible = false, Wa13->visible = false;
    M.VK10Ent = model::EFKurse::einVK;
    optionZeigen(VK10EntBox, model::EFKurseFeld, M.VK10Ent);
    M.AbwEF = 0, M.AbwEF2Gewaehlt = 0, M.VK12 = 0, M.Sek1Fremdsprachen = 0;
    M.AbwahlEt = model::Abwahl::keine, M.AbwahlKM = model::Abwahl::keine, M.AbwahlWa1 = model::Abwahl::keine;

    // Rows.
    KernzeilenLeeren();
    M.AlternativPK = FachTyp::leer;
    for (Control* c : std::initializer_list<Control*>{Deu1, Deu2, Deu3, AbiDeu}) c->color = f::orange;
    WahlSpalteSetzen(RasterTyp::Sp, model::ListeErsatzfach);
    M.fach(RasterTyp::Sp) = FachTyp::Bi;
    M.ErsatzAktiv = 0, M.ErsatzStart = 1, M.ErsatzEnde = 6;
    WeitereZeilenLeeren();

    // Focus, drops, additional courses and hours.
    M.AbiLeereVerborgen = 0;
    VK30->visible = false, WahlVK30->visible = false, VK33->visible = false;
    SchwerpunktSetzen();
    M.AbwahlKM = model::Abwahl::keine, M.AbwahlEt = model::Abwahl::keine, M.AbwahlWa1 = model::Abwahl::keine;
    AbwKMBox->enabled = false, AbwKMLab->enabled = false, AbwEtBox->enabled = false, AbwEtLab->enabled = false;
    AbwWa1Box->enabled = true, AbwWa1Lab->enabled = true;

    // Boxes back to their first items, no grades yet.
    abiWahlLeeren();
    for (auto& zeile : M.Auswertung.Noten) zeile.fill(-1);
    ErsatzFachStartBox->setItemIndex(0);
    ErsatzFachEndeBox->setItemIndex(5);
    VK10EntBox->setItemIndex(2);
    for (ComboBox* box : {AbwKMBox, AbwEtBox, AbwWa1Box, PKEntBox, LitJNBox, VK12JNBox, Schwerpunkt})
        box->setItemIndex(0);
    optionZeigen(LitJNBox, model::KMInQ2Feld, model::KMInQ2::bleibt);
    optionZeigen(VK12JNBox, model::VKInQ22Feld, false);

    SchriftlichStartwerteSetzen();
    NeuBerechnen();

    // The first activation reads the year group.
    M.StartAktion = model::StartAktionTyp::StufeLaden;
}

void TForm1::OnActivate() {
    if (aktionen.startAktion) aktionen.startAktion();
    if (M.Lehrermodus == 0)
        for (Control* c : std::initializer_list<Control*>{ScanBut, VorherigerSchuelerBut, NaechsterSchuelerBut,
                                                          ImStufenVerzeichnisSuchenBut, DatumLab, LehrerVersionsLab,
                                                          KennungsLab})
            c->visible = false;
    else
        LehrerVersionsLab->caption = lehrerVersionsText();
    caption = std::string("Kurslotse Weidenauer Gymnasium Eschwald - Immer gut beraten für die ") +
              (M.Zeitraum == model::Zeitraum::Faecherwahl ? "kommende " : "") + "JgSt " +
              model::StufenNameMitJahrgang(M.Stufe);
}

}  // namespace planner
