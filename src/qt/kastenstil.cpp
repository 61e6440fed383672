#include "qt/kastenstil.h"

#include <cmath>

namespace qtui {

int Kastenstil::pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const {
    const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
    switch (metrik) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing: return int(std::lround(wert * faktor_));
        default: return wert;
    }
}

}  // namespace qtui
