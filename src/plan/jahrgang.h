#pragma once
// The year group of teacher mode: the class list and the student files of the level directory.
#include <filesystem>

#include "model/modell.h"

namespace plan {

// The directory of the level below the root directory of teacher mode.
std::filesystem::path stufenverzeichnis(const model::Modell& M);

// Reads the class list and lists the student files of the level directory. A class list that
// cannot be read as a file (missing, a directory, a FIFO) means student mode.
void stufeLesen(model::Modell& M);

}  // namespace plan
