// The slip code of a plan, and the overview of a whole year group.
#include <QJsonArray>
#include <QJsonObject>
#include <array>
#include <map>

#include "check/kursliste.h"
#include "cli/aufruf.h"
#include "cli/befehle.h"
#include "check/barcode.h"
#include "plan/jahrgang.h"
#include "files/code128.h"
#include "files/pfad.h"
#include "files/zettelcode.h"
#include "model/abifeld.h"

namespace cli {

namespace {

using model::FachTyp;
using model::RasterTyp;

QJsonArray werte(const files::ZettelCode& Z) {
    QJsonArray a;
    for (int i = 1; i <= files::ZettelCodeLaenge; ++i) a.append(Z[i]);
    return a;
}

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
    for (int box = 1; box <= 11; ++box)
        if (model::AbiRolle rolle = M.AbiWahl[box]; model::istAbifach(rolle))
            faecher[int(rolle) - 1] = model::Anzeigename(abiturFach(M, box));
    return faecher;
}

std::string csvFeld(const std::string& text) {
    if (text.find_first_of(";\"\n") == std::string::npos) return text;
    std::string ergebnis = "\"";
    for (char c : text) ergebnis += c == '"' ? std::string("\"\"") : std::string(1, c);
    return ergebnis + "\"";
}

// How many students take each course in each half-year of the qualification phase, and each LK.
struct Statistik {
    std::map<std::string, std::array<int, 5>> kurse;  // half-years 1..4
    std::map<std::string, int> leistungskurse;

    void zaehlen(const model::AuswertungTyp& A) {
        for (int p = 1; p <= A.KursAnzahl; ++p) {
            for (int h = 1; h <= 4; ++h)
                if (A.KursZaehlArt[h][p] != model::ZaehlartTyp::nichtbelegt) ++kurse[A.KursName[p]][h];
            if (A.FachArt[p] == model::FachArtTyp::LKs) ++leistungskurse[A.KursName[p]];
        }
    }
    std::vector<std::string> zeilen() const {
        std::string kopf = "Kurs";
        for (int h = 1; h <= 4; ++h) kopf += ";" + model::HalbjahrName(model::qualiHalbjahr(h));
        std::vector<std::string> z = {kopf};
        for (const auto& [kurs, zahl] : kurse)
            z.push_back(csvFeld(kurs) + ";" + std::to_string(zahl[1]) + ";" + std::to_string(zahl[2]) + ";" +
                        std::to_string(zahl[3]) + ";" + std::to_string(zahl[4]));
        z.push_back("");
        z.push_back("Leistungskurs;Schüler");
        for (const auto& [kurs, zahl] : leistungskurse) z.push_back(csvFeld(kurs) + ";" + std::to_string(zahl));
        return z;
    }
};

}  // namespace

int code(const QStringList& argumente) {
    Aufruf a("code", "Gibt den Wahlzettel-Code einer Schülerdatei aus: Codefolge und CodeText.");
    a.datei("DATEI", "Schülerdatei (.abi)");
    a.schalter("json", "Ausgabe als JSON.");
    if (auto status = a.parsen(argumente)) return *status;
    return ausfuehren([&] {
        Sitzung sitzung(Aufruf::heute());
        sitzung.planLaden(a.position(0));
        const auto& M = sitzung.modell();
        files::ZettelCode Z = files::ZettelCodeBilden(M);
        if (!a.gesetzt("json")) {
            zeilenAusgeben({files::Codefolge(Z), files::CodeText(Z)});
            return 0;
        }
        vcl::Canvas seite;
        files::ZettelCode gedruckt = check::BarCodeDrucken(seite, 9917, M);
        QJsonArray symbol = {files::Code128StartB};
        for (const auto& wert : werte(gedruckt)) symbol.append(wert);
        symbol.append(check::Code128Pruefwert(gedruckt));
        symbol.append(files::Code128Stopp);
        jsonAusgeben({{"ZettelCode", werte(Z)},
                      {"CodeText", QString::fromStdString(files::CodeText(Z))},
                      {"Codefolge", QString::fromStdString(files::Codefolge(Z))},
                      {"Symbol", symbol}});
        return 0;
    });
}

int stufe(const QStringList& argumente) {
    Aufruf a("stufe", "Listet die Schülerdateien einer Jahrgangsstufe wie der Lehrermodus: erkannter Name, "
                      "Prüfergebnis und Abiturfächer.");
    a.datei("VERZEICHNIS", "Verzeichnis mit dem Unterverzeichnis der Stufe und ihrer Schülerliste");
    a.datum();
    a.schalter("csv", "Ausgabe als CSV (Semikolon, UTF-8 mit BOM) für Tabellenprogramme.");
    a.schalter("statistik", "Zahl der Schüler je Kurs und Halbjahr (Q1.1–Q2.2) und je Leistungskurs.");
    if (auto status = a.parsen(argumente)) return *status;
    return ausfuehren([&] {
        std::string verzeichnis = a.position(0);
        Sitzung sitzung(a.startdatum(), verzeichnis);
        const auto& M = sitzung.modell();
        if (!sitzung.jahrgang()) throw Eingabefehler(sitzung.jahrgang().grund());
        if (M.Lehrermodus == 0)
            throw Eingabefehler("Im Verzeichnis \"" + verzeichnis + "\" gibt es keine Schülerliste der Stufe.");
        if (auto hinweis = plan::unterbrocheneSpeicherungen(M)) fehlerAusgeben(*hinweis);

        bool csv = a.gesetzt("csv");
        std::vector<std::string> zeilen;
        if (csv) zeilen.push_back("\xEF\xBB\xBF" "Datei;Name;erkannt;Ergebnis;LK A;LK B;3. Abifach;4. Abifach");
        Statistik statistik;
        const auto eintraege = M.StufenDateien;
        for (const auto& eintrag : eintraege) {
            std::string name = eintrag.Nachname.empty() ? eintrag.Dateiname : eintrag.Vorname + " " + eintrag.Nachname;
            std::string ergebnis;
            std::array<std::string, 4> faecher;
            auto pfad = plan::stufenverzeichnis(M) / files::pfadAusText(eintrag.Dateiname);
            if (auto geladen = sitzung.plan().dateiLaden(pfad, eintrag.Dateiname)) {
                Bericht bericht = sitzung.pruefen();
                ergebnis = bericht.moeglich ? "möglich" : bericht.meldungen.size() > 1 ? bericht.meldungen[1] : "";
                faecher = abiturfaecher(M);
                check::kurslisteAufstellen(sitzung.modell());
                statistik.zaehlen(M.Auswertung);
            } else {
                ergebnis = geladen.grund();
                faecher.fill("");
            }
            std::vector<std::string> felder = {eintrag.Dateiname, name, eintrag.Erkannt ? "ja" : "nein", ergebnis,
                                               faecher[0], faecher[1], faecher[2], faecher[3]};
            std::string zeile;
            for (const auto& feld : csv ? felder : std::vector(felder.begin() + 1, felder.end())) {
                if (!zeile.empty()) zeile += csv ? ";" : " | ";
                zeile += csv ? csvFeld(feld) : feld;
            }
            zeilen.push_back(zeile);
        }
        if (a.gesetzt("statistik")) {
            zeilen.push_back("");
            for (auto& z : statistik.zeilen()) zeilen.push_back(z);
        }
        zeilenAusgeben(zeilen);
        return 0;
    });
}

}  // namespace cli
