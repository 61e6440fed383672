#include "cli/befehle.h"

#include "cli/aufruf.h"
#include "cli/ausgabe.h"
#include "cli/json.h"
#include "cli/sitzung.h"
#include "files/pfad.h"
#include "files/windows1252.h"
#include "files/zettelcode.h"
#include "qt/pdf.h"

namespace cli {

int pruefen(const QStringList& argumente) {
    Aufruf a("pruefen", "Prüft die Laufbahn einer Schülerdatei wie \"Laufbahn Prüfen\" im Hauptfenster.");
    a.plan();
    a.schalter("json", "Ausgabe als JSON.");
    if (auto status = a.parsen(argumente)) return *status;
    return ausfuehren([&] {
        Sitzung sitzung(a.startdatum());
        Bericht bericht = sitzung.planPruefen(a.position(0));
        if (a.gesetzt("json"))
            jsonAusgeben(pruefungAlsJson(sitzung.modell(), bericht));
        else
            zeilenAusgeben(bericht.meldungen);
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
        if (!bericht.druckenMoeglich) {
            zeilenAusgeben(bericht.meldungen);
            return 1;
        }
        auto& F2 = *sitzung.app().Form2;
        F2.Wahlzetteldrucken->click();
        F2.OKBut->click();
        if (F2.HilfeLab->visible) {
            fehlerAusgeben(F2.HilfeLab->caption);
            return 1;
        }
        const auto& gedruckt = sitzung.plattform().gedruckt;
        std::string pfad = a.wertVon("pdf");
        if (gedruckt.empty() || !qtui::pdfSchreiben(gedruckt.back(), QString::fromStdString(pfad)))
            throw Eingabefehler("Die PDF-Datei \"" + pfad + "\" konnte nicht geschrieben werden.");
        return 0;
    });
}

}  // namespace cli

namespace cli {

int scan(const QStringList& argumente) {
    Aufruf a("scan", "Speichert einen gescannten Wahlzettel (27 Zeichen, wie der Scanner sie tippt) als Schülerdatei.");
    a.datei("TEXT", "die 27 Zeichen des Scans");
    a.wert("ausgabe", "Schülerdatei, in die der Plan gespeichert wird.", "DATEI");
    if (auto status = a.parsen(argumente)) return *status;
    if (!a.gesetzt("ausgabe")) {
        fehlerAusgeben("Es fehlt die Ausgabedatei: --ausgabe DATEI.");
        return 2;
    }
    return ausfuehren([&] {
        std::string text = a.position(0);
        if (files::utf8Dekodieren(text).size() != files::ZettelCodeLaenge)
            throw Eingabefehler("Ein Scan hat genau 27 Zeichen; \"" + text + "\" hat " +
                                std::to_string(files::utf8Dekodieren(text).size()) + ".");
        Sitzung sitzung(Aufruf::heute());
        auto& F1 = *sitzung.app().Form1;
        F1.SpeichernCheckBox->setChecked(false);  // saved where the teacher says, not in the level directory
        F1.ScanEdit->setText(text);
        if (F1.ScanPanel->color == vcl::farbe::red) {
            fehlerAusgeben(F1.ScanLab->caption);
            return 1;
        }
        std::string ausgabe = a.wertVon("ausgabe");
        sitzung.plattform().fehlerMeldungen.clear();
        if (!sitzung.app().Dateien->DateiSpeichern(files::pfadAusText(ausgabe)))
            throw Eingabefehler(sitzung.plattform().fehlerMeldungen.empty()
                                    ? "Die Datei \"" + ausgabe + "\" konnte nicht gespeichert werden."
                                    : sitzung.plattform().fehlerMeldungen.back());
        return 0;
    });
}

}  // namespace cli
