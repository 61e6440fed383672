#pragma once
#include <QStringList>
#include <string>
#include <string_view>

namespace cli {

// Arguments are bytes, and a file name need not be UTF-8. Bytes that are no UTF-8 travel through
// Qt's strings as the unpaired code units U+DC80..U+DCFF and come back as the same bytes.
QStringList argumenteLesen(int argc, char** argv);
std::string bytesAus(const QString& text);

// A text fit for the terminal: control characters and bytes that are no UTF-8 are shown as
// "\xNN" (C1 controls as "\u0085"), so that no file name can move the cursor or clear the screen.
std::string anzeigbar(std::string_view bytes);

}  // namespace cli
