#include "qt/desktopprogramm.h"

#include "qt/schriften.h"
#include "qt/uebersetzung.h"

namespace qtui {

Desktopprogramm::Desktopprogramm(QApplication& application) {
    // Translations and fonts before the first widget, which measures its texts with them.
    qtUebersetzungLaden(application);
    schriftenLaden();
    // The windows' font is the program's: Qt's dialogs, menus and tips speak it too, and no text
    // (a memo's document is made with it) loads a second family.
    application.setFont(qFont(vcl::Font{}));
    plattform_.verbinden(binder_);
    binder_.bindeAlle(anwendung_.fenster());
}

void Desktopprogramm::starten() {
    binder_.ausfuehren([&] { anwendung_.starten(); });
}

QWidget& Desktopprogramm::hauptfenster() const { return *binder_.fenster(*anwendung_.Form1); }

}  // namespace qtui
