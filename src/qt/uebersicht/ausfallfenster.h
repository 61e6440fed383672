#pragma once
#include <QWidget>
#include <functional>

#include "qt/uebersicht/modelle.h"
#include "qt/uebersicht/sortierung.h"

class QLabel;
class QTableView;

namespace qtui {

// "Was wäre, wenn der Kurs ausfällt?": every student of a course with the single changes that let
// the plan pass the check without it. A student opens from the list as from the overview.
class Ausfallfenster : public QWidget {
public:
    Ausfallfenster(QWidget* eltern, std::function<void(int eintrag)> schuelerOeffnen);

    // Shows what the course's cancellation means for its students.
    void zeigen(const QString& kurs, std::vector<uebersicht::Betroffener> betroffene);

private:
    Ausfallmodell modell_;
    Jahrgangssortierung sortiert_;
    QLabel* kopf_;
    QTableView* tabelle_;
};

}  // namespace qtui
