#include "check/barcode.h"

#include <cmath>

#include "files/code128.h"
#include "files/druckersatz.h"

namespace check {

using namespace files;

namespace {

constexpr int hoechsterWertB = 95;
constexpr int fragezeichen = '?' - 32;

// Option fields and names have stand-ins of their own; a name's grave accent is printed as in the
// option fields.
int druckWert(int position, int wert) {
    if (position <= 16) return gedruckt(WahlErsatz, wert);
    return wert == Gravis.wert ? Gravis.druck : gedruckt(NamenErsatz, wert);
}

ZettelCode DruckWerte(ZettelCode Z) {
    for (int i = 1; i <= ZettelCodeLaenge; ++i) {
        Z[i] = std::uint8_t(druckWert(i, Z[i]));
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

}  // namespace check
