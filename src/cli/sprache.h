#pragma once
#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace cli {

// Qt's own texts of the command line (the parser's help and errors) in the user's language,
// German by default. Qt's German catalogue lacks some of the parser's sentences; the tool
// brings them itself.
class Sprache {
public:
    explicit Sprache(QCoreApplication& anwendung);
    ~Sprache();

private:
    std::unique_ptr<QTranslator> parserTexte_;
};

}  // namespace cli
