#pragma once
#include <QApplication>

#include "app/anwendung.h"
#include "qt/binder.h"
#include "qt/qtplattform.h"

namespace qtui {

// The program on the desktop: Qt's German texts, the fonts, the model and its five windows bound
// to widgets.
class Desktopprogramm {
public:
    explicit Desktopprogramm(QApplication& application);
    // Shows the main window, which performs its start action.
    void starten();
    QWidget& hauptfenster() const;

private:
    QtPlattform plattform_;
    app::Anwendung anwendung_{plattform_};
    Binder binder_{anwendung_.desktop};
};

}  // namespace qtui
