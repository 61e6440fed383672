// The report window shows the course-path check.
#include "check/pruefung.h"
#include "check/tform2.h"

namespace check {

void TForm2::MeldungAnzeigen() {
    Pruefung pruefung = pruefen(M, P.dezimalTrenner());
    // The messages are moved out of pruefung here, so the count below comes from Textfeld; the two
    // flags of pruefung are still valid afterwards.
    Textfeld->lines = std::move(pruefung.meldungen);
    Fehlerzahl = int(Textfeld->lines.size());
    Textfeld->color = pruefung.moeglich ? moeglich : nichtMoeglich;
    NotenBerechnungBut->enabled = pruefung.moeglich;
    Wahlzetteldrucken->enabled = pruefung.druckenMoeglich;
}

}  // namespace check
