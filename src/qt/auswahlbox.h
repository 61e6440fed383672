#pragma once
#include <QComboBox>

namespace qtui {

// A drop-down box that shows a text of the program's choosing, which need not be one of its
// items. Not editable: a click anywhere opens the list, and it is light to make, unlike a box
// with an edit of its own.
class Auswahlbox : public QComboBox {
public:
    using QComboBox::QComboBox;
    const QString& anzeige() const { return anzeige_; }
    void setAnzeige(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString anzeige_;
};

}  // namespace qtui
