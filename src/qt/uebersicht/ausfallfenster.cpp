/*
 * Builds a window with a heading, a table and a hint, and refills it for each course it is asked
 * to show. The affected students go into modell_, while the table reads them through the proxy
 * sortiert_, so its rows are numbered as sortiert_ orders them.
 */
#include "qt/uebersicht/ausfallfenster.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "qt/uebersicht/tabellenansicht.h"

namespace qtui {

Ausfallfenster::Ausfallfenster(QWidget* eltern, std::function<void(int)> schuelerOeffnen)
    : QWidget(eltern, Qt::Window), sortiert_(this) {
    setObjectName("Ausfallfenster");
    sortiert_.setSourceModel(&modell_);
    kopf_ = new QLabel(this);
    kopf_->setWordWrap(true);
    tabelle_ = tabellenansicht(&sortiert_, "Schüler des Kurses und Vorschläge", this, schuelerOeffnen);
    kopf_->setBuddy(tabelle_);
    auto* hinweis = new QLabel("Return oder Doppelklick öffnet den Schüler im Hauptfenster.", this);
    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(kopf_);
    aufbau->addWidget(tabelle_);
    aufbau->addWidget(hinweis);
    resize(900, 500);
}

void Ausfallfenster::zeigen(const QString& kurs, std::vector<uebersicht::Betroffener> betroffene) {
    setWindowTitle("Was wäre, wenn der Kurs ausfällt? – " + kurs);
    kopf_->setText(QString("Fällt der Kurs %1 aus, betrifft das %2 Schüler. Jeder Vorschlag ist eine einzige Änderung, "
                           "mit der die Laufbahn ohne diesen Kurs wieder möglich ist:")
                       .arg(kurs)
                       .arg(betroffene.size()));
    // The heading takes its count from betroffene before this line, since the vector's contents
    // can't be relied on once it is moved.
    modell_.setzen(std::move(betroffene));
    spaltenAnpassen(*tabelle_);
    show();
    raise();
    activateWindow();
    tabelle_->setFocus();
    // The index must come from sortiert_, the model the table shows. An empty list has no first
    // row to choose.
    if (modell_.rowCount() > 0) tabelle_->setCurrentIndex(sortiert_.index(0, 0));
}

}  // namespace qtui
