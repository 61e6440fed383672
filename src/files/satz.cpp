/*
 * Turns the plan in the model into the fixed 920-byte student record and back, and names the first
 * field of a record that is out of range. One template lists the fields with offset, range and
 * name, and is walked with one of three visitors: a writer that fills the bytes, a checker that
 * compares bytes with ranges, and a reader that fills the model. The reader takes plain numbers
 * and text lengths as they come, so a record has to pass the checker before it is taken over.
 */
#include "files/satz.h"

#include <climits>
#include <cstring>
#include <initializer_list>

#include "files/extended.h"
#include "files/windows1252.h"

namespace files {

using model::FachArtTyp;
using model::FachTyp;
using model::ZaehlartTyp;

namespace {

// The checker looks for this marker in the lower bound only, so a field must pass it there to go
// untested.
constexpr int Alle = INT_MIN;  // a 32-bit field without range

// The record layout, walked by the writer, the checker and the reader alike, so that the three
// can never disagree on an offset. M is the model, const for the writer.
template <class V, class Modell>
void satzFelder(V& v, Modell& M) {
    // The offsets are literal, so the counts must fit between them: the grid rows have to end
    // before byte 16, where the Abitur roles begin.
    for (int r = 0; r < model::RasterAnzahl; ++r) v.aufzaehlung(0 + r, M.FachWahl[r], model::FachAnzahl, "FachWahl");
    for (int i = 1; i <= 11; ++i) v.zahl(16 + 4 * (i - 1), M.AbiWahl[i], 0, 4, "AbiWahl");
    v.option(60, M.SchwerpunktWahl, "SchwerpunktWahl");
    v.aufzaehlung(61, M.AlternativPK, model::FachAnzahl, "AlternativPK");
    v.option(62, M.LitWahl, "LitWahl");
    v.wahrheit(63, M.VK12);
    v.wahrheit(64, M.AbwEF);
    v.wahrheit(65, M.ErsatzAktiv);
    v.byte(66, M.Sek1Fremdsprachen, {0, 1, 2, 3}, "Sek1Fremdsprachen");
    v.option(67, M.AbwahlWa1, "AbwahlWa1");
    // The artistic and the ethical subject cannot be dropped after Q1.1.
    v.byte(68, M.AbwahlEt, {0, 2, 3}, "AbwahlEt");
    v.byte(69, M.AbwahlKM, {0, 2, 3}, "AbwahlKM");
    v.option(70, M.PKEnt, "PKEnt");
    v.option(71, M.VK10Ent, "VK10Ent");
    auto& A = M.Auswertung;
    // A grade row takes 60 bytes, 15 numbers of four bytes, and five rows reach from 72 to 371,
    // right up to KursAnzahl. Row 2, course 3 lies at 72 + 60 + 8 = 140. A larger MaxKurse or
    // NotenZeilen would make fields overlap.
    for (int h = 1; h <= model::NotenZeilen; ++h)
        for (int k = 1; k <= model::MaxKurse; ++k)
            v.zahl(72 + 60 * (h - 1) + 4 * (k - 1), A.Noten[h][k], -1, 15, "Noten");
    v.zahl(372, A.KursAnzahl, 0, model::MaxKurse, "KursAnzahl");
    // Out-of-range substitute periods are clamped after loading, as stored files rely on.
    v.zahl(376, M.ErsatzStart, Alle, Alle, "ErsatzStart");
    v.zahl(380, M.ErsatzEnde, Alle, Alle, "ErsatzEnde");
    for (int k = 1; k <= model::MaxKurse; ++k) v.aufzaehlung(384 + (k - 1), A.FachArt[k], 6, "FachArt");
    for (int h = 1; h <= model::NotenZeilen; ++h)
        for (int k = 1; k <= model::MaxKurse; ++k)
            v.aufzaehlung(399 + 15 * (h - 1) + (k - 1), A.KursZaehlArt[h][k], 7, "KursZaehlArt");
    // A text takes a length byte plus its capacity, hence the step of 21 for 20 characters.
    for (int k = 1; k <= model::MaxKurse; ++k) v.text(474 + 21 * (k - 1), M.KursKuerzel[k], 20, "KursKuerzel");
    v.wahrheit(789, M.NoteBerechnet);
    v.wahrheit(790, M.PruefungenAusreichend);
    v.wahrheit(791, M.Zugelassen);
    v.extended(792, M.AbiturNote);
    for (int r = 0; r < model::SchriftlichAnzahl; ++r) v.wahrheit(802 + r, M.Schriftlich[r]);
    v.text(815, M.Nachname, 50, "Nachname");
    // This field ends at byte 916; the last three bytes of the record belong to no field, and the
    // writer leaves them zero.
    v.text(866, M.Vorname, 50, "Vorname");
}

// The lowest byte comes first, whatever the byte order of the machine. The bytes are joined
// unsigned and then reinterpreted, so FF FF FF FF gives -1, the lowest grade allowed.
std::int32_t zahlLesen(const SatzBytes& s, int pos) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= std::uint32_t(s[pos + i]) << (8 * i);
    std::int32_t wert;
    std::memcpy(&wert, &u, sizeof wert);
    return wert;
}

// Ranges and names are ignored here: a number is stored even when the checker would refuse it
// later.
class Schreiber {
public:
    SatzBytes satz{};

    template <class E>
    void aufzaehlung(int pos, E wert, int, const char*) { satz[pos] = static_cast<std::uint8_t>(wert); }
    template <class Z>
    void zahl(int pos, Z wert, int, int, const char*) {
        auto u = static_cast<std::uint32_t>(wert);
        for (int i = 0; i < 4; ++i) satz[pos + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
    template <class B>
    void byte(int pos, B wert, std::initializer_list<int>, const char*) {
        satz[pos] = static_cast<std::uint8_t>(wert);
    }
    template <class E>
    void option(int pos, E wert, const char*) {
        satz[pos] = static_cast<std::uint8_t>(wert);
    }
    template <class W>
    void wahrheit(int pos, W wert) {
        // A flag holding anything but 1 is stored as 0, in line with the reader's test.
        satz[pos] = wert == W(1) ? 1 : 0;
    }
    void text(int pos, const std::string& wert, std::size_t kapazitaet, const char*) {
        // The cut counts converted single bytes, not UTF-8 bytes, so the size stays within the
        // capacity and fits the length byte.
        std::string bytes = nachWindows1252(wert, kapazitaet);
        satz[pos] = static_cast<std::uint8_t>(bytes.size());
        std::memcpy(&satz[pos + 1], bytes.data(), bytes.size());
    }
    void extended(int pos, long double wert) {
        ExtendedBytes e = extendedKodieren(wert);
        std::memcpy(&satz[pos], e.data(), e.size());
    }
};

// Finds the first field out of range.
class Pruefer {
public:
    explicit Pruefer(const SatzBytes& s) : satz(s) {}
    std::optional<std::string> fehler;

    template <class E>
    void aufzaehlung(int pos, const E&, int anzahl, const char* name) {
        // The limit is a count, so 6 allows 0 to 5; option instead compares with the last valid
        // value.
        if (satz[pos] >= anzahl) melden(pos, name, satz[pos]);
    }
    template <class Z>
    void zahl(int pos, const Z&, int von, int bis, const char* name) {
        std::int32_t wert = zahlLesen(satz, pos);
        if (von != Alle && (wert < von || wert > bis)) melden(pos, name, wert);
    }
    template <class B>
    void byte(int pos, const B&, std::initializer_list<int> erlaubt, const char* name) {
        for (int w : erlaubt)
            if (satz[pos] == w) return;
        melden(pos, name, satz[pos]);
    }
    template <class E>
    void option(int pos, const E&, const char* name) {
        if (satz[pos] > static_cast<int>(model::letzterWert<E>)) melden(pos, name, satz[pos]);
    }
    // No byte is refused for a flag, since the reader takes everything but 1 as 0.
    template <class W>
    void wahrheit(int, const W&) {}
    void text(int pos, const std::string&, std::size_t kapazitaet, const char* name) {
        if (satz[pos] > kapazitaet) melden(pos, name + std::string(" (Textlänge)"), satz[pos]);
    }
    void extended(int, const long double&) {}

private:
    const SatzBytes& satz;
    void melden(int pos, const std::string& name, long wert) {
        // The walk goes on after a fault, so later ones must not replace the first; as the fields
        // come in ascending order, it is the one with the lowest offset.
        if (!fehler)
            fehler = "ungültiger Wert " + std::to_string(wert) + " in " + name + " (Byte " + std::to_string(pos) + ")";
    }
};

class Leser {
public:
    explicit Leser(const SatzBytes& s) : satz(s) {}

    template <class E>
    void aufzaehlung(int pos, E& wert, int, const char*) { wert = static_cast<E>(satz[pos]); }
    void zahl(int pos, int& wert, int, int, const char*) { wert = zahlLesen(satz, pos); }
    // The roles in AbiWahl are an enumeration and pick this overload, while grades and counts pick
    // the one for int.
    void zahl(int pos, model::AbiRolle& wert, int, int, const char*) {
        wert = model::optionAusZahl(zahlLesen(satz, pos), model::AbiRolle::keine);
    }
    void byte(int pos, std::uint8_t& wert, std::initializer_list<int>, const char*) { wert = satz[pos]; }
    void byte(int pos, model::Abwahl& wert, std::initializer_list<int>, const char*) {
        wert = model::optionAusZahl(satz[pos], model::Abwahl::keine);
    }
    // A value outside the option's range, which the checker refuses anyway, keeps the model's value.
    template <class E>
    void option(int pos, E& wert, const char*) {
        wert = model::optionAusZahl(satz[pos], wert);
    }
    // Every reader of a stored flag tests for the value 1.
    template <class W>
    void wahrheit(int pos, W& wert) {
        wert = satz[pos] == 1 ? 1 : 0;
    }
    void text(int pos, std::string& wert, std::size_t, const char*) {
        // The length byte is used unchecked: a value of 255 in the last name field would read past
        // the end of the record, which the checker's limit of 50 prevents.
        wert = ausWindows1252(std::string_view(reinterpret_cast<const char*>(&satz[pos + 1]), satz[pos]));
    }
    void extended(int pos, long double& wert) {
        ExtendedBytes e;
        std::memcpy(e.data(), &satz[pos], e.size());
        wert = extendedDekodieren(e);
    }

private:
    const SatzBytes& satz;
};

}  // namespace

SatzBytes SatzBilden(const model::Modell& M) {
    Schreiber s;
    satzFelder(s, M);
    return s.satz;
}

std::optional<std::string> SatzFehler(const SatzBytes& satz) {
    Pruefer p(satz);
    // The checker reads only the bytes; the model it is walked with stays untouched.
    static const model::Modell unberuehrt;
    satzFelder(p, unberuehrt);
    return p.fehler;
}

// Fields of the model that the record does not hold, such as DateiName, keep their previous
// values.
void SatzUebernehmen(const SatzBytes& satz, model::Modell& M) {
    Leser l(satz);
    satzFelder(l, M);
}

}  // namespace files
