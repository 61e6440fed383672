#pragma once
#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <vector>

namespace cli {

// Qt's own texts of the command line (the parser's help and errors) in the user's language,
// German when the environment names none. Qt's German catalogue lacks some of the parser's
// sentences; the tool brings them itself.
class Sprache {
public:
    explicit Sprache(QCoreApplication& anwendung);

private:
    std::vector<std::unique_ptr<QTranslator>> uebersetzer_;
};

}  // namespace cli
