#pragma once
// Ends a start-up benchmark when its window's first picture has reached the X server: a timer of
// 0 ms set in the first paint event runs once the painted picture has been flushed, and one round
// trip to the server then waits until the server has drawn it.
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>

class EndeNachErstemBild : public QObject {
public:
    explicit EndeNachErstemBild(QWidget& fenster) { fenster.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint || gemalt_) return false;
        gemalt_ = true;
        QTimer::singleShot(0, [] {
            if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                xcb_connection_t* verbindung = x11->connection();
                std::free(xcb_get_input_focus_reply(verbindung, xcb_get_input_focus(verbindung), nullptr));
            }
            QCoreApplication::quit();
        });
        return false;
    }

private:
    bool gemalt_ = false;
};
