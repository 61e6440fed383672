/*
 * Creates the application object, starts the program and runs Qt's event loop.
 */
#include <QApplication>

#include "qt/desktopprogramm.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qtui::Desktopprogramm programm(application);
    programm.starten();
    return application.exec();
}
