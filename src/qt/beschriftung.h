#pragma once
#include <QLabel>

namespace qtui {

// A label that knows how wide its text is on one line, measured once for each text and font.
// Its size hint would lay the text out three times over on every change, for a width and two
// minimum sizes that nothing here uses.
class Beschriftung : public QLabel {
public:
    using QLabel::QLabel;
    // The width of the size hint of a one-line label without margins; none for no text, where
    // the hint has a character's width for a label that was never given one.
    int textBreite() const;

private:
    mutable QString gemessen_;
    mutable QFont schrift_;
    mutable int breite_ = 0;
};

}  // namespace qtui
