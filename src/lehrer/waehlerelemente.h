#pragma once
#include "vcl/controls.h"

namespace lehrer {

// The controls of the student chooser. Only the window itself reaches them: it inherits them
// privately.
struct Waehlerelemente {
    vcl::Label *StufenverzeichnisLab, *StufenLab, *SchuelerzahlLab;
    vcl::ComboBox* SchuelerCombo;
    vcl::Button *OeffnenBut, *InAnderenverzeichnissenSuchenBut, *LehrerModusBut, *SchliessenBut;
    vcl::ListBox* NichtErkanntBox;
};

}  // namespace lehrer
