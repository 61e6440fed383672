// The yardstick of the command-line benchmarks: a program on Qt's core that reads a student file
// (920 bytes) and prints a line, as the least any command of kurslotse-cli does.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QFile datei(QCoreApplication::arguments().value(1));
    if (!datei.open(QIODevice::ReadOnly)) return 2;
    std::printf("%lld Bytes gelesen\n", static_cast<long long>(datei.readAll().size()));
    return 0;
}
