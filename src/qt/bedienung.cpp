#include "qt/bedienung.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QPlainTextEdit>

namespace qtui {

namespace {

bool nimmtFokus(const vcl::Control& c) {
    switch (c.kind()) {
        case vcl::Kind::Edit:
        case vcl::Kind::Memo:
        case vcl::Kind::ListBox:
        case vcl::Kind::ComboBox:
        case vcl::Kind::CheckBox:
        case vcl::Kind::Button:
        case vcl::Kind::PaintBox: return true;
        default: return false;
    }
}

Qt::FocusPolicy fokusArt(const vcl::Control& c) {
    switch (c.kind()) {
        case vcl::Kind::Edit: return static_cast<const vcl::Edit&>(c).readOnly ? Qt::ClickFocus : Qt::StrongFocus;
        case vcl::Kind::Memo: return static_cast<const vcl::Memo&>(c).readOnly ? Qt::ClickFocus : Qt::StrongFocus;
        case vcl::Kind::ListBox: return static_cast<const vcl::ListBox&>(c).onClick ? Qt::StrongFocus : Qt::ClickFocus;
        case vcl::Kind::PaintBox: return static_cast<const vcl::PaintBox&>(c).onKeyDown ? Qt::StrongFocus : Qt::NoFocus;
        default: return Qt::StrongFocus;
    }
}

}  // namespace

void tabFolgeSetzen(const vcl::Form& form, const std::function<QWidget*(const vcl::Control&)>& widget) {
    std::vector<const vcl::Control*> folge(form.tabFolge.begin(), form.tabFolge.end());
    for (const auto& c : form.controls())
        if (std::find(folge.begin(), folge.end(), c.get()) == folge.end()) folge.push_back(c.get());
    QWidget* vorher = nullptr;
    for (const vcl::Control* c : folge) {
        if (!nimmtFokus(*c)) continue;
        QWidget* w = widget(*c);
        if (vorher) QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

void fokusArtSetzen(const vcl::Control& control, QWidget* widget) {
    if (!nimmtFokus(control)) return;
    Qt::FocusPolicy art = fokusArt(control);
    if (widget->focusPolicy() != art) widget->setFocusPolicy(art);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->setTabChangesFocus(true);
}

void auswahlboxEinrichten(QComboBox* box) {
    // Every subject list (14 at most) shows whole; only a year group's student list may scroll.
    box->setMaxVisibleItems(32);
}

std::optional<vcl::Taste> pfeilTaste(int qtTaste) {
    switch (qtTaste) {
        case Qt::Key_Left: return vcl::Taste::Links;
        case Qt::Key_Right: return vcl::Taste::Rechts;
        case Qt::Key_Up: return vcl::Taste::Hoch;
        case Qt::Key_Down: return vcl::Taste::Runter;
        default: return std::nullopt;
    }
}

}  // namespace qtui
