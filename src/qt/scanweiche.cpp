#include "qt/scanweiche.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "qt/binder.h"

namespace qtui {

namespace {

// A scanner types a slip of 27 characters within a few tens of milliseconds. A person seldom
// presses two keys less than 30 ms apart, and never four in a row.
constexpr unsigned long long ScannerAbstand = 30;  // ms
constexpr int ScannerFolge = 4;
// How long held keys wait for the next one before they go on: less than anyone notices.
constexpr int Wartezeit = 60;  // ms

// Shift and the like come with a scanner's capitals as with a person's: they count for neither.
bool umschalter(int taste) {
    switch (taste) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock: return true;
        default: return false;
    }
}

bool zeichen(const QKeyEvent* e) { return !e->text().isEmpty() && e->text().at(0).isPrint() && !e->isAutoRepeat(); }

// A scanner ends a slip with one of these.
bool abschluss(int taste) { return taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Tab; }

}  // namespace

ScanWeiche::ScanWeiche(Binder& binder) : binder_(binder) {
    uhr_.setSingleShot(true);
    uhr_.setInterval(Wartezeit);
    connect(&uhr_, &QTimer::timeout, this, [this] { stand_ == Stand::Scan ? scanBeenden() : weitergeben(); });
    qApp->installEventFilter(this);
}

ScanWeiche::~ScanWeiche() = default;

bool ScanWeiche::eventFilter(QObject* empfaenger, QEvent* e) {
    if (e == weiter_) return false;
    // Keys typed before a click reach their control before it.
    if (e->type() == QEvent::MouseButtonPress && stand_ == Stand::wartet) weitergeben();
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    // A window hands its keys on to the widget with the focus; there they are judged.
    auto* ziel = qobject_cast<QWidget*>(empfaenger);
    if (!ziel) return false;
    const auto& scanner = binder_.desktop().scanner;
    const vcl::Edit* feld = scanner.feld ? scanner.feld() : nullptr;
    if (!feld || ziel == binder_.widget(*feld)) {
        if (stand_ == Stand::wartet) weitergeben();
        return false;
    }
    auto* taste = static_cast<QKeyEvent*>(e);
    return e->type() == QEvent::KeyPress ? druecken(ziel, taste) : loslassen(ziel, taste);
}

bool ScanWeiche::druecken(QWidget* ziel, QKeyEvent* e) {
    if (umschalter(e->key())) return false;
    const unsigned long long zeit = e->timestamp();
    const bool dicht = stand_ != Stand::frei && zeit >= zuletzt_ && zeit - zuletzt_ <= ScannerAbstand;
    if (stand_ == Stand::Scan) {
        if (dicht) {
            zuletzt_ = zeit;
            verschluckt_.insert(e->key());
            if (zeichen(e)) scan_ += e->text();
            abschluss(e->key()) ? scanBeenden() : uhr_.start();
            return true;
        }
        scanBeenden();
    }
    if (stand_ == Stand::wartet && (!dicht || !zeichen(e))) weitergeben();
    // Return, Tab, the arrows: a person's keys that go at once, after any held before them.
    if (!zeichen(e)) return false;
    halten(ziel, e);
    stand_ = Stand::wartet;
    zuletzt_ = zeit;
    if (++folge_ >= ScannerFolge)
        scanBeginnen();
    else
        uhr_.start();
    return true;
}

bool ScanWeiche::loslassen(QWidget* ziel, QKeyEvent* e) {
    if (auto taste = verschluckt_.find(e->key()); taste != verschluckt_.end()) {
        verschluckt_.erase(taste);
        return true;
    }
    // A release follows its press: a button clicks on it only once it is down.
    if (stand_ != Stand::wartet || umschalter(e->key())) return false;
    halten(ziel, e);
    return true;
}

void ScanWeiche::halten(QWidget* ziel, QKeyEvent* e) {
    gehalten_.push_back({ziel, std::unique_ptr<QKeyEvent>(e->clone())});
}

void ScanWeiche::weitergeben() {
    uhr_.stop();
    stand_ = Stand::frei;
    folge_ = 0;
    // A control may open a dialog on a key; keys held meanwhile are new ones, judged afresh.
    const auto tasten = std::exchange(gehalten_, {});
    for (const auto& taste : tasten) {
        if (!taste.ziel) continue;
        const QEvent* vorher = std::exchange(weiter_, taste.ereignis.get());
        QApplication::sendEvent(taste.ziel, taste.ereignis.get());
        weiter_ = vorher;
    }
}

void ScanWeiche::scanBeginnen() {
    stand_ = Stand::Scan;
    folge_ = 0;
    for (const auto& taste : std::exchange(gehalten_, {})) {
        const QKeyEvent& e = *taste.ereignis;
        if (e.type() == QEvent::KeyPress) {
            scan_ += e.text();
            verschluckt_.insert(e.key());
        } else if (auto gedrueckt = verschluckt_.find(e.key()); gedrueckt != verschluckt_.end()) {
            verschluckt_.erase(gedrueckt);
        }
    }
    uhr_.start();
}

void ScanWeiche::scanBeenden() {
    uhr_.stop();
    stand_ = Stand::frei;
    // Handed over once the filter is done: taking a scan may open a dialog.
    QTimer::singleShot(0, this, [this, text = std::exchange(scan_, {})] { abliefern(text); });
}

void ScanWeiche::abliefern(const QString& text) {
    const auto& scanner = binder_.desktop().scanner;
    if (!scanner.feld || !scanner.feld()) return;
    if (QApplication::activeModalWidget()) {
        if (scanner.verworfen) binder_.ausfuehren(scanner.verworfen);
        return;
    }
    if (scanner.umleiten) binder_.ausfuehren([&] { scanner.umleiten(text.toStdString()); });
}

}  // namespace qtui
