#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace files {

// The operating system's reason for a failed file operation, in German ("Datei nicht gefunden").
std::string systemFehlerText(int fehlernummer);

// A regular file opened for reading. Anything else (directory, FIFO, device) is refused without
// waiting for a writer, so that no listing or load can hang on it.
class Lesedatei {
public:
    // The open file, or why it cannot be read.
    static std::variant<Lesedatei, std::string> oeffnen(const std::filesystem::path& pfad);

    Lesedatei(Lesedatei&& andere) noexcept : fd_(std::exchange(andere.fd_, -1)) {}
    Lesedatei& operator=(Lesedatei&&) = delete;
    ~Lesedatei();

    // Fills the buffer as far as the file goes: the number of bytes read, or nothing on a read
    // error (then fehler() tells why).
    std::optional<std::size_t> lesen(void* puffer, std::size_t anzahl);
    // The rest of the file, or nothing on a read error.
    std::optional<std::string> alles();
    std::string fehler() const { return systemFehlerText(fehler_); }

private:
    explicit Lesedatei(int fd) : fd_(fd) {}
    int fd_;
    int fehler_ = 0;
};

// Replaces the file at ziel by the given bytes, or leaves it exactly as it was: the bytes go into
// a new file of a unique name beside it (created exclusively, no symbolic link followed), reach
// the disk, and only then take the old file's place. A write-protected target is not replaced;
// a symbolic link as target stays and the file it points to is replaced.
// Returns why the file could not be written.
std::optional<std::string> dateiErsetzen(const std::filesystem::path& ziel, std::string_view bytes);

// The same with the names to try for the new file given, one per call (tests let them collide).
using NamensGeber = std::function<std::filesystem::path(const std::filesystem::path& ziel)>;
std::optional<std::string> dateiErsetzen(const std::filesystem::path& ziel, std::string_view bytes,
                                         const NamensGeber& neuerName);

}  // namespace files
