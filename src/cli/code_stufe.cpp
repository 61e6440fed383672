// The slip code of a plan, and the overview of a whole year group.
#include <QJsonArray>
#include <QJsonObject>

#include "cli/aufruf.h"
#include "cli/befehle.h"
#include "check/barcode.h"
#include "files/code128.h"
#include "files/pfad.h"
#include "files/zettelcode.h"
#include "uebersicht/jahrgangsuebersicht.h"

namespace cli {

namespace {

QJsonArray werte(const files::ZettelCode& Z) {
    QJsonArray a;
    for (int i = 1; i <= files::ZettelCodeLaenge; ++i) a.append(Z[i]);
    return a;
}

std::string csvFeld(const std::string& text) {
    if (text.find_first_of(";\"\n") == std::string::npos) return text;
    std::string ergebnis = "\"";
    for (char c : text) ergebnis += c == '"' ? std::string("\"\"") : std::string(1, c);
    return ergebnis + "\"";
}

// Fields joined as a spreadsheet or a reader takes them.
std::string zeile(const std::vector<std::string>& felder, bool csv) {
    std::string z;
    for (const auto& feld : felder) {
        if (!z.empty()) z += csv ? ";" : " | ";
        z += csv ? csvFeld(feld) : feld;
    }
    return z;
}

std::vector<std::string> schuelerFelder(const uebersicht::Schuelerzeile& s) {
    const auto& f = s.abiturfaecher;
    return {s.schueler.datei, s.schueler.name, s.erkannt ? "ja" : "nein", s.ergebnis,
            s.meldungen ? std::to_string(*s.meldungen) : "", f[0], f[1], f[2], f[3]};
}

// How many students take each course in each half-year of the qualification phase.
std::vector<std::string> kurstabelle(const uebersicht::Jahrgangsuebersicht& u, bool csv) {
    std::vector<std::string> kopf = {"Kurs", "Art"};
    for (int h = 1; h <= uebersicht::Halbjahre; ++h) kopf.push_back(model::HalbjahrName(model::qualiHalbjahr(h)));
    std::vector<std::string> z = {zeile(kopf, csv)};
    for (const auto& kurs : u.kurse) {
        std::vector<std::string> felder = {kurs.kurs, uebersicht::kursartName(kurs.art)};
        for (int h = 0; h < uebersicht::Halbjahre; ++h) felder.push_back(std::to_string(kurs.anzahl(h)));
        z.push_back(zeile(felder, csv));
    }
    return z;
}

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
    a.schalter("statistik", "Zahl der Schüler je Kurs, Kursart (LK, GK, ZK, PK) und Halbjahr (Q1.1–Q2.2).");
    if (auto status = a.parsen(argumente)) return *status;
    return ausfuehren([&] {
        std::string verzeichnis = a.position(0);
        Sitzung sitzung(a.startdatum(), verzeichnis);
        const auto& M = sitzung.stufe(verzeichnis);

        bool csv = a.gesetzt("csv");
        std::vector<std::string> zeilen;
        if (csv) zeilen.push_back("\xEF\xBB\xBF" "Datei;Name;erkannt;Ergebnis;Meldungen;LK A;LK B;3. Abifach;4. Abifach");
        const uebersicht::Jahrgangsuebersicht u = uebersicht::jahrgangAuswerten(M);
        for (const auto& s : u.schueler) {
            auto felder = schuelerFelder(s);
            zeilen.push_back(zeile(csv ? felder : std::vector(felder.begin() + 1, felder.end()), csv));
        }
        if (a.gesetzt("statistik")) {
            zeilen.push_back("");
            for (auto& z : kurstabelle(u, csv)) zeilen.push_back(z);
        }
        zeilenAusgeben(zeilen);
        return 0;
    });
}

}  // namespace cli
