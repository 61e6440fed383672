/*
 * Turns a model and its report into one JSON object for the check command. It reads both without
 * changing them, so the caller must have loaded and checked the plan before. Subjects go out as
 * their text identifiers, while enumerations go out as the numbers from model::ord, so renumbering
 * one changes the output.
 */
#include "cli/json.h"

#include <QJsonArray>

namespace cli {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString fach(model::FachTyp f) { return qs(model::FachKennung(f)); }

QJsonArray zeilen(const std::vector<std::string>& texte) {
    QJsonArray a;
    for (const auto& t : texte) a.append(qs(t));
    return a;
}

}  // namespace

QJsonObject pruefungAlsJson(const model::Modell& M, const check::Pruefung& bericht) {
    QJsonObject fachWahl, schriftlich;
    for (int r = 0; r < model::RasterAnzahl; ++r) {
        auto raster = model::RasterTyp(r);
        fachWahl[qs(model::RasterKennung(raster))] = fach(M.fach(raster));
        // The written flag is read only for the first SchriftlichAnzahl entries, so those must
        // stay at the front of RasterTyp. Both objects use the same keys.
        if (r < model::SchriftlichAnzahl) schriftlich[qs(model::RasterKennung(raster))] = M.schriftlich(raster);
    }
    QJsonArray abiWahl, stunden60;
    // The model counts from 1 and JSON arrays from 0: AbiWahl[1] becomes element 0 and AbiWahl[11]
    // element 10. Stunden60 shifts the same way, from 1 to 6 down to 0 to 5.
    for (int i = 1; i <= 11; ++i) abiWahl.append(model::ord(M.AbiWahl[i]));
    for (int h = 1; h <= 6; ++h) stunden60.append(M.Stunden60[h]);

    return {
        {"moeglich", bericht.moeglich},
        {"meldungen", zeilen(bericht.meldungen)},
        {"drucken_moeglich", bericht.druckenMoeglich},
        {"Zeitraum", model::ord(M.Zeitraum)},
        {"Halbjahr", model::ord(M.Halbjahr)},
        {"HalbjahrNr", model::ord(M.HalbjahrNr)},
        {"Veraltet", M.Veraltet},
        {"FachWahl", fachWahl},
        {"AbiWahl", abiWahl},
        {"Schriftlich", schriftlich},
        {"SchwerpunktWahl", model::ord(M.SchwerpunktWahl)},
        {"VK10Ent", model::ord(M.VK10Ent)},
        {"AbwEF", int(M.AbwEF)},
        {"PKEnt", model::ord(M.PKEnt)},
        {"LitWahl", model::ord(M.LitWahl)},
        {"VK12", int(M.VK12)},
        {"AbwahlKM", model::ord(M.AbwahlKM)},
        {"AbwahlEt", model::ord(M.AbwahlEt)},
        {"AbwahlWa1", model::ord(M.AbwahlWa1)},
        {"ErsatzAktiv", M.ErsatzAktiv},
        {"ErsatzStart", M.ErsatzStart},
        {"ErsatzEnde", M.ErsatzEnde},
        {"ZusatzFach1", fach(M.ZusatzFach1)},
        {"ZusatzFach2", fach(M.ZusatzFach2)},
        {"ZusatzkursZahl", M.ZusatzkursZahl},
        {"Stunden45EF", M.Stunden45EF},
        {"Stunden45Q1", M.Stunden45Q1},
        {"Stunden45Q2", M.Stunden45Q2},
        {"StundenDifferenzQ", M.StundenDifferenzQ},
        {"Stunden60", stunden60},
        {"KurszahlQ", M.KurszahlQ},
        {"Kennung1", qs(M.Kennung1)},
        {"Kennung2", qs(M.Kennung2)},
    };
}

}  // namespace cli
