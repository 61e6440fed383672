#pragma once
#include <QLocale>

class QCoreApplication;

namespace qtui {

// Qt's own texts (dialog buttons, file and print dialogs) in the user's language: the one of the
// locale when Qt ships a translation for it, German otherwise, since the program speaks German.
// Returns the language whose translation was installed, or an empty string when none was found.
QString qtUebersetzungLaden(QCoreApplication& application, const QLocale& locale = QLocale::system());

}  // namespace qtui
