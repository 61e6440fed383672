#pragma once
#include "model/modell.h"
#include "planner/tform1.h"
#include "vcl/form.h"
#include "vcl/plattform.h"

namespace files {

// The student chooser of teacher mode: picks a student file of the year group; the main window
// loads it when it becomes active again.
class TForm5 : public vcl::Form {
public:
    TForm5(vcl::Desktop& desktop, model::Modell& modell, vcl::Plattform& plattform, planner::TForm1& form1);

    void OnActivate() override;
    void SchuelerComboClick();
    void OeffnenButClick();
    void InAnderenverzeichnissenSuchenButClick();
    void SchliessenButClick();
    void LehrerModusButClick();

    model::Modell& M;
    vcl::Plattform& P;
    planner::TForm1& Form1;

    vcl::Label *StufenverzeichnisLab, *StufenLab, *SchuelerzahlLab;
    vcl::ComboBox* SchuelerCombo;
    vcl::Button *OeffnenBut, *InAnderenverzeichnissenSuchenBut, *LehrerModusBut, *SchliessenBut;
    vcl::ListBox* NichtErkanntBox;

private:
    // Leaves the chooser with the main window's next start action.
    void schliessenMit(std::uint8_t StartAktion);
};

}  // namespace files
