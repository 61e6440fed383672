#include "qt/zugang.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

#include "qt/anzeigefeld.h"
#include "qt/auswahlbox.h"

namespace qtui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QString name(const vcl::Control& c) { return qs(vcl::zugangsText(c)); }

QString beschreibung(const vcl::Control& c) {
    QStringList teile;
    if (!c.hint.empty()) teile << qs(c.hint);
    // A label called by what it is (an error) tells its text as what it says.
    if (c.kind() == vcl::Kind::Label && !c.zugangsName.empty()) teile << qs(static_cast<const vcl::Label&>(c).caption);
    if (std::string farbe = c.farbText(); !farbe.empty()) teile << qs(farbe);
    if (c.kind() == vcl::Kind::PaintBox) {
        const auto& box = static_cast<const vcl::PaintBox&>(c);
        if (box.inWorten) teile << qs(box.inWorten());
    }
    return teile.join('\n');
}

// A choice box as a screen reader meets it: called by what it is for (its row and column) and the
// text it shows, which is also its value. Qt's own interface on Linux names a box by its current item.
class AuswahlboxZugang : public QAccessibleWidget {
public:
    explicit AuswahlboxZugang(Auswahlbox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: return box()->accessibleName().isEmpty() ? box()->anzeige() : box()->accessibleName();
            case QAccessible::Value: return box()->anzeige();
            default: return QAccessibleWidget::text(t);
        }
    }

    // Its list, as Qt's own interface has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override { return c->object() == box()->view() ? 0 : -1; }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& aktion) override {
        if (aktion != showMenuAction() && aktion != pressAction()) return QAccessibleWidget::doAction(aktion);
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    Auswahlbox* box() const { return static_cast<Auswahlbox*>(widget()); }
};

// A read-only cell as a screen reader meets it: a text, called by what it shows if it has no name.
class AnzeigefeldZugang : public QAccessibleWidget {
public:
    explicit AnzeigefeldZugang(Anzeigefeld* feld) : QAccessibleWidget(feld, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return feld()->accessibleName().isEmpty() ? feld()->text() : feld()->accessibleName();
            case QAccessible::Value: return feld()->text();
            default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

private:
    Anzeigefeld* feld() const { return static_cast<Anzeigefeld*>(widget()); }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("QComboBox")) {
        auto* box = dynamic_cast<Auswahlbox*>(objekt);
        return box ? new AuswahlboxZugang(box) : nullptr;
    }
    if (klasse == QLatin1String("QWidget")) {
        auto* feld = dynamic_cast<Anzeigefeld*>(objekt);
        return feld ? new AnzeigefeldZugang(feld) : nullptr;
    }
    return nullptr;
}

}  // namespace

void zugangEinrichten() {
    QAccessible::installFactory(&fabrik);
    // Asking brings up Qt's bridge to the accessibility bus; until something asks, the program is
    // not on the bus and a screen reader finds nothing of it.
    QAccessible::isActive();
}

void zugangSetzen(const vcl::Control& c, QWidget* w) {
    if (!c.zugangsName.empty() || c.kind() == vcl::Kind::ComboBox) {
        QString n = name(c);
        if (w->accessibleName() != n) w->setAccessibleName(n);
    }
    // A drawing is described anew when it is drawn anew (zeichnungBeschreiben).
    if (c.kind() == vcl::Kind::PaintBox) return;
    QString b = beschreibung(c);
    if (w->accessibleDescription() != b) w->setAccessibleDescription(b);
}

void zeichnungBeschreiben(const vcl::PaintBox& box, QWidget* w) { w->setAccessibleDescription(beschreibung(box)); }

}  // namespace qtui
