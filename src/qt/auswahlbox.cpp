/*
 * Paints the closed box with the text in anzeige_ instead of the current item's text or icon; a
 * changed text schedules a repaint and leaves list and selection alone.
 */
#include "qt/auswahlbox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace qtui {

void Auswahlbox::setAnzeige(const QString& text) {
    if (text == anzeige_) return;
    anzeige_ = text;
    update();
}

void Auswahlbox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = anzeige_;
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace qtui
