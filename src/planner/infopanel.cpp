// The panel "Infos:" at the right edge of the main window: one button per topic of the
// information centre.
#include <iterator>

#include "planner/tform1.h"

namespace planner {

using namespace vcl;

// Creates the panel first, because each button is then added with it as parent. One pass over the
// table creates the buttons, and a row's position gives both its vertical place and the topic
// number its click reports.
void TForm1::infoPanelAufbauen() {
    struct InfoKnopf {
        // Address of the window's pointer, not its value: the buttons do not exist yet when the
        // table is built, and the loop fills the pointers through it.
        Button** button;
        const char* name;
        const char* caption;
    };
    // In the order of the topics: the index is InfoThema.
    const InfoKnopf knoepfe[] = {
        {&VertiefungsKurseBut, "VertiefungsKurseBut", "Vertiefungskurse"},
        {&ProjektkurseBut, "ProjektkurseBut", "Projektkurse"},
        {&ErlaubteDefiziteBut, "ErlaubteDefiziteBut", "erlaubte Defizite"},
        {&LeistungsKurseBut, "LeistungsKurseBut", "Leistungskurse"},
        {&VersetzungBut, "VersetzungBut", "Versetzung "},
        {&ZentralePruefungBut, "ZentralePruefungBut", "Zentrale Prüfung"},
        {&AbiturfaecherBut, "AbiturfaecherBut", "Abiturfächer"},
        {&SchwerpunktBut, "SchwerpunktBut", "Schwerpunkt"},
        {&StundenzahlBut, "StundenzahlBut", "Stundenzahlen"},
        {&ZusatzkurseBut, "ZusatzkurseBut", "Zusatzkurs u. Q2"},
        {&Button8, "Button8", "Klausurwahl"},
    };
    constexpr int KnopfHoehe = 18, KnopfAbstand = 19, ErsterKnopf = 20;
    // The height follows the table: 11 rows give 20 + 19 * 11 + 1 = 230, and the last button ends
    // at 20 + 19 * 10 + 18 = 228.
    InfoPanel = &add<Panel>("InfoPanel", {1160, 370, 110, ErsterKnopf + KnopfAbstand * int(std::size(knoepfe)) + 1});
    InfoLab = &add<Label>("InfoLab", {4, 2, 100, 16}, InfoPanel);
    InfoLab->caption = "Infos:";
    InfoLab->font.bold = true;
    int thema = 0;
    for (const auto& k : knoepfe) {
        *k.button = &add<Button>(k.name, {4, ErsterKnopf + KnopfAbstand * thema, 102, KnopfHoehe}, InfoPanel);
        (*k.button)->caption = k.caption;
        (*k.button)->onClick = [this, thema] {
            // Tested at the click, so InfoZeigen may be set after the panel is built; while it is
            // empty, a click does nothing. The topic is captured by value, so later increments do
            // not change it.
            if (InfoZeigen) InfoZeigen(thema);
        };
        ++thema;
    }
}

}  // namespace planner
