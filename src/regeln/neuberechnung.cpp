/*
 * Recomputes the derived fields of the model in one fixed sequence, in which later steps read what
 * earlier ones stored.
 */
#include "regeln/neuberechnung.h"

#include "regeln/kennung.h"
#include "regeln/schriftlichkeit.h"

namespace regeln {

Neuberechnung neuBerechnen(model::Modell& M, const std::string& dezimalTrenner) {
    // Stored first, because the hour sums and the option code read ZusatzkursZahl.
    Zusatzkurse z = zusatzkurse(M);
    M.ZusatzFach1 = z.fach1, M.ZusatzFach2 = z.fach2, M.ZusatzkursZahl = z.zahl;

    Neuberechnung n;
    n.vorAbwahl = stundenVorAbwahl(M);
    n.abwaehlbar = abwaehlbar(n.vorAbwahl, M);
    // Disallowed drops are reset before stunden and kennung read them.
    if (!n.abwaehlbar.ethikUndKunst) M.AbwahlEt = M.AbwahlKM = model::Abwahl::keine;
    if (!n.abwaehlbar.wahlfach) M.AbwahlWa1 = model::Abwahl::keine;

    Stunden s = stunden(M);
    M.Stunden45EF = s.ef, M.Stunden45Q1 = s.q1, M.Stunden45Q2 = s.q2, M.StundenDifferenzQ = s.diffQ;
    M.Stunden60 = s.s60;
    M.KurszahlQ = s.kurszahlQ;
    n.kurse = kurszahlen(M);

    Kennung k = kennung(M, dezimalTrenner);
    M.Kennung1 = k.zeile1, M.Kennung2 = k.zeile2;

    schriftlichErzwingen(M);
    return n;
}

}  // namespace regeln
