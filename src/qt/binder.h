#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QWidget>

#include "vcl/form.h"

namespace qtui {

class Binder;
class ScanWeiche;

// The real window of one headless form: a widget per control at its place.
class FormFenster : public QWidget {
public:
    FormFenster(vcl::Form& form, Binder& binder);

    vcl::Form& form;
    // The widget of a control, once the window has been shown.
    QWidget* widget(const vcl::Control& control) const;
    // Copies the form's state to the widgets and the window; true when the form asked to be
    // shown since the last time.
    bool auffrischen();
    void nachVorn();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void aufbauen();
    QWidget* erzeugen(vcl::Control& control, QWidget* parent);
    void uebernehmen(vcl::Control& control, QWidget* widget);
    void fensterZeigen();
    void fokusUebernehmen();

    Binder& binder_;
    QStyle* kastenstil_ = nullptr;  // the check boxes' style
    std::map<const vcl::Control*, QWidget*> widgets_;
    int zeigungen_ = 0;
    int fokusAnforderungen_ = 0;
};

// Binds headless forms to widgets. Only what the user does reaches a handler; after every handler
// the state of the open windows is copied back to the widgets, and the window system's active
// window follows the program's.
// A scanner's keys that miss the scan field reach no control (ScanWeiche).
class Binder {
public:
    explicit Binder(vcl::Desktop& desktop);
    ~Binder();

    FormFenster& binde(vcl::Form& form, bool hauptfenster = false);
    // Binds the program's windows; the first is the main window.
    void bindeAlle(const std::vector<vcl::Form*>& fenster);
    // Runs what the user triggered, then shows the new state everywhere.
    void ausfuehren(const std::function<void()>& handler);
    void auffrischen();
    // The user brought a window to the front.
    void aktiviert(FormFenster& fenster);

    FormFenster* fenster(const vcl::Form& form) const;
    // The widget of a control of any window, once that window has been shown.
    QWidget* widget(const vcl::Control& control) const;
    // The window of the program's active form: modal dialogs belong to it.
    QWidget* aktivesFenster() const;
    vcl::Desktop& desktop() const { return desktop_; }
    const vcl::Form* hauptfenster() const { return haupt_; }

private:
    vcl::Desktop& desktop_;
    const vcl::Form* haupt_ = nullptr;
    const vcl::Form* aktivAngewandt_ = nullptr;
    std::vector<std::unique_ptr<FormFenster>> fenster_;
    int tiefe_ = 0;
    std::unique_ptr<ScanWeiche> weiche_;
};

}  // namespace qtui
