#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/ergebnis.h"

namespace files {

using model::Ergebnis;
using model::Fehler;

// The operating system's reason for a failed file operation, in German ("Datei nicht gefunden").
std::string systemFehlerText(int fehlernummer);

// A regular file opened for reading. Anything else (directory, FIFO, device) is refused without
// waiting for a writer, so that no listing or load can hang on it.
class Lesedatei {
public:
    // The open file, or why it cannot be read.
    static Ergebnis<Lesedatei> oeffnen(const std::filesystem::path& pfad);

    Lesedatei(Lesedatei&& andere) noexcept : fd_(std::exchange(andere.fd_, -1)) {}
    Lesedatei& operator=(Lesedatei&&) = delete;
    ~Lesedatei();

    // Fills the buffer as far as the file goes: the number of bytes read, or why reading failed.
    Ergebnis<std::size_t> lesen(void* puffer, std::size_t anzahl);
    // The rest of the file, or why reading failed.
    Ergebnis<std::string> alles();

private:
    explicit Lesedatei(int fd) : fd_(fd) {}
    int fd_;
};

// Replaces the file at ziel by the given bytes, or leaves it exactly as it was: the bytes go into
// a new file of a unique name beside it (created exclusively, no symbolic link followed), reach
// the disk, and only then take the old file's place, with its owner, group and mode. A file the
// new one cannot be handed over to (a colleague's, where the saver may write but not give files
// away) is written in place instead, after a copy of its old bytes beside it (sicherungsPfad);
// when even putting them back fails, the reason names that copy. While such a copy is left over
// from an interrupted save, the file is not written and the reason says so.
// A write-protected target is not replaced. A symbolic link as target stays: the file it points
// to is replaced, or created when there is none yet; a link that leads back to itself is refused.
// Says why the file could not be written.
Ergebnis<> dateiErsetzen(const std::filesystem::path& ziel, std::string_view bytes);

// The same with the names to try for the new file given, one per call (tests let them collide).
using NamensGeber = std::function<std::filesystem::path(const std::filesystem::path& ziel)>;
Ergebnis<> dateiErsetzen(const std::filesystem::path& ziel, std::string_view bytes, const NamensGeber& neuerName);

// Where a save that writes ziel in place keeps its old bytes until the file is complete: beside
// the file (the one a link points to), with ".sicherung" added to its name.
std::filesystem::path sicherungsPfad(const std::filesystem::path& ziel);

}  // namespace files
