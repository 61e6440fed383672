#pragma once
#include "model/modell.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace lehrer {

// The student chooser of teacher mode: picks a student file of the year group; the main window
// loads it when it becomes active again.
class TForm5 : public vcl::Form {
public:
    TForm5(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform);

    void OnActivate() override;
    void SchuelerComboClick();
    void OeffnenButClick();
    void InAnderenverzeichnissenSuchenButClick();
    void SchliessenButClick();
    void LehrerModusButClick();

    model::Modell& M;
    vcl::Plattform& P;

    vcl::Label *StufenverzeichnisLab, *StufenLab, *SchuelerzahlLab;
    vcl::ComboBox* SchuelerCombo;
    vcl::Button *OeffnenBut, *InAnderenverzeichnissenSuchenBut, *LehrerModusBut, *SchliessenBut;
    vcl::ListBox* NichtErkanntBox;

private:
    // Leaves the chooser with the main window's next start action.
    void schliessenMit(model::StartAktionTyp StartAktion);
};

}  // namespace lehrer
