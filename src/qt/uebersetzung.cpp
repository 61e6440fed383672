#include "qt/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qtui {

QString qtUebersetzungLaden(QCoreApplication& application, const QLocale& locale) {
    const QString verzeichnis = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* uebersetzung = new QTranslator(&application);
    for (const QLocale& sprache : {locale, QLocale(QLocale::German, QLocale::Germany)}) {
        // English is Qt's own language: it has no translation file, but the program speaks German.
        if (sprache.language() == QLocale::English || sprache.language() == QLocale::C) continue;
        if (uebersetzung->load(sprache, "qtbase", "_", verzeichnis)) {
            application.installTranslator(uebersetzung);
            return QLocale::languageToCode(sprache.language());
        }
    }
    delete uebersetzung;
    return {};
}

}  // namespace qtui
