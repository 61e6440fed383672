#pragma once
// A teacher's level EF in real windows, into which slips are scanned.
#include <filesystem>

#include <QString>

#include "echtes_programm.h"
#include "lehrer/lehrer_umgebung.h"

class Scanklasse : public EchtesProgramm {
protected:
    std::filesystem::path ef() const { return tmp.pfad / "EF"; }
    // The scan saved the student file of this name.
    bool gespeichert(const char* name) const { return std::filesystem::exists(ef() / files::pfadAusText(name)); }
};

// The slip with another student's name where the scanner types it (positions 17..26).
inline QString mitName(QString zettel, const char* name10) { return zettel.replace(16, 10, QString::fromUtf8(name10)); }
