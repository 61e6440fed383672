#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>

#include "qt/schriften.h"
#include "qt/uebersetzung.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The German texts whatever the locale of the machine running the tests.
    application.installTranslator(qtui::qtUebersetzung(QLocale(QLocale::German), &application));
    qtui::schriftenLaden();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
