/*
 * Builds the table views and carries a user's place in them across a model reset. Before the reset
 * zeilenwahl notes the current row's leading texts and its column; afterwards
 * zeilenwahlWiederherstellen looks for those texts, since row numbers may have changed with the
 * data or the sorting.
 */
#include "qt/uebersicht/tabellenansicht.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "qt/uebersicht/modelle.h"

namespace qtui {

QTableView* tabellenansicht(QAbstractItemModel* sortiert, const QString& name, QWidget* eltern,
                            const std::function<void(int)>& oeffnen) {
    auto* t = new QTableView(eltern);
    t->setObjectName(name);
    t->setAccessibleName(name);
    t->setModel(sortiert);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setTabKeyNavigation(false);
    t->setWordWrap(false);
    t->setSortingEnabled(true);
    // Enabling sorting sets no useful starting order by itself, so the first column is chosen
    // here, ascending.
    t->sortByColumn(0, Qt::AscendingOrder);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setVisible(false);
    // One line of text per row.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() * 3 / 2);
    if (oeffnen)
        // Return and a double-click both activate a row.
        QObject::connect(t, &QAbstractItemView::activated, t, [oeffnen](const QModelIndex& index) {
            if (index.isValid()) oeffnen(index.data(Eintrag).toInt());
        });
    return t;
}

void spaltenAnpassen(QTableView& t) {
    t.resizeColumnsToContents();
    const int breiteste = t.fontMetrics().averageCharWidth() * 60;
    for (int s = 0; s < t.model()->columnCount(); ++s)
        if (t.columnWidth(s) > breiteste) t.setColumnWidth(s, breiteste);
}

// The key columns should tell rows apart: with equal texts, the first matching row in the view's
// order is taken later.
Zeilenwahl zeilenwahl(const QTableView& t, int schluesselspalten) {
    QModelIndex aktuell = t.currentIndex();
    if (!aktuell.isValid()) return {};
    Zeilenwahl wahl{{}, aktuell.column()};
    for (int s = 0; s < schluesselspalten; ++s) wahl.schluessel << aktuell.siblingAtColumn(s).data().toString();
    return wahl;
}

void zeilenwahlWiederherstellen(QTableView& t, const Zeilenwahl& wahl) {
    const QAbstractItemModel& m = *t.model();
    if (m.rowCount() == 0) return;
    // Row 0 stays the choice when the key is empty or no row matches it.
    int zeile = 0;
    for (int z = 0; z < m.rowCount() && !wahl.schluessel.isEmpty(); ++z) {
        bool gleich = true;
        for (int s = 0; s < wahl.schluessel.size() && gleich; ++s) gleich = m.index(z, s).data() == wahl.schluessel[s];
        if (gleich) {
            zeile = z;
            break;
        }
    }
    // The column is capped in case the table now has fewer columns.
    t.setCurrentIndex(m.index(zeile, std::min(wahl.spalte, m.columnCount() - 1)));
}

}  // namespace qtui
