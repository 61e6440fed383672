/*
 * Drives the program from outside: clicks and window changes go to the X server through xdotool,
 * while keys are sent with QTest to the window that has the focus. A control is first resolved to
 * its Qt widget through the binder, then hit at its centre on the screen. Because the X server
 * answers asynchronously, actions are followed by a wait on an observable state, such as a click
 * count, a visible list or a window at the front. The checks for reach and legibility work on the
 * current layout without waiting, so the window must already be shown when they run.
 */
#include "echtes_programm.h"

#include "lehrer/lehrer_umgebung.h"
#include "qt/anzeigefeld.h"
#include "qt/auswahlbox.h"
#include "testkit/plaene.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

// Counts the mouse releases the program has received, to know when a click has arrived.
class Klickzaehler : public QObject {
public:
    // Installed on the application, the filter sees the events of every object in the GUI thread,
    // so a QApplication must exist first.
    Klickzaehler() { qApp->installEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Qt delivers a release to the QWindow and then again to the widget under the pointer.
        // Counting only window objects makes one physical click count once. Returning false lets
        // the event travel on.
        if (e->type() == QEvent::MouseButtonRelease && o->isWindowType()) ++anzahl;
        return false;
    }
};

Klickzaehler& klickzaehler() {
    // One counter serves the whole run and is not reset between tests, so callers compare with a
    // value taken before their click.
    static Klickzaehler zaehler;
    return zaehler;
}

void xdotool(const QStringList& argumente) {
    // Blocks until xdotool has ended; the events it caused are handled only in the caller's next
    // wait. A failure here returns from this helper only.
    ASSERT_EQ(QProcess::execute("xdotool", argumente), 0) << argumente.join(' ').toStdString();
}

}  // namespace

// Any value but "ohne_wm" counts as having a window manager, so the small and large screens do
// too. main() fills in the bare server when the variable is empty.
bool mitFensterManager() { return qgetenv("KURSLOTSE_FENSTERSYSTEM") != "ohne_wm"; }

bool warten(const std::function<bool()>& bedingung, int ms) { return QTest::qWaitFor(bedingung, ms); }

EchtesProgramm::EchtesProgramm() {
    plattform.verbinden(binder);
    binder.bindeAlle(anwendung.fenster());
    // Called only for its side effect: the first call installs the event filter, before any click
    // can be sent.
    klickzaehler();
}

EchtesProgramm::~EchtesProgramm() = default;

void EchtesProgramm::starten() {
    binder.ausfuehren([&] { anwendung.starten(); });
    // Showing and activating a window takes several round trips to the X server, so later clicks
    // would be premature without this wait.
    ASSERT_TRUE(warten([&] { return vorne(F1); })) << "the main window did not come up";
}

void EchtesProgramm::einrichten(const std::function<void()>& schritt) { binder.ausfuehren(schritt); }

void EchtesProgramm::lehrerStufeAnlegen() {
    // The class list and the student file must name the same person; the plan's own name fields
    // are therefore set after the sample plan has been filled in.
    klassenlisteSchreiben(tmp.pfad, {listenZeile("EF", "Müller", "Johanna")});
    model::Modell plan;
    plaene::gueltigeWahl(plan);
    plan.Nachname = "Müller", plan.Vorname = "Johanna";
    schuelerdateiSchreiben(tmp.pfad, "Mülle_Jo.abi", plan);
}

void EchtesProgramm::druckfertigeWahlZeigen() {
    einrichten([&] {
        // The plan is filled before the grid is drawn from it, both in one step of the binder.
        plaene::druckfertigeWahl(M);
        planner::Pruefzugang::LaufbahnDarstellen(F1);
    });
}

QWidget* EchtesProgramm::widget(const vcl::Control& control) const {
    // Asks the window of one form after another; the first that knows the control answers. A
    // control of no form adds a failure and yields null, so callers that use the result directly
    // need a control of a bound form.
    for (vcl::Form* form : anwendung.fenster())
        if (QWidget* w = binder.fenster(*form)->widget(control)) return w;
    ADD_FAILURE() << "no widget for " << control.name;
    return nullptr;
}

qtui::FormFenster& EchtesProgramm::fenster(const vcl::Form& form) const { return *binder.fenster(form); }

QPoint EchtesProgramm::mitte(const vcl::Control& control) const {
    QWidget* w = widget(control);
    return w->mapToGlobal(w->rect().center());
}

void EchtesProgramm::klicken(QPoint global) {
    // Read before the click is sent, so that a quick arrival cannot be missed.
    int vorher = klickzaehler().anzahl;
    // No --sync: it waits for a movement that never comes when the pointer is there already. The
    // server handles the move before the click all the same.
    xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    EXPECT_TRUE(warten([&] { return klickzaehler().anzahl > vorher; })) << "no click arrived";
}

void EchtesProgramm::doppelklicken(QPoint global) {
    int vorher = klickzaehler().anzahl;
    xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "--repeat", "2", "1"});
    // Both clicks end in a release of their own, so the count must rise by two: from 5, the wait
    // ends at 7 and not at 6.
    EXPECT_TRUE(warten([&] { return klickzaehler().anzahl > vorher + 1; })) << "no double-click arrived";
}

void EchtesProgramm::klicken(const vcl::Control& control) {
    // A covered control marks the test as failed, yet the click is still sent and may land on
    // whatever lies on top.
    EXPECT_TRUE(erreichbar(control));
    klicken(mitte(control));
}

void EchtesProgramm::waehlen(const vcl::ComboBox& box, const std::string& text) {
    auto* combo = static_cast<QComboBox*>(widget(box));
    // Looked up before the box is opened, so a missing text fails without leaving a list open over
    // the window.
    int index = combo->findText(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_GE(index, 0) << box.name << " offers no \"" << text << "\"";
    klicken(box);
    QAbstractItemView* liste = combo->view();
    ASSERT_TRUE(warten([&] { return liste->isVisible(); })) << box.name << " did not open";
    QModelIndex eintrag = liste->model()->index(index, 0);
    // Must come before visualRect: an entry further down a long list would otherwise lie outside
    // the viewport, and the click would miss it.
    liste->scrollTo(eintrag);
    klicken(liste->viewport()->mapToGlobal(liste->visualRect(eintrag).center()));
    // While the list is open it takes the mouse, so the next click of a test has to wait until it
    // is gone.
    ASSERT_TRUE(warten([&] { return !liste->isVisible(); })) << box.name << " did not close";
}

void EchtesProgramm::tippen(const QString& text) {
    for (QChar z : text) {
        // Asked anew for each character, since a key may move the focus to another window.
        QWindow* fenster = QGuiApplication::focusWindow();
        ASSERT_NE(fenster, nullptr) << "no window has the keyboard focus";
        // QTest's char overload maps only ASCII to keys. Other letters get their key from the
        // upper-case code point and keep their own text: "ü" (U+00FC) is sent as key 0xDC,
        // Qt::Key_Udiaeresis, with the text "ü".
        if (z.unicode() < 0x80)
            QTest::keyClick(fenster, char(z.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, fenster, Qt::Key(z.toUpper().unicode()), QString(z), Qt::NoModifier);
    }
}

void EchtesProgramm::abiturnoteBerechnen(int punkte) {
    auto fehlend = [&] { return grades::FehlendeNotenZaehlen(M.Auswertung); };
    // Each round must lower the number of missing grades by at least one, or the assertion leaves;
    // so the loop ends. The points serve directly as the index of the button.
    while (fehlend() > 0) {
        int vorher = fehlend();
        klicken(*steuer(noten).NotenButtons[punkte]);
        ASSERT_TRUE(warten([&] { return fehlend() < vorher; })) << "no grade was entered";
    }
    klicken(*steuer(noten).AbiturNoteBerechnenBut);
    ASSERT_TRUE(warten([&] { return M.NoteBerechnet == 1; })) << "no estimate";
}

void EchtesProgramm::taste(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWindow* fenster = QGuiApplication::focusWindow();
    ASSERT_NE(fenster, nullptr) << "no window has the keyboard focus";
    QTest::keyClick(fenster, key, modifiers);
}

const vcl::Control* EchtesProgramm::fokus() const {
    // Climbs from the focused widget to its parents, because an inner part such as a box's line
    // edit is no control itself. The innermost match wins; without a focus the result is null.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        for (vcl::Form* form : anwendung.fenster())
            for (const auto& c : form->controls())
                if (fenster(*form).widget(*c) == w) return c.get();
    return nullptr;
}

bool EchtesProgramm::hatFokus(const vcl::Control& control) const {
    QWidget* w = widget(control);
    QWidget* fokus = QApplication::focusWidget();
    return fokus && (fokus == w || w->isAncestorOf(fokus));
}

void EchtesProgramm::tabBis(const vcl::Control& control) {
    // More presses than any window has stops: one full round and back.
    for (int i = 0; i < 120 && !hatFokus(control); ++i) taste(Qt::Key_Tab);
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_TRUE(hatFokus(control)) << "Tab never reaches " << control.name << "; the focus is on "
                                   << (fokus ? fokus->metaObject()->className() : "nothing");
}

std::string EchtesProgramm::fokusName() const { return fokus() ? fokus()->name : "nothing"; }

void EchtesProgramm::druecken(const vcl::Control& knopf, Qt::Key key) {
    tabBis(knopf);
    taste(key);
}

void EchtesProgramm::nachVorn(const vcl::Form& form) {
    QString id = QString::number(fenster(form).winId());
    // Activation is a request to the window manager. On a bare server nobody would answer it, so
    // the window is raised and given the focus in two separate steps.
    if (mitFensterManager()) {
        xdotool({"windowactivate", "--sync", id});
    } else {
        xdotool({"windowraise", id});
        xdotool({"windowfocus", "--sync", id});
    }
    EXPECT_TRUE(warten([&] { return vorne(form); })) << form.name << " did not come to the front";
}

bool EchtesProgramm::vorne(const vcl::Form& form) const {
    QWidget& w = fenster(form);
    // The native window exists only once the widget has been created on the X server; until then
    // there is nothing to compare.
    if (!w.isVisible() || !w.windowHandle()) return false;
    QWindow* oben = QGuiApplication::topLevelAt(w.mapToGlobal(w.rect().center()));
    // Three views must agree: the window on top at the centre, Qt's keyboard focus and the
    // program's own active form. A wait on this thus also covers the program's reaction to the
    // activation.
    return oben == w.windowHandle() && QGuiApplication::focusWindow() == w.windowHandle() &&
           anwendung.desktop.active() == &form;
}

::testing::AssertionResult EchtesProgramm::erreichbar(const vcl::Control& control) const {
    QWidget* w = widget(control);
    QWidget* top = w->window();
    // The whole rectangle has to lie on the screen, not just the centre that is clicked.
    if (!w->screen()->geometry().contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
        return ::testing::AssertionFailure() << control.name << " runs off the screen";
    // childAt gives the deepest visible child at that point, so a hit on an inner part of the
    // control counts as a hit on it.
    QWidget* getroffen = top->childAt(w->mapTo(top, w->rect().center()));
    if (getroffen == w || w->isAncestorOf(getroffen)) return ::testing::AssertionSuccess();
    // Starts with the class name as a fallback; a control that is or contains the hit widget
    // replaces it, the last match winning.
    std::string wer = getroffen ? getroffen->metaObject()->className() : "nothing";
    for (vcl::Form* form : anwendung.fenster())
        for (const auto& c : form->controls())
            if (QWidget* cw = fenster(*form).widget(*c); cw && (cw == getroffen || cw->isAncestorOf(getroffen)))
                wer = c->name;
    return ::testing::AssertionFailure() << control.name << " is covered at its centre by " << wer;
}

namespace {

// The text a widget shows and the room it has for it; none for a widget that shows no text of
// one line (an edit scrolls, a memo and a list scroll and wrap).
struct Textraum {
    QString text;
    QFont schrift;
    // In the widget's own coordinates; lesbar compares only its size.
    QRect raum;
};

std::optional<Textraum> textraum(QWidget* w) {
    if (auto* feld = dynamic_cast<qtui::Anzeigefeld*>(w))
        return Textraum{feld->text(), feld->textSchrift(), feld->textRaum()};
    if (auto* box = dynamic_cast<qtui::Auswahlbox*>(w)) {
        QStyleOptionComboBox option;
        // initFrom copies the rectangle, state and font metrics; the style then works out the
        // field that remains beside the arrow.
        option.initFrom(box);
        return Textraum{box->anzeige(), box->font(),
                        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)};
    }
    // A button's caption stands in its contents, a check box's beside the indicator.
    const std::pair<QAbstractButton*, QStyle::SubElement> knoepfe[] = {
        {qobject_cast<QPushButton*>(w), QStyle::SE_PushButtonContents},
        {qobject_cast<QCheckBox*>(w), QStyle::SE_CheckBoxContents},
    };
    for (auto [knopf, inhalt] : knoepfe) {
        if (!knopf) continue;
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = knopf->text();
        return Textraum{knopf->text(), knopf->font(), knopf->style()->subElementRect(inhalt, &option, knopf)};
    }
    // A wrapping label is left out here, since lesbar checks it by its height.
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap())
        return Textraum{label->text(), label->font(), label->contentsRect()};
    return std::nullopt;
}

}  // namespace

::testing::AssertionResult EchtesProgramm::lesbar(const vcl::Control& control) const {
    QWidget* w = widget(control);
    // geometry() is relative to the parent, so it is held against the parent's own rectangle
    // starting at 0,0.
    if (!w->parentWidget()->rect().contains(w->geometry()))
        return ::testing::AssertionFailure() << control.name << " runs out of "
                                             << (control.parent ? control.parent->name : "its window");
    if (auto* label = qobject_cast<QLabel*>(w);
        label && label->wordWrap() && label->heightForWidth(label->width()) > label->height())
        return ::testing::AssertionFailure() << control.name << " wraps onto more lines than it has room for";
    const std::optional<Textraum> t = textraum(w);
    if (!t || t->text.isEmpty()) return ::testing::AssertionSuccess();
    // The 4000 pixel square is ample, so the text is measured unclipped. A text of 80 × 16 in a
    // room of 78 × 20 fails by its width alone.
    const QSize text = QFontMetrics(t->schrift).boundingRect(QRect(0, 0, 4000, 4000), 0, t->text).size();
    if (text.width() > t->raum.width() || text.height() > t->raum.height())
        return ::testing::AssertionFailure() << control.name << ": \"" << t->text.toStdString() << "\" needs "
                                             << text.width() << " × " << text.height() << " px, it has "
                                             << t->raum.width() << " × " << t->raum.height();
    return ::testing::AssertionSuccess();
}

void EchtesProgramm::beiDialog(std::function<void(QWidget*)> handeln) {
    // A modal dialog blocks its caller in an event loop of its own, so this must be set up before
    // the step that opens the dialog; the timer then fires inside that loop. The application owns
    // it, since it has to outlive this call.
    auto* uhr = new QTimer(qApp);
    QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, handeln = std::move(handeln)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before the handler runs: the handler may process events itself, and another tick
        // would call it again for the same dialog.
        uhr->stop();
        uhr->deleteLater();
        handeln(dialog);
    });
    uhr->start(20);
}
