/*
 * Shows the program's vcl forms as Qt windows and carries the user's input back to them. A Qt
 * signal or event goes through Binder::ausfuehren, which runs the handler on the vcl control; when
 * the outermost handler is done, Binder::auffrischen has each FormFenster copy the state of its
 * form into its widgets. The vcl controls hold the valid state, and the widgets are written only
 * where they differ from it. Requests to show a window or move the focus are counters in the form,
 * compared with the value applied last.
 */
#include "qt/binder.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "qt/anzeigefeld.h"
#include "qt/auswahlbox.h"
#include "qt/fenstertasten.h"
#include "qt/kastenstil.h"
#include "qt/bedienung.h"
#include "qt/beschriftung.h"
#include "qt/scanweiche.h"
#include "qt/schriften.h"
#include "qt/zeichnen.h"
#include "qt/zugang.h"
#include "vcl/bilder.h"

namespace qtui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Shows one of the program's own pictures as large as the widget allows, centred and undistorted.
class BildWidget : public QWidget {
public:
    BildWidget(vcl::Image& image, QWidget* parent) : QWidget(parent), image_(image) {}
    void uebernehmen() {
        if (gezeigt_ == image_.picture) return;
        gezeigt_ = image_.picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        double seite = std::min(width(), height());
        // The shift is in widget pixels, so it comes before the scaling. In a widget of 100 by 60
        // the side is 60, the picture starts 20 pixels from the left and 0 from the top, and
        // BildGroesse units fill the 60 pixels.
        p.translate((width() - seite) / 2, (height() - seite) / 2);
        p.scale(seite / vcl::BildGroesse, seite / vcl::BildGroesse);
        zeichne(p, vcl::bild(gezeigt_));
    }

private:
    vcl::Image& image_;
    std::string gezeigt_;
};

// A paint box shows what its form drew last. The form draws whenever its rules say so; what the
// window system exposes is only replayed, so nothing the rules need waits for a paint event.
class MalWidget : public QWidget {
public:
    // The move handler is looked up once, here, so the form has to set onMouseMove before its
    // window is first shown. Set later, it hears only movements with a button held down.
    MalWidget(vcl::PaintBox& box, Binder& binder, QWidget* parent) : QWidget(parent), box_(box), binder_(binder) {
        // Movement costs nothing unless the form listens to it.
        setMouseTracking(bool(box_.onMouseMove));
    }
    void uebernehmen() {
        // The canvas number tells whether the form has drawn since the last refresh. If not, both
        // the repaint and the new description are spared.
        if (stand_ == box_.canvas.stand()) return;
        stand_ = box_.canvas.stand();
        update();
        zeichnungBeschreiben(box_, this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The canvas is replayed in the form's own units: with a factor of 1.5, a point drawn at
        // 100 appears at pixel 150. Mouse positions are handed to the box in widget pixels, with
        // the factor still in them.
        p.scale(box_.massstab.faktor(), box_.massstab.faktor());
        zeichne(p, box_.canvas);
    }
    void mousePressEvent(QMouseEvent* e) override {
        auto pos = e->position().toPoint();
        binder_.ausfuehren([&] { box_.mouseDown(pos.x(), pos.y()); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // Qt sends movements with a button held down even without mouse tracking. Without this
        // test each of them would refresh all windows for nothing.
        if (!box_.onMouseMove) return;
        auto pos = e->position().toPoint();
        binder_.ausfuehren([&] { box_.mouseMove(pos.x(), pos.y()); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        // A digit from the main keys or the keypad, but not a shortcut.
        const QString text = e->text();
        bool ziffer = text.size() == 1 && text[0].isDigit() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (ziffer && box_.onZiffer) return binder_.ausfuehren([&] { box_.ziffer(text[0].digitValue()); });
        auto taste = boxTaste(e->key());
        // A key the box has no use for goes to the base class, which ignores it, so that Qt offers
        // it to the parent and in the end to FormFenster::keyPressEvent.
        if (!taste || !box_.onKeyDown) return QWidget::keyPressEvent(e);
        binder_.ausfuehren([&] { box_.keyDown(*taste); });
    }

private:
    vcl::PaintBox& box_;
    Binder& binder_;
    unsigned stand_ = 0;
};

// Sets the colour for every state of the widget, so a disabled control keeps the form's colour
// too. The comparison comes first because a new palette makes Qt notify and repaint the widget,
// and this runs for each control at every refresh.
void farbeSetzen(QWidget* w, QPalette::ColorRole rolle, vcl::Color farbe) {
    QColor c = qColor(farbe);
    if (w->palette().color(rolle) == c) return;
    QPalette pal = w->palette();
    pal.setColor(rolle, c);
    w->setPalette(pal);
}

}  // namespace

FormFenster::FormFenster(vcl::Form& f, Binder& binder) : form(f), binder_(binder) { setFont(qFont(form.font)); }

// A window's widgets are made when it is first shown: most windows are never opened in a session,
// and the program starts sooner without them.
void FormFenster::aufbauen() {
    // Made before the controls, since erzeugen hands it to the check boxes. The window becomes its
    // parent because QWidget::setStyle does not take ownership of a style.
    kastenstil_ = new Kastenstil(form.massstab().faktor());
    kastenstil_->setParent(this);
    for (const auto& c : form.controls()) {
        // A parent has to stand before its children in form.controls(); otherwise at() finds no
        // widget for it and throws.
        QWidget* parent = c->parent ? widgets_.at(c->parent) : this;
        QWidget* w = widgets_[c.get()] = erzeugen(*c, parent);
        // Before the Tab order: Qt leaves a widget that takes no focus out of it.
        fokusArtSetzen(*c, w);
    }
    // Only after the loop, when widget() finds a widget for every control of the form.
    tabFolgeSetzen(form, [this](const vcl::Control& c) { return widget(c); });
}

// Null for a control of another form, or before aufbauen has run. Binder::widget relies on this
// when it asks one window after the other.
QWidget* FormFenster::widget(const vcl::Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

// Makes the widget and connects its signals; its values come from uebernehmen. Apart from the
// memo's, the signals used here come from the user's actions and not from setText, setChecked or
// setCurrentIndex, so a refresh does not start handlers again. The connections keep references to
// the controls, which therefore have to outlive the window.
QWidget* FormFenster::erzeugen(vcl::Control& c, QWidget* parent) {
    auto ausfuehren = [this](auto handler) { binder_.ausfuehren(handler); };
    switch (c.kind()) {
        case vcl::Kind::Label: return new Beschriftung(parent);
        case vcl::Kind::Edit: {
            auto& edit = static_cast<vcl::Edit&>(c);
            // Whether the user may type into an edit is fixed when its window is laid out.
            if (edit.readOnly) return new Anzeigefeld(parent);
            auto* w = new QLineEdit(parent);
            QObject::connect(w, &QLineEdit::textEdited, w,
                             [&edit, ausfuehren](const QString& t) { ausfuehren([&] { edit.setText(t.toStdString()); }); });
            return w;
        }
        case vcl::Kind::Memo: {
            auto* w = new QPlainTextEdit(parent);
            w->setFrameShape(QFrame::NoFrame);
            // What the user types into an editable memo stays in it; no handler runs.
            auto& memo = static_cast<vcl::Memo&>(c);
            // This signal also fires when uebernehmen sets the text. The same lines are then
            // written back, without a handler and so without another refresh. A memo the user has
            // emptied holds one empty line, not none, because splitting an empty text gives one
            // part.
            QObject::connect(w, &QPlainTextEdit::textChanged, w, [&memo, w] {
                if (w->isReadOnly()) return;
                memo.lines.clear();
                for (const QString& zeile : w->toPlainText().split('\n')) memo.lines.push_back(zeile.toStdString());
            });
            return w;
        }
        case vcl::Kind::ListBox: {
            auto* w = new QListWidget(parent);
            auto& box = static_cast<vcl::ListBox&>(c);
            QObject::connect(w, &QListWidget::itemClicked, w, [&box, w, ausfuehren](QListWidgetItem* item) {
                ausfuehren([&] { box.choose(w->row(item)); });
            });
            return w;
        }
        case vcl::Kind::ComboBox: {
            auto* w = new Auswahlbox(parent);
            auswahlboxEinrichten(w);
            auto& box = static_cast<vcl::ComboBox&>(c);
            // Unlike currentIndexChanged, activated also comes when the user picks the item that
            // is already current. AuswahlboxBedienung emits it for a choice made by letter or
            // Return.
            QObject::connect(w, &QComboBox::activated, w,
                             [&box, ausfuehren](int index) { ausfuehren([&] { box.choose(index); }); });
            return w;
        }
        case vcl::Kind::CheckBox: {
            auto* w = new QCheckBox(parent);
            w->setStyle(kastenstil_);
            auto& box = static_cast<vcl::CheckBox&>(c);
            // Qt has already turned the mark when this runs. The refresh after the handler sets it
            // to what box.checked() says, so the form has the last word.
            QObject::connect(w, &QCheckBox::clicked, w, [&box, ausfuehren] { ausfuehren([&] { box.click(); }); });
            return w;
        }
        case vcl::Kind::Button: {
            auto* w = new QPushButton(parent);
            knopfTastenEinrichten(w);
            auto& button = static_cast<vcl::Button&>(c);
            QObject::connect(w, &QPushButton::clicked, w, [&button, ausfuehren] { ausfuehren([&] { button.click(); }); });
            return w;
        }
        case vcl::Kind::Panel: {
            auto* w = new QFrame(parent);
            // Without a filled background the controls beneath an open panel would show through
            // it.
            w->setAutoFillBackground(true);
            // A raised edge sets the panel off from the window it lies on.
            if (static_cast<vcl::Panel&>(c).bevel) w->setFrameStyle(QFrame::Panel | QFrame::Raised);
            return w;
        }
        case vcl::Kind::Image: return new BildWidget(static_cast<vcl::Image&>(c), parent);
        case vcl::Kind::PaintBox: return new MalWidget(static_cast<vcl::PaintBox&>(c), binder_, parent);
    }
    return nullptr;
}

// Copies one control to its widget. It runs for every control of an open window after each
// handler, so each value is compared before it is set: setting it anyway could repaint the widget
// or lose a cursor or scroll position.
void FormFenster::uebernehmen(vcl::Control& c, QWidget* w) {
    QRect rect(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
    QFont font = qFont(c.font);
    if (w->font() != font) w->setFont(font);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
    if (w->toolTip() != qs(c.hint)) w->setToolTip(qs(c.hint));
    farbeSetzen(w, QPalette::WindowText, c.font.color);
    farbeSetzen(w, QPalette::Text, c.font.color);

    switch (c.kind()) {
        case vcl::Kind::Label: {
            auto& l = static_cast<vcl::Label&>(c);
            auto* q = static_cast<Beschriftung*>(w);
            if (q->text() != qs(l.caption)) q->setText(qs(l.caption));
            if (q->wordWrap() != l.wordWrap) q->setWordWrap(l.wordWrap);
            if (q->autoFillBackground() == l.transparent) q->setAutoFillBackground(!l.transparent);
            if (!l.transparent) farbeSetzen(w, QPalette::Window, l.color);
            // A one-line label grows to the right until its whole text shows; measured only when
            // shown, since measuring loads its font.
            if (!l.wordWrap && c.showing()) rect.setWidth(std::max(rect.width(), q->textBreite()));
            break;
        }
        case vcl::Kind::Edit: {
            auto& e = static_cast<vcl::Edit&>(c);
            farbeSetzen(w, QPalette::Base, e.color);
            // Asks the widget itself and not e.readOnly, as erzeugen chose its class once and the
            // static cast below must match that class. Anzeigefeld has no Q_OBJECT, hence
            // dynamic_cast and not qobject_cast.
            if (auto* feld = dynamic_cast<Anzeigefeld*>(w)) {
                if (feld->text() != qs(e.text())) feld->setText(qs(e.text()));
                break;
            }
            auto* q = static_cast<QLineEdit*>(w);
            // While the user types, the edit's text already equals the widget's, as textEdited has
            // passed it on. They differ only when the program has changed the text.
            if (q->text() != qs(e.text())) {
                q->setText(qs(e.text()));
                // A text set by the program shows from its start; typing keeps the cursor where it is.
                if (!q->hasFocus()) q->setCursorPosition(0);
            }
            break;
        }
        case vcl::Kind::Memo: {
            auto& m = static_cast<vcl::Memo&>(c);
            auto* q = static_cast<QPlainTextEdit*>(w);
            QStringList zeilen;
            for (const auto& z : m.lines) zeilen << qs(z);
            // setPlainText throws away the cursor position and the undo history, so it must not
            // run for an unchanged text.
            if (q->toPlainText() != zeilen.join('\n')) q->setPlainText(zeilen.join('\n'));
            if (q->isReadOnly() != m.readOnly) q->setReadOnly(m.readOnly);
            farbeSetzen(w, QPalette::Base, m.color);
            break;
        }
        case vcl::Kind::ListBox: {
            auto& l = static_cast<vcl::ListBox&>(c);
            auto* q = static_cast<QListWidget*>(w);
            QStringList items;
            for (const auto& i : l.items) items << qs(i);
            QStringList vorhanden;
            for (int i = 0; i < q->count(); ++i) vorhanden << q->item(i)->text();
            if (vorhanden != items) q->clear(), q->addItems(items);
            // After the items, because clearing the list also loses its current row.
            if (q->currentRow() != l.itemIndex) q->setCurrentRow(l.itemIndex);
            farbeSetzen(w, QPalette::Base, l.color);
            break;
        }
        case vcl::Kind::ComboBox: {
            auto& b = static_cast<vcl::ComboBox&>(c);
            auto* q = static_cast<Auswahlbox*>(w);
            QStringList items;
            for (const auto& i : b.items()) items << qs(i);
            QStringList vorhanden;
            for (int i = 0; i < q->count(); ++i) vorhanden << q->itemText(i);
            if (vorhanden != items) q->clear(), q->addItems(items);
            // Has to follow the items: Qt makes the first item current when an empty box is
            // filled, and this puts back the form's index, also when that is -1 for no choice.
            if (q->currentIndex() != b.itemIndex()) q->setCurrentIndex(b.itemIndex());
            q->setAnzeige(qs(b.text()));
            farbeSetzen(w, QPalette::Base, b.color);
            break;
        }
        case vcl::Kind::CheckBox: {
            auto& b = static_cast<vcl::CheckBox&>(c);
            auto* q = static_cast<QCheckBox*>(w);
            if (q->text() != qs(b.caption)) q->setText(qs(b.caption));
            if (q->isChecked() != b.checked()) q->setChecked(b.checked());
            break;
        }
        case vcl::Kind::Button: {
            auto& b = static_cast<vcl::Button&>(c);
            auto* q = static_cast<QPushButton*>(w);
            if (q->text() != qs(b.caption)) q->setText(qs(b.caption));
            break;
        }
        case vcl::Kind::Panel: farbeSetzen(w, QPalette::Window, c.color); break;
        case vcl::Kind::Image: static_cast<BildWidget*>(w)->uebernehmen(); break;
        case vcl::Kind::PaintBox: static_cast<MalWidget*>(w)->uebernehmen(); break;
    }
    // Last, since a label may have widened rect above, and before the visibility, so that a
    // control appears in its final place.
    if (w->geometry() != rect) w->setGeometry(rect);
    // Asks whether the widget would show if its parent did. isVisible() would be false for every
    // control in a hidden panel or window, and each refresh would set the visibility again.
    if (w->isVisibleTo(w->parentWidget()) != c.visible) {
        w->setVisible(c.visible);
        // After setVisible, because panelGeoeffnet looks only for controls that are visible
        // already.
        if (c.visible && c.kind() == vcl::Kind::Panel) panelGeoeffnet(w);
    }
    fokusArtSetzen(c, w);
    zugangSetzen(c, w);
}

// Tells whether a new request to show the window was carried out. A window that was never opened
// returns before its widgets are made; one its form has just closed is updated once more and then
// hidden.
bool FormFenster::auffrischen() {
    // A closed window's controls are brought up to date when it is shown again.
    if (!form.visible() && !isVisible()) return false;
    if (widgets_.empty()) aufbauen();
    if (windowTitle() != qs(form.caption)) setWindowTitle(qs(form.caption));
    farbeSetzen(this, QPalette::Window, form.color);
    for (const auto& c : form.controls()) uebernehmen(*c, widgets_.at(c.get()));
    if (!form.visible()) {
        hide();
        return false;
    }
    // The controls are up to date by now, so the window does not appear with old contents. The
    // counter also catches a request for a window that is already open, which form.visible() alone
    // would not tell.
    bool gezeigt = form.showRequests() != zeigungen_;
    if (gezeigt) fensterZeigen();
    if (!form.maximized && size() != QSize(form.clientWidth, form.clientHeight))
        resize(form.clientWidth, form.clientHeight);
    fokusUebernehmen();
    return gezeigt;
}

// Every showing places the window where the form says, also when it is open already.
void FormFenster::fensterZeigen() {
    zeigungen_ = form.showRequests();
    if (form.maximized) {
        showMaximized();
        return;
    }
    move(form.left, form.top);
    resize(form.clientWidth, form.clientHeight);
    show();
}

void FormFenster::nachVorn() {
    raise();
    activateWindow();
}

// Each request counts: the user may have moved the focus away since the last one.
void FormFenster::fokusUebernehmen() {
    // Several requests between two refreshes lead to one setFocus, for the control that is marked
    // as focused now.
    if (form.focusRequests() == fokusAnforderungen_) return;
    fokusAnforderungen_ = form.focusRequests();
    for (const auto& c : form.controls())
        if (c->focused) widgets_.at(c.get())->setFocus(Qt::OtherFocusReason);
}

bool FormFenster::event(QEvent* e) {
    // Reports a window the user has brought to the front. The test keeps a form that is already
    // closed from becoming the active one again.
    if (e->type() == QEvent::WindowActivate && form.visible()) binder_.aktiviert(*this);
    return QWidget::event(e);
}

void FormFenster::keyPressEvent(QKeyEvent* e) {
    if (!abbrechenTaste(e, form, [this](const vcl::Control& c) { return widget(c); })) QWidget::keyPressEvent(e);
}

void FormFenster::closeEvent(QCloseEvent* e) {
    // Closing the main window ends the program without calling form.close().
    if (&form == binder_.hauptfenster()) {
        e->accept();
        QApplication::quit();
        return;
    }
    // Qt must not hide the window by itself: the form decides in close(), and the refresh after it
    // hides the window if the form is no longer visible.
    e->ignore();
    binder_.ausfuehren([this] { form.close(); });
}

Binder::Binder(vcl::Desktop& desktop) : desktop_(desktop), weiche_(std::make_unique<ScanWeiche>(*this)) {
    zugangEinrichten();
}

Binder::~Binder() = default;

// The reference stays valid when more forms are bound, as the vector moves only the pointers to
// the windows.
FormFenster& Binder::binde(vcl::Form& form, bool hauptfenster) {
    if (hauptfenster) haupt_ = &form;
    fenster_.push_back(std::make_unique<FormFenster>(form, *this));
    return *fenster_.back();
}

// The first form becomes the main window. An empty list binds nothing, and front() is not reached.
void Binder::bindeAlle(const std::vector<vcl::Form*>& fenster) {
    for (vcl::Form* form : fenster) binde(*form, form == fenster.front());
}

void Binder::ausfuehren(const std::function<void()>& handler) {
    // A handler runs at depth 1, one started from its dialog at depth 2. Going back to 1 refreshes
    // nothing; going back to 0 does.
    ++tiefe_;
    handler();
    --tiefe_;
    // A handler may open a modal dialog whose event loop runs further handlers; refresh once,
    // when the outermost one is done.
    if (tiefe_ == 0) auffrischen();
}

void Binder::auffrischen() {
    bool gezeigt = false;
    // The refresh stands to the left of && and |= does not cut short, so every window is refreshed
    // whatever the others return. Only a showing of the active form counts.
    for (auto& f : fenster_) gezeigt |= f->auffrischen() && &f->form == desktop_.active();
    // The window system's active window follows the program's: a window shown or left on top
    // when another closes comes to the front.
    if (gezeigt || desktop_.active() != aktivAngewandt_) {
        // Noted before the window comes forward, since activating it can lead back here through
        // aktiviert. The active form has to be bound, as fenster() gives null for any other.
        aktivAngewandt_ = desktop_.active();
        if (aktivAngewandt_) fenster(*aktivAngewandt_)->nachVorn();
    }
}

void Binder::aktiviert(FormFenster& f) {
    // The window system has already put this window in front. Noting that first keeps the refresh
    // from raising it again, unless a handler makes another form active.
    aktivAngewandt_ = &f.form;
    ausfuehren([&] { desktop_.activate(f.form); });
}

QWidget* Binder::aktivesFenster() const {
    vcl::Form* aktiv = desktop_.active();
    return aktiv ? fenster(*aktiv) : nullptr;
}

// Null also for a control whose window has not been opened yet, as it has no widget until then.
QWidget* Binder::widget(const vcl::Control& control) const {
    for (auto& f : fenster_)
        if (QWidget* w = f->widget(control)) return w;
    return nullptr;
}

FormFenster* Binder::fenster(const vcl::Form& form) const {
    for (auto& f : fenster_)
        if (&f->form == &form) return f.get();
    return nullptr;
}

}  // namespace qtui
