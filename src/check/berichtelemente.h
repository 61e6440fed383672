#pragma once
#include "vcl/controls.h"

namespace check {

// The controls of the report window. Only the window itself reaches them: it inherits them
// privately.
struct Berichtelemente {
    // ---- report
    vcl::Memo* Textfeld;
    vcl::Button *OKButton, *Wahlzetteldrucken, *NotenBerechnungBut;

    // ---- name entry panel
    vcl::Panel* NameneingabePanel;
    vcl::Label *Label3, *Label1, *Label2, *Label6, *PKUebLab, *PKLab1, *PKLab2, *HilfeLab;
    vcl::Edit *VornameEdit, *NachnameEdit, *PKEdit;
    vcl::CheckBox *ZweiteFSSek1Box, *I8Sek1Box;
    vcl::ComboBox* AlternativPKCombo;
    vcl::Button *OKBut, *ZurueckBut;
    vcl::Memo *keinezweiteFSMemo, *keinI8Memo, *I0falschgewaehltMemo, *I8falschgewaehltMemo;
};

}  // namespace check
