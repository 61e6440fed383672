/*
 * Scales and focuses a window's controls and tracks which window is in front. Form::show and
 * Form::close hand over to the Desktop, whose stack holds the visible windows, the front one last.
 * Showing and activating both go through raise, which runs OnActivate only when the active window
 * changes; painting comes after these events, so it shows what they set.
 */
#include "vcl/form.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {
// The window library's MulDiv: num·value/den rounded to the nearest integer, halves away from zero.
int mulDiv(int value, int num, int den) {
    return int(std::lround(double(value) * num / den));
}
}  // namespace

Form::Form(Desktop& desktop, std::string formName, int cw, int ch)
    : name(std::move(formName)), clientWidth(cw), clientHeight(ch), desktop_(desktop) {}

void Form::show() { desktop_.show(*this); }
void Form::close() { desktop_.close(*this); }

void Form::scaleBy(int num, int den) {
    for (auto& c : controls_) {
        c->rect = {mulDiv(c->rect.left, num, den), mulDiv(c->rect.top, num, den), mulDiv(c->rect.width, num, den),
                   mulDiv(c->rect.height, num, den)};
        c->font.size = mulDiv(c->font.size, num, den);
        // A height of 0 stays 0, so the size goes on deciding.
        c->font.height = mulDiv(c->font.height, num, den);
        if (c->kind() == Kind::PaintBox) {
            auto& m = static_cast<PaintBox&>(*c).massstab;
            // Kept as a fraction, free of the rounding the rectangles undergo; after scaling by
            // 1024/1280, pixel 80 is design unit 100.
            m = {m.zaehler * num, m.nenner * den};
        }
    }
    // add copies this font into controls made later.
    font.size = mulDiv(font.size, num, den);
    massstab_ = {massstab_.zaehler * num, massstab_.nenner * den};
}

double Form::anBildschirmAnpassen(Groesse bildschirm, Anpassung art) {
    constexpr Groesse entwurf{1280, 800};
    const int b = bildschirm.breite, h = bildschirm.hoehe;
    if (b == entwurf.breite && h == entwurf.hoehe) return 1;
    // Multiplied first: 1080 / 800 in whole numbers would be 1.
    clientHeight = clientHeight * h / entwurf.hoehe;
    clientWidth = clientWidth * b / entwurf.breite;
    // On 1920 × 1080 the ratios are 1.5 and 1.35, so this case scales the controls by 1.35.
    if (art == Anpassung::nachKleinererSeite && double(h) / entwurf.hoehe < double(b) / entwurf.breite) {
        scaleBy(h, entwurf.hoehe);
        return double(h) / entwurf.hoehe;
    }
    scaleBy(b, entwurf.breite);
    return double(b) / entwurf.breite;
}

void Form::aufBildschirmBeschraenken(Groesse bildschirm) {
    if (width() > bildschirm.breite || height() > bildschirm.hoehe) anBildschirmAnpassen(bildschirm, Anpassung::nachBreite);
}

Control* Form::find(const std::string& controlName) const {
    for (const auto& c : controls_)
        if (c->name == controlName) return c.get();
    return nullptr;
}

void Form::setFocus(Control& control) {
    for (auto& c : controls_) c->focused = c.get() == &control;
    ++focusRequests_;
}

void Desktop::show(Form& form) {
    ++form.showRequests_;
    if (!form.visible_) {
        // Set before OnShow, so a show from within that handler does not run it again.
        form.visible_ = true;
        form.OnShow();
    }
    raise(form);
    paint(form);
}

void Desktop::activate(Form& form) {
    if (raise(form)) paint(form);
}

bool Desktop::raise(Form& form) {
    // Removed first, so a window stands in the stack only once.
    std::erase(stack_, &form);
    stack_.push_back(&form);
    if (active_ == &form) return false;
    active_ = &form;
    form.OnActivate();
    return true;
}

void Desktop::paint(Form& form) {
    for (auto& c : form.controls_)
        if (c->kind() == Kind::PaintBox) static_cast<PaintBox&>(*c).paint();
}

void Desktop::close(Form& form) {
    form.visible_ = false;
    std::erase(stack_, &form);
    if (active_ != &form) return;
    // Stays null when no window is left; otherwise the one below is activated.
    active_ = nullptr;
    if (!stack_.empty()) activate(*stack_.back());
}

}  // namespace vcl
