#pragma once
#include <array>

#include "vcl/controls.h"

namespace grades {

// The controls of the grade window. Only the window itself reaches them: it inherits them
// privately.
struct Notenfensterelemente {
    vcl::PaintBox* Zeichenflaeche;
    vcl::Panel* NotenPanel;
    std::array<vcl::Button*, 16> NotenButtons{};  // index = grade: P0But .. P15But
    vcl::Button *EingabeStartBut, *NotenAendernBut, *AbiturNoteBerechnenBut;
    vcl::Image *FreudeImage, *TrauerImage, *SpeedButton1;
    vcl::Button *GewerteteKurseBut, *NichtGewerteteKurseBut, *DefiziteBut, *AbiturPruefungenBut;
    vcl::Button *NotenLoeschenBut, *SchliessBut;
    // The goal question: a goal grade and the button that asks what the open grades need for it.
    vcl::Label* ZielnoteLab;
    vcl::Edit* ZielnoteEdit;
    vcl::Button* ZielnoteBut;
};

}  // namespace grades
