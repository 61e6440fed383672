// The Abitur estimate of a plan with its grades, as the grade window computes and explains it.
#include <QJsonArray>

#include "cli/aufruf.h"
#include "cli/befehle.h"
#include "cli/json.h"
#include "check/kursliste.h"
#include "grades/eingabe.h"
#include "grades/ergebnisseiten.h"
#include "grades/schaetzung.h"
#include "grades/zahltext.h"
#include "grades/zielnote.h"

namespace cli {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Both tables are indexed with the numeric value of an enum in alsJson, so the order of the names
// has to follow the order of the enumerators. A new enumerator needs its name at the same
// position; without it the lookup gives a wrong name or reads past the end.
const char* const fachArtNamen[] = {"LKs", "Ab3", "Ab4", "Gk", "Zk", "Pjku"};
const char* const zaehlartNamen[] = {"LK", "Abi", "Pflicht", "WahlFa", "Freiw", "Belegt", "nichtbelegt"};

// The lines of the result pages 0..3 as plain text.
std::vector<std::vector<std::string>> seiten(const model::Modell& M, int fehlend, const std::string& trenner) {
    // The pages are appended in ascending order from page 0, so the index in the result is the
    // page number.
    std::vector<std::vector<std::string>> ergebnis;
    for (int seite = grades::GewerteteKurse; seite <= grades::AbiturPruefungen; ++seite) {
        std::vector<std::string> zeilen;
        for (const auto& zeile : grades::SeitenText(seite, M, fehlend, trenner)) {
            std::string text;
            // A line comes as several pieces; only their text is kept, joined without a separator.
            for (const auto& stueck : zeile.stuecke) text += stueck.text;
            zeilen.push_back(text);
        }
        ergebnis.push_back(zeilen);
    }
    return ergebnis;
}

// Keeps the order of the texts. An empty vector becomes an empty array, not null, so a key such as
// "Fehler" holds an array in either case.
QJsonArray liste(const std::vector<std::string>& texte) {
    QJsonArray a;
    for (const auto& t : texte) a.append(qs(t));
    return a;
}

// Only reads the model: the course figures come from M.Auswertung, the totals from M itself, so
// abiturnote calls it after the estimate. PruefungenAusreichend goes out as true for the value 1
// alone and as false for any other value.
QJsonObject alsJson(const model::Modell& M, const std::vector<std::vector<std::string>>& seitenText) {
    const auto& A = M.Auswertung;
    QJsonArray kurse;
    // Courses and grade rows both count from 1, and the row is the first index: Noten[h][p]. The
    // JSON arrays start at 0, so row h of a course stands at position h - 1.
    for (int p = 1; p <= A.KursAnzahl; ++p) {
        QJsonArray zaehlart, noten;
        for (int h = 1; h <= model::NotenZeilen; ++h) {
            zaehlart.append(zaehlartNamen[int(A.KursZaehlArt[h][p])]);
            noten.append(A.Noten[h][p]);
        }
        kurse.append(QJsonObject{{"KursName", qs(A.KursName[p])},
                                 {"Fachgruppe", A.Fachgruppe[p]},
                                 {"FachArt", fachArtNamen[int(A.FachArt[p])]},
                                 {"KursZaehlArt", zaehlart},
                                 {"Noten", noten},
                                 {"Schnitt", A.Schnitt[p]}});
    }
    QJsonArray seitenJson;
    for (const auto& s : seitenText) seitenJson.append(liste(s));
    return {
        {"Kurse", kurse},
        {"GKZahl", A.GKZahl},
        {"WahlZahl", A.WahlZahl},
        {"PflichtZahl", A.PflichtZahl},
        {"NichtGewertetZahl", A.NichtGewertetZahl},
        {"FreiwZahl", A.FreiwZahl},
        {"ZeugnisKursZahl", A.ZeugnisKursZahl},
        {"WertungsKursZahl", A.WertungsKursZahl},
        {"GKPunkte", A.GKPunkte},
        {"LKPunkte", A.LKPunkte},
        {"Block1Punkte", A.Block1Punkte},
        {"Block1Schnitt", double(A.Block1Schnitt)},
        {"GKDefizite", A.GKDefizite},
        {"GKDefiziteZaehlend", A.GKDefiziteZaehlend},
        {"LKDefizite", A.LKDefizite},
        {"DefiziteZaehlend", A.DefiziteZaehlend},
        {"Nullpunkte", A.Nullpunkte},
        {"Zugelassen", A.Zugelassen},
        {"ZuVieleDefizite", A.ZuVieleDefizite},
        {"Block2Punkte", M.Block2Punkte},
        {"Gesamtpunkte", M.Gesamtpunkte},
        {"PruefungenAb5", M.PruefungenAb5},
        {"LKPruefungenAb5", M.LKPruefungenAb5},
        {"PruefungenAusreichend", M.PruefungenAusreichend == 1},
        {"AbiturNote", double(M.AbiturNote)},
        {"AbweichZahl", M.AbweichZahl},
        {"AbweichFaecher", qs(M.AbweichFaecher)},
        {"Fehler", liste(A.Fehler)},
        {"Besonderheiten", liste(A.Besonderheiten)},
        {"Kombinationen", A.Kombinationen},
        {"Seiten", seitenJson},
    };
}

// What the open grades need for the goal, in one line or as JSON.
int zielAusgeben(const model::Modell& M, int ziel, bool json, const std::string& trenner) {
    // The answer carries its own goal and grade, and both pass through ZehntelText. In the JSON
    // they are therefore strings with the platform's decimal separator, not numbers. An empty
    // "punkte" is written as null.
    const grades::Zielantwort antwort = grades::ZielnoteSuchen(M, ziel);
    if (json)
        jsonAusgeben({{"ziel", qs(grades::ZehntelText(antwort.ziel, trenner))},
                      {"offen", antwort.offen()},
                      {"punkte", antwort.punkte ? QJsonValue(*antwort.punkte) : QJsonValue()},
                      {"erreichbar", antwort.erreichbar},
                      {"note", qs(grades::ZehntelText(antwort.note, trenner))}});
    else
        zeilenAusgeben({grades::ZielantwortSatz(antwort, trenner)});
    // A goal that cannot be reached is an answer too, told by "erreichbar" or the sentence, and
    // not by the exit status.
    return 0;
}

}  // namespace

int abiturnote(const QStringList& argumente) {
    Aufruf a("abiturnote", "Berechnet die Abiturnote einer Schülerdatei mit ihren Noten wie das Notenfenster.");
    a.plan("Schülerdatei (.abi) mit allen Noten der Q1, Q2 und der Abiturprüfungen (mit --ziel auch mit offenen)");
    a.schalter("json", "Ausgabe als JSON.");
    a.wert("ziel", "Statt der Abiturnote: wie viele Punkte die noch offenen Noten für diese Zielnote brauchen.",
           "NOTE");
    // A set status means only that the call is answered: 0 after --help, 2 after a wrong call.
    if (auto status = a.parsen(argumente)) return *status;
    return ausfuehren([&] {
        Sitzung sitzung(a.startdatum());
        // The same separator reads the goal and writes the results, so input and output use one
        // notation.
        const std::string trenner = sitzung.plattform().dezimalTrenner();
        std::optional<int> ziel;
        if (a.gesetzt("ziel")) {
            // Read before the plan is checked, so a malformed goal is reported first, with status
            // 2.
            auto gelesen = grades::ZielnoteLesen(a.wertVon("ziel"), trenner);
            if (!gelesen) throw Eingabefehler(gelesen.grund());
            ziel = *gelesen;
        }
        Bericht bericht = sitzung.planPruefen(a.position(0));
        // A plan that is not possible ends here with its messages as plain lines and status 1,
        // before --json is looked at.
        if (!bericht.moeglich) {
            zeilenAusgeben(bericht.meldungen);
            return 1;
        }
        auto& M = sitzung.modell();
        // Has to come before the branches below, since the goal search, the count of missing
        // grades and the estimate all work on the model as this call leaves it.
        check::kurslisteAufstellen(M);
        // Must stay above the check for missing grades: open grades are what the goal search is
        // about, and the check would reject such a file.
        if (ziel) return zielAusgeben(M, *ziel, a.gesetzt("json"), trenner);
        // With three grades missing the call ends with "Noch 3 fehlende Noten in ..." and status
        // 2; the estimate runs only when the count is not above 0.
        if (int fehlend = grades::FehlendeNotenZaehlen(M.Auswertung); fehlend > 0)
            throw Eingabefehler("Noch " + std::to_string(fehlend) + " fehlende Noten in \"" + a.position(0) + "\".");
        grades::abiturnoteSchaetzen(M);
        // Built once for both outputs: the JSON carries the pages under "Seiten", the plain output
        // prints them. The count is taken from the model as the estimate left it.
        auto text = seiten(M, grades::FehlendeNotenZaehlen(M.Auswertung), trenner);
        if (a.gesetzt("json")) {
            jsonAusgeben(alsJson(M, text));
        } else {
            for (const auto& seite : text) {
                zeilenAusgeben(seite);
                zeilenAusgeben({""});
            }
        }
        return 0;
    });
}

}  // namespace cli
