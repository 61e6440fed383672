#include "cli/zeichenmodul.h"

#include <dlfcn.h>

#include "files/pfad.h"

namespace cli {

namespace {

constexpr const char* Modulname = "kurslotse-zeichnen.so";

// Where the tool itself lies, whatever directory it was started from.
std::filesystem::path programmVerzeichnis() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

}  // namespace

model::Ergebnis<const Zeichenmodul*> zeichenmodul() {
    const auto pfad = programmVerzeichnis() / Modulname;
    // Loading it again only counts the loads: no handle needs keeping, and it is never unloaded.
    void* modul = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    const std::string name = "Das Zeichenmodul \"" + files::textAusPfad(pfad) + "\"";
    if (!modul) return model::Fehler{name + " fehlt oder ist beschädigt."};
    auto* eintritt = reinterpret_cast<decltype(&kurslotseZeichenmodul)>(dlsym(modul, "kurslotseZeichenmodul"));
    if (!eintritt) return model::Fehler{name + " ist beschädigt."};
    return eintritt();
}

}  // namespace cli
