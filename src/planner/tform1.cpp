// Start-up, activation, and showing the plan.
#include <cmath>

#include "plan/offenhaltung.h"
#include "planner/entwurf.h"
#include "planner/tform1.h"
#include "regeln/schriftlichkeit.h"

namespace planner {

using namespace vcl;
namespace f = vcl::farbe;

// Shows the plan in the window's controls and leads the user's commands back to the plan. A
// command goes through ausfuehren, which changes the plan and then calls zeigen; that reads the
// plan's view and passes it on to one method for each area of the window. The flag zeigt_
// separates the two directions, since setting a box can look like a user's choice. OnCreate must
// start the plan and set the scale before the first showing, because cell widths depend on that
// scale.
TForm1::TForm1(Desktop& desktop, plan::Plan& plan, Plattform& plattform)
    : Form(desktop, "Form1", 1276, 756), plan_(plan), P(plattform) {
    caption = "Kurslotse Weidenauer Gymnasium Eschwald - Immer gut beraten für die kommende JgSt EF (10)";
    maximized = true;
    // The controls must exist before the two wiring calls below, which attach handlers to them.
    entwerfen(*this, *this);
    dateiknoepfeVerdrahten();
    verdrahten();
}

// The scale goes into the model before zeigen, as skaliert multiplies by it. The date comes from
// the platform, so the plan can be started for whatever day the platform reports.
void TForm1::OnCreate() {
    DatumZeit heute = P.jetzt();
    plan_.starten({heute.tag, heute.monat, heute.jahr});
    // The scale is the window's own, kept in the model for the other windows' widths.
    plan_.modell().Skalierung = anBildschirmAnpassen(P.bildschirm(), Anpassung::nachKleinererSeite);
    for (Control* c : std::initializer_list<Control*>{Deu1, Deu2, Deu3, AbiDeu}) c->color = f::orange;
    VeraltertPanel->visible = plan_.ansicht().veraltet;
    zeigen();
}

void TForm1::OnActivate() {
    // The start action runs first because it may change the model, and the caption and buttons
    // below must show the state after it.
    if (aktionen.startAktion) aktionen.startAktion();
    const model::Modell& M = plan_.modell();
    // Mode 0 is the student's view and hides the teacher controls; in other modes only the teacher
    // version text is filled in here.
    if (M.Lehrermodus == 0)
        for (Control* c : std::initializer_list<Control*>{ScanBut, VorherigerSchuelerBut, NaechsterSchuelerBut,
                                                          ImStufenVerzeichnisSuchenBut, DatumLab, LehrerVersionsLab,
                                                          KennungsLab, JahrgangsuebersichtBut})
            c->visible = false;
    else
        LehrerVersionsLab->caption = plan_.lehrerVersionsText();
    jahrgangsknoepfeZeigen();
    // The word "kommende" appears only in the period of subject choice, so the title then speaks
    // of the coming level and otherwise of the present one.
    caption = std::string("Kurslotse Weidenauer Gymnasium Eschwald - Immer gut beraten für die ") +
              (M.Zeitraum == model::Zeitraum::Faecherwahl ? "kommende " : "") + "JgSt " +
              model::StufenNameMitJahrgang(M.Stufe);
}

void TForm1::ausfuehren(const std::function<void()>& befehl) {
    // A box set by zeigen may fire its handler and land here. Without this return the handler
    // would run a command on a half-shown plan and call zeigen again from within itself.
    if (zeigt_) return;
    befehl();
    zeigen();
}

int TForm1::skaliert(plan::Breite breite) const {
    // lround rounds to the nearest pixel, halves away from zero: a width of 145 at scale 1.5 is
    // 217.5 and becomes 218. A plain cast would cut it to 217.
    return int(std::lround(zellenBreite(breite) * plan_.modell().Skalierung));
}

void TForm1::zeigen() {
    // The flag must be reset on the way out, or ausfuehren would ignore every later command. A new
    // early return in this method would therefore have to clear it too.
    zeigt_ = true;
    const plan::Ansicht& A = plan_.ansicht();
    zeilenZeigen();
    optionenZeigen();
    stundenZeigen();
    schriftlichZeigen();
    offenhaltungZeigen();
    jahrgangsknoepfeZeigen();
    KennungsLab->caption = A.kennung;
    DatumLab->caption = A.datum;
    StufenLabel->caption = A.ueberschrift;
    VersionsLab->caption = A.version;
    // The optional parts of the view overwrite a label only when they hold a value; otherwise its
    // present text or visibility stays.
    if (A.lehrerVersion) LehrerVersionsLab->caption = *A.lehrerVersion;
    if (A.lehrerVersionSichtbar) LehrerVersionsLab->visible = *A.lehrerVersionSichtbar;
    AufraeumenBut->caption = A.aufraeumen;
    if (A.aufraeumenHinweis) AufraeumenBut->hint = *A.aufraeumenHinweis;
    // A closed panel shows the period of the plan, ready for its next opening.
    if (!ErsatzfachPanel->visible) {
        // The model counts half-years from 1 and the box from 0, so a start of 3 selects index 2,
        // "Q1.1".
        ErsatzFachStartBox->setItemIndex(plan_.modell().ErsatzStart - 1);
        ErsatzFachEndeBox->setItemIndex(plan_.modell().ErsatzEnde - 1);
    }
    zeigt_ = false;
}

// The result holds pointers to the window's own controls, not copies, so it must not outlive the
// window. Controls a row lacks stay null and have to be checked by the reader.
Gliederung TForm1::gliederung() const {
    Gliederung g{};
    for (int r = 0; r < model::RasterAnzahl; ++r) {
        const Zeile& z = zeilen[r];
        g.zeilen[r] = {z.label, z.wahl, {z.ef, z.q1, z.q2}, z.schriftlich, z.abi, {}, {}};
    }
    auto& sport = g.zeilen[model::ord(RasterTyp::Sp)];
    sport.zweiteHaelfte = {Sp1a, SP2a, Sp3a};
    sport.eigenes = {ErsatzfachBut, ErsatzfachPanel, Label21, WahlErsatzfach, Label24, ErsatzFachStartBox,
                     Label26, ErsatzFachEndeBox, Button4, ErsatzfachLoeschen};
    // Optionszeilen holds pointers to members, resolved here against this window. The focus box
    // has no caption member, hence the null.
    for (std::size_t i = 0; i < Optionszeilen.size(); ++i)
        g.optionen[i] = {Optionszeilen[i].beschriftung ? this->*Optionszeilen[i].beschriftung : nullptr,
                         this->*Optionszeilen[i].wahl};
    g.reserve = StuDiffQualiEdit;
    g.reserveZeilen = {StundenLabel, VielWenigLabel, KursAbwahlLabel, AbwaehlbarLab};
    g.kurszahlen = {KurszahlEFLab, KurszahlQ1Lab, KurszahlQ2Lab};
    g.stunden = {StundenzahlLabelEF, StundenzahlLabelQ1, StundenzahlLabelQ2};
    g.stundenliste = ListBox1;
    g.knoepfe = {Button2, Button1, AbiFaecherPruefen, AufraeumenBut, Button3, Button5};
    g.infoKnoepfe.assign(infoKnoepfe.begin(), infoKnoepfe.end());
    g.hinweise = {VeraltertPanel, Memo5, VeraltertBut, StufenLabel, VersionsLab, Offenhaltung1, Offenhaltung2, Offenhaltung3};
    return g;
}

namespace {

Color farbe(plan::Fachfarbe f) {
    switch (f) {
        case plan::Fachfarbe::Fremdsprache: return f::red;
        case plan::Fachfarbe::Naturwissenschaft: return f::lime;
        case plan::Fachfarbe::Gesellschaft: return f::yellow;
        case plan::Fachfarbe::Kunst: return f::fuchsia;
        default: return f::silver;
    }
}

void auswahlZeigen(ComboBox& box, const plan::Auswahl& a) {
    // The list is replaced only when it differs, which spares an unchanged box a reload. The text
    // is set last so that it holds whatever the reload did to it.
    if (box.items() != a.eintraege) box.setItems(a.eintraege);
    box.setText(a.text);
}

}  // namespace

void TForm1::zeilenZeigen() {
    const plan::Ansicht& A = plan_.ansicht();
    for (int r = 0; r < model::RasterAnzahl; ++r) {
        const plan::Zeilenansicht& za = A.zeilen[r];
        Zeile& z = zeilen[r];
        z.label->caption = za.beschriftung;
        z.label->visible = za.sichtbar;
        if (z.wahl) {
            auswahlZeigen(*z.wahl, za.wahl);
            z.wahl->visible = za.sichtbar;
        }
        Edit* zellen[] = {z.ef, z.q1, z.q2};
        for (int i = 0; i < 3; ++i) {
            // Rows without a cell for a level have a null pointer here, as the project course row
            // has in EF and Q2.
            if (!zellen[i]) continue;
            zellen[i]->setText(za.zellen[i].text);
            zellen[i]->visible = za.zellen[i].sichtbar;
            if (za.zellen[i].breite) zellen[i]->rect.width = skaliert(*za.zellen[i].breite);
        }
        // The first elective's colour reaches its continuation and its Abitur box.
        if (za.farbe != plan::Fachfarbe::Zeile) {
            // A row marked Zeile keeps the colour it was built with. Otherwise the EF cell is
            // coloured, and for Wa1 also Q1, Q2 and the Abitur box.
            bool wa1 = RasterTyp(r) == RasterTyp::Wa1;
            const std::array<Control*, 4> gefaerbt = {z.ef, wa1 ? z.q1 : nullptr, wa1 ? z.q2 : nullptr,
                                                      wa1 ? z.abi : nullptr};
            for (Control* c : gefaerbt)
                if (c) c->color = farbe(za.farbe);
        }
        if (z.abi) {
            z.abi->setText(za.abi.text);
            z.abi->visible = za.abi.sichtbar;
        }
    }
    // Sport has no choice box in its row, so its choice is shown in the substitute panel's box
    // instead.
    auswahlZeigen(*WahlErsatzfach, A.zeile(RasterTyp::Sp).wahl);
    Edit* halb[] = {Sp1a, SP2a, Sp3a};
    for (int i = 0; i < 3; ++i) {
        halb[i]->setText(A.sportZweiteHaelfte[i].text);
        halb[i]->visible = A.sportZweiteHaelfte[i].sichtbar;
    }
}

void TForm1::optionenZeigen() {
    const plan::Ansicht& A = plan_.ansicht();
    for (std::size_t i = 0; i < Optionszeilen.size(); ++i) {
        // Index i must mean the same option in Optionszeilen and plan::Optionsboxen, or a box
        // would show another option's text.
        const plan::Optionsfeld& o = plan::optionsfeld(A, plan::Optionsboxen[i]);
        ComboBox* box = this->*Optionszeilen[i].wahl;
        box->setText(o.text);
        // The focus box is always there.
        if (!Optionszeilen[i].beschriftung) continue;
        Label* label = this->*Optionszeilen[i].beschriftung;
        box->enabled = label->enabled = o.aktiv;
        box->visible = label->visible = o.sichtbar;
        if (!o.beschriftung.empty()) label->caption = o.beschriftung;
    }
}

void TForm1::stundenZeigen() {
    const plan::Stundenanzeige& s = plan_.ansicht().stunden;
    StuDiffQualiEdit->setText(s.reserve);
    StuDiffQualiEdit->color = s.reserveReicht ? f::green : f::red;
    VielWenigLabel->caption = s.vielWenig;
    StundenLabel->caption = s.stundenWort;
    KursAbwahlLabel->caption = s.abwaehlbar;
    TestEdit->setText(s.reserveVorAbwahl);
    FaecherEdit->setText(s.kurszahlQ);
    ListBox1->items = s.liste;
    // The list has just been replaced, so no line of it is left selected.
    ListBox1->itemIndex = -1;
    Label* jeStufe[] = {StundenzahlLabelEF, StundenzahlLabelQ1, StundenzahlLabelQ2};
    Label* kurse[] = {KurszahlEFLab, KurszahlQ1Lab, KurszahlQ2Lab};
    for (int i = 0; i < 3; ++i) jeStufe[i]->caption = s.stundenJeStufe[i], kurse[i]->caption = s.kurszahlen[i];
}

void TForm1::schriftlichZeigen() {
    const model::Modell& M = plan_.modell();
    auto anzeige = regeln::schriftlichAnzeige(M);
    for (int r = 0; r < model::SchriftlichAnzahl; ++r) {
        const regeln::SchriftlichAnzeige& d = anzeige[r];
        // The rows below SchriftlichAnzahl must all have a written box, as the pointer is used
        // without a check.
        CheckBox* box = zeilen[r].schriftlich;
        box->setChecked(d.angehakt);
        box->caption = d.angehakt ? "schriftl." : "mündl.";
        box->enabled = d.aktiv;
        box->font.bold = d.fett;
        box->visible = d.sichtbar;
    }
    StufentextLabel->caption = "Hj. " + model::HalbjahrName(model::laufbahnhalbjahr(M.Stufe, M.Halbjahr));
}

void TForm1::offenhaltungZeigen() {
    auto hinweis = plan::offenhaltung(plan_.modell());
    // This local array hides the member zeilen. The three labels carry one hint line by line and
    // appear or vanish together.
    Label* zeilen[] = {Offenhaltung1, Offenhaltung2, Offenhaltung3};
    for (int i = 0; i < 3; ++i) {
        zeilen[i]->visible = hinweis.has_value();
        if (hinweis) zeilen[i]->caption = (*hinweis)[i];
    }
}

// Previous and next lead nowhere at the ends of the year group.
void TForm1::jahrgangsknoepfeZeigen() {
    const model::Modell& M = plan_.modell();
    // Students are counted from 1. With three in the year group, student 1 has only next, student
    // 2 both and student 3 only previous; with a count of 0 next is off.
    VorherigerSchuelerBut->enabled = M.AktSchueler > 1;
    NaechsterSchuelerBut->enabled = M.AktSchueler < M.StufenDateiZahl();
}

}  // namespace planner
