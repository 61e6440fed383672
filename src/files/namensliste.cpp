#include "files/namensliste.h"

#include <algorithm>
#include <cctype>

#include "files/dateizugriff.h"
#include "files/namensfolge.h"
#include "files/pfad.h"
#include "files/windows1252.h"
#include "model/utf8.h"

namespace files {

namespace fs = std::filesystem;

fs::path NamenslistenPfad(const fs::path& Stufenverzeichnis, model::Stufe Stufe) {
    return Stufenverzeichnis / pfadAusText("Schüler " + model::StufenName(Stufe) + ".txt");
}

namespace {

// The fields of a line that are closed by ";".
std::vector<std::string_view> felder(std::string_view zeile) {
    // Text after the last ";" is dropped: "a;b;c" gives "a" and "b".
    std::vector<std::string_view> ergebnis;
    for (std::size_t ende; (ende = zeile.find(';')) != std::string_view::npos; zeile.remove_prefix(ende + 1))
        ergebnis.push_back(zeile.substr(0, ende));
    return ergebnis;
}

std::string ohneRand(std::string_view feld) {
    std::u32string zeichen = model::utf8Dekodieren(feld);
    return zeichen.size() > 2 ? model::utf8Kodieren(std::u32string_view(zeichen).substr(1, zeichen.size() - 2))
                              : std::string();
}

// Valid UTF-8 with at least one character beyond ASCII; plain ASCII reads the same either way.
bool gueltigesUtf8JenseitsAscii(std::string_view text) {
    bool jenseitsAscii = false;
    while (!text.empty()) {
        auto z = model::utf8Zeichen(text);
        if (!z) return false;
        jenseitsAscii |= z->wert >= 0x80;
        text.remove_prefix(z->laenge);
    }
    return jenseitsAscii;
}

std::string kleinbuchstaben(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

std::string NamenslistenText(std::string_view bytes) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.starts_with(bom)) return std::string(bytes.substr(bom.size()));
    return gueltigesUtf8JenseitsAscii(bytes) ? std::string(bytes) : ausWindows1252(bytes);
}

NamenslistenEintrag NamenslistenZeileLesen(std::string_view zeile) {
    auto f = felder(zeile);
    // Fields are counted from 1, and one that the line lacks reads as empty, so a short line still
    // gives an entry.
    auto feld = [&](std::size_t nr) { return nr <= f.size() ? ohneRand(f[nr - 1]) : std::string(); };
    return {feld(4), feld(6), feld(7)};
}

bool StufeAngenommen(const std::string& stufe) { return stufe == "09" || model::stufeAusName(stufe).has_value(); }

// The file's names need only be beginnings, so "Anna" fits a listed "Anna Maria". Empty names are
// refused first because every string starts with the empty one.
bool NamePasst(const NamenslistenEintrag& eintrag, const std::string& nachname, const std::string& vorname) {
    return !nachname.empty() && !vorname.empty() && eintrag.Nachname.starts_with(nachname) &&
           eintrag.Vorname.starts_with(vorname);
}

StufenEintragTyp StufenEintragBilden(const std::string& dateiname, const Namenssuche& liste) {
    std::size_t punkt = std::min(dateiname.find('.'), dateiname.size());
    std::size_t strich = dateiname.find('_');
    std::string nachname = strich == std::string::npos ? std::string() : dateiname.substr(0, strich);
    std::size_t vornameAb = strich == std::string::npos ? 0 : strich + 1;
    std::string vorname = punkt > vornameAb ? dateiname.substr(vornameAb, punkt - vornameAb) : std::string();

    // A file named with a student's whole names is that student's, even where the names begin
    // another's (Meyer_Maria beside Meyerhoff_Marianne); otherwise the last entry that fits wins.
    auto o = liste.genauerTreffer(nachname, vorname);
    if (!o) o = liste.letzterTreffer(nachname, vorname);
    if (!o) return {nachname, vorname, dateiname, 0, false};
    return {liste[*o].Nachname, liste[*o].Vorname, dateiname, int(*o) + 1, true};
}

model::Ergebnis<std::vector<std::string>> SchuelerDateienFinden(const fs::path& verzeichnis) {
    std::vector<std::string> namen;
    std::error_code ec;
    for (fs::directory_iterator it(verzeichnis, ec), ende; !ec && it != ende; it.increment(ec)) {
        // Whatever else carries the name (a FIFO, a broken link) is listed, so that opening it
        // says why it is no student file; only directories are left out.
        std::error_code keinVerzeichnis;
        if (!it->is_directory(keinVerzeichnis) && kleinbuchstaben(textAusPfad(it->path().extension())) == ".abi")
            namen.push_back(textAusPfad(it->path().filename()));
    }
    if (ec) return model::Fehler{systemFehlerText(ec.value())};
    AlphabetischOrdnen(namen);
    return namen;
}

}  // namespace files
