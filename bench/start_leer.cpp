// The yardstick of the start-up benchmark: an empty main window, to its first picture on the X
// server.
#include <QApplication>
#include <QMainWindow>

#include "erstesbild.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow fenster;
    EndeNachErstemBild ende(fenster);
    fenster.showMaximized();
    return application.exec();
}
