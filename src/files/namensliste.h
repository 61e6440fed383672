#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/namenssuche.h"
#include "model/ergebnis.h"
#include "model/modell.h"

namespace files {

using NamenslistenEintrag = model::Modell::NamenslistenEintrag;
using StufenEintragTyp = model::Modell::StufenEintragTyp;

// The class list of a level directory: "<level>/Schüler <level>.txt".
std::filesystem::path NamenslistenPfad(const std::filesystem::path& Stufenverzeichnis, model::Stufe Stufe);

// The bytes of a class list as text. Lists were Windows-1252; spreadsheet programs now write
// UTF-8, with or without a byte order mark. The bytes decide: a byte order mark, or valid UTF-8
// with characters beyond ASCII, is UTF-8 (the mark is dropped); anything else is Windows-1252.
std::string NamenslistenText(std::string_view bytes);

// One data line of the class list as text: fields 4, 6 and 7, each without its enclosing
// characters. A field not closed by ";" is empty.
NamenslistenEintrag NamenslistenZeileLesen(std::string_view zeile);
// Only students of these levels are kept: "09" and the three of the upper school.
bool StufeAngenommen(const std::string& stufe);

// Whether a class-list entry begins with both name parts (an empty part never matches).
bool NamePasst(const NamenslistenEintrag& eintrag, const std::string& nachname, const std::string& vorname);

// The year-group entry of a student file "<last>_<first>.abi": the names of the last class-list
// entry they begin, or the parts of the file name when none does.
StufenEintragTyp StufenEintragBilden(const std::string& dateiname, const Namenssuche& liste);

// The names of the "*.abi" entries of a directory that are not directories, in the alphabetical
// order of a German reader; or why the directory cannot be listed.
model::Ergebnis<std::vector<std::string>> SchuelerDateienFinden(const std::filesystem::path& verzeichnis);

}  // namespace files
