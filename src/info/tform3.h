#pragma once
#include "info/infoelemente.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace info {

// The information centre: one fixed text per topic, shown one at a time. Its controls are its
// own; the application creates it and opens it on a topic.
class TForm3 : public vcl::Form, private Infoelemente {
public:
    TForm3(vcl::Desktop& desktop, vcl::Plattform& plattform);  // made by the application

    void OnCreate() override;  // fits the window to the screen; run by the application once created

    // Opens the window over most of the screen with the given topic; an open window switches to it.
    // The main window's info buttons reach it through the application.
    void ThemaOeffnen(int thema);

private:
    // Tests reach the controls through this one friend.
    friend struct Pruefzugang;

    void OnShow() override;
    void OKButtonClick();

    vcl::Plattform& P;
    int InfoThema = 0;  // the topic to show, 0..10
};

}  // namespace info
