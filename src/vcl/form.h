#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "vcl/controls.h"
#include "vcl/plattform.h"

namespace vcl {

class Desktop;

// A headless window: owns its controls and implements its events as methods.
class Form {
public:
    Form(Desktop& desktop, std::string name, int clientWidth, int clientHeight);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string name;
    std::string caption;
    int left = 0, top = 0;
    int clientWidth, clientHeight;
    // The window frame around the client area.
    int frameWidth = 16, frameHeight = 39;
    int width() const { return clientWidth + frameWidth; }
    int height() const { return clientHeight + frameHeight; }
    bool maximized = false;
    Color color = farbe::btnFace;
    Font font;

    bool visible() const { return visible_; }
    // Shows the window, or brings it to the front when it is open already.
    void show();
    void close();  // hides; the window and its controls live on

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnShow() {}

    // Scales every control's place, size and font by num/den, as the window library does.
    void scaleBy(int num, int den);
    // How far the window was scaled from its design.
    const Massstab& massstab() const { return massstab_; }

    // How the controls follow a screen other than the one the windows are laid out for.
    enum class Anpassung { nachBreite, nachKleinererSeite };
    // The windows are laid out for 1280 × 800. On another screen the client area takes the
    // screen's proportions and the controls are scaled by the width's ratio, or by the smaller of
    // the two ratios. Returns the factor applied (1 on the design screen).
    double anBildschirmAnpassen(Groesse bildschirm, Anpassung art);
    // A window that keeps its design size where it fits, and shrinks as the windows that follow
    // the screen do where it would run off the screen.
    void aufBildschirmBeschraenken(Groesse bildschirm);

    template <class T>
    T& add(const std::string& controlName, Rect rect, Control* parentControl = nullptr) {
        auto control = std::make_unique<T>(controlName, rect);
        control->parent = parentControl;
        control->font = font;
        T& ref = *control;
        controls_.push_back(std::move(control));
        return ref;
    }
    Control* find(const std::string& controlName) const;
    template <class T>
    T& get(const std::string& controlName) const {
        auto* c = dynamic_cast<T*>(find(controlName));
        if (!c) throw std::logic_error("no control " + controlName + " of that kind on " + name);
        return *c;
    }
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Gives the keyboard focus to one control of the form.
    void setFocus(Control& control);

    // Count the requests, not only their targets: a window system must act on each one, also when
    // it repeats the last (the focus may have moved away in between, the window may be behind).
    int showRequests() const { return showRequests_; }
    int focusRequests() const { return focusRequests_; }

    // The controls the user acts on, in the order the Tab key visits them; the form's other
    // controls follow in the order they were made.
    std::vector<Control*> tabFolge;

    Desktop& desktop() const { return desktop_; }

private:
    friend class Desktop;
    Desktop& desktop_;
    bool visible_ = false;
    int showRequests_ = 0;
    int focusRequests_ = 0;
    Massstab massstab_;
    std::vector<std::unique_ptr<Control>> controls_;
};

// A barcode scanner types like a keyboard, only far faster than a person. The program names the
// field it types into; a scan whose keys the window system caught elsewhere goes to umleiten, or,
// when the program cannot take one now (a dialog waits for an answer), to verworfen. Hooks left
// empty take no scans.
struct Scanner {
    std::function<const Edit*()> feld;                 // none while the program takes no scans
    std::function<void(const std::string&)> umleiten;  // the characters of a scan typed elsewhere
    std::function<void()> verworfen;
};

// The windows of the program and which one is active. Showing a window activates it; closing the
// active window gives the activation back to the window below it. A window that is shown or comes
// to the front is painted, as a window system paints what it uncovers, so whatever a form derives
// when painted never waits for the window system.
class Desktop {
public:
    void show(Form& form);
    // The user brings a window to the front.
    void activate(Form& form);
    void close(Form& form);
    Form* active() const { return active_; }

    Scanner scanner;

private:
    // Puts the window on top; runs its activation and is true when another window was active.
    bool raise(Form& form);
    static void paint(Form& form);

    Form* active_ = nullptr;
    std::vector<Form*> stack_;  // visible windows, most recently activated last
};

}  // namespace vcl
