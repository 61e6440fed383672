#include "qt/auswahlbox.h"

#include <QPainter>
#include <QStyleOptionComboBox>

#include "qt/feld.h"

namespace qtui {

void Auswahlbox::setAnzeige(const QString& text) {
    if (text == anzeige_) return;
    anzeige_ = text;
    update();
}

// A flat field with the arrow and the text where the style puts them. The style's own box is a
// button whose gradients it renders once for every palette: with the grid's colours, once for
// nearly every box of the window.
void Auswahlbox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = anzeige_;
    option.currentIcon = QIcon();

    feldZeichnen(painter, option);
    QStyleOption pfeil = option;
    pfeil.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &pfeil, &painter, this);
    style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

}  // namespace qtui
