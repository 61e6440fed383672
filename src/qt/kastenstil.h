#pragma once
#include <QProxyStyle>

namespace qtui {

// The application's style with the indicators of check boxes at a scaled window's scale: the
// style draws them at a fixed size that would not follow the window.
class Kastenstil : public QProxyStyle {
public:
    explicit Kastenstil(double faktor) : faktor_(faktor) {}
    int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;

private:
    double faktor_;
};

}  // namespace qtui
