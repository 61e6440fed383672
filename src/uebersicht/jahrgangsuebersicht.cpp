#include "uebersicht/jahrgangsuebersicht.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "check/kursliste.h"
#include "model/abifeld.h"
#include "uebersicht/schuelerplan.h"

namespace uebersicht {

namespace {

using model::FachTyp;
using model::RasterTyp;

// The subject of an Abitur box: German, mathematics and Sport are their rows' own.
FachTyp abiturFach(const model::Modell& M, int box) {
    switch (RasterTyp zeile = model::abiZeile(box)) {
        case RasterTyp::De: return FachTyp::Deu;
        case RasterTyp::Ma: return FachTyp::Mat;
        case RasterTyp::Sp: return FachTyp::Spo;
        default: return M.fach(zeile);
    }
}

// The four Abitur subjects in the order LK A, LK B, third, fourth; "leer" where none is chosen.
std::array<std::string, 4> abiturfaecher(const model::Modell& M) {
    std::array<std::string, 4> faecher;
    faecher.fill("leer");
    for (int box = 1; box <= model::AbiFelder; ++box)
        if (model::AbiRolle rolle = M.AbiWahl[box]; model::istAbifach(rolle))
            faecher[int(rolle) - 1] = model::Anzeigename(abiturFach(M, box));
    return faecher;
}

Schueler schuelerVon(const model::Modell::StufenEintragTyp& eintrag, int index) {
    return {index, eintrag.Dateiname,
            eintrag.Nachname.empty() ? eintrag.Dateiname : eintrag.Vorname + " " + eintrag.Nachname};
}

// Counts students, not places: a student with one subject in two rows of one kind is one student
// of that course.
class Kurszaehlung {
public:
    void zaehlen(const model::AuswertungTyp& A, const Schueler& schueler) {
        for (int p = 1; p <= A.KursAnzahl; ++p) {
            // A row without a subject is no course.
            if (A.KursName[p].empty()) continue;
            Kurszeile& zeile = kurse_[{A.KursName[p], kursart(A.FachArt[p])}];
            for (int h = 0; h < Halbjahre; ++h) {
                if (!belegt(A, p, h)) continue;
                hinzu(zeile.halbjahre[h], schueler);
                hinzu(zeile.teilnehmer, schueler);
            }
        }
    }
    std::vector<Kurszeile> zeilen() && {
        std::vector<Kurszeile> z;
        for (auto& [schluessel, zeile] : kurse_) {
            if (zeile.teilnehmer.empty()) continue;
            zeile.kurs = std::get<0>(schluessel), zeile.art = std::get<1>(schluessel);
            z.push_back(std::move(zeile));
        }
        return z;
    }

private:
    // Students come in the order of the year group, so a repeat is the last one added.
    static void hinzu(std::vector<Schueler>& liste, const Schueler& schueler) {
        if (liste.empty() || liste.back().eintrag != schueler.eintrag) liste.push_back(schueler);
    }
    std::map<std::tuple<std::string, Kursart>, Kurszeile> kurse_;
};

}  // namespace

Jahrgangsuebersicht jahrgangAuswerten(const model::Modell& M) {
    Jahrgangsuebersicht u;
    Kurszaehlung zaehlung;
    for (int i = 0; i < M.StufenDateiZahl(); ++i) {
        const auto& eintrag = M.StufenDateien[i];
        Schuelerzeile zeile;
        zeile.schueler = schuelerVon(eintrag, i), zeile.erkannt = eintrag.Erkannt;
        Schuelerplan s(M);
        if (auto geladen = s.laden(eintrag)) {
            check::Pruefung pruefung = s.pruefen();
            zeile.geladen = true;
            zeile.moeglich = pruefung.moeglich;
            // A report that finds a fault has its heading and at least one message.
            zeile.ergebnis = pruefung.moeglich ? "möglich" : pruefung.meldungen.at(1);
            zeile.meldungen = pruefung.moeglich ? 0 : int(pruefung.meldungen.size()) - 1;
            zeile.abiturfaecher = abiturfaecher(s.modell());
            check::kurslisteAufstellen(s.modell());
            zaehlung.zaehlen(s.modell().Auswertung, zeile.schueler);
        } else {
            zeile.ergebnis = geladen.grund();
        }
        u.schueler.push_back(std::move(zeile));
    }
    u.kurse = std::move(zaehlung).zeilen();
    return u;
}

int Jahrgangsuebersicht::nichtMoeglich() const {
    // The web edition's library has no ranges algorithms.
    return int(std::count_if(schueler.begin(), schueler.end(), [](const Schuelerzeile& s) { return !s.moeglich; }));
}

bool belegt(const model::AuswertungTyp& A, int p, int halbjahr) {
    return A.KursZaehlArt[halbjahr + 1][p] != model::ZaehlartTyp::nichtbelegt;
}

bool belegt(const model::AuswertungTyp& A, const std::string& kurs, Kursart art) {
    for (int p = 1; p <= A.KursAnzahl; ++p)
        for (int h = 0; h < Halbjahre; ++h)
            if (A.KursName[p] == kurs && kursart(A.FachArt[p]) == art && belegt(A, p, h)) return true;
    return false;
}

const Kurszeile* kursSuchen(const Jahrgangsuebersicht& uebersicht, const std::string& kurs, Kursart art) {
    for (const Kurszeile& zeile : uebersicht.kurse)
        if (zeile.kurs == kurs && zeile.art == art) return &zeile;
    return nullptr;
}

}  // namespace uebersicht
