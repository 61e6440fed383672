#include "plan/jahrgang.h"

#include <algorithm>
#include <string_view>

#include "files/dateizugriff.h"
#include "files/namensliste.h"
#include "files/pfad.h"

namespace plan {

using namespace files;

std::filesystem::path stufenverzeichnis(const model::Modell& M) {
    return pfadAusText(M.Stammverzeichnis) / pfadAusText(model::StufenName(M.Stufe));
}

void stufeLesen(model::Modell& M) {
    auto liste = Lesedatei::oeffnen(NamenslistenPfad(stufenverzeichnis(M), M.Stufe));
    auto inhalt = liste ? liste->alles() : Fehler{liste.grund()};
    if (!inhalt) {
        M.Lehrermodus = 0;
        M.StufenModus = false;
        return;
    }
    M.Lehrermodus = 1;
    M.Namensliste.clear();
    M.ListenZeilenZahl = 0;
    std::string_view rest = *inhalt;
    for (bool kopf = true; !rest.empty(); kopf = false) {
        std::string_view zeile = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), zeile.size() + 1));
        if (kopf) continue;
        if (zeile.ends_with('\r')) zeile.remove_suffix(1);
        ++M.ListenZeilenZahl;
        auto eintrag = NamenslistenZeileLesen(zeile);
        if (StufeAngenommen(eintrag.Stufe)) M.Namensliste.push_back(std::move(eintrag));
    }

    M.StufenDateien.clear();
    const Namenssuche suche(M.Namensliste);
    for (const auto& name : SchuelerDateienFinden(stufenverzeichnis(M)))
        M.StufenDateien.push_back(StufenEintragBilden(name, suche));
    M.StufenModus = true;
}

}  // namespace plan
