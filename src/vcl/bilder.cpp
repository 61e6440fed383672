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
    c.font = {"Tahoma", 9, 0, farbe::white, true};
    c.textOut(14, 22, "EF");
    c.textOut(70, 50, "Q");
    return c;
}

}  // namespace

const Canvas& bild(const std::string& name) {
    static const std::map<std::string, Canvas> bilder = {{"logo", logo()}};
    static const Canvas leer;
    auto it = bilder.find(name);
    return it == bilder.end() ? leer : it->second;
}

}  // namespace vcl
