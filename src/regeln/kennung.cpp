/*
 * Builds the two text lines of the option code from the model. The choices add up to the reserve
 * X, the variant number N and the list of parts; then the dropped courses are counted and turned
 * into the hours Y. It reads ZusatzkursZahl as stored, so that must be up to date before the call.
 */
#include "regeln/kennung.h"

#include "model/zahltext.h"
#include "regeln/neue_sprache.h"

namespace regeln {

using model::Abwahl;

Kennung kennung(const model::Modell& M, const std::string& dezimalTrenner) {
    static const char* const buchstabe[] = {"P", "W", "B"};
    static const char* const teil[] = {"PK,", "WF,", "PK+WF,"};
    static const int grundReserve[] = {-4, 0, 2};
    // PKEnt indexes all three tables, so their entries must keep the enum's order.
    const int pk = model::ord(M.PKEnt);
    std::string part = teil[pk];
    double X = grundReserve[pk];
    // N starts at 1, 5 or 9, and the two options add 2 and 1 when missing, so the twelve
    // combinations get distinct numbers from 1 to 12.
    int N = M.ZusatzkursZahl == 2 ? 1 : M.ZusatzkursZahl == 1 ? 5 : 9;
    X += M.ZusatzkursZahl == 2 ? 6 : M.ZusatzkursZahl == 1 ? 3 : 0;
    if (FS10Weiter(M))
        part += "FS10,", X += 2;
    else
        N += 2;
    if (M.VK12)
        part += "VKQ2,", X += 1;
    else
        N += 1;
    part += std::to_string(M.ZusatzkursZahl) + " ZK,";

    // Half-year courses each drop saves.
    auto kurse = [](Abwahl wert) {
        switch (wert) {
            case Abwahl::nachQ11: return 3;
            case Abwahl::nachQ12: return 2;
            case Abwahl::nachQ21: return 1;
            case Abwahl::keine: break;
        }
        return 0;
    };
    // Ethics and the arts drop nothing after Q1.1.
    auto kurseNachQ1 = [&](Abwahl wert) { return wert == Abwahl::nachQ11 ? 0 : kurse(wert); };
    int Z = kurseNachQ1(M.AbwahlKM) + kurseNachQ1(M.AbwahlEt);
    int h = 0;
    if (M.wahlfachInQ1()) {
        if (neueSprache(M, model::RasterTyp::Wa1))
            h = kurse(M.AbwahlWa1);
        else
            Z += kurse(M.AbwahlWa1);
    }
    auto d = [](int zahl) { return std::to_string(zahl); };
    std::string abwahlText = Z > 0 && h > 0 ? "Abwahl " + d(Z) + " + " + d(h) + " FS0 Kurse)"
                             : Z > 0        ? "Abwahl " + d(Z) + " Kurse)"
                             : h > 0        ? "Abwahl " + d(h) + " FS0 Kurse)"
                                            : "keine Abwahlkurse)";
    // A course of a new language counts half an hour more: Z = 2 and h = 1 give 3 + 2 = 5.
    double Y = 1.5 * Z + 2 * h;
    double R = X - Y;
    auto zahl = [&](double z) { return model::FliessKommaText(z, dezimalTrenner); };
    // Both lines stay far below the 150 characters the slip and the file hold.
    return {buchstabe[pk] + d(N) + "(" + part + " ",
            abwahlText + " " + zahl(X) + "-" + zahl(Y) + " = " + zahl(R) + " St."};
}

}  // namespace regeln
