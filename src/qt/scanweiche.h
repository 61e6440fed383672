#pragma once
#include <memory>
#include <set>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QKeyEvent;
class QWidget;

namespace qtui {

class Binder;

// A barcode scanner types like a keyboard, only far faster than a person. While the program takes
// scans, a key for any control but the scan field waits until it is clear who typed it: a
// person's keys go on to their control as they came, while a scanner's burst never reaches it and
// goes to the program as a scan typed elsewhere. How fast keys come is read from their time
// stamps.
class ScanWeiche : public QObject {
public:
    explicit ScanWeiche(Binder& binder);
    ~ScanWeiche() override;

protected:
    bool eventFilter(QObject* empfaenger, QEvent* e) override;

private:
    enum class Stand {
        frei,    // nothing held
        wartet,  // keys held until it is clear who typed them
        Scan,    // a scanner's burst: its keys go nowhere but into the scan
    };
    struct Taste {
        QPointer<QWidget> ziel;
        std::unique_ptr<QKeyEvent> ereignis;
    };

    bool druecken(QWidget* ziel, QKeyEvent* e);
    bool loslassen(QWidget* ziel, QKeyEvent* e);
    void halten(QWidget* ziel, QKeyEvent* e);
    void weitergeben();
    void scanBeginnen();
    void scanBeenden();
    void abliefern(const QString& text);

    Binder& binder_;
    Stand stand_ = Stand::frei;
    std::vector<Taste> gehalten_;
    int folge_ = 0;                   // keys in a row, each close on the one before
    unsigned long long zuletzt_ = 0;  // time stamp of the last of them
    QString scan_;                    // the characters of the burst so far
    std::multiset<int> verschluckt_;  // keys of the burst still down: their release goes nowhere either
    const QEvent* weiter_ = nullptr;  // a held key on its way to its control
    QTimer uhr_;
};

}  // namespace qtui
