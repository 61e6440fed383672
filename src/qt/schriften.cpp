/*
 * Registers the Tahoma faces and converts vcl fonts and colours to Qt's. Loading must precede the
 * first text, since qFont only names a family and Qt substitutes another for an unknown one.
 */
#include "qt/schriften.h"

#include <QGuiApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>

namespace qtui {

void schriftenLaden() {
    // Regular and bold: a bold face synthesised from the regular one is narrower than real bold.
    for (const char* datei : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString pfad = QString("/usr/share/wine/fonts/") + datei;
        if (QFile::exists(pfad)) QFontDatabase::addApplicationFont(pfad);
    }
}

QFont qFont(const vcl::Font& font) {
    QFont f(QString::fromStdString(font.name));
    // A positive height, in pixels, wins over the point size; with neither, Qt's default size
    // stays.
    if (font.height > 0)
        f.setPixelSize(font.height);
    else if (font.size > 0)
        f.setPointSize(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QColor qColor(vcl::Color color) {
    if (!vcl::isSystemColor(color)) return QColor(vcl::red(color), vcl::green(color), vcl::blue(color));
    // System colours follow the application's palette, except the fixed inactiveCaption; unlisted
    // ones become the window background.
    QPalette palette = QGuiApplication::palette();
    switch (color) {
        case vcl::farbe::window: return palette.color(QPalette::Base);
        case vcl::farbe::windowText: return palette.color(QPalette::WindowText);
        case vcl::farbe::inactiveCaption: return QColor(191, 205, 219);
        default: return palette.color(QPalette::Window);
    }
}

}  // namespace qtui
