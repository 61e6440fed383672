#pragma once
#include <string>

#include "vcl/canvas.h"

namespace check {

// A printed page laid out in units of one twentieth of the page width, both across and down,
// measured from the top left of the printable area. Text positions are the top left of the text.
class DruckSeite {
public:
    DruckSeite(vcl::Canvas& canvas, int seitenBreite);

    // Device units of a layout coordinate; halves go to the even neighbour.
    int px(double c) const;

    // Times New Roman in black, as on the whole slip.
    void schrift(int punkte, bool fett = false);
    void Textout1(double x, double y, const std::string& text1);
    void line1(double x1, double y1, double x2, double y2);
    // The outline as four lines, from (x1, y1) round and back to it.
    void Rahmen(double x1, double y1, double x2, double y2);
    // Fills the rectangle; text written right after it stands on the same colour until
    // textHintergrundAus().
    void RechteckSetzen(double x1, double y1, double x2, double y2, vcl::Color Farbe);
    void textHintergrundAus();
    void bild(double x1, double y1, double x2, double y2, const std::string& name);

    vcl::Canvas& canvas;
    const int seitenBreite;
};

}  // namespace check
