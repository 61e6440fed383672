#pragma once
// The program as a screen reader meets it: what the accessibility bus of the session (AT-SPI)
// hands out for a widget, read over the bus as any other process reads it, not from Qt.
#include <QDBusConnection>
#include <QString>

class QWidget;

class Bildschirmleser {
public:
    // Connects to the session's accessibility bus and waits until the program is registered there.
    Bildschirmleser();
    bool verbunden() const { return !programm_.isEmpty(); }

    QString name(QWidget* widget);
    QString beschreibung(QWidget* widget);
    // The role's name as a screen reader says it ("combo box", "push button", "alert", …).
    QString rolle(QWidget* widget);
    // The text a screen reader reads out of a text field, whole.
    QString text(QWidget* widget);
    // A check box is said to be checked.
    bool angekreuzt(QWidget* widget);

private:
    QString eigenschaft(QWidget* widget, const char* name);

    QDBusConnection bus_;
    QString programm_;  // the program's name on the bus
};
