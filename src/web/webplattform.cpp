#include "web/webplattform.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

#include "files/pfad.h"

namespace web {

namespace fs = std::filesystem;

namespace {

// Files opened from the device and files to be downloaded live in the browser's memory only.
const fs::path Arbeit = "/arbeit";
const fs::path Geoeffnet = Arbeit / "geoeffnet";
const fs::path Ausgang = Arbeit / "ausgang";

// A string the page allocated with malloc, or nothing for null.
std::optional<std::string> uebernehmen(char* text) {
    if (!text) return std::nullopt;
    std::unique_ptr<char, decltype(&std::free)> halter(text, &std::free);
    return std::string(text);
}

// Only the last part of a name the user or the device gives; never a way out of the folder.
std::string dateiName(const std::string& name) {
    std::string n = name.substr(name.find_last_of("/\\") + 1);
    return n.empty() || n == "." || n == ".." ? "Datei" : n;
}

}  // namespace

// The page's side of the seam: Module.oberflaeche, set by the page before the program starts.
EM_JS(int, jsDatum, (int teil), {
    const d = Module.oberflaeche.jetzt();
    return [d.getDate(), d.getMonth() + 1, d.getFullYear(), d.getHours(), d.getMinutes()][teil];
});
EM_JS(int, jsBildschirm, (int hoehe), { return Module.oberflaeche.bildschirm()[hoehe]; });
EM_JS(char*, jsDezimalTrenner, (), {
    const t = Module.oberflaeche.dezimalTrenner();
    const n = lengthBytesUTF8(t) + 1;
    const p = _malloc(n);
    stringToUTF8(t, p, n);
    return p;
});
// Writes the chosen file's bytes to inhalt and gives its name on the device.
EM_ASYNC_JS(char*, jsOeffnen, (const char* titel, const char* inhalt), {
    const datei = await Module.oberflaeche.oeffnen(UTF8ToString(titel));
    if (!datei) return 0;
    FS.writeFile(UTF8ToString(inhalt), datei.bytes);
    const n = lengthBytesUTF8(datei.name) + 1;
    const p = _malloc(n);
    stringToUTF8(datei.name, p, n);
    return p;
});
EM_ASYNC_JS(char*, jsSpeichern, (const char* titel, const char* vorschlag), {
    const name = await Module.oberflaeche.speichern(UTF8ToString(titel), UTF8ToString(vorschlag));
    if (name === null) return 0;
    const n = lengthBytesUTF8(name) + 1;
    const p = _malloc(n);
    stringToUTF8(name, p, n);
    return p;
});
EM_ASYNC_JS(int, jsFrage, (const char* titel, const char* text), {
    return await Module.oberflaeche.frage(UTF8ToString(titel), UTF8ToString(text)) ? 1 : 0;
});
EM_ASYNC_JS(void, jsMeldung, (const char* titel, const char* text, int fehler), {
    await Module.oberflaeche.meldung(UTF8ToString(titel), UTF8ToString(text), fehler !== 0);
});

WebPlattform::WebPlattform() {
    std::error_code ec;
    fs::create_directories(Geoeffnet, ec);
    fs::create_directories(Ausgang, ec);
}

vcl::DatumZeit WebPlattform::jetzt() const {
    return {jsDatum(0), jsDatum(1), jsDatum(2), jsDatum(3), jsDatum(4)};
}

vcl::Groesse WebPlattform::bildschirm() const { return {jsBildschirm(0), jsBildschirm(1)}; }

std::string WebPlattform::dezimalTrenner() const { return uebernehmen(jsDezimalTrenner()).value_or(","); }

std::string WebPlattform::arbeitsVerzeichnis() const { return files::textAusPfad(Arbeit); }

std::optional<std::string> WebPlattform::oeffnenDialog(const vcl::DateiDialog& dialog) {
    // Each opened file gets a fresh folder, so a name never meets an older file of that name.
    std::error_code ec;
    fs::path ordner = Geoeffnet / std::to_string(++geoeffnet_);
    fs::create_directories(ordner, ec);
    fs::path inhalt = ordner / "inhalt";
    auto geraet = uebernehmen(jsOeffnen(dialog.titel.c_str(), files::textAusPfad(inhalt).c_str()));
    if (!geraet) return std::nullopt;
    // The program names the file by its name on the device, and so do its messages: the file's
    // folder becomes the current one.
    fs::path name = files::pfadAusText(dateiName(*geraet));
    fs::rename(inhalt, ordner / name, ec);
    fs::current_path(ordner, ec);
    return files::textAusPfad(name);
}

std::optional<std::string> WebPlattform::speichernDialog(const vcl::DateiDialog& dialog) {
    auto name = uebernehmen(jsSpeichern(dialog.titel.c_str(), dialog.dateiName.c_str()));
    if (!name) return std::nullopt;
    return files::textAusPfad(Ausgang / files::pfadAusText(dateiName(*name)));
}

vcl::DruckSeite WebPlattform::a4Seite() {
    constexpr int dpi = 300;
    constexpr double rand = 6.35, breite = 210 - 2 * rand, hoehe = 297 - 2 * rand;  // millimetres
    return {int(breite / 25.4 * dpi), int(hoehe / 25.4 * dpi), dpi};
}

std::optional<vcl::DruckSeite> WebPlattform::druckDialog(int) { return a4Seite(); }

void WebPlattform::drucken(const vcl::Canvas& seite) { seiten_.push_back(seite); }

bool WebPlattform::frageJaNein(const std::string& titel, const std::string& text) {
    return jsFrage(titel.c_str(), text.c_str()) != 0;
}

void WebPlattform::information(const std::string& titel, const std::string& text) {
    jsMeldung(titel.c_str(), text.c_str(), 0);
}

void WebPlattform::fehler(const std::string& text) { jsMeldung("Kurslotse", text.c_str(), 1); }

std::vector<Download> WebPlattform::downloadsAbholen() {
    // Whatever the program wrote to the outgoing folder, under the name it chose.
    std::vector<Download> fertig;
    std::error_code ec;
    for (const auto& eintrag : fs::directory_iterator(Ausgang, ec)) {
        std::ifstream ein(eintrag.path(), std::ios::binary);
        fertig.push_back(
            {files::textAusPfad(eintrag.path().filename()), std::string(std::istreambuf_iterator<char>(ein), {})});
    }
    for (const auto& d : fertig) fs::remove(Ausgang / files::pfadAusText(d.name), ec);
    return fertig;
}

std::vector<vcl::Canvas> WebPlattform::seitenAbholen() { return std::exchange(seiten_, {}); }

}  // namespace web
