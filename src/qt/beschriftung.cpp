#include "qt/beschriftung.h"

namespace qtui {

int Beschriftung::textBreite() const {
    if (text() != gemessen_ || font() != schrift_) {
        gemessen_ = text();
        schrift_ = font();
        // As the size hint measures a one-line text: within 2000 pixels, without centring.
        const int ausrichtung = alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        breite_ = text().isEmpty() ? 0
                                   : fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), ausrichtung, text()).width();
    }
    return breite_;
}

}  // namespace qtui
