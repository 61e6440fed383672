#include "vcl/bilder.h"

#include <map>

namespace vcl {

namespace {

// A signpost: the program's logo.
Canvas logo() {
    Canvas c;
    c.brushClear = false;
    c.penColor = farbe::maroon;
    c.brushColor = farbe::maroon;
    c.fillRect({46, 10, 8, 85});
    c.brushColor = rgb(0, 90, 160);
    c.penColor = rgb(0, 60, 120);
    c.rectangle({10, 18, 70, 20});
    c.brushColor = rgb(0, 140, 70);
    c.rectangle({20, 46, 70, 20});
    // A height in picture units, so the letters grow with the picture on any device; no box
    // behind them.
    c.brushClear = true;
    c.font = {"Tahoma", 0, 12, farbe::white, true};
    c.textOut(14, 22, "EF");
    c.textOut(70, 50, "Q");
    return c;
}

// A round face; the mouth is a row of short strokes bending up (happy) or down (sad).
Canvas gesicht(bool froh) {
    Canvas c;
    c.brushClear = false;
    c.penColor = farbe::black;
    c.penWidth = 3;
    c.brushColor = froh ? farbe::yellow : rgb(150, 190, 230);
    c.ellipse({5, 5, 90, 90});
    c.brushColor = farbe::black;
    c.ellipse({30, 30, 10, 14});
    c.ellipse({60, 30, 10, 14});
    c.penWidth = 4;
    const int bogen[] = {0, 5, 8, 9, 8, 5, 0};  // depth of the mouth at x = 30, 36, …, 66
    for (int i = 0; i < 7; ++i) {
        int y = froh ? 62 + bogen[i] : 76 - bogen[i];
        if (i == 0)
            c.moveTo(30, y);
        else
            c.lineTo(30 + 6 * i, y);
    }
    return c;
}

}  // namespace

const Canvas& bild(const std::string& name) {
    static const std::map<std::string, Canvas> bilder = {{"logo", logo()}, {"freude", gesicht(true)}, {"trauer", gesicht(false)}};
    static const Canvas leer;
    auto it = bilder.find(name);
    return it == bilder.end() ? leer : it->second;
}

}  // namespace vcl
