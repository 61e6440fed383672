#include "qt/jahrgangsanschluss.h"

#include "qt/uebersicht/jahrgangsfenster.h"

namespace qtui {

Jahrgangsanschluss::Jahrgangsanschluss(app::Anwendung& anwendung, Binder& binder)
    : anwendung_(anwendung), binder_(binder) {
    anwendung_.Form1->JahrgangsuebersichtZeigen = [this] { oeffnen(); };
    anwendung_.Dateien->StufeGeaendert = [this] {
        if (fenster_) fenster_->folgen();
    };
}

Jahrgangsanschluss::~Jahrgangsanschluss() = default;

void Jahrgangsanschluss::oeffnen() {
    if (!fenster_)
        fenster_ = std::make_unique<Jahrgangsfenster>(anwendung_.modell, anwendung_.plattform,
                                                      [this](int eintrag) { schuelerZeigen(eintrag); });
    fenster_->zeigen();
}

// The main window comes to the front first, so that the reason a file did not load is said over it.
void Jahrgangsanschluss::schuelerZeigen(int eintrag) {
    binder_.ausfuehren([&] {
        anwendung_.Form1->show();
        anwendung_.Dateien->StufenSchuelerOeffnen(eintrag + 1);
    });
}

}  // namespace qtui
