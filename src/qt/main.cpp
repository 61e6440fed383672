#include <QApplication>

#include "app/anwendung.h"
#include "qt/binder.h"
#include "qt/qtplattform.h"
#include "qt/schriften.h"
#include "qt/uebersetzung.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtui::qtUebersetzungLaden(application);
    qtui::schriftenLaden();
    qtui::QtPlattform plattform;
    app::Anwendung anwendung(plattform);
    qtui::Binder binder(anwendung.desktop);
    plattform.verbinden(binder);
    bool haupt = true;
    for (vcl::Form* form : anwendung.fenster()) {
        binder.binde(*form, haupt);
        haupt = false;
    }
    binder.ausfuehren([&] { anwendung.starten(); });
    return application.exec();
}
