// The second yardstick of the start-up benchmark: the program's main window as a plain Qt program
// builds it, to its first picture on the X server. One standard widget for each of the window's
// controls after start-up, at its place, with its text and items, in the window's one font; no
// palette, font or painting of its own, and none of the program linked.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

#include "erstesbild.h"

namespace {

enum class Art { Label, Edit, Memo, ListBox, ComboBox, CheckBox, Button, Panel, Image, PaintBox };

struct Fenster {
    const char* titel;
    const char* schrift;
    int punkte, pixel;
};

struct Steuerelement {
    Art art;
    int eltern;  // index in the table, or -1 for the window
    QRect rect;
    bool sichtbar, aktiv;
    const char* text;
    const char* eintraege;  // one a line
    int index;
    bool an, nurLesen, rahmen;
};

#include "hauptfenster_widgets.inc"

QStringList zeilen(const char* text) { return *text ? QString::fromUtf8(text).split('\n') : QStringList(); }

QWidget* erzeugen(const Steuerelement& s, QWidget* eltern) {
    const QString text = QString::fromUtf8(s.text);
    switch (s.art) {
        case Art::Label: return new QLabel(text, eltern);
        case Art::Edit: {
            auto* w = new QLineEdit(text, eltern);
            w->setReadOnly(s.nurLesen);
            return w;
        }
        case Art::Memo: {
            auto* w = new QPlainTextEdit(text, eltern);
            w->setReadOnly(s.nurLesen);
            return w;
        }
        case Art::ListBox: {
            auto* w = new QListWidget(eltern);
            w->addItems(zeilen(s.eintraege));
            w->setCurrentRow(s.index);
            return w;
        }
        case Art::ComboBox: {
            auto* w = new QComboBox(eltern);
            w->addItems(zeilen(s.eintraege));
            w->setCurrentIndex(s.index);
            return w;
        }
        case Art::CheckBox: {
            auto* w = new QCheckBox(text, eltern);
            w->setChecked(s.an);
            return w;
        }
        case Art::Button: return new QPushButton(text, eltern);
        case Art::Panel: {
            auto* w = new QFrame(eltern);
            if (s.rahmen) w->setFrameStyle(QFrame::Panel | QFrame::Raised);
            return w;
        }
        case Art::Image:
        case Art::PaintBox: return new QWidget(eltern);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The window's font, which the system lacks, as the program loads it.
    for (const char* datei : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString pfad = QString("/usr/share/wine/fonts/") + datei;
        if (QFile::exists(pfad)) QFontDatabase::addApplicationFont(pfad);
    }
    QWidget hauptfenster;
    QFont schrift(fenster.schrift);
    if (fenster.pixel > 0)
        schrift.setPixelSize(fenster.pixel);
    else
        schrift.setPointSize(fenster.punkte);
    hauptfenster.setFont(schrift);
    hauptfenster.setWindowTitle(QString::fromUtf8(fenster.titel));
    std::vector<QWidget*> widgets;
    for (const auto& s : steuerelemente) {
        QWidget* w = erzeugen(s, s.eltern < 0 ? &hauptfenster : widgets.at(s.eltern));
        w->setGeometry(s.rect);
        w->setEnabled(s.aktiv);
        w->setVisible(s.sichtbar);
        widgets.push_back(w);
    }
    EndeNachErstemBild ende(hauptfenster);
    hauptfenster.showMaximized();
    return application.exec();
}
