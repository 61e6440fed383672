// Start-up to the first painted main window, of the program (`bench_start kurslotse`) and, for
// comparison, of an empty main window (`bench_start leer`). Timed as a whole by
// bench/startzeit.sh; the process ends when the window is first painted.
#include <cstring>
#include <memory>

#include <QApplication>
#include <QMainWindow>

#include "qt/desktopprogramm.h"

namespace {

class EndeBeimZeichnen : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) QApplication::quit();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    EndeBeimZeichnen ende;
    if (argc > 1 && std::strcmp(argv[1], "leer") == 0) {
        QMainWindow fenster;
        fenster.installEventFilter(&ende);
        fenster.showMaximized();
        return application.exec();
    }
    qtui::Desktopprogramm programm(application);
    programm.hauptfenster().installEventFilter(&ende);
    programm.starten();
    return application.exec();
}
