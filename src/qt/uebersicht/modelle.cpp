/*
 * Serves the core's result rows to Qt views as read-only tables. A row set arrives through setzen,
 * which keeps the typed rows and hands their texts to felderSetzen; data then answers the text
 * roles from those strings and passes the remaining roles to the virtual wert, which reads the
 * typed row. Both lists must therefore keep the same length and order, as the row number indexes
 * each of them.
 */
#include "qt/uebersicht/modelle.h"

#include <algorithm>

#include "model/kalender.h"
#include "uebersicht/tabellen.h"

namespace qtui {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// An unknown head gives spalten.size(), one past the last column, so a comparison with a real
// column never matches.
int spalteVon(const std::vector<std::string>& spalten, std::string_view kopf) {
    return int(std::find(spalten.begin(), spalten.end(), kopf) - spalten.begin());
}

Tabellenmodell::Tabellenmodell(const std::vector<std::string>& spalten, QObject* parent)
    : QAbstractTableModel(parent), spalten_(spalten) {}

// A cell has no children: a valid parent must give 0, or a view would take the table for a tree.
int Tabellenmodell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(felder_.size()); }

int Tabellenmodell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(spalten_.size()); }

QVariant Tabellenmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < int(spalten_.size()) ? QVariant(qs(spalten_[std::size_t(section)])) : QVariant();
}

// Every row of felder_ needs a text for each column of spalten_, because checkIndex tests the
// index only against rowCount and columnCount.
QVariant Tabellenmodell::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const QString text = qs(felder_[std::size_t(index.row())][std::size_t(index.column())]);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: return text;
        case Qt::TextAlignmentRole:
            // A cell counts as a number exactly when wert has a Sortierwert for it, so alignment
            // and sorting agree on which columns are numeric.
            return wert(index.row(), index.column(), Sortierwert).isValid()
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default: return wert(index.row(), index.column(), role);
    }
}

QVariant Tabellenmodell::wert(int, int, int) const { return {}; }

// The reset makes views and proxies read everything anew; it also drops a view's current row,
// which zeilenwahl can save beforehand.
void Tabellenmodell::felderSetzen(std::vector<std::vector<std::string>> felder) {
    beginResetModel();
    felder_ = std::move(felder);
    endResetModel();
}

std::string Tabellenmodell::csv() const { return uebersicht::csvText(spalten_, felder_); }

// ---- students

Schuelermodell::Schuelermodell(QObject* parent)
    : Zeilenmodell(uebersicht::schuelerSpalten(), uebersicht::schuelerZellen, parent) {}

QVariant Schuelermodell::wert(int zeile, int spalte, int role) const {
    const auto& z = zeilen()[std::size_t(zeile)];
    switch (role) {
        case Sortierwert: {
            // A file that does not load has no messages to count; it sorts before every count.
            static const int meldungen = spalteVon(uebersicht::schuelerSpalten(), "Meldungen");
            return spalte == meldungen ? QVariant(z.meldungen.value_or(-1)) : QVariant();
        }
        // Moeglich and Eintrag ignore the column, so any cell of the row can be asked for them.
        case Moeglich: return z.moeglich;
        case Eintrag: return z.schueler.eintrag;
        default: return {};
    }
}

// ---- courses

Kursmodell::Kursmodell(QObject* parent) : Zeilenmodell(uebersicht::kursSpalten(), uebersicht::kursZellen, parent) {}

// The half-year columns must stand side by side in order. If the first is column 2, column 4 gives
// 2, and column 1 gives -1 and so none.
std::optional<int> Kursmodell::halbjahr(int spalte) {
    static const int erste = spalteVon(uebersicht::kursSpalten(), model::HalbjahrName(model::qualiHalbjahr(1)));
    int h = spalte - erste;
    return h >= 0 && h < uebersicht::Halbjahre ? std::optional(h) : std::nullopt;
}

QVariant Kursmodell::wert(int zeile, int spalte, int role) const {
    auto h = halbjahr(spalte);
    if (role != Sortierwert || !h) return {};
    return zeilen()[std::size_t(zeile)].anzahl(*h);
}

// ---- a cancelled course

Ausfallmodell::Ausfallmodell(QObject* parent)
    : Zeilenmodell(uebersicht::ausfallSpalten(), uebersicht::ausfallZellen, parent) {}

// Without a Sortierwert every column here is left-aligned and sorts as text.
QVariant Ausfallmodell::wert(int zeile, int, int role) const {
    return role == Eintrag ? QVariant(zeilen()[std::size_t(zeile)].schueler.eintrag) : QVariant();
}

}  // namespace qtui
