#pragma once
#include "lehrer/waehlerelemente.h"
#include "model/modell.h"
#include "vcl/form.h"

namespace lehrer {

// The student chooser of teacher mode: picks a student file of the year group; the main window
// loads it when it becomes active again. Its controls are its own: the main window only shows
// it, and it tells the main window what to do through the model's start action.
class TForm5 : public vcl::Form, private Waehlerelemente {
public:
    TForm5(vcl::Desktop& desktop, model::Modell& modell);  // made by the application

private:
    // Tests reach the controls through this one friend.
    friend struct Pruefzugang;

    void OnActivate() override;  // lists the year group the model holds
    void SchuelerComboClick();
    void OeffnenButClick();
    void InAnderenverzeichnissenSuchenButClick();
    void SchliessenButClick();
    void LehrerModusButClick();
    // Leaves the chooser with the main window's next start action.
    void schliessenMit(model::StartAktionTyp StartAktion);

    model::Modell& M;
};

}  // namespace lehrer
