#pragma once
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

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString text_;
};

}  // namespace qtui
