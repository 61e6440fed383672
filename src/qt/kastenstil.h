#pragma once
#include <QProxyStyle>

namespace qtui {

// The application's style with the indicators of check boxes at a scaled window's scale: the
// style draws them at a fixed size that would not follow the window. The gap between indicator
// and caption is the narrower one the window layouts were made for: with the style's own, a
// caption sized to its check box ("schriftl.") is cut off at every scale.
class Kastenstil : public QProxyStyle {
public:
    explicit Kastenstil(double faktor) : faktor_(faktor) {}
    int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;

private:
    double faktor_;
};

}  // namespace qtui
