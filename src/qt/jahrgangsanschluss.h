#pragma once
#include <memory>

#include "app/anwendung.h"
#include "qt/binder.h"

namespace qtui {

class Jahrgangsfenster;

// The teachers' overview of the year group, opened from the main window's button. The window is
// made when first asked for; it follows the main window's saves and scans, and a student chosen in
// it is shown in the main window as the chooser shows one.
class Jahrgangsanschluss {
public:
    Jahrgangsanschluss(app::Anwendung& anwendung, Binder& binder);
    ~Jahrgangsanschluss();

    // The window, once it has been opened.
    Jahrgangsfenster* fenster() const { return fenster_.get(); }

private:
    void oeffnen();
    void schuelerZeigen(int eintrag);

    app::Anwendung& anwendung_;
    Binder& binder_;
    std::unique_ptr<Jahrgangsfenster> fenster_;
};

}  // namespace qtui
