// kurslotse-cli: the counselling teachers' tool for a whole year group, on the program's core.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <unistd.h>
#include <cstring>
#include <iostream>
#include <memory>

#include "cli/argumente.h"
#include "cli/ausgabe.h"
#include "cli/befehle.h"
#include "cli/sprache.h"
#include "cli/zeichenmodul.h"

namespace {

// One table row per command: ausfuehren gets the arguments after the command's name, and what it
// returns becomes the exit status of the process.
struct Befehl {
    const char* name;
    int (*ausfuehren)(const QStringList&);
    const char* beschreibung;
};

const Befehl befehle[] = {
    {"pruefen", cli::pruefen, "Laufbahn einer Schülerdatei prüfen"},
    {"abiturnote", cli::abiturnote, "Abiturnote einer Schülerdatei berechnen"},
    {"code", cli::code, "Wahlzettel-Code einer Schülerdatei ausgeben"},
    {"scan", cli::scan, "gescannten Wahlzettel als Schülerdatei speichern"},
    {"zettel", cli::zettel, "Wahlzettel als PDF drucken"},
    {"stufe", cli::stufe, "ganze Jahrgangsstufe eines Verzeichnisses auflisten"},
    {"ausfall", cli::ausfall, "was ein ausfallender Kurs für seine Schüler bedeutet"},
};

// Descriptions start in one column because names are padded to 12 characters: "abiturnote" has 10
// and gets 2 blanks. A name in the table may have at most 12, since the difference is unsigned and
// would wrap to a huge count.
void hilfe(std::ostream& aus) {
    aus << "Aufruf: kurslotse-cli BEFEHL [ARGUMENTE] (BEFEHL --help zeigt die Argumente)\n\nBefehle:\n";
    for (const auto& b : befehle) aus << "  " << b.name << std::string(12 - std::strlen(b.name), ' ') << b.beschreibung << '\n';
}

// Qt ends the process once the handler returns from a fatal message, so its text is the last
// chance to tell why.
void nurAbbrueche(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtFatalMsg) std::cerr << "kurslotse-cli: " << text.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    // PDF output draws text, which needs a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QString laufzeit = QDir::tempPath() + "/kurslotse-cli-" + QString::number(getuid());
        QDir().mkpath(laufzeit);
        QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", laufzeit.toLocal8Bit());
    }
    // The tool says in its own German words what went wrong; Qt's notes to developers stay out.
    qInstallMessageHandler(nurAbbrueche);
    // Only the slip is drawn, into a PDF: that command alone needs a GUI application and the fonts.
    std::unique_ptr<QCoreApplication> application;
    if (argc > 1 && std::strcmp(argv[1], "zettel") == 0) {
        auto modul = cli::zeichenmodul();
        if (!modul) {
            cli::fehlerAusgeben(modul.grund());
            return 2;
        }
        application = (*modul)->anwendung(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    cli::Sprache sprache(*application);
    QStringList argumente = cli::argumenteLesen(argc, argv).mid(1);
    if (argumente.isEmpty() || argumente.first() == "--help" || argumente.first() == "-h") {
        hilfe(std::cout);
        return argumente.isEmpty() ? 2 : 0;
    }
    QString name = argumente.takeFirst();
    for (const auto& b : befehle)
        if (name == b.name) return b.ausfuehren(argumente);
    cli::fehlerAusgeben("unbekannter Befehl \"" + cli::bytesAus(name) + "\".");
    hilfe(std::cerr);
    return 2;
}
