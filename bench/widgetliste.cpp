// Writes the main window's controls after start-up as a C++ table (widgetliste DATEI): what the
// plain-Qt start (start_schlicht.cpp) builds, one standard widget for each, so that it always has
// the program's widgets without linking any of the program.
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "testkit/programm.h"

namespace {

// A C string literal: octal escapes, which never run into the next character.
std::string literal(const std::string& text) {
    std::ostringstream aus;
    aus << '"';
    // Bytes must be unsigned here: as a negative char, a byte from 0x80 up would give wrong digits
    // in the shifts. The UTF-8 bytes C3 BC of "ü" become \303\274, and a newline becomes \012. An
    // octal escape ends after three digits at the latest, so a digit that follows in the text
    // stays text.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            aus << '\\' << c;
        else if (c < 0x20 || c >= 0x7F)
            aus << '\\' << char('0' + (c >> 6)) << char('0' + ((c >> 3) & 7)) << char('0' + (c & 7));
        else
            aus << c;
    }
    return aus.str() + '"';
}

// The names must match the enumerators of Art in start_schlicht.cpp, since they are written behind
// "Art::" in the table. A new kind needs an entry in both places.
const char* art(vcl::Kind k) {
    switch (k) {
        case vcl::Kind::Label: return "Label";
        case vcl::Kind::Edit: return "Edit";
        case vcl::Kind::Memo: return "Memo";
        case vcl::Kind::ListBox: return "ListBox";
        case vcl::Kind::ComboBox: return "ComboBox";
        case vcl::Kind::CheckBox: return "CheckBox";
        case vcl::Kind::Button: return "Button";
        case vcl::Kind::Panel: return "Panel";
        case vcl::Kind::Image: return "Image";
        case vcl::Kind::PaintBox: return "PaintBox";
    }
    return "";
}

// Puts the newline between entries and none after the last, because start_schlicht.cpp splits the
// text at each newline and would otherwise show an extra empty entry. An empty list gives an empty
// text, which is read there as no entries.
std::string zeilen(const std::vector<std::string>& z) {
    std::string text;
    for (const auto& s : z) text += (text.empty() ? "" : "\n") + s;
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: widgetliste DATEI\n";
        return 2;
    }
    // Today, as the program starts.
    std::time_t jetzt = std::time(nullptr);
    std::tm t = *std::localtime(&jetzt);
    // tm_mon counts from 0 and tm_year from 1900, so 1 February 2021 arrives as 1 and 121 and is
    // passed on as 2 and 2021.
    Programm p({t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min});
    // Showing the window performs its start action, so the controls may be read only after this
    // call.
    p.anwendung->starten();
    const vcl::Form& form = p.F1();

    std::ostringstream aus;
    // The values follow the field order of Fenster. The font height lands in pixel, which
    // start_schlicht.cpp uses if it is above 0; otherwise it takes the size in points.
    aus << "// Made by widgetliste from the main window after start-up.\n"
        << "const Fenster fenster{" << literal(form.caption) << ", " << literal(form.font.name) << ", "
        << form.font.size << ", " << form.font.height << "};\n"
        << "const Steuerelement steuerelemente[] = {\n";
    std::map<const vcl::Control*, int> nummer;
    for (const auto& c : form.controls()) {
        // The right side of the assignment is evaluated before the new entry is made, so the first
        // control gets 0. Each control writes exactly one row, which makes its number its index in
        // the table.
        nummer[c.get()] = int(nummer.size());
        std::string text, eintraege;
        int index = -1;
        bool an = false, nurLesen = false, rahmen = false;
        switch (c->kind()) {
            case vcl::Kind::Label: text = static_cast<const vcl::Label&>(*c).caption; break;
            case vcl::Kind::Edit:
                text = static_cast<const vcl::Edit&>(*c).text();
                nurLesen = static_cast<const vcl::Edit&>(*c).readOnly;
                break;
            case vcl::Kind::Memo:
                text = zeilen(static_cast<const vcl::Memo&>(*c).lines);
                nurLesen = static_cast<const vcl::Memo&>(*c).readOnly;
                break;
            case vcl::Kind::ListBox:
                eintraege = zeilen(static_cast<const vcl::ListBox&>(*c).items);
                index = static_cast<const vcl::ListBox&>(*c).itemIndex;
                break;
            case vcl::Kind::ComboBox:
                eintraege = zeilen(static_cast<const vcl::ComboBox&>(*c).items());
                index = static_cast<const vcl::ComboBox&>(*c).itemIndex();
                break;
            case vcl::Kind::CheckBox:
                text = static_cast<const vcl::CheckBox&>(*c).caption;
                an = static_cast<const vcl::CheckBox&>(*c).checked();
                break;
            case vcl::Kind::Button: text = static_cast<const vcl::Button&>(*c).caption; break;
            case vcl::Kind::Panel: rahmen = static_cast<const vcl::Panel&>(*c).bevel; break;
            case vcl::Kind::Image:
            case vcl::Kind::PaintBox: break;
        }
        const vcl::Rect& r = c->rect;
        // A parent must come before its children: at() throws for one not yet numbered, and
        // start_schlicht.cpp looks the parent up among the widgets it has already built. The
        // columns follow the fields of Steuerelement, with truth values written as 0 or 1.
        aus << "    {Art::" << art(c->kind()) << ", " << (c->parent ? nummer.at(c->parent) : -1) << ", {" << r.left
            << ", " << r.top << ", " << r.width << ", " << r.height << "}, " << c->visible << ", " << c->enabled
            << ", " << literal(text) << ", " << literal(eintraege) << ", " << index << ", " << an << ", "
            << nurLesen << ", " << rahmen << "},\n";
    }
    aus << "};\n";
    // Opened only once the table is complete, so an exception on the way leaves an existing file
    // as it was. If it cannot be opened, the write does nothing and the exit code is 1.
    std::ofstream datei(argv[1], std::ios::binary);
    datei << aus.str();
    return datei ? 0 : 1;
}
