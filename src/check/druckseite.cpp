/*
 * Converts layout coordinates to device units with a single scale, a twentieth of the page width,
 * and passes them on to the canvas. The font and brush set here are canvas state and stay in force
 * for later calls.
 */
#include "check/druckseite.h"

#include <cmath>

namespace check {

DruckSeite::DruckSeite(vcl::Canvas& canvas, int seitenBreite) : canvas(canvas), seitenBreite(seitenBreite) {}

// On a page 9917 units wide, 13.5 becomes 6693.975 and is rounded to 6694.
int DruckSeite::px(double c) const { return int(std::nearbyint(c * seitenBreite / 20)); }

void DruckSeite::schrift(int punkte, bool fett) {
    canvas.font = vcl::Font{"Times New Roman", punkte, 0, vcl::farbe::black, fett};
}

void DruckSeite::Textout1(double x, double y, const std::string& text1) { canvas.textOut(px(x), px(y), text1); }

void DruckSeite::line1(double x1, double y1, double x2, double y2) {
    canvas.moveTo(px(x1), px(y1));
    canvas.lineTo(px(x2), px(y2));
}

void DruckSeite::Rahmen(double x1, double y1, double x2, double y2) {
    canvas.moveTo(px(x1), px(y1));
    canvas.lineTo(px(x2), px(y1));
    canvas.lineTo(px(x2), px(y2));
    canvas.lineTo(px(x1), px(y2));
    canvas.lineTo(px(x1), px(y1));
}

void DruckSeite::RechteckSetzen(double x1, double y1, double x2, double y2, vcl::Color Farbe) {
    canvas.brushColor = Farbe;
    canvas.brushClear = false;
    // Width and height are differences of rounded edges, not rounded lengths, so rectangles with a
    // common layout edge also meet on the device.
    canvas.fillRect({px(x1), px(y1), px(x2) - px(x1), px(y2) - px(y1)});
}

void DruckSeite::textHintergrundAus() { canvas.brushClear = true; }

void DruckSeite::bild(double x1, double y1, double x2, double y2, const std::string& name) {
    canvas.stretchDraw({px(x1), px(y1), px(x2) - px(x1), px(y2) - px(y1)}, name);
}

}  // namespace check
