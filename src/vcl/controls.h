#pragma once
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "vcl/canvas.h"
#include "vcl/farbe.h"

namespace vcl {

using Handler = std::function<void()>;

enum class Kind { Label, Edit, Memo, ListBox, ComboBox, CheckBox, Button, Panel, Image, PaintBox };

// What every control of a form has. Coordinates are relative to the parent (a panel) or the
// form's client area, in pixels after the form's scaling.
class Control {
public:
    Control(std::string name, Rect rect) : name(std::move(name)), rect(rect) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual Kind kind() const = 0;

    const std::string name;
    Rect rect;
    bool visible = true;
    bool enabled = true;
    Color color = farbe::btnFace;
    Font font;
    std::string hint;
    Control* parent = nullptr;
    bool focused = false;  // the form's keyboard focus was given here

    // For screen readers: the name when the caption alone does not say what the control is
    // (a grid cell: "1. Fremdspr., EF"), and in words what a colour of the control means.
    std::string zugangsName;
    std::vector<std::pair<Color, std::string>> farbBedeutung;
    // The meaning of the present colour, or empty.
    std::string farbText() const {
        for (const auto& [farbe, text] : farbBedeutung)
            if (farbe == color) return text;
        return {};
    }

    // Shown on screen: this control and all its parents are visible.
    bool showing() const { return visible && (!parent || parent->showing()); }
};

class Label : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Label; }
    std::string caption;
    bool transparent = true;
    bool wordWrap = false;
};

// A one-line edit. Setting the text runs OnChange, from code as from typing.
class Edit : public Control {
public:
    Edit(std::string name, Rect rect) : Control(std::move(name), rect) { color = farbe::window; }
    Kind kind() const override { return Kind::Edit; }
    const std::string& text() const { return text_; }
    void setText(const std::string& t) {
        if (t == text_) return;
        text_ = t;
        if (onChange) onChange();
    }
    // The user types one character at the end.
    void type(const std::string& character) { setText(text_ + character); }
    bool readOnly = false;
    Handler onChange;

private:
    std::string text_;
};

class Memo : public Control {
public:
    Memo(std::string name, Rect rect) : Control(std::move(name), rect) { color = farbe::window; }
    Kind kind() const override { return Kind::Memo; }
    std::vector<std::string> lines;
    bool readOnly = true;
};

class ListBox : public Control {
public:
    ListBox(std::string name, Rect rect) : Control(std::move(name), rect) { color = farbe::window; }
    Kind kind() const override { return Kind::ListBox; }
    std::vector<std::string> items;
    int itemIndex = -1;
    // The user clicks an item.
    void choose(int index) {
        itemIndex = index;
        if (onClick) onClick();
    }
    Handler onClick;
};

// A drop-down box that may show a text that is none of its items. Setting the text or the item
// index from code runs no handler; the user's choice sets both and then runs OnClick and OnChange.
class ComboBox : public Control {
public:
    ComboBox(std::string name, Rect rect) : Control(std::move(name), rect) { color = farbe::window; }
    Kind kind() const override { return Kind::ComboBox; }

    const std::vector<std::string>& items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    const std::string& text() const { return text_; }

    void clear() {
        items_.clear();
        itemIndex_ = -1;
        text_.clear();
    }
    void addItem(const std::string& item) { items_.push_back(item); }
    void setItems(std::vector<std::string> items) {
        items_ = std::move(items);
        itemIndex_ = -1;
    }
    // Selects an item (−1: none); the text follows the item.
    void setItemIndex(int index) {
        itemIndex_ = index >= 0 && index < int(items_.size()) ? index : -1;
        text_ = itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
    }
    // Shows a text; the matching item, if any, becomes selected.
    void setText(const std::string& t) {
        text_ = t;
        itemIndex_ = indexOf(t);
    }
    int indexOf(const std::string& t) const {
        for (int i = 0; i < int(items_.size()); ++i)
            if (items_[i] == t) return i;
        return -1;
    }
    // The user picks item index.
    void choose(int index) {
        setItemIndex(index);
        if (onClick) onClick();
        if (onChange) onChange();
    }
    // The user picks the item with this text; it must exist.
    void choose(const std::string& item) { choose(indexOf(item)); }

    Handler onChange;
    Handler onClick;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string text_;
};

// Setting Checked from code runs OnClick exactly like a click, when the state changes.
class CheckBox : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::CheckBox; }
    std::string caption;
    bool checked() const { return checked_; }
    void setChecked(bool c) {
        if (c == checked_) return;
        checked_ = c;
        if (onClick) onClick();
    }
    void click() { setChecked(!checked_); }
    Handler onClick;

private:
    bool checked_ = false;
};

class Button : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Button; }
    std::string caption;
    // Escape presses it, wherever the focus is in its window: the button that closes the window.
    bool cancel = false;
    void click() {
        if (onClick) onClick();
    }
    Handler onClick;
};

class Panel : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Panel; }
    std::string caption;
    bool bevel = true;
};

// A picture of the program's own (see Canvas::stretchDraw), stretched to the control.
class Image : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Image; }
    std::string picture;
};

// Keys a paint box reacts to besides the digits: the arrows and Return.
enum class Taste { Links, Rechts, Hoch, Runter, Eingabe };

// How far a form's scaling enlarged a drawing surface: the form draws in its design units, the
// toolkit shows them at this ratio.
struct Massstab {
    int zaehler = 1, nenner = 1;
    double faktor() const { return double(zaehler) / nenner; }
    // A length on the screen in design units.
    int entwurf(int pixel) const { return int(std::lround(double(pixel) * nenner / zaehler)); }
};

// A surface the form draws on when asked to paint, in design units whatever the form's scaling;
// the mouse comes in pixels of the box and reaches the handlers in design units.
class PaintBox : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::PaintBox; }
    Canvas canvas;
    Massstab massstab;
    // The part of the drawing the user works on, in design units: a view that shows only part of
    // the surface keeps it in sight.
    std::optional<Rect> blickpunkt;
    // The surface in design units.
    Rect flaeche() const { return {0, 0, massstab.entwurf(rect.width), massstab.entwurf(rect.height)}; }
    // Asks the form to draw afresh (the toolkit calls it whenever the box must be shown).
    void paint() {
        canvas.clear();
        if (onPaint) onPaint();
    }
    void mouseDown(int x, int y) {
        if (onMouseDown) onMouseDown(massstab.entwurf(x), massstab.entwurf(y));
    }
    void mouseMove(int x, int y) {
        if (onMouseMove) onMouseMove(massstab.entwurf(x), massstab.entwurf(y));
    }
    void keyDown(Taste taste) {
        if (onKeyDown) onKeyDown(taste);
    }
    void ziffer(int z) {
        if (onZiffer) onZiffer(z);
    }
    Handler onPaint;
    // What the drawing says, in words, for a screen reader; asked only after the canvas changed.
    // Without it the texts drawn are read.
    std::function<std::string()> inWorten;
    std::function<void(Taste)> onKeyDown;
    // A digit 0..9 typed on the box.
    std::function<void(int)> onZiffer;
    std::function<void(int, int)> onMouseDown;
    std::function<void(int, int)> onMouseMove;
};

// What a screen reader calls a control: its name, with the text of a read-only edit (read, not
// entered) and the text a choice box shows (also its value, which not every bridge passes on).
inline std::string zugangsText(const Control& c) {
    std::string name = c.zugangsName;
    if (c.kind() == Kind::Edit) {
        const auto& edit = static_cast<const Edit&>(c);
        if (edit.readOnly && !edit.text().empty()) name += ": " + edit.text();
    }
    if (c.kind() == Kind::ComboBox) {
        const std::string& gezeigt = static_cast<const ComboBox&>(c).text();
        if (gezeigt.empty()) return name;
        if (!name.empty()) name += name.back() == ':' ? " " : ": ";
        name += gezeigt;
    }
    return name;
}

}  // namespace vcl
