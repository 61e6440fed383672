#pragma once
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <iostream>
#include <optional>

#include "cli/argumente.h"
#include "cli/ausgabe.h"
#include "cli/sitzung.h"

namespace cli {

// One command's arguments. parsen() answers --help and wrong calls itself.
struct Aufruf {
    Aufruf(const QString& befehl, const QString& beschreibung) : befehl(befehl) {
        parser.setApplicationDescription(beschreibung);
        parser.addHelpOption();
    }
    void datei(const QString& name, const QString& text) {
        parser.addPositionalArgument(name, text);
        ++positionen;
    }
    void schalter(const QString& name, const QString& text) { parser.addOption({name, text}); }
    void wert(const QString& name, const QString& text, const QString& platzhalter) {
        parser.addOption({name, text, platzhalter});
    }
    void datum() { wert("datum", "Startdatum des Programms (Standard: heute).", "TT.MM.JJJJ"); }
    // The plan file and the start date, which every command that checks one plan takes.
    void plan(const QString& text = "Schülerdatei (.abi)") {
        datei("DATEI", text);
        datum();
    }

    // An exit status when the call is answered already (help or a wrong call).
    std::optional<int> parsen(const QStringList& argumente) {
        if (!parser.parse(QStringList{"kurslotse-cli " + befehl} + argumente)) {
            fehlerAusgeben(bytesAus(parser.errorText()));
            return 2;
        }
        if (parser.isSet("help")) {
            QString text = parser.helpText();
            text.replace(QCoreApplication::arguments().constFirst(), "kurslotse-cli " + befehl);
            std::cout << text.toStdString();
            return 0;
        }
        if (parser.positionalArguments().size() != positionen) {
            fehlerAusgeben("Aufruf: kurslotse-cli " + befehl.toStdString() + " – siehe --help.");
            return 2;
        }
        return std::nullopt;
    }
    std::string position(int i) const { return bytesAus(parser.positionalArguments().at(i)); }
    bool gesetzt(const QString& name) const { return parser.isSet(name); }
    std::string wertVon(const QString& name) const { return bytesAus(parser.value(name)); }
    vcl::DatumZeit startdatum() const { return gesetzt("datum") ? datumLesen(wertVon("datum")) : heute(); }
    static vcl::DatumZeit heute() {
        QDate d = QDate::currentDate();
        return {d.day(), d.month(), d.year(), 12, 0};
    }

    QString befehl;
    QCommandLineParser parser;
    qsizetype positionen = 0;
};

// Runs a command body; bad input ends it with its sentence on stderr and status 2.
template <class Rumpf>
int ausfuehren(Rumpf rumpf) {
    try {
        return rumpf();
    } catch (const Eingabefehler& e) {
        fehlerAusgeben(e.what());
        return 2;
    }
}

}  // namespace cli
