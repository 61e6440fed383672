/*
 * Ties each option box to its table and to the Plan command that takes the table's values, so that
 * testing an index and running a choice rest on the same pairing. The callbacks are generic
 * because tables and commands differ in type from box to box. What a box shows is looked up
 * separately, by the box's number.
 */
#include "plan/optionswahl.h"

#include "model/optionsfelder.h"

namespace plan {

namespace {

// Calls f with the box's table and the command its values go to.
template <class F>
auto mitTabelle(Optionsbox box, F&& f) {
    switch (box) {
        case Optionsbox::Schwerpunkt: return f(model::SchwerpunktFeld, &Plan::schwerpunktWaehlen);
        case Optionsbox::EFKurse: return f(model::EFKurseFeld, &Plan::efKurseWaehlen);
        case Optionsbox::EFAbwahl: return f(model::EFAbwahlFeld, &Plan::efAbwahlWaehlen);
        case Optionsbox::Q1Kurse: return f(model::Q1KurseFeld, &Plan::q1KurseWaehlen);
        case Optionsbox::KMInQ2: return f(model::KMInQ2Feld, &Plan::kmInQ2Waehlen);
        case Optionsbox::VKInQ22: return f(model::VKInQ22Feld, &Plan::vkInQ22Waehlen);
        case Optionsbox::AbwahlKM: return f(model::AbwahlKMEtFeld, &Plan::abwahlKMWaehlen);
        case Optionsbox::AbwahlEt: return f(model::AbwahlKMEtFeld, &Plan::abwahlEtWaehlen);
        // Leaves the switch for the return below, so the function ends in a return whatever value
        // box holds.
        case Optionsbox::AbwahlWa1: break;
    }
    return f(model::AbwahlWa1Feld, &Plan::abwahlWa1Waehlen);
}

}  // namespace

bool optionGibtEs(Optionsbox box, int index) {
    return mitTabelle(box, [index](const auto& feld, auto) { return index >= 0 && index < int(feld.size()); });
}

void optionWaehlen(Plan& plan, Optionsbox box, int index) {
    mitTabelle(box, [&](const auto& feld, auto befehl) {
        if (index >= 0 && index < int(feld.size())) (plan.*befehl)(feld[index].wert);
    });
}

const Optionsfeld& optionsfeld(const Ansicht& a, Optionsbox box) {
    // Must keep the order of Optionsbox, whose number is the index: KMInQ2 is 4 and picks
    // a.kmInQ2. The result refers into a and lives no longer than it.
    const Optionsfeld* felder[] = {&a.schwerpunkt, &a.efKurse,  &a.efAbwahl, &a.q1Kurse,  &a.kmInQ2,
                                   &a.vkInQ22,     &a.abwahlKM, &a.abwahlEt, &a.abwahlWa1};
    return *felder[int(box)];
}

}  // namespace plan
