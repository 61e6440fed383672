/*
 * Checks a student's plan, prints its slip to a PDF and turns a scanned slip into a student file.
 * Each command declares its arguments on an Aufruf, returns at once if parsen() yields a status,
 * and then works inside ausfuehren() on a Sitzung made for that call. The plan has to be filled
 * first, from a file or a scan, because checking, printing and saving act on the one plan the
 * Sitzung holds. Refusals return 1 directly, while unusable input or a failed write leaves as an
 * Eingabefehler, which stands for exit status 2.
 */
#include "cli/befehle.h"

#include "cli/aufruf.h"
#include "cli/ausgabe.h"
#include "cli/json.h"
#include "cli/sitzung.h"
#include "cli/zeichenmodul.h"
#include "files/namensliste.h"
#include "files/pfad.h"
#include "files/zettelcode.h"
#include "model/utf8.h"
#include "plan/jahrgang.h"
#include "plan/scan.h"

namespace cli {

int pruefen(const QStringList& argumente) {
    Aufruf a("pruefen", "Prüft die Laufbahn einer Schülerdatei wie \"Laufbahn Prüfen\" im Hauptfenster.");
    a.plan();
    a.schalter("json", "Ausgabe als JSON.");
    if (auto status = a.parsen(argumente)) return *status;
    return ausfuehren([&] {
        Sitzung sitzung(a.startdatum());
        Bericht bericht = sitzung.planPruefen(a.position(0));
        if (a.gesetzt("json")) {
            QJsonObject json = pruefungAlsJson(sitzung.modell(), bericht);
            // Last, as printing prepares the course list again.
            std::optional<std::string> grund;
            // Printing here only adds the page to the platform's memory; no PDF is written. What
            // is kept is the reason for a refusal.
            if (bericht.druckenMoeglich) grund = sitzung.zettelDrucken();
            // A null covers two cases: the slip was printed, or the report did not offer printing
            // and nothing was tried. drucken_moeglich in the same object tells them apart.
            json["zettel_verweigert"] = grund ? QJsonValue(QString::fromStdString(*grund)) : QJsonValue();
            jsonAusgeben(json);
        } else {
            zeilenAusgeben(bericht.meldungen);
        }
        // Only the plan's verdict sets the status: a refused slip still gives 0 if the plan itself
        // passes.
        return bericht.moeglich ? 0 : 1;
    });
}

int zettel(const QStringList& argumente) {
    Aufruf a("zettel", "Druckt den Wahlzettel einer Schülerdatei in eine PDF-Datei.");
    a.plan();
    a.wert("pdf", "PDF-Datei, in die der Wahlzettel gedruckt wird.", "AUSGABE");
    if (auto status = a.parsen(argumente)) return *status;
    if (!a.gesetzt("pdf")) {
        fehlerAusgeben("Es fehlt die Ausgabedatei: --pdf AUSGABE.");
        return 2;
    }
    return ausfuehren([&] {
        Sitzung sitzung(a.startdatum());
        Bericht bericht = sitzung.planPruefen(a.position(0));
        // zettelDrucken() expects a check whose report offers the slip, so otherwise the command
        // ends here with the report's messages.
        if (!bericht.druckenMoeglich) {
            zeilenAusgeben(bericht.meldungen);
            return 1;
        }
        if (auto grund = sitzung.zettelDrucken()) {
            fehlerAusgeben(*grund);
            return 1;
        }
        const auto& gedruckt = sitzung.plattform().gedruckt;
        std::string pfad = a.wertVon("pdf");
        if (gedruckt.empty())
            throw Eingabefehler("Der Wahlzettel wurde nicht gedruckt.");
        auto modul = zeichenmodul();
        if (!modul) throw Eingabefehler(modul.grund());
        // back() needs at least one page, which the empty test above guarantees; it takes the page
        // printed last.
        if (auto geschrieben = (*modul)->pdfSchreiben(gedruckt.back(), files::pfadAusText(pfad)); !geschrieben)
            throw Eingabefehler("Die PDF-Datei \"" + pfad + "\" konnte nicht geschrieben werden (" +
                                geschrieben.grund() + ").");
        return 0;
    });
}

}  // namespace cli

namespace cli {

namespace {

std::string kandidatenNamen(const model::Modell& M, const plan::ScanErgebnis& scan) {
    std::string namen;
    for (int listenNr : scan.kandidaten) namen += (namen.empty() ? "" : ", ") + plan::schuelerName(M, listenNr);
    return namen;
}

// The class-list entry a slip is filed under. A command cannot ask whose slip it is: of several
// students the slip fits it takes the one --schueler names, and none unasked.
std::optional<int> schuelerBestimmen(const model::Modell& M, const plan::ScanErgebnis& scan, const Aufruf& a) {
    // Three outcomes are possible: a list number, nothing when the slip's owner stays open, or an
    // Eingabefehler when --schueler names nobody among the candidates.
    if (!a.gesetzt("schueler")) return plan::eindeutigerSchueler(scan);
    const std::string name = a.wertVon("schueler");
    // Only the slip's candidates are searched, not the whole class list, and the name must match
    // character for character.
    for (int listenNr : scan.kandidaten)
        if (plan::schuelerName(M, listenNr) == name) return listenNr;
    throw Eingabefehler("Zum Wahlzettel „" + plan::schuelerName(scan.namen) + "“ passt „" + name + "“ nicht; " +
                        (scan.kandidaten.empty() ? "er passt zu keinem Schüler der Namensliste."
                                                 : "in Frage kommen: " + kandidatenNamen(M, scan) + "."));
}

}  // namespace

int scan(const QStringList& argumente) {
    Aufruf a("scan", "Speichert einen gescannten Wahlzettel (27 Zeichen, wie der Scanner sie tippt) als Schülerdatei.");
    a.datei("TEXT", "die 27 Zeichen des Scans");
    a.wert("ausgabe", "Schülerdatei, in die der Plan gespeichert wird.", "DATEI");
    a.wert("verzeichnis",
           "Verzeichnis mit dem Unterverzeichnis der Stufe und ihrer Schülerliste: Der Wahlzettel wird wie im "
           "Lehrermodus der Namensliste zugeordnet und ohne --ausgabe im Stufenverzeichnis unter einem Namen "
           "gespeichert, den keine Datei eines anderen Schülers trägt.",
           "VERZEICHNIS");
    a.wert("schueler",
           "Der Schüler der Namensliste, zu dem ein Wahlzettel gehört, der zu mehreren passt (\"Vorname Nachname\").",
           "NAME");
    if (auto status = a.parsen(argumente)) return *status;
    if (!a.gesetzt("ausgabe") && !a.gesetzt("verzeichnis")) {
        fehlerAusgeben("Es fehlt die Ausgabedatei: --ausgabe DATEI.");
        return 2;
    }
    return ausfuehren([&] {
        std::string text = a.position(0);
        // Counts characters after decoding, not bytes: 27 characters of which one is an umlaut
        // take 28 bytes in UTF-8 and still pass.
        if (model::utf8Dekodieren(text).size() != files::ZettelCodeLaenge)
            throw Eingabefehler("Ein Scan hat genau 27 Zeichen; \"" + text + "\" hat " +
                                std::to_string(model::utf8Dekodieren(text).size()) + ".");
        Sitzung sitzung(Aufruf::heute(), a.wertVon("verzeichnis"));
        const model::Modell& M = sitzung.modell();
        // Without --verzeichnis no class list is expected, so teacher mode is required only when a
        // directory was named.
        if (a.gesetzt("verzeichnis") && M.Lehrermodus != 1)
            throw Eingabefehler("Im Verzeichnis „" + a.wertVon("verzeichnis") + "“ liegt keine lesbare Schülerliste „" +
                                files::textAusPfad(files::NamenslistenPfad(plan::stufenverzeichnis(M), M.Stufe)) +
                                "“.");
        auto ergebnis = plan::scanLesen(M, text);  // a whole slip, as checked above
        if (!ergebnis->gelesen) {
            fehlerAusgeben(ergebnis->meldung);
            return 1;
        }
        const auto listenNr = schuelerBestimmen(M, *ergebnis, a);
        if (!listenNr) {
            fehlerAusgeben("Der Wahlzettel „" + plan::schuelerName(ergebnis->namen) +
                           "“ passt zu mehreren Schülern der Namensliste: " + kandidatenNamen(M, *ergebnis) +
                           ". Er wurde nicht gespeichert; --schueler \"Vorname Nachname\" sagt, zu wem er gehört.");
            return 1;
        }
        // The plan must take over the scan before either save below, because planSpeichern()
        // writes the plan the session holds.
        plan::scanUebernehmen(sitzung.plan(), *ergebnis, *listenNr);
        // --ausgabe wins when both options are given; the directory has then still served to find
        // the student.
        if (a.gesetzt("ausgabe")) {
            sitzung.planSpeichern(a.wertVon("ausgabe"));
            return 0;
        }
        const std::string datei = files::textAusPfad(plan::scanDatei(M, ergebnis->speichername));
        sitzung.planSpeichern(datei);
        zeilenAusgeben({datei});
        return 0;
    });
}

}  // namespace cli
