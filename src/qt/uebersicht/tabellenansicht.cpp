#include "qt/uebersicht/tabellenansicht.h"

#include <QHeaderView>
#include <QTableView>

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

}  // namespace qtui
