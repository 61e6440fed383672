// The slip code of a plan, and the overview of a whole year group.
#include <QJsonArray>
#include <QJsonObject>

#include "cli/aufruf.h"
#include "cli/befehle.h"
#include "check/barcode.h"
#include "files/code128.h"
#include "files/pfad.h"
#include "files/zettelcode.h"
#include "uebersicht/tabellen.h"

namespace cli {

namespace {

// ZettelCode is indexed from 1 and the JSON array from 0, so Z[1] lands at position 0 and Z[27] at
// position 26.
QJsonArray werte(const files::ZettelCode& Z) {
    QJsonArray a;
    for (int i = 1; i <= files::ZettelCodeLaenge; ++i) a.append(Z[i]);
    return a;
}

// Fields joined as a spreadsheet or a reader takes them.
std::string zeile(const std::vector<std::string>& felder, bool csv) {
    if (csv) return uebersicht::csvZeile(felder);
    std::string z;
    // The separator goes in front of a field once z holds something: "a" and "b" give "a | b".
    for (const auto& feld : felder) z += (z.empty() ? "" : " | ") + feld;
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
        // Drawing yields the code that goes into the bar code: the canvas is thrown away and only
        // the returned value is used. Symbol is built from it, while the other entries come from
        // Z.
        files::ZettelCode gedruckt = check::BarCodeDrucken(seite, 9917, M);
        QJsonArray symbol = {files::Code128StartB};
        // Appended one at a time, as appending the array itself would nest it. The finished symbol
        // has 30 entries: start, 27 values, check value and stop.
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
        // Throws if there is no readable year group, before any line is printed, so that failure
        // leaves no partial list on stdout.
        const auto& M = sitzung.stufe(verzeichnis);

        bool csv = a.gesetzt("csv");
        std::vector<std::string> zeilen;
        // The byte order mark belongs at the very start of the output, so it sits in front of the
        // first header only. Plain output gets no student header.
        if (csv) zeilen.push_back(uebersicht::Bom + zeile(uebersicht::schuelerSpalten(), csv));
        const uebersicht::Jahrgangsuebersicht u = uebersicht::jahrgangAuswerten(M);
        for (const auto& s : u.schueler) {
            auto felder = uebersicht::schuelerZellen(s);
            // Plain output drops the first cell, so schuelerZellen() must return at least one:
            // cells a, b, c become "b | c". CSV keeps them all.
            zeilen.push_back(zeile(csv ? felder : std::vector(felder.begin() + 1, felder.end()), csv));
        }
        // How many students take each course in each half-year of the qualification phase.
        if (a.gesetzt("statistik")) {
            // The empty line separates the course table from the students; the course header
            // appears in plain output too.
            zeilen.push_back("");
            zeilen.push_back(zeile(uebersicht::kursSpalten(), csv));
            for (const auto& kurs : u.kurse) zeilen.push_back(zeile(uebersicht::kursZellen(kurs), csv));
        }
        zeilenAusgeben(zeilen);
        return 0;
    });
}

}  // namespace cli
