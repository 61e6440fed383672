// What a course that does not come about means for the students of a year group.
#include <QJsonArray>
#include <QJsonObject>
#include <filesystem>

#include "cli/aufruf.h"
#include "cli/befehle.h"
#include "files/dateizugriff.h"
#include "files/pfad.h"
#include "plan/jahrgang.h"
#include "uebersicht/ausfall.h"

namespace cli {

namespace {

namespace fs = std::filesystem;
using uebersicht::Kursart;

QString q(const std::string& text) { return QString::fromStdString(text); }

// An unknown name and a known kind other than LK or GK get the same message. The empty result is
// tested first, because the comparisons dereference it.
Kursart artLesen(const std::string& text) {
    auto art = uebersicht::kursartAusName(text);
    if (!art || (*art != Kursart::LK && *art != Kursart::GK))
        throw Eingabefehler("Die Kursart \"" + text + "\" gibt es hier nicht: --art LK oder --art GK.");
    return *art;
}

// Why no student takes the course as that kind, and as what kinds they do take it.
std::string niemand(const uebersicht::Jahrgangsuebersicht& u, const std::string& kurs, Kursart art) {
    // The loop goes over the requested kind as well, but the caller comes here only after
    // kursSuchen found nothing for it, so it adds no entry. Two other kinds are joined with ", ";
    // with none the sentence ends after "niemand".
    std::string andere;
    for (Kursart a : uebersicht::Kursarten)
        if (uebersicht::kursSuchen(u, kurs, a)) andere += (andere.empty() ? "" : ", ") + uebersicht::kursartName(a);
    return "Den Kurs \"" + kurs + "\" als " + uebersicht::kursartName(art) + " belegt in der Stufe niemand" +
           (andere.empty() ? "." : "; es gibt ihn als " + andere + ".");
}

// The keys tell the two changes apart: "fach" for a change of subject, "tausch_mit" for a swap of
// roles. std::get throws if the variant holds anything else, so a further kind of change needs its
// own branch before it.
QJsonObject alsJson(const uebersicht::Aenderung& aenderung) {
    if (auto* f = std::get_if<uebersicht::Fachwechsel>(&aenderung)) return {{"zeile", q(f->zeile)}, {"fach", q(f->fach)}};
    const auto& t = std::get<uebersicht::Rollentausch>(aenderung);
    return {{"zeile", q(t.zeile)}, {"tausch_mit", q(t.tauschMit)}};
}

// The directory the proposals go to: never the level's own, where they would be taken for
// students, and none whose files a run before left there.
fs::path ausgabeVorbereiten(const std::string& text, const model::Modell& M,
                            const std::vector<uebersicht::Betroffener>& betroffene) {
    const fs::path verzeichnis = files::pfadAusText(text);
    std::error_code ec;
    fs::create_directories(verzeichnis, ec);
    // A directory that exists already is no error. This turns an existing path of another type
    // into an error code, so that both cases end in the one message below.
    if (!ec && !fs::is_directory(verzeichnis, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        throw Eingabefehler("Das Ausgabeverzeichnis \"" + text + "\" konnte nicht angelegt werden (" +
                            files::systemFehlerText(ec.value()) + ").");
    // Compares the directories themselves and not their spelling, so a relative path or a symbolic
    // link to the level's directory is recognised too. The comparison needs an existing path and
    // therefore follows the creation.
    if (fs::equivalent(verzeichnis, plan::stufenverzeichnis(M), ec))
        throw Eingabefehler("Das Ausgabeverzeichnis \"" + text +
                            "\" ist das Stufenverzeichnis: Die Vorschläge würden dort als Schülerdateien gelesen.");
    // Goes through every target name before the first file is written, so a clash leaves the
    // directory without new proposals. The numbering from 1 must match the one in ausfall, or the
    // wrong names are checked. symlink_status does not follow links, so even a link with no target
    // counts as an existing file.
    for (const auto& b : betroffene)
        for (int n = 1; n <= int(b.vorschlaege.size()); ++n)
            if (auto pfad = uebersicht::vorschlagsDatei(verzeichnis, b.schueler.datei, n);
                fs::exists(fs::symlink_status(pfad, ec)))
                throw Eingabefehler("Im Ausgabeverzeichnis liegt schon \"" + files::textAusPfad(pfad.filename()) +
                                    "\"; es wurde nichts geschrieben. Wählen Sie ein Verzeichnis ohne frühere Vorschläge.");
    return verzeichnis;
}

}  // namespace

int ausfall(const QStringList& argumente) {
    Aufruf a("ausfall", "Zeigt für jeden Schüler der Stufe, der einen Kurs belegt, die einzelnen Änderungen, mit "
                        "denen seine Laufbahn ohne diesen Kurs wieder möglich ist: ein anderes Fach derselben Zeile, "
                        "bei einem LK auch der Tausch mit einem anderen Abiturfach.");
    a.datei("VERZEICHNIS", "Verzeichnis mit dem Unterverzeichnis der Stufe und ihrer Schülerliste");
    a.wert("kurs", "Der Kurs, wie die Kursliste das Fach nennt (z. B. \"Chemie\").", "NAME");
    a.wert("art", "Die Kursart: LK oder GK.", "LK|GK");
    a.datum();
    a.schalter("json", "Ausgabe als JSON.");
    a.wert("ausgabe",
           "Schreibt jeden Vorschlag als Schülerdatei DIR/<Dateiname ohne .abi>__<n>.abi (n ab 1 in der "
           "angezeigten Reihenfolge). Das Verzeichnis wird angelegt; frühere Vorschläge darin werden nicht "
           "überschrieben.",
           "DIR");
    if (auto status = a.parsen(argumente)) return *status;
    return ausfuehren([&] {
        // The parser treats every option as optional, so the two required ones are checked by
        // hand.
        if (!a.gesetzt("kurs")) throw Eingabefehler("Es fehlt der Kurs: --kurs NAME.");
        if (!a.gesetzt("art")) throw Eingabefehler("Es fehlt die Kursart: --art LK oder --art GK.");
        const std::string kurs = a.wertVon("kurs");
        // Comes before the level is read, so a wrong kind is reported without that work.
        const Kursart art = artLesen(a.wertVon("art"));
        Sitzung sitzung(a.startdatum(), a.position(0));
        const auto& M = sitzung.stufe(a.position(0));
        const auto u = uebersicht::jahrgangAuswerten(M);
        const uebersicht::Kurszeile* zeile = uebersicht::kursSuchen(u, kurs, art);
        // The pointer is null when nobody takes the course as this kind, and the next line
        // dereferences it.
        if (!zeile) throw Eingabefehler(niemand(u, kurs, art));
        const auto betroffene = uebersicht::ausfallBedenken(M, *zeile);

        std::optional<fs::path> ausgabe;
        // Needs the finished proposals, because their number per student decides which file names
        // to check, and has to run before the loop, which writes the files.
        if (a.gesetzt("ausgabe")) ausgabe = ausgabeVorbereiten(a.wertVon("ausgabe"), M, betroffene);
        // The loop fills both forms and only one is printed at the end, so an error while saving
        // ends the command before any result is shown.
        QJsonArray json;
        std::vector<std::string> zeilen;
        for (const auto& b : betroffene) {
            zeilen.push_back(b.schueler.name + " (" + b.schueler.datei + "):");
            QJsonArray vorschlaege;
            // The number starts again at 1 for each student and is part of the file name. For
            // x.abi the second proposal is vorschlaege[1] and goes to x__2.abi.
            for (int n = 1; n <= int(b.vorschlaege.size()); ++n) {
                const auto& v = b.vorschlaege[n - 1];
                std::string text = "  " + uebersicht::aenderungsText(v.aenderung);
                if (ausgabe) {
                    const fs::path pfad = uebersicht::vorschlagsDatei(*ausgabe, b.schueler.datei, n);
                    // A failed save gives its reason as the message and ends the whole command
                    // with status 2.
                    if (auto gespeichert = uebersicht::vorschlagSpeichern(v, pfad); !gespeichert)
                        throw Eingabefehler(gespeichert.grund());
                    // The path appears in the plain text only. In the JSON the position tells the
                    // file: the entry at index 0 belongs to number 1.
                    text += " → " + files::textAusPfad(pfad);
                }
                zeilen.push_back(text);
                vorschlaege.append(alsJson(v.aenderung));
            }
            // A student without a proposal is still listed, here with this sentence and in the
            // JSON with an empty array.
            if (b.vorschlaege.empty()) zeilen.push_back("  keine einzelne Änderung macht die Laufbahn wieder möglich");
            json.append(QJsonObject{{"datei", q(b.schueler.datei)}, {"name", q(b.schueler.name)}, {"vorschlaege", vorschlaege}});
        }
        if (a.gesetzt("json"))
            jsonAusgeben(json);
        else
            zeilenAusgeben(zeilen);
        return 0;
    });
}

}  // namespace cli
