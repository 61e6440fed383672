#include "qt/desktopprogramm.h"

#include "qt/schriften.h"
#include "qt/uebersetzung.h"

namespace qtui {

Desktopprogramm::Desktopprogramm(QApplication& application) {
    // Translations and fonts before the first widget, which measures its texts with them.
    qtUebersetzungLaden(application);
    schriftenLaden();
    plattform_.verbinden(binder_);
    binder_.bindeAlle(anwendung_.fenster());
}

void Desktopprogramm::starten() {
    binder_.ausfuehren([&] { anwendung_.starten(); });
}

QWidget& Desktopprogramm::hauptfenster() const { return *binder_.fenster(*anwendung_.Form1); }

}  // namespace qtui
