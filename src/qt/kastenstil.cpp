/*
 * Multiplies the wrapped style's check box indicator size by one factor, sets its own caption gap
 * and passes other metrics through unchanged.
 */
#include "qt/kastenstil.h"

#include <cmath>

namespace qtui {

namespace {
constexpr int BeschriftungsAbstand = 3;  // pixels between indicator and caption in the design
}  // namespace

int Kastenstil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const {
    const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
    switch (metrik) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight: return int(std::lround(wert * faktor_));
        // At a factor of 1.5 this gives lround(4.5) = 5 pixels.
        case PM_CheckBoxLabelSpacing: return int(std::lround(BeschriftungsAbstand * faktor_));
        default: return wert;
    }
}

}  // namespace qtui
