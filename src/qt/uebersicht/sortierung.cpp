/*
 * Sorts and filters table rows between a model and its view, using the values the model gives
 * under Sortierwert and Moeglich.
 */
#include "qt/uebersicht/sortierung.h"

#include "qt/uebersicht/modelle.h"

namespace qtui {

Jahrgangssortierung::Jahrgangssortierung(QObject* parent)
    : QSortFilterProxyModel(parent), collator_(QLocale(QLocale::German, QLocale::Germany)) {
    // "Datei 2" before "Datei 10".
    collator_.setNumericMode(true);
}

void Jahrgangssortierung::nurFehlerhafteZeigen(bool nur) {
    // Filtering again is needed only when the setting really changes.
    if (nur == nurFehlerhafte_) return;
    nurFehlerhafte_ = nur;
    invalidateRowsFilter();
}

bool Jahrgangssortierung::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    QVariant a = links.data(Sortierwert), b = rechts.data(Sortierwert);
    // Compared as numbers, 9 comes before 10; if either value is missing, the displayed texts
    // decide.
    if (a.isValid() && b.isValid()) return a.toInt() < b.toInt();
    return collator_.compare(links.data().toString(), rechts.data().toString()) < 0;
}

bool Jahrgangssortierung::filterAcceptsRow(int zeile, const QModelIndex& parent) const {
    // A model that gives no Moeglich reads as false, so its rows stay visible.
    return !nurFehlerhafte_ || !sourceModel()->index(zeile, 0, parent).data(Moeglich).toBool();
}

}  // namespace qtui
