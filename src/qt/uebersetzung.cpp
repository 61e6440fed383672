/*
 * Finds a translation file for Qt's own texts, trying the given locale and then German, and
 * installs it in the application.
 */
#include "qt/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qtui {

QTranslator* qtUebersetzung(const QLocale& locale, QObject* parent) {
    const QString verzeichnis = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* uebersetzung = new QTranslator(parent);
    for (const QLocale& sprache : {locale, QLocale(QLocale::German, QLocale::Germany)}) {
        // English is Qt's own language and has no translation; the program speaks German there too.
        if (sprache.language() == QLocale::English || sprache.language() == QLocale::C) continue;
        // The first file that loads wins; for de_AT, Qt also tries the shorter name qtbase_de.
        if (uebersetzung->load(sprache, "qtbase", "_", verzeichnis)) return uebersetzung;
    }
    // Nothing loaded, so the object is deleted here instead of lingering in the parent.
    delete uebersetzung;
    return nullptr;
}

void qtUebersetzungLaden(QCoreApplication& application) {
    if (QTranslator* uebersetzung = qtUebersetzung(QLocale::system(), &application))
        application.installTranslator(uebersetzung);
}

}  // namespace qtui
