/*
 * Draws the course table onto a printed page, one row per course with four half-year columns and
 * an examination column. KurstabelleDrucken only reads the model, so the list in M.Auswertung and
 * the matching KursKuerzel and KursSchriftlich entries must be filled before the call.
 * NoteBerechnet switches the title and the cells together, between points and course kinds. The
 * small helpers turn one kind or one grade into its cell text.
 */
#include "check/kurstabelle.h"

#include <algorithm>

#include "model/zahltext.h"

namespace check {

using model::FachArtTyp;
using model::ZaehlartTyp;

namespace {

std::string titel(const model::Modell& M, const std::string& trenner) {
    if (M.NoteBerechnet != 1) return "Schriftl. Fächer im kom. Hj. sind grau hinterlegt:";
    if (M.PruefungenAusreichend == 1 && M.Zugelassen == 1)
        return "Geschätzter Abiturnotenschnitt (NC): " + model::Festkomma(double(M.AbiturNote), 1, trenner);
    if (M.Zugelassen == 1) return "Nach eigener Schätztung: Abitur nicht bestanden";
    return "Nach eigener Schätztung: nicht zugelassen";
}

std::string vorsatz(FachArtTyp art) {
    switch (art) {
        case FachArtTyp::LKs: return "LK ";
        case FachArtTyp::Pjku: return "PK ";
        case FachArtTyp::Zk: return "ZK ";
        default: return "";
    }
}

// The course kind in a half-year column.
std::string kursArt(FachArtTyp art) {
    switch (art) {
        case FachArtTyp::LKs: return "LK";
        case FachArtTyp::Zk: return "ZK";
        case FachArtTyp::Pjku: return "PK";
        default: return "GK";
    }
}

// The course kind in the examination column.
std::string pruefungsArt(FachArtTyp art) {
    switch (art) {
        case FachArtTyp::LKs: return "LK";
        case FachArtTyp::Ab3: return "Ab3";
        case FachArtTyp::Ab4: return "Ab4";
        default: return "";
    }
}

// Freiw and Belegt are the uncounted kinds: 11 points print as "(11)" for them and as "11" for the
// others.
std::string note(int punkte, ZaehlartTyp art) {
    bool gezaehlt = art != ZaehlartTyp::Freiw && art != ZaehlartTyp::Belegt;
    return gezaehlt ? std::to_string(punkte) : "(" + std::to_string(punkte) + ")";
}

}  // namespace

void KurstabelleDrucken(DruckSeite& seite, const model::Modell& M, const std::string& dezimalTrenner) {
    if (M.NoteBerechnet != 1 && M.Stufe == model::Stufe::EF) return;
    const auto& A = M.Auswertung;
    // The clamp keeps the row loop inside the arrays and gives a table without rows for a count of
    // zero or less.
    const int kurse = std::clamp(A.KursAnzahl, 0, model::MaxKurse);
    auto spalte = [](int i) { return 15.5 + 0.8 * (i - 1); };

    seite.schrift(8);
    // The frame grows with the list: 10 courses put its bottom at 10.5, half a unit below the top
    // of the last row at 10.0.
    seite.Rahmen(13.3, 4.3, 19.5, 4.5 + 0.5 * (kurse + 2));
    seite.schrift(8, true);
    seite.Textout1(13.5, 4.5, titel(M, dezimalTrenner));
    seite.schrift(8);
    seite.Textout1(13.5, 5.0, "Fach");
    for (int i = 1; i <= 4; ++i) seite.Textout1(spalte(i), 5.0, model::HalbjahrName(model::qualiHalbjahr(i)));
    seite.Textout1(spalte(5), 5.0, "Abi");

    for (int k = 1; k <= kurse; ++k) {
        const double y = 4.5 + 0.5 * (k + 1);
        const FachArtTyp art = A.FachArt[k];
        seite.Textout1(13.5, y, vorsatz(art) + M.KursKuerzel[k]);
        for (int i = 1; i <= 5; ++i) {
            const ZaehlartTyp zaehlart = A.KursZaehlArt[i][k];
            // fachArtSetzen leaves column 5 at nichtbelegt for courses that are not Abitur
            // subjects, so their examination cell stays blank.
            if (zaehlart == ZaehlartTyp::nichtbelegt) continue;
            if (M.NoteBerechnet == 1) {
                seite.Textout1(spalte(i), y, note(A.Noten[i][k], zaehlart));
            } else if (i == 5) {
                if (auto text = pruefungsArt(art); !text.empty()) seite.Textout1(spalte(i), y, text);
            } else {
                // The courses written in the half-year the choice concerns stand on grey.
                const bool grau = M.KursSchriftlich[k] == 1 && M.HalbjahrNr == model::qualiHalbjahr(i);
                // The box must be filled before the text, or it would cover it, and the text
                // background has to be switched off again so that later cells do not stand on
                // grey.
                if (grau)
                    seite.RechteckSetzen(15.5 + 0.8 * (i - 1), 4.45 + 0.5 * (k + 1), 16.1 + 0.8 * (i - 1),
                                         4.85 + 0.5 * (k + 1), vcl::farbe::gray);
                seite.Textout1(spalte(i), y, kursArt(art));
                if (grau) seite.textHintergrundAus();
            }
        }
    }
}

}  // namespace check
