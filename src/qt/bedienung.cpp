#include "qt/bedienung.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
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

// A choice box as the user works it from the keyboard: a letter takes the next item that begins
// with it; Return takes the item shown, which may only be shown (a row's first subject before
// anything is chosen).
class AuswahlboxBedienung : public QObject {
public:
    explicit AuswahlboxBedienung(QComboBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && o == box_) return taste(static_cast<QKeyEvent*>(e));
        return false;
    }

private:
    bool taste(QKeyEvent* e) {
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return waehlen(box_->currentIndex());
        const QString buchstabe = e->text();
        if (buchstabe.size() != 1 || !buchstabe[0].isLetterOrNumber()) return false;
        return waehlen(naechsterMit(buchstabe));
    }

    // The next item after the current one that begins with the letter, round the end of the list.
    int naechsterMit(const QString& buchstabe) const {
        const int n = box_->count();
        for (int schritt = 1; schritt <= n; ++schritt) {
            int i = (box_->currentIndex() + schritt + n) % n;
            if (box_->itemText(i).startsWith(buchstabe, Qt::CaseInsensitive)) return i;
        }
        return -1;
    }

    // Chooses as a click in the list does: the item becomes current and counts as the user's.
    bool waehlen(int index) {
        if (index < 0) return false;
        box_->setCurrentIndex(index);
        emit box_->activated(index);
        return true;
    }

    QComboBox* box_;
};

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
    box->installEventFilter(new AuswahlboxBedienung(box));
}

void panelGeoeffnet(QWidget* panel) {
    QWidget* fokus = panel->window()->focusWidget();
    if (!fokus || panel->isAncestorOf(fokus)) return;
    for (QWidget* w = fokus->nextInFocusChain(); w != fokus; w = w->nextInFocusChain()) {
        bool haelt = (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy();
        if (haelt && panel->isAncestorOf(w)) return w->setFocus(Qt::TabFocusReason);
    }
}

std::optional<vcl::Taste> boxTaste(int qtTaste) {
    switch (qtTaste) {
        case Qt::Key_Left: return vcl::Taste::Links;
        case Qt::Key_Right: return vcl::Taste::Rechts;
        case Qt::Key_Up: return vcl::Taste::Hoch;
        case Qt::Key_Down: return vcl::Taste::Runter;
        case Qt::Key_Return:
        case Qt::Key_Enter: return vcl::Taste::Eingabe;
        default: return std::nullopt;
    }
}

}  // namespace qtui
