#pragma once
// The year group of teacher mode: the class list and the student files of the level directory.
#include <filesystem>
#include <optional>
#include <string>

#include "model/ergebnis.h"
#include "model/modell.h"

namespace plan {

// The directory of the level below the root directory of teacher mode.
std::filesystem::path stufenverzeichnis(const model::Modell& M);

// Reads the class list and lists the student files of the level directory: teacher mode. Without
// a class list it is student mode, no failure. A class list or level directory that is there but
// cannot be read (no file, no permission) leaves student mode too, and says why.
model::Ergebnis<> stufeLesen(model::Modell& M);

// The student files of the year group whose last save was interrupted: a safety copy of their old
// bytes still lies beside them. None: the sentence that says which, for the teacher.
std::optional<std::string> unterbrocheneSpeicherungen(const model::Modell& M);

}  // namespace plan
