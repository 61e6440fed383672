#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace qtui {

// A table of the year group as the keyboard and screen readers use it: whole rows selected, Tab
// leaves it, a click on a column's header sorts by it, and its name is read out. With oeffnen,
// Return or a double-click on a row opens its student.
QTableView* tabellenansicht(QAbstractItemModel* sortiert, const QString& name, QWidget* eltern,
                            const std::function<void(int eintrag)>& oeffnen = {});

// Columns as wide as their texts, but none wider than a long sentence: a damaged file's reason
// must not push the columns after it off the window (the whole text is the cell's tooltip).
void spaltenAnpassen(QTableView& tabelle);

// The current row of a table, told again after its model was made anew by the texts of its first
// columns, and the current column.
struct Zeilenwahl {
    QStringList schluessel;
    int spalte = 0;
};
Zeilenwahl zeilenwahl(const QTableView& tabelle, int schluesselspalten);
// Makes that row current again; the first row when it is gone or none was current.
void zeilenwahlWiederherstellen(QTableView& tabelle, const Zeilenwahl& wahl);

}  // namespace qtui
