#pragma once
#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace qtui {

// Qt's own texts (dialog buttons, file and print dialogs) in the user's language: the one of the
// locale when Qt ships a translation for it, German otherwise, since the program speaks German.
// The translation, owned by parent, or none when not even German is installed.
QTranslator* qtUebersetzung(const QLocale& locale, QObject* parent);
// Installs that translation for the locale of the system.
void qtUebersetzungLaden(QCoreApplication& application);

}  // namespace qtui
