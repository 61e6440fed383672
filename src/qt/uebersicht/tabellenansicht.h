#pragma once
#include <QString>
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

}  // namespace qtui
