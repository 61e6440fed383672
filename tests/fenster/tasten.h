#pragma once
// Keys with the time stamps a scanner's or a person's would have.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWindow>
#include <gtest/gtest.h>

// Keys to the window with the keyboard focus, as the window system delivers them, each pressed
// the given number of milliseconds after the one before.
class Tasten {
public:
    void tippen(const QString& text, int abstand) {
        for (QChar z : text) {
            senden(QEvent::KeyPress, z);
            senden(QEvent::KeyRelease, z);
            zeit_ += abstand;
        }
    }
    // A scanner types the slip and ends it with Return.
    void scannen(const QString& text) { tippen(text + '\r', 2); }

private:
    void senden(QEvent::Type art, QChar z) {
        const Qt::Key taste = z == '\r' ? Qt::Key_Return : Qt::Key(z.toUpper().unicode());
        QKeyEvent e(art, taste, Qt::NoModifier, QString(z));
        e.setTimestamp(zeit_);
        QWindow* fenster = QGuiApplication::focusWindow();
        ASSERT_NE(fenster, nullptr) << "no window has the keyboard focus";
        QApplication::sendEvent(fenster, &e);
    }
    // Later than any key the window system has stamped in this run.
    static inline unsigned long long zeit_ = 1'000'000'000;
};

constexpr int Person = 250;  // ms between a person's keys
