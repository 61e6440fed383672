// Start-up of the program to its first picture on the X server, as the user starts it. Timed as
// a whole process by bench/startzeit.sh against start_leer and start_schlicht.
#include <QApplication>

#include "erstesbild.h"
#include "qt/desktopprogramm.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtui::Desktopprogramm programm(application);
    EndeNachErstemBild ende(programm.hauptfenster());
    programm.starten();
    return application.exec();
}
