#include <gtest/gtest.h>

#include <QApplication>

#include "qt/schriften.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qtui::schriftenLaden();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
