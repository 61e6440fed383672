/*
 * Puts the command line parser's texts into the user's language with two layers of translators.
 * Qt's own catalogue is installed for the system's language, and when that catalogue is German, a
 * small table is laid over it. A sentence missing from the table falls through to the catalogue,
 * and from there to the English source text.
 */
#include "cli/sprache.h"

#include "qt/uebersetzung.h"

namespace cli {

namespace {

struct Text {
    const char* englisch;
    const char* deutsch;
};

// The parser's sentences, German where Qt's catalogue has none.
const Text parserTexte[] = {
    {"Unknown option '%1'.", "Unbekannte Option '%1'."},
    {"Unknown options: %1.", "Unbekannte Optionen: %1."},
    {"Missing value after '%1'.", "Fehlender Wert nach '%1'."},
    {"Unexpected value after '%1'.", "Unerwarteter Wert nach '%1'."},
    {"Usage: %1", "Aufruf: %1"},
    {"[options]", "[Optionen]"},
    {"Options:", "Optionen:"},
    {"Arguments:", "Argumente:"},
    {"Displays help on commandline options.", "Zeigt Hilfe zu den Kommandozeilenoptionen an."},
    {"Displays help, including generic Qt options.", "Zeigt Hilfe einschließlich Qt-spezifischer Optionen an."},
};

// Finds a sentence by exact comparison with its English source text, so an entry works just while
// it equals the parser's wording letter for letter. The "%1" stays in the result for the parser to
// fill in.
class ParserTexte : public QTranslator {
public:
    QString translate(const char* kontext, const char* text, const char*, int) const override {
        // The null string returned here makes Qt ask the translator installed before this one, so
        // texts of other contexts pass through untouched.
        if (qstrcmp(kontext, "QCommandLineParser") != 0) return {};
        for (const auto& t : parserTexte)
            if (qstrcmp(text, t.englisch) == 0) return QString::fromUtf8(t.deutsch);
        return {};
    }
    // A translator that has loaded no catalogue file reports itself as empty by default, though
    // this one has texts to offer.
    bool isEmpty() const override { return false; }
};

}  // namespace

// The same choice of language as the windows make.
Sprache::Sprache(QCoreApplication& anwendung) {
    // A null result means there is no catalogue to install; the table is then left out too.
    QTranslator* qt = qtui::qtUebersetzung(QLocale::system(), &anwendung);
    if (!qt) return;
    anwendung.installTranslator(qt);
    // Installed last, so asked first.
    if (QLocale(qt->language()).language() == QLocale::German) {
        parserTexte_ = std::make_unique<ParserTexte>();
        anwendung.installTranslator(parserTexte_.get());
    }
}

Sprache::~Sprache() = default;

}  // namespace cli
