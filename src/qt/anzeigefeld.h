#pragma once
#include <QStyleOptionFrame>
#include <QWidget>

namespace qtui {

// A read-only edit: its text in a flat field, where an edit shows it. Nothing in it is typed or
// selected, so it needs neither an edit's line control nor a label's text document (which Qt
// gives every label that takes the focus); it only paints.
class Anzeigefeld : public QWidget {
public:
    using QWidget::QWidget;
    const QString& text() const { return text_; }
    void setText(const QString& text);
    // Where the text stands: inside the frame and the margins a line edit keeps.
    QRect textRaum() const;
    // The font the text is painted in: the field's, or a smaller size of it where the text would
    // not fit in the field.
    QFont textSchrift() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QStyleOptionFrame feld() const;
    QString text_;
};

}  // namespace qtui
