#pragma once
// The student file: what it holds, read without taking it over.
#include <filesystem>

#include "files/satz.h"
#include "model/ergebnis.h"

namespace plan {

// The plan a student file holds: its last whole record once every whole record is checked, or
// why the file holds none (missing, unreadable, damaged).
model::Ergebnis<files::SatzBytes> satzLesen(const std::filesystem::path& pfad);

}  // namespace plan
