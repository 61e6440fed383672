#include "files/barcode.h"

#include <cmath>
#include <map>

#include "files/code128.h"

namespace files {

namespace {

// A scanner typing with US key positions into a German layout cannot bring back "=", "+" and "`";
// they are printed as "|", "}" and "~", which it types as characters the scanning side maps back.
const std::map<int, int> waehlRemap = {{29, 92}, {11, 93}, {64, 94}};
// The accented letters of names (á é í ó ú à è ì ò ù Ä Ö Ü ä ö ü ß) lie beyond code set B, and the
// grave accent cannot be typed back either; they are printed as characters a valid name never
// contains, and the scanning side maps them back.
const std::map<int, int> namenRemap = {{193, 1},  {201, 2},  {205, 3},  {211, 4},  {218, 5},  {192, 6},
                                       {200, 7},  {204, 8},  {210, 9},  {217, 11}, {164, 20}, {182, 21},
                                       {188, 22}, {196, 23}, {214, 24}, {220, 25}, {191, 26}, {64, 94}};
constexpr int hoechsterWertB = 95;
constexpr int fragezeichen = '?' - 32;

ZettelCode DruckWerte(ZettelCode Z) {
    for (int i = 1; i <= ZettelCodeLaenge; ++i) {
        const auto& remap = i <= 16 ? waehlRemap : namenRemap;
        if (auto it = remap.find(Z[i]); it != remap.end()) Z[i] = std::uint8_t(it->second);
        if (Z[i] > hoechsterWertB) Z[i] = fragezeichen;
    }
    return Z;
}

// Halves go to the even neighbour.
int runden(double x) { return int(std::nearbyint(x)); }

}  // namespace

int Code128Pruefwert(const ZettelCode& Z) {
    int summe = Code128StartB;
    for (int i = 1; i <= ZettelCodeLaenge; ++i) summe += i * Z[i];
    return summe % 103;
}

ZettelCode BarCodeDrucken(vcl::Canvas& canvas, int seitenBreite, const model::Modell& M) {
    const auto balken = Code128Einlesen();
    const ZettelCode Z = DruckWerte(ZettelCodeBilden(M));

    // The height is measured in widths too: one unit is a twentieth of the page width.
    const double u = seitenBreite / 20.0;
    const double m = 0.04 * u;
    const int x0 = runden(3.2 * u), oben = runden(26.6 * u), unten = runden(28 * u);

    std::vector<int> symbole = {Code128StartB};
    symbole.insert(symbole.end(), Z.begin() + 1, Z.end());
    symbole.push_back(Code128Pruefwert(Z));
    symbole.push_back(Code128Stopp);
    symbole.push_back(Code128Schlussbalken);

    canvas.brushColor = vcl::farbe::black;
    for (int p = 0; p < int(symbole.size()); ++p)
        for (const Balken& b : balken[symbole[p]]) {
            int links = x0 + runden((11 * p + b.erstes) * m), rechts = x0 + runden((11 * p + b.letztes + 1) * m);
            canvas.fillRect({links, oben, rechts - links, unten - oben});
        }
    canvas.brushColor = vcl::farbe::window;
    return Z;
}

}  // namespace files
