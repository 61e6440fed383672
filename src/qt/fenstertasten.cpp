#include "qt/fenstertasten.h"

#include <QKeyEvent>
#include <QPushButton>

namespace qtui {

void knopfTastenEinrichten(QPushButton* knopf) {
    // Outside a dialog Qt presses a button on Return only when it is marked so.
    knopf->setAutoDefault(true);
}

bool abbrechenTaste(QKeyEvent* e, const vcl::Form& form, const std::function<QWidget*(const vcl::Control&)>& widget) {
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier) return false;
    for (const auto& c : form.controls()) {
        if (c->kind() != vcl::Kind::Button || !static_cast<const vcl::Button&>(*c).cancel) continue;
        auto* knopf = qobject_cast<QPushButton*>(widget(*c));
        if (!knopf || !knopf->isVisible() || !knopf->isEnabled()) continue;
        knopf->click();
        return true;
    }
    return false;
}

}  // namespace qtui
