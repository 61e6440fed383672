#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include <QApplication>

#include "qt/schriften.h"

// The real-window tests run on an X server the test command starts: one with a window manager,
// one without and two with a window manager on a small and a large screen. KURSLOTSE_FENSTERSYSTEM
// says which (the bare one if unset), KURSLOTSE_X_MIT_WM, KURSLOTSE_X_OHNE_WM, KURSLOTSE_X_KLEIN
// and KURSLOTSE_X_GROSS name their displays.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    if (qgetenv("KURSLOTSE_FENSTERSYSTEM").isEmpty()) qputenv("KURSLOTSE_FENSTERSYSTEM", "ohne_wm");
    const QByteArray variable = "KURSLOTSE_X_" + qgetenv("KURSLOTSE_FENSTERSYSTEM").toUpper();
    QByteArray display = qgetenv(variable.constData());
    if (display.isEmpty()) {
        std::cerr << variable.constData() << " is not set: start the X servers with scripts/fensterserver.sh\n";
        return EXIT_FAILURE;
    }
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    qtui::schriftenLaden();
    return RUN_ALL_TESTS();
}
