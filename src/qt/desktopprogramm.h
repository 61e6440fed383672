#pragma once
#include <QApplication>

#include "app/anwendung.h"
#include "qt/binder.h"
#include "qt/jahrgangsanschluss.h"
#include "qt/qtplattform.h"

namespace qtui {

// The program on the desktop: Qt's German texts, the fonts, the model and its five windows bound
// to widgets, and the teachers' overview of the year group.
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
    Jahrgangsanschluss jahrgang_{anwendung_, binder_};
};

}  // namespace qtui
